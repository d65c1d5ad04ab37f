#include "tools/bench/Workload.h"

#include <algorithm>
#include <stdexcept>

#include "Classes/battle/GameScene.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/UserDefault.h"
#include "engine/core/Log.h"
#include "engine/files/Loader.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tools/bench/Measure.h"
#include "tools/bot/Links.h"

using engine::Vec2;

namespace {

constexpr int kSecond = 60;
constexpr int kLongestFight = 1200 * kSecond;
constexpr int kHeroLevel = 40;
constexpr float kPlenty = 9999;
/// A quick finger joins fifteen tiles a second.
constexpr int kFramesPerTile = 4;
constexpr int kAreaCount = 2 * kAreasPerPage;

GameManager& manager() {
    return *GameManager::sharedGameManager();
}

int areaTag(int index) {
    return (index / kAreasPerPage + 1) * kAreaTagsPerPage + index % kAreasPerPage;
}

/// A game with a seasoned hero, and the times of its frames. A frame's time includes the input
/// and the scene switches that came before it.
class TimedGame {
public:
    explicit TimedGame(int drawEvery) : drawEvery_(drawEvery) {
        game_.step();
        game_.draw();  // The start picture, which is part of the launch.
        UserDefault::saveBoolCf(keys::kIsFirst, false);
        UserDefault::saveBoolCf(keys::kFirstWinPending, false);
        UserDefault::saveIntCf(keys::kHeroLevel, kHeroLevel);
        for (const keys::IntKey part : keys::kEquipLevel) {
            UserDefault::saveIntCf(part, kHeroLevel);
        }
        for (int magic = 0; magic < kActiveMagicCount; ++magic) {
            UserDefault::saveIntCf(keys::activeMagicLevel(magic), 1);
        }
    }

    std::vector<double> battleFrames;
    std::vector<double> battleLogic;
    std::vector<double> restingDrawCalls;
    std::vector<double> loadingFrames;
    std::vector<double> screenFrames;

    template <class... Args>
    void visit(SCENE_ID screen, Args... args) {
        watch_ = {};
        manager().runSceneWithID(screen, args...);
        run(screenFrames, 2 * kSecond);
    }

    /// Plays a fight to its result screen. Each number gives other magics.
    void fight(int number, int area, DIFFICULTY difficulty) {
        enterFight(number, area, difficulty);
        play(kLongestFight);
        if (game_.sceneId() == SCENE_GAME) {
            throw std::runtime_error("a fight does not end");
        }
        run(screenFrames, 3 * kSecond);
        game_.audio().takePlayed();
        game_.java().takeCalls();
    }

    /// Opens a fight and waits for its loading overlay to go.
    void enterFight(int number, int area, DIFFICULTY difficulty) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            UserDefault::saveIntCf(keys::kActiveSlot[slot],
                                   (number * kSlotCount + slot) % kActiveMagicCount);
        }
        // Well rested, so that no recovery is offered and the fight is long.
        for (const keys::FloatKey stat : {keys::kHeroBlood, keys::kHeroArmour, keys::kHeroMana}) {
            UserDefault::saveFloatCf(stat, kPlenty);
        }
        watch_ = {};
        manager().runSceneWithID(SCENE_GAME, false, area, 1, difficulty);
        run(loadingFrames, 2 * kSecond);
    }

    /// Plays the fight on for some frames, or to its end.
    void play(int frames) {
        const int deadline = frame_ + frames;
        for (int move = 0; game_.sceneId() == SCENE_GAME && frame_ <= deadline; ++move) {
            isWaiting() ? makeMove(move) : run(battleFrames, 1);
        }
    }

    /// Resident memory once the loader's workers have done what they were asked, whose progress
    /// would else weigh as much as what the game holds, after a drawn frame, which has the driver
    /// free the textures deleted since the last one, and once the allocator has given back what it
    /// can.
    double settledResidentMegabytes() {
        engine::loader().waitUntilIdle();
        game_.draw();
        return trimmedResidentMegabytes();
    }

    /// Replaces the GL context, and returns the time to the first frame drawn on the new one.
    double recreateContext() {
        const Stopwatch watch;
        game_.recreateContext();
        game_.draw();
        return watch.milliseconds();
    }

