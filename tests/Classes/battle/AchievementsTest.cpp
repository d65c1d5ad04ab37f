/// The battle's achievements that take too long, or too much luck, for the campaign bot.
#include "Classes/comm/Achievements.h"
#include "tests/Classes/battle/BattleScenario.h"

namespace {

// Spares the tests the long counts: the stored progress is set to one below the goal, so that a
// single action has to complete it.
class BattleAchievements : public BattleScenario {
protected:
    void expectReachedBy(ACHIEVE_ID id, const std::function<void()>& lastStep) {
        // For a goal of 100 this stores 99.
        store().setInt(keys::achievementProgress(id), achievements::goal(id) - 1);
        // The step need only begin the action, since settle runs the frames in which it takes
        // effect.
        lastStep();
        settle();
        EXPECT_EQ(achievements::state(id), ACHIEVE_REACHED) << id;
    }
};

TEST_F(BattleAchievements, TheLongCountsEndInTheirAchievements) {
    // Indexed by the item's number, so the order must be that of ITEM_TYPE.
    constexpr ACHIEVE_ID kByItem[] = {ACHIEVE_SHIELD_ITEMS, ACHIEVE_BLOOD_ITEMS, ACHIEVE_MANA_ITEMS,
                                      ACHIEVE_SWORD_ITEMS, ACHIEVE_REFRESH_ITEMS};
    // Indexed by the tile's kind, so the order must be that of ELE_NAME.
    constexpr ACHIEVE_ID kByTile[] = {ACHIEVE_SHIELD_TILES, ACHIEVE_SWORD_TILES, ACHIEVE_MANA_TILES,
                                      ACHIEVE_BLOOD_TILES};
    fight();
    for (int item = 0; item < kItemCount; ++item) {
        // The stock that a player starts with is long gone; the free offer brings more.
        store().setInt(keys::kItemStock[item], 0);
        native("addCoinShop", {item, 1});
        expectReachedBy(kByItem[item], [&] { useItem(static_cast<ITEM_TYPE>(item)); });
    }
    for (const ELE_NAME kind : eleNames) {
        expectReachedBy(kByTile[kind], [&] { play(kind); });
    }
    for (const ACHIEVE_ID id : {ACHIEVE_DEFUSE_100, ACHIEVE_DEFUSE_500}) {
        deal(SNAME_ELE_DUN);
        // The fire is laid beside the chain beforehand, so that the link alone is the step which
        // completes the count.
        battle().sendMagic(MAGIC_TYPE_FIRE, kBesideChain);
        expectReachedBy(id, [this] { link(kChain); });
    }
}

TEST_F(BattleAchievements, AWinWithTheLastDropsOfBloodIsOneOnTheBrink) {
    fight({.blood = 1});
    // For a maximum of 100 this sets 5. The monster has a single point of blood, so one play
    // should win while the hero's is this low.
    battle().hero().setiBloodProgress(view().hero.blood.maximum / 20);
    play(SNAME_ELE_JIAN);
    EXPECT_EQ(achievements::state(ACHIEVE_WIN_ON_THE_BRINK), ACHIEVE_REACHED);
}

}  // namespace
