/*
 * Plays the game from its first fight to the last area of the plan, with side trips and a final
 * sweep if the plan's ambition asks for them. Fights that must be won go through win, which
 * repeats them and strengthens the hero between tries; training, replays and dungeon visits are
 * played once, whatever the outcome. Both ways end in playAndLeave, which adds the fight to the
 * chronicle. train and earnRecovery search that same chronicle for old fights to play again, so
 * the record steers the run as well as reporting it.
 */
#include "tools/bot/Campaign.h"

#include <fmt/format.h>

#include "Classes/battle/dialogs/RecoveryDialog.h"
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
constexpr int kStationsSaved = 4;
// With these two limits, the first defeat only leads to earning a recovery, the second and third
// use up a saved station if there is one, and from the fourth on the hero trains before that.
constexpr int kDefeatsBeforeTraining = 4;
constexpr int kDefeatsBeforeResting = 2;

/// After the first area of each pair, the bot goes back for every star of the second.
constexpr std::pair<int, int> kStarTrips[] = {{107, 100}, {203, 101}};

// Gives a copy, so a loop over it is not disturbed when fights change the records. An area without
// records gives an empty list, and is passed over.
std::vector<LevelRecord> entriesOf(int areaTag) {
    return readAreaRecords(areaTag).value_or(AreaRecords{}).entries;
}

// Read from the saved settings on each call, so it reflects the fight just played. An entry with
// nothing saved counts as closed.
int stateOf(int areaTag, int entry) {
    return UserDefault::getIntCfgByKey(keys::entryState(areaTag, entry), LEVEL_STATE_CLOSED);
}

class Campaign {
public:
    Campaign(HeadlessGame& game, const Plan& plan, Chronicle& chronicle)
        : player_(game), plan_(plan), chronicle_(chronicle), chance_(plan.seed) {}

    void play() {
        win({.area = kFirstArea, .entry = 1}, [this] { startFirstFight(player_); });
        for (int page = 0; page < kMapPageCount; ++page) {
            for (const int areaTag : areasOf(page)) {
                crossArea(areaTag);
                if (plan_.ambition != Ambition::Road) {
                    makeExcursions(areaTag);
                }
                claimAchievements(player_);
                noteHero(areaTag);
            }
        }
        if (plan_.ambition == Ambition::Everything) {
            winEverything();
        }
    }

private:
    /// Those of a map page that the plan reaches.
    std::vector<int> areasOf(int page) const {
        std::vector<int> tags;
        for (const MapArea& area : areasOfPage(page)) {
            // Tags are compared as numbers: a last area of 107 keeps 100 but drops 203.
            if (area.tag <= plan_.lastArea) {
                tags.push_back(area.tag);
            }
        }
        return tags;
    }

    // Takes the entries in the order of the records. A station is put aside while there is room
    // for it; everything else that is not a fight is used on the spot.
    void crossArea(int areaTag) {
        for (const LevelRecord& entry : entriesOf(areaTag)) {
            if (entry.kind == LEVEL_ENTRY_NORMAL) {
                winStar(areaTag, entry.index, DIFF_EASY);
            } else if (entry.kind == LEVEL_ENTRY_HUIFU && savesStation()) {
                savedStations_.emplace_back(areaTag, entry.index);
            } else {
                useEntry(player_, areaTag, entry.index);
            }
        }
    }

    void makeExcursions(int afterArea) {
        visitDungeons();
        for (const auto& [after, areaTag] : kStarTrips) {
            if (after == afterArea) {
                // Hard goes before hell, because the hell pass is also the one that claims the
                // area's prize.
                winStars(areaTag, DIFF_HARD);
                winStars(areaTag, DIFF_HELL);
            }
        }
    }

