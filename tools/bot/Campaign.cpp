#include "tools/bot/Campaign.h"

#include <fmt/format.h>

#include "Classes/comm/Experience.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/EquipParts.h"
#include "Classes/world/Areas.h"
#include "Classes/world/DungeonRuns.h"
#include "Classes/world/LevelRecords.h"
#include "tools/bot/Growth.h"
#include "tools/bot/WorldScreens.h"

namespace bot {
namespace {

/// A fight that is lost this often counts as a dead end.
constexpr int kMostTries = 30;

/// After the first area of each pair, the bot goes back for every star of the second.
constexpr std::pair<int, int> kStarTrips[] = {{107, 100}, {203, 101}};

std::vector<LevelRecord> entriesOf(int areaTag) {
    return readAreaRecords(areaTag).value_or(AreaRecords{}).entries;
}

int stateOf(int areaTag, int entry) {
    return UserDefault::getIntCfgByKey(keys::entryState(areaTag, entry), LEVEL_STATE_CLOSED);
}

class Campaign {
public:
    Campaign(HeadlessGame& game, const Plan& plan, Chronicle& chronicle)
        : player_(game), plan_(plan), chronicle_(chronicle), chance_(plan.seed) {}

    void play() {
        win({.area = kFirstArea, .entry = 1}, [this] { startFirstFight(player_); });
        forEachArea([this](int areaTag) {
            crossArea(areaTag);
            if (plan_.ambition != Ambition::Road) {
                makeExcursions(areaTag);
            }
            claimAchievements(player_);
            noteHero(areaTag);
        });
        if (plan_.ambition == Ambition::Everything) {
            winEverything();
        }
    }

private:
    void forEachArea(const std::function<void(int)>& visit) const {
        for (int page = 0; page < kMapPageCount; ++page) {
            for (const MapArea& area : areasOfPage(page)) {
                if (area.tag <= plan_.lastArea) {
                    visit(area.tag);
                }
            }
        }
    }

    void crossArea(int areaTag) {
        for (const LevelRecord& entry : entriesOf(areaTag)) {
            if (entry.kind == LEVEL_ENTRY_NORMAL) {
                winStar(areaTag, entry.index, DIFF_EASY);
            } else {
                useEntry(player_, areaTag, entry.index);
            }
        }
    }

    void makeExcursions(int afterArea) {
        runDungeons();
        for (const auto& [after, areaTag] : kStarTrips) {
            if (after == afterArea) {
                winStars(areaTag, DIFF_HARD);
                winStars(areaTag, DIFF_HELL);
            }
        }
    }

    void winEverything() {
        buysEverything_ = true;
        for (const DIFFICULTY difficulty : {DIFF_HARD, DIFF_HELL}) {
            forEachArea([=, this](int areaTag) { winStars(areaTag, difficulty); });
            runDungeons();
            claimAchievements(player_);
        }
        develop();
    }

    /// Each task is run until it is won, for diamonds once its free run is lost.
    void runDungeons() {
        for (; nextDungeon_ <= dungeons::kCount && dungeons::isOpen(nextDungeon_); ++nextDungeon_) {
            for (int task = 0; task < dungeons::kTaskCount; ++task) {
                develop();
                win({.area = nextDungeon_, .entry = task, .inDungeon = true},
                    [=, this] { startDungeonRun(player_, nextDungeon_, task); });
            }
        }
    }

    void winStars(int areaTag, DIFFICULTY difficulty) {
        for (const LevelRecord& entry : entriesOf(areaTag)) {
            if (entry.kind == LEVEL_ENTRY_NORMAL) {
                winStar(areaTag, entry.index, difficulty);
            }
        }
        if (difficulty == DIFF_HELL) {
            claimStarPrize(player_, areaTag);
        }
    }

    void winStar(int areaTag, int entry, DIFFICULTY difficulty) {
        if (starsOf(stateOf(areaTag, entry)) > difficulty) {
            return;
        }
        win({.area = areaTag, .entry = entry, .difficulty = difficulty}, [=, this] {
            develop();
            startFight(player_, areaTag, entry, difficulty);
        });
    }

    void win(Fight fight, const std::function<void()>& start) {
        for (; fight.attempt <= kMostTries; ++fight.attempt) {
            start();
            fight.result = playFight(player_, styleFor(fight), chance_);
            chronicle_.fights.push_back(fight);
            leaveResult(player_);
            if (fight.result.won) {
                return;
            }
        }
        player_.giveUp(fmt::format("{}/{} cannot be won", fight.area, fight.entry));
    }

    Style styleFor(const Fight& fight) const {
        const bool isTrial =
            fight.isOnRoad() && fight.area >= kFirstAreaOfPage2 && fight.attempt == 1;
        return plan_.style == Style::Random && !isTrial ? Style::Sensible : plan_.style;
    }

    /// While the game still teaches, the bot does only what the guides ask.
    void develop() {
        if (!isFlagSet(keys::kTeaching)) {
            developHero(player_, plan_.favourites, buysEverything_);
        }
    }

    void noteHero(int areaTag) {
        double equipment = 0;
        for (const EquipPart& part : kEquipParts) {
            equipment += static_cast<double>(partLevel(part)) / kEquipCount;
        }
        chronicle_.areas.push_back(
            {areaTag, heroLevel(), equipment, wallet::coins(), wallet::diamonds()});
    }

    Player player_;
    const Plan& plan_;
    Chronicle& chronicle_;
    /// The bot's own, so that its whims do not move the game's dice.
    std::mt19937 chance_;
    int nextDungeon_ = 1;
    bool buysEverything_ = false;
};

}  // namespace

void playCampaign(HeadlessGame& game, const Plan& plan, Chronicle& chronicle) {
    Campaign(game, plan, chronicle).play();
}

}  // namespace bot
