/*
 * Checks the achievement list against stored states and progress: claiming a reward, the
 * achievement that counts the others, a broken row, and the fit of texts. Each test writes to the
 * store before it opens the scene, and then compares the wallet and the store with what the screen
 * shows.
 */
#include "Classes/comm/GameManager.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/Wallet.h"
#include "engine/widgets/TableView.h"
#include "tests/support/Scenario.h"
#include "tests/support/Tables.h"

using namespace engine;

using AchievementList = Scenario;

TEST_F(AchievementList, ARewardIsClaimedByAWholePressOfItsButtonAndOnlyOnce) {
    store().setInt("success_state_1", ACHIEVE_REACHED);
    // Not one of the named states; the last check for a Claim button covers this row too.
    store().setInt("success_state_2", 7);
    open(SCENE_SUCCESS);
    const AchievementRow row = achievements::readRow(ACHIEVE_HERO_LEVEL_10);
    const Vec2 button = centreOf(byText("Claim"));

    tap(byText(row.title));
    // These taps fall beside the button, above and below it, and must claim nothing.
    tap(button + Vec2(0, 160));
    tap(button - Vec2(0, 160));
    down(button);
    EXPECT_TRUE(shows(byFrame("success_btn_get2.png")));
    // Once the finger has moved this far the press is lost, and coming back by one does not
    // restore it.
    move(button + Vec2(0, 60));
    move(button + Vec2(0, 59));
    up(button + Vec2(0, 59));
    stepSeconds(2);
    EXPECT_TRUE(shows(byFrame("success_btn_get1.png")));
    EXPECT_EQ(wallet::coins(), 200);

    // Measured again, since the drag may have moved the table. The second tap finds the reward
    // taken.
    const Vec2 settled = centreOf(byText("Claim"));
    tap(settled);
    tap(settled);
    EXPECT_EQ(wallet::coins(), 200 + row.reward);
    EXPECT_EQ(achievements::progress(ACHIEVE_COINS_50000), row.reward);
    EXPECT_EQ(store().getInt("success_state_1"), ACHIEVE_TAKEN);
    EXPECT_EQ(centreOf(byFrame("success_btn_finish_en.png")), settled);
    EXPECT_FALSE(shows(byText("Claim")));

    pressBack();
    stepUntilScene(SCENE_MAIN);
}

TEST_F(AchievementList, TheLastAchievementCountsAllTheOthers) {
    for (int id = 1; id < ACHIEVE_ALL_OTHERS; ++id) {
        // States alternate between 1 and 2, and both count. Achievement 0 is left out, which gives
        // 48 of 49.
        store().setInt(keys::achievementState(id), 1 + id % 2);
    }
    open(SCENE_SUCCESS);
    EXPECT_EQ(store().getInt("success_num_49"), 48);
    EXPECT_FALSE(shows(byType<SucItem>()));

    store().setInt("success_state_0", ACHIEVE_TAKEN);
    open(SCENE_SUCCESS);
    EXPECT_EQ(store().getInt("success_state_49"), ACHIEVE_REACHED);
    EXPECT_TRUE(shows(byType<SucItem>()));
}

TEST_F(AchievementList, AnAchievementWithoutARowPaysNothing) {
    // The row has too few fields, so its 500 must not be paid.
    replaceContent("stormhollow_achieve_en.plist", tableOf({{"level_0", "Short/row/500"}}));
    expectFault("stormhollow_achieve_en.plist");
    store().setInt("success_state_0", ACHIEVE_REACHED);
    relaunch();
    open(SCENE_SUCCESS);
    EXPECT_FALSE(shows(byText("Short")));
    tap(byText("Claim"));
    EXPECT_EQ(wallet::coins(), 200);
}

TEST_F(AchievementList, EveryRowFitsInEveryLanguage) {
    for (int id = 0; id < kAchievementCount; ++id) {
        store().setInt(keys::achievementProgress(id),
                       achievements::goal(static_cast<ACHIEVE_ID>(id)));
    }
    for (const char* language : {"en", "zh", "ja"}) {
        relaunchIn(language);
        open(SCENE_SUCCESS);
        auto& table = find<TableView>();
        // The offset climbs from below zero to zero at the end of the list. The loop stops there,
        // so the last page is checked after it.
        while (table.offset().y < 0) {
            expectTextsFit();
            table.setOffset(table.offset() + Vec2(0, table.height()));
        }
        expectTextsFit();
        EXPECT_TRUE(shows(byFrame("success_item_49.png")));
    }
}
