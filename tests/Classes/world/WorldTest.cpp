/*
 * Carries out the steps and readings that the tests of the world screens share. Readers of the
 * store fail the test when a key is missing, yet return a fallback so that the test runs on. The
 * waiting helpers step the game until a condition holds, and tableOf builds a small property list
 * to replace a content file.
 */
#include "tests/Classes/world/WorldTest.h"

#include <fmt/core.h>

#include "Classes/battle/GameScene.h"
#include "Classes/battle/Roster.h"
#include "Classes/battle/rules/FightSetup.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/LodingLayer.h"
#include "Classes/comm/spriter/SpriterDataManager.h"

void WorldTest::passFirstFight() {
    store().setBool(keys::kFirstWinPending, false);
    store().setBool(keys::kIsFirst, false);
}

void WorldTest::addToScreen(const engine::Ref<engine::Node>& layer) {
    // The layer hangs under the scene's first child, so the scene must already have one.
    director().scene()->children().front()->add(layer, 10);
}

int WorldTest::storedInt(const std::string& key) {
    const auto value = store().getInt(key);
    EXPECT_TRUE(value) << key << " is not stored";
    return value.value_or(-1);
}

bool WorldTest::storedFlag(const std::string& key) {
    const auto value = store().getBool(key);
    EXPECT_TRUE(value) << key << " is not stored";
    return value.value_or(false);
}

bool WorldTest::showsText(const std::string& key) {
    return shows(byText(CommFunc::getLocalString(key)));
}

void WorldTest::closeMessage() {
    tap(byText(CommFunc::getLocalString("btn_queding")));
}

void WorldTest::waitForLoading() {
    // Returns quickly if no loading layer is up, so call it only after the scene that loads has
    // been reached.
    stepUntil([this] { return !shows(byType<LodingLayer>()); });
}

int WorldTest::skeletonsReadAhead(int group) {
    int count = 0;
    for (int member = 0; member < kGroupSize; ++member) {
        // A skeleton that is still prefetched adds 1, the others 0.
        count += SpriterDataManager::sharedSpriterDataManager()->isPrefetched(
            roster::skeletonFile(monsterId(group, member)));
    }
    return count;
}

void WorldTest::expectFight(bool dungeon, int level, int entry, int difficulty) {
    stepUntilScene(SCENE_GAME);
    const FightRecord& fight = find<GameScene>().fight();
    // Comparing tuples shows all four values when any of them differs. The difficulty is kept in
    // iStarCount.
    EXPECT_EQ(std::tuple(fight.bFuben, fight.iLevel, fight.iWitchLevel, fight.iStarCount),
              std::tuple(dungeon, level, entry, difficulty));
}

std::string tableOf(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string body;
    for (const auto& [key, text] : rows) {
        // Keys and texts go in as they are, so they must hold no markup characters.
        body += fmt::format("<key>{}</key><string>{}</string>", key, text);
    }
    return "<plist><dict>" + body + "</dict></plist>";
}