    void winEverything() {
        for (int page = 0; page < kMapPageCount; ++page) {
            // A page is finished at hard in all its areas before any is tried at hell. The
            // dungeons follow each round, as more of them may have opened by then.
            for (const DIFFICULTY difficulty : {DIFF_HARD, DIFF_HELL}) {
                for (const int areaTag : areasOf(page)) {
                    winStars(areaTag, difficulty);
                }
                winDungeons();
                claimAchievements(player_);
            }
        }
        developHero(player_, plan_.favourites, true);
    }

    /// Tries one task of each dungeon that has opened since the last time.
    void visitDungeons() {
        // The counter is a member, so each call goes on where the last one stopped, at the first
        // closed dungeon. Each dungeon is visited once, even if the task is lost.
        for (; nextDungeon_ <= dungeons::kCount && dungeons::isOpen(nextDungeon_); ++nextDungeon_) {
            // Varies the task from dungeon to dungeon: with three tasks, dungeons 1, 2 and 3 would
            // get tasks 1, 2 and 0.
            const int task = nextDungeon_ % dungeons::kTaskCount;
            develop();
            earnRecovery();
            startDungeonRun(player_, nextDungeon_, task);
            playAndLeave({.area = nextDungeon_, .entry = task, .inDungeon = true});
        }
    }

    /// Wins every open task that is not yet won. A second run costs diamonds.
    void winDungeons() {
        for (int dungeon = 1; dungeon <= dungeons::kCount && dungeons::isOpen(dungeon); ++dungeon) {
            for (int task = 0; task < dungeons::kTaskCount; ++task) {
                const auto key = keys::dungeonTaskCounted(dungeons::levelOf(dungeon), task);
                if (!UserDefault::getBoolCfgByKey(key, false)) {
                    win({.area = dungeon, .entry = task, .inDungeon = true},
                        [=, this] { startDungeonRun(player_, dungeon, task); });
                }
            }
        }
    }

    void winStars(int areaTag, DIFFICULTY difficulty) {
        for (const LevelRecord& entry : entriesOf(areaTag)) {
            if (entry.kind == LEVEL_ENTRY_NORMAL) {
                winStar(areaTag, entry.index, difficulty);
            }
        }
        // The saved flag is needed because the final sweep comes again to areas whose prize a star
        // trip has already claimed.
        if (difficulty == DIFF_HELL &&
            !UserDefault::getBoolCfgByKey(keys::areaPrizeClaimed(areaTag), false)) {
            claimStarPrize(player_, areaTag);
        }
    }

    void winStar(int areaTag, int entry, DIFFICULTY difficulty) {
        // The stars held equal the next difficulty to be won: an entry whose stars equal DIFF_HARD
        // still lacks its hard star, and one with more is skipped. This lets crossArea run over
        // the first fight again without replaying it.
        if (starsOf(stateOf(areaTag, entry)) > difficulty) {
            return;
        }
        win({.area = areaTag, .entry = entry, .difficulty = difficulty}, [=, this] {
            develop();
            startFight(player_, areaTag, entry, difficulty);
        });
    }

    // The fight is a copy whose attempt number goes up with each try; styleFor and the chronicle
    // both use that number. The start function runs before every try, since each one has to be
    // entered anew.
    void win(Fight fight, const std::function<void()>& start) {
        for (; fight.attempt <= kMostTries; ++fight.attempt) {
            if (fight.attempt > 1) {
                getBackOnFeet(fight.attempt - 1);
            }
            start();
            if (playAndLeave(fight)) {
                return;
            }
        }
        player_.giveUp(fmt::format("{}/{} cannot be won", fight.area, fight.entry));
    }

    // Expects the fight to have been started already. It is recorded before the result screen is
    // left, so it is in the chronicle even if leaving fails.
    bool playAndLeave(Fight fight) {
        fight.result = playFight(player_, styleFor(fight), chance_);
        chronicle_.fights.push_back(fight);
        leaveResult(player_);
        return fight.result.won;
    }

    /// Only a station gives a beaten hero his mana back, so the bot keeps a few for bad days.
    bool savesStation() const {
        return std::ssize(savedStations_) < kStationsSaved && !isFlagSet(keys::kTeaching);
    }

