/*
 * Checks what the player gains and spends: the wallet, the bonuses of equipment, the prices of
 * magics and the achievements. Tests that need known numbers replace a table and relaunch before
 * reading it, then compare the results with sums worked out by hand. A fault that a bad or absent
 * row reports has to be announced with expectFault().
 */
#include <climits>
#include <thread>

#include "Classes/comm/Equip.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/MagicTable.h"
#include "Classes/comm/SucItem.h"
#include "tests/support/Scenario.h"
#include "tests/support/Tables.h"

using Progress = Scenario;

TEST_F(Progress, APaymentTakesAllOrNothingAndBalancesCannotOverflow) {
    wallet::addDiamonds(5);
    // The coins would suffice but the diamonds are one short, and a negative price is refused too.
    // The 200 coins left show that neither call took a part.
    EXPECT_FALSE(wallet::pay({100, 6}));
    EXPECT_FALSE(wallet::pay({-100, 0}));
    EXPECT_EQ(wallet::coins(), 200);
    EXPECT_TRUE(wallet::pay({200, 5}));
    EXPECT_EQ(wallet::coins() + wallet::diamonds(), 0);

    // The balance stays at the largest int instead of wrapping round to a negative one.
    wallet::addCoins(INT_MAX);
    EXPECT_EQ(wallet::addCoins(1), INT_MAX);
}

TEST_F(Progress, NoGrantOrPaymentIsLostBetweenThreads) {
    constexpr int kTurns = 100;
    std::thread grants([] {
        for (int turn = 0; turn < kTurns; ++turn) {
            wallet::addCoins(3);
        }
    });
    // The 200 coins at the start cover all hundred payments, so none may fail however late the
    // grants come. The end is 200 + 300 - 200.
    for (int turn = 0; turn < kTurns; ++turn) {
        EXPECT_TRUE(wallet::pay({2, 0}));
    }
    grants.join();
    EXPECT_EQ(wallet::coins(), 200 + kTurns);
}

TEST_F(Progress, EachPartGivesItsThreeBonusesAndABadRowGivesNone) {
    // All five parts share one row, so each bonus shows which column it came from: 12 attack, 20
    // blood, 3 armour, 40 mana and 5 percent critical.
    const std::string row = "0,12,20,3,40,5,100,0";
    replaceContent("dragon_equip.plist", tableOf({{"level_0_1", row},
                                                  {"level_1_1", row},
                                                  {"level_2_1", row},
                                                  {"level_3_1", row},
                                                  {"level_4_1", row},
                                                  {"level_3_2", "0,12,20"}}));
    relaunch();
    Equip& equip = *Equip::SharedEquip();
    equip.refreshAll();
    using std::tuple;
    EXPECT_EQ(tuple(equip.iShoesMagic, equip.iShoesHit, equip.iShoesBlood), tuple(40, 12, 20));
    EXPECT_EQ(tuple(equip.iHeadBlood, equip.iHeadHuJia, equip.fHeadBaoji), tuple(20, 3, 0.05f));
    EXPECT_EQ(tuple(equip.iKuiJiaHuJia, equip.iKuiJiaBlood, equip.iKuiJiaMagic), tuple(3, 20, 40));
    EXPECT_EQ(tuple(equip.fJieZhiBaoji, equip.iJieZhiMagic, equip.iJieZhiHit),
              tuple(0.05f, 40, 12));
    EXPECT_EQ(tuple(equip.iWuQiHit, equip.fWuQiBaoji, equip.iWuQiHuJia), tuple(12, 0.05f, 3));
    const EquipBonus total = equip.total();
    // Three parts give each kind of bonus, so attack is 3 * 12 and mana 3 * 40.
    EXPECT_EQ(tuple(total.attack, total.blood, total.armour, total.mana), tuple(36, 60, 9, 120));
    // Added up as floats like the total, since 0.15f could differ in the last bit.
    EXPECT_EQ(total.critical, 0.05f + 0.05f + 0.05f);

    // The weapon's row for level 2 is cut short, and the head has no row for level 51; both must
    // give zero.
    store().setInt("wuqi_level", 2);
    store().setInt("head_level", 51);
    expectFault("level_3_2");
    expectFault("level_0_51");
    equip.refreshAll();
    EXPECT_EQ(equip.iWuQiHit + equip.iHeadBlood, 0);
}

TEST_F(Progress, TheTwoMagicTablesKeepTheirPricesInDifferentColumns) {
    // Each value equals its column counted from 0, so the results below name the columns that were
    // read.
    const std::string table = tableOf({{"jineng_2_4", "0,1,2,3,4,5,6,7,8"}});
    replaceContent("jineng_zhudong_item_en.plist", table);
    replaceContent("jineng_beidong_item_en.plist", table);
    relaunch();
    const auto read = [](MAGIC_KIND kind) {
        const MagicRow row = MagicTable(kind).row(2, 4).value_or(MagicRow{});
        return std::vector{row.heroLevel, row.manaCost, row.price.coins, row.price.diamonds};
    };
    EXPECT_THAT(read(ZHUDONG_SCENE), testing::ElementsAre(3, 5, 7, 8));
    EXPECT_THAT(read(BEIDONG_SCENE), testing::ElementsAre(3, 0, 4, 5));
    expectFault("jineng_2_5");
    EXPECT_FALSE(MagicTable(ZHUDONG_SCENE).row(2, 5));
}

TEST_F(Progress, AnAchievementStopsAtItsGoalAndIsAnnouncedOnce) {
    open(SCENE_FAIL, {0, 100, 1, 0, 0});
    achievements::add(ACHIEVE_SWORD_TILES, 9995, director().scene());
    EXPECT_FALSE(shows(byType<SucItem>()));
    // 9995 + 12 would be 10007, so the count stops at 10000. The second call must neither raise it
    // nor announce it again.
    achievements::add(ACHIEVE_SWORD_TILES, 12, director().scene());
    achievements::add(ACHIEVE_SWORD_TILES, 12, director().scene());
    EXPECT_EQ(store().getInt("success_num_16"), 10000);
    EXPECT_EQ(store().getInt("success_state_16"), ACHIEVE_REACHED);
    EXPECT_EQ(findAll(byType<SucItem>()).size(), 1);

    stepSeconds(1);
    EXPECT_EQ(centreOf(byFrame("success_item_16.png")).y, 960 - 74);
    EXPECT_TRUE(shows(byTextPart("10000/10000")));
    expectTextsFit();
    stepSeconds(1.6f);
    EXPECT_FALSE(shows(byType<SucItem>()));
}

TEST_F(Progress, EarnedCoinsCountTowardAllFourCoinAchievements) {
    wallet::earnCoins(60000);
    EXPECT_EQ(wallet::coins(), 60200);
    // The same 60000 coins stop at 50000 here, but are counted in full by number 41.
    EXPECT_EQ(store().getInt("success_num_38"), 50000);
    EXPECT_EQ(store().getInt("success_num_41"), 60000);
    EXPECT_EQ(achievements::claimableCount(), 1);
}

TEST_F(Progress, EveryAchievementShowsTheGoalThatReachesIt) {
    for (int index = 0; index < kAchievementCount; ++index) {
        const auto id = static_cast<ACHIEVE_ID>(index);
        // The goal is held both in the table that is shown and in the code that counts, and the
        // two must agree.
        EXPECT_EQ(achievements::readRow(id).target, achievements::goal(id)) << index;
    }
}