private:
    static bool isWaiting() {
        return GameScene::loaded() && GameScene::loaded()->view().state == STATE_GAME_Wait;
    }

    void run(std::vector<double>& times, int frames) {
        for (int i = 0; i < frames; ++i) {
            game_.step();
            const double logic = watch_.milliseconds();
            if (++frame_ % drawEvery_ == 0) {
                drawCalls_ = game_.draw();
            }
            record(times, logic, watch_.milliseconds());
            watch_ = {};
        }
    }

    void record(std::vector<double>& times, double logic, double whole) {
        if (drawEvery_ > 1) {
            return;  // A long run is for its memory, which the samples would add to.
        }
        if (&times != &battleFrames) {
            times.push_back(whole);
        } else if (game_.sceneId() != SCENE_GAME) {
            screenFrames.push_back(whole);  // The fight's last frame builds the result screen.
        } else {
            battleFrames.push_back(whole);
            battleLogic.push_back(logic);
        }
    }

    /// Thinks a moment, casts a magic if one is ready, and else draws the longest link.
    void makeMove(int move) {
        run(battleFrames, kSecond / 2);
        if (!isWaiting()) {
            return;
        }
        if (drawEvery_ == 1) {
            restingDrawCalls.push_back(drawCalls_);
        }
        const int magic = UserDefault::getIntCfgByKey(keys::kActiveSlot[move % kSlotCount]);
        const Vec2 button = GameScene::loaded()->skills().placeOf(magic).value();
        game_.director().touchDown(button);
        game_.director().touchUp(button);
        run(battleFrames, 1);
        if (isWaiting()) {
            drawLongestLink();
        }
    }

    void drawLongestLink() {
        const FightView fight = GameScene::loaded()->view();
        const std::vector<bot::Link> links = bot::longestLinks(fight);
        if (links.empty()) {
            return;
        }
        const bot::Link& link = *std::ranges::max_element(links, {}, &bot::Link::size);
        watch_ = {};  // The search was the player's time, not the game's.
        game_.director().touchDown(board::centre(link.front()));
        for (const int cell : link) {
            game_.director().touchMove(board::centre(cell));
            run(battleFrames, kFramesPerTile);
        }
        game_.director().touchUp(board::centre(link.back()));
        run(battleFrames, 1);
    }

    TemporaryFolder save_;
    HeadlessGame game_{{.saveFolder = save_.path(), .dateUrl = {}}};
    int drawEvery_;
    int frame_ = 0;
    int drawCalls_ = 0;
    Stopwatch watch_;
};

/// Figures from a game that lacks some of its content would flatter it.
void requireNoFaults() {
    if (!engine::takeFaults().empty()) {
        throw std::runtime_error("the game reported faults");
    }
}

}  // namespace

double measureLaunch() {
    const TemporaryFolder save;
    const Stopwatch watch;
    HeadlessGame game({.saveFolder = save.path(), .dateUrl = {}});
    while (game.sceneId() != SCENE_MAIN || game.director().isSwitchingScene()) {
        game.step();
        game.draw();
    }
    requireNoFaults();
    return watch.milliseconds();
}

PlayFigures measurePlay() {
    TimedGame game(1);
    // Each switch is one that a player can make, from a screen that leads to the next.
    for (const SCENE_ID screen : {SCENE_MAIN, SCENE_HELP, SCENE_MAIN, SCENE_SUCCESS, SCENE_MAIN}) {
        game.visit(screen);
    }
    game.visit(SCENE_MAP, kFirstArea);
    game.visit(SCENE_HERO, false);
    game.visit(SCENE_MAGIC, ZHUDONG_SCENE, false);
    game.visit(SCENE_MAGIC, BEIDONG_SCENE, false);
    game.visit(SCENE_FUBEN);
    game.visit(SCENE_MAP, kFirstArea);
    // Four fights use all eleven magics; a result screen leads back to the level's.
    for (int number = 0; number < 4; ++number) {
        const int area = areaTag(kAreasPerPage + 2 * number);
        game.visit(SCENE_LEVEL, area);
        game.fight(number, area, DIFF_HARD);
    }
    requireNoFaults();
    return {.battleMedianMs = percentile(game.battleFrames, 0.5),
            .battleSlowMs = percentile(game.battleFrames, 0.99),
            .battleLogicMs = mean(game.battleLogic),
            .restingDrawCalls = percentile(game.restingDrawCalls, 1),
            .fightLoadMs = percentile(game.loadingFrames, 1),
            .screenSwitchMs = percentile(game.screenFrames, 1),
            .peakMegabytes = peakMegabytes()};
}

RecreationFigures measureRecreation() {
    constexpr int kRecreations = 51;
    TimedGame game(1);
    const int area = areaTag(kAreasPerPage);
    game.visit(SCENE_LEVEL, area);
    game.enterFight(1, area, DIFF_HARD);
    game.play(10 * kSecond);
    if (!GameScene::loaded()) {
        throw std::runtime_error("the fight ended before the context was replaced");
    }
    std::vector<double> rebuilds{game.recreateContext()};
    const double held = allocatedMegabytes();
    const double resident = residentMegabytes();
    while (std::ssize(rebuilds) < kRecreations) {
        rebuilds.push_back(game.recreateContext());
    }
    requireNoFaults();
    return {.rebuildMs = percentile(rebuilds, 0.5),
            .heldGrowthPercent = (allocatedMegabytes() / held - 1) * 100,
            .residentGrowthPercent = (residentMegabytes() / resident - 1) * 100};
}

double measureMemoryGrowth() {
    // The first two areas hold the tutorials; the others take turns. Each reading is a mean over
    // one turn of them, from the 21st fight on, when the caches have filled, and to the 200th.
    constexpr int kTutorialAreas = 2;
    constexpr int kTurn = kAreaCount - kTutorialAreas;
    constexpr int kFirstEarly = 21;
    constexpr int kLastFight = 200;
    TimedGame game(kSecond);
    std::vector<double> early;
    std::vector<double> late;
    for (int number = 1; number <= kLastFight; ++number) {
        const int area = areaTag(kTutorialAreas + number % kTurn);
        game.visit(SCENE_LEVEL, area);
        game.fight(number, area, DIFF_EASY);
        if (number >= kFirstEarly && number < kFirstEarly + kTurn) {
            early.push_back(game.settledResidentMegabytes());
        } else if (number > kLastFight - kTurn) {
            late.push_back(game.settledResidentMegabytes());
        }
    }
    requireNoFaults();
    return (mean(late) / mean(early) - 1) * 100;
}