    void getBackOnFeet(int defeats) {
        // Training comes first, so that its fight cannot spend the mana that a station gives for
        // the next try.
        if (defeats >= kDefeatsBeforeTraining) {
            train();
        }
        if (defeats >= kDefeatsBeforeResting && !savedStations_.empty()) {
            useEntry(player_, savedStations_.back().first, savedStations_.back().second);
            savedStations_.pop_back();
        } else {
            earnRecovery();
        }
    }

    /// Grows stronger on a try at the earliest fight that has not been won at hard.
    void train() {
        // Looks at the stars as they are now, not as they were when the fight was recorded, so a
        // fight drops out once it has been won at hard.
        const auto open = chronicle_.fightsWhere([](const Fight& fight) {
            return fight.isOnRoad() && starsOf(stateOf(fight.area, fight.entry)) == DIFF_HARD;
        });
        if (!open.empty()) {
            const Fight& old = open.front();
            earnRecovery();
            startFight(player_, old.area, old.entry, DIFF_HARD);
            playAndLeave({.area = old.area, .entry = old.entry, .difficulty = DIFF_HARD});
        }
    }

    /// A beaten hero has no chance without a recovery. With an empty purse, he replays old fights
    /// that he can win even so.
    void earnRecovery() {
        for (int replays = 0; !wallet::canAfford(RecoveryDialog::price()); ++replays) {
            if (replays == kMostTries) {
                player_.giveUp("the price of a recovery cannot be earned");
            }
            const auto won = chronicle_.fightsWhere(
                [](const Fight& fight) { return fight.isOnRoad() && fight.result.won; });
            // Draws from the earlier half of the won fights, which are taken to be the easier
            // ones: 9 wins give an index from 0 to 4, and a single win gives 0.
            const Fight& old = won.at(chance_() % (won.size() / 2 + 1));
            startFight(player_, old.area, old.entry, DIFF_EASY);
            playAndLeave({.area = old.area, .entry = old.entry, .isReplay = true});
        }
    }

    // Random play is kept for the first try at a road fight from the second page on. After a
    // defeat there, and everywhere else, such a plan plays sensibly, so that whims do not block
    // the road. Other styles are used as they are.
    Style styleFor(const Fight& fight) const {
        const bool isTrial =
            fight.isOnRoad() && fight.area >= kFirstAreaOfPage2 && fight.attempt == 1;
        return plan_.style == Style::Random && !isTrial ? Style::Sensible : plan_.style;
    }

    /// While the game still teaches, the bot does only what the guides ask.
    void develop() {
        if (!isFlagSet(keys::kTeaching)) {
            developHero(player_, plan_.favourites, false);
        }
    }

    void noteHero(int areaTag) {
        double equipment = 0;
        for (const EquipPart& part : kEquipParts) {
            // Adds up to the mean level of the parts. The cast keeps the fractions: levels 3 and 4
            // shared between two parts make 3.5, where whole numbers would make 3.
            equipment += static_cast<double>(partLevel(part)) / kEquipCount;
        }
        chronicle_.areas.push_back(
            {areaTag, heroLevel(), equipment, wallet::coins(), wallet::diamonds()});
    }

    Player player_;
    // The plan and the chronicle belong to the caller and must outlive the campaign.
    const Plan& plan_;
    Chronicle& chronicle_;
    /// The bot's own, so that its whims do not move the game's dice.
    std::mt19937 chance_;
    std::vector<std::pair<int, int>> savedStations_;  ///< area and entry
    int nextDungeon_ = 1;
};

}  // namespace

// The chronicle fills up during play, so the caller still has the fights so far if the run is
// broken off by an exception.
void playCampaign(HeadlessGame& game, const Plan& plan, Chronicle& chronicle) {
    Campaign(game, plan, chronicle).play();
}

}  // namespace bot
