/*
 * Walks through the dungeon screen: a row of the list opens a page of tasks, and a task starts a
 * fight for a free run or for diamonds. The list and the page slide together, so the tests wait
 * for the slide to end or deliberately act during it. The fixture's hero level of 10 opens the
 * first two dungeons.
 */
#include "Classes/battle/rules/FightSetup.h"
#include "Classes/comm/CurrencyBar.h"
#include "Classes/comm/FightTables.h"
#include "Classes/world/Areas.h"
#include "Classes/world/FubenScence.h"
#include "engine/files/Loader.h"
#include "tests/Classes/world/WorldTest.h"

using engine::Vec2;

namespace {

class Dungeons : public WorldTest {
protected:
    Dungeons() {
        passFirstFight();
        store().setInt(keys::kHeroLevel, 10);
    }
    void tapRow(int dungeon) { tap(byText(dungeonName(dungeon))); }
    void openTasks(int dungeon) {
        open(SCENE_FUBEN);
        tapRow(dungeon);
        stepSeconds(1);
    }
    float tableX() { return find<engine::TableView>().x(); }
};

TEST_F(Dungeons, OpenAtEveryFifthHeroLevel) {
    open(SCENE_FUBEN);
    tapRow(3);
    EXPECT_TRUE(showsText("open_task_deny"));
    closeMessage();
    EXPECT_FALSE(shows(byTag(TAG_FUBEN_TASKS)));

    tap(byTag(TAG_ADD_DIAMOND));
    EXPECT_THAT(takeJavaCalls(), testing::ElementsAre(JavaCall{"getFreeCoin", true}));
    tapRow(2);
    EXPECT_TRUE(shows(byTag(TAG_FUBEN_TASKS)));
    // The back key leaves for the map even from an open page, whereas the page's own back button
    // only returns to the list.
    pressBack();
    EXPECT_EQ(sceneId(), SCENE_MAP);
}

TEST_F(Dungeons, OneRunIsFreeAndTheNextOnesGrowDearer) {
    // Three runs are stored, yet after one fight the task already costs 3 diamonds: a larger count
    // is worth no more than one run.
    store().setInt(keys::dungeonFreeRuns(2, 1), 3);
    store().setInt(keys::kDiamonds, 6);
    openTasks(2);
    // The place is read beforehand, since both taps fall within one frame. The second must not
    // start or charge another run.
    const Vec2 task = centreOf(byTag(TAG_FUBEN_TASK + 1));
    for (int taps = 0; taps < 2; ++taps) {  // within one frame
        down(task);
        up(task);
    }
    expectFight(true, 10, 1, DIFF_EASY);
    EXPECT_EQ(wallet::diamonds(), 6);

    openTasks(2);
    tap(byText("3 diamonds"));
    EXPECT_EQ(sceneId(), SCENE_GAME);
    EXPECT_EQ(wallet::diamonds(), 3);

    openTasks(2);
    // The paid run left 6 - 3 = 3 diamonds and raised the price to 4. A refused run changes
    // neither.
    tap(byText("4 diamonds"));
    EXPECT_TRUE(showsText("tip_diamonds_short"));
    EXPECT_EQ(wallet::diamonds(), 3);
    EXPECT_EQ(storedInt(keys::dungeonRunPrice(2, 1)), 4);
}

TEST_F(Dungeons, ATaskPageHasItsMonstersSkeletonsReadAheadUntilItClosesWithoutAFight) {
    store().setInt(keys::dungeonFreeRuns(2, 1), 1);
    const int group = dungeonFight(readFightRow(true, 10, 1).value(), 10).value().monster.spId;
    openTasks(2);
    EXPECT_EQ(skeletonsReadAhead(group), kGroupSize);
    engine::loader().waitUntilIdle();  // what is still being read is forgotten later
    tap(byTag(TAG_BACK));
    EXPECT_EQ(skeletonsReadAhead(group), 0);

    openTasks(2);
    engine::loader().waitUntilIdle();
    tap(byTag(TAG_FUBEN_TASK + 1));
    stepUntilScene(SCENE_GAME);
    EXPECT_EQ(skeletonsReadAhead(group), kGroupSize);
}

TEST_F(Dungeons, ASecondPressOfBackDoesNotMoveTheListAgain) {
    openTasks(1);
    tap(byTag(TAG_BACK));
    tap(byTag(TAG_BACK));
    stepSeconds(1);
    // The list rests at 22, and at 22 - 640 while a page is open. A second press that moved it
    // again would leave it elsewhere.
    EXPECT_NEAR(tableX(), 22, 0.01);
    EXPECT_FALSE(shows(byTag(TAG_FUBEN_TASKS)));
}

TEST_F(Dungeons, ARowCanBeOpenedWhileTheLastPageStillSlidesOut) {
    openTasks(1);
    tap(byTag(TAG_BACK));
    stepSeconds(0.2F);
    tapRow(2);
    // The old page is still sliding out beside the new one, and only the new one may remain
    // afterwards.
    EXPECT_EQ(findAll(byTag(TAG_FUBEN_TASKS)).size(), 2U);
    stepSeconds(1);
    EXPECT_NEAR(tableX(), 22 - 640, 0.01);
    EXPECT_EQ(findAll(byTag(TAG_FUBEN_TASKS)).size(), 1U);
    tap(byTag(TAG_FUBEN_TASK));
    expectFight(true, 10, 0, DIFF_EASY);
}

}  // namespace
