/// The roads between the fights and the hero and magic screens.
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/comm/Equip.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/LodingLayer.h"
#include "Classes/comm/SucItem.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/hero/MagicGuide.h"
#include "Classes/hero/MagicTreeLayer.h"
#include "Classes/world/LevelScence.h"
#include "tests/Classes/battle/BattleScenario.h"
#include "tests/Classes/hero/Places.h"

using namespace places;

namespace {

constexpr int kGuidedArea = 101;

class HeroDevelopment : public BattleScenario {
protected:
    // Looks the layer up on every call, so it works only while the magic screen is open.
    engine::Vec2 at(int magic) { return find<MagicTreeLayer>().positionOf(magic); }

    /// Does as the guide's overlay asks.
    void tapTheHole() {
        stepUntil([this] { return !shows(byType<SucItem>()); });  // It slides off the screen.
        expectTextsFit();
        tap(find<engine::CutoutNode>().holes().at(0)->bounds().centre());
        step(2);
    }

    /// Clears an entry for the first time, and follows the result screen to the magic screen.
    void winAndFollowTheGuide(int entry, int coins) {
        // A single point of blood lets one sword link win the fight, and the entry is stored as
        // open further down so that this win counts as its first.
        setMonster({.blood = 1}, kGuidedArea, entry);
        store().setInt(keys::kHeroLevel, 12);
        store().setInt(keys::entryState(kGuidedArea, entry), LEVEL_STATE_OPEN);
        enter(kGuidedArea, entry);
        linkOf(SNAME_ELE_JIAN);
        stepUntilScene(SCENE_WIN);
        stepSeconds(3);
        // Written after the win and before the tap, so that the magic screen starts with exactly
        // this sum, whatever the fight itself has paid.
        store().setInt(keys::kCoins, coins);
        tapTheHole();
        // A fatal assertion leaves only this helper, so the calling test carries on even when the
        // magic screen was not reached.
        ASSERT_EQ(sceneId(), SCENE_MAGIC);
    }

    void expectGuideOver() {
        EXPECT_EQ(sceneId(), SCENE_MAP);
        EXPECT_FALSE(magicGuide::isAnyRunning() || isFlagSet(keys::kEquipGuide));
    }
};

TEST_F(HeroDevelopment, TheNextFightUsesTheNewStatsAndSlots) {
    store().setInt(keys::kHeroLevel, 20);
    store().setInt(keys::kCoins, 10'000);
    fight();
    const auto before = view().hero;

    open(SCENE_HERO, {0});
    tap(kShoesRow);
    tap(kUpgradePart);
    open(SCENE_MAGIC, {ZHUDONG_SCENE, 0});
    // Dropped on the first slot, the new magic takes the place of the one whose absence is checked
    // after the next fight begins.
    drag(at(HERO_ZHUDONG_SHIXUE), kSlots[0]);
    enter();
    const auto shod = view().hero;
    EXPECT_GT(shod.mana.maximum, before.mana.maximum);
    EXPECT_GT(shod.blood.maximum, before.blood.maximum);
    EXPECT_EQ(shod.armour.maximum, before.armour.maximum) << "shoes give no armour";
    EXPECT_TRUE(battle().skills().placeOf(HERO_ZHUDONG_SHIXUE));
    EXPECT_FALSE(battle().skills().placeOf(HERO_ZHUDONG_ZHIREZHIJIAN));

    // Nothing is tapped between opening this screen and the next fight, so the visit alone has to
    // be enough for the armour to rise.
    open(SCENE_MAGIC, {BEIDONG_SCENE, 0});
    enter();
    EXPECT_GT(view().hero.armour.maximum, shod.armour.maximum)
        << "a passive acts once it is learned";
}

TEST_F(HeroDevelopment, TheEquipmentGuideLeadsFromItsChestToAnUpgradeAndTheMap) {
    store().setInt(keys::kHeroLevel, 3);
    // With no coins in store, the upgrade further down can be paid for only from the chest's gift.
    store().setInt(keys::kCoins, 0);
    store().setInt(keys::entryState(kGuidedArea, 1), 1);
    store().setInt(keys::entryState(kGuidedArea, 2), LEVEL_STATE_OPEN);
    open(SCENE_LEVEL, {kGuidedArea});
    stepUntil([this] { return !shows(byTag(TAG_LODING_LAYER)); });
    tapTheHole();
    stepUntil(byTag(TAG_GIFT_OK));
    tap(byTag(TAG_GIFT_OK));
    tapTheHole();
    ASSERT_EQ(sceneId(), SCENE_HERO);

    tap(kShoesRow);
    tap(kUpgradePart);
    EXPECT_EQ(equipLevel(EQUIP_SHOES), 2) << "the gift pays for it";
    tapTheHole();
    expectGuideOver();
}

TEST_F(HeroDevelopment, TheMagicGuideLeadsFromItsFightToTheMapWithCoinsOrNone) {
    // Walks both branches of the guide. With 1000 coins it first asks for an upgrade, which takes
    // the magic to level 2; with none it goes straight to the drags and the level stays 1. The
    // helper stores the entry as open again, so the second pass starts from the same state.
    for (const int coins : {0, 1000}) {
        SCOPED_TRACE(coins);
        winAndFollowTheGuide(4, coins);
        if (coins > 0) {
            tapTheHole();
            tap(kUpgradeMagic);
            step();
        }
        EXPECT_EQ(magicLevel(ZHUDONG_SCENE, HERO_ZHUDONG_ZHENJI), coins > 0 ? 2 : 1);
        EXPECT_FALSE(shows(byTag(TAG_HELP_OVERLAY))) << "nothing is dimmed during a drag";
        drag(at(HERO_ZHUDONG_ZHENJI), kSlots[1]);
        drag(at(HERO_ZHUDONG_ZHUFU), kSlots[2]);
        tapTheHole();
        tap(byTag(TAG_HELP_TEXTBOX));
        tapTheHole();
        expectGuideOver();
    }
}

TEST_F(HeroDevelopment, TheBerserkGuideLeadsFromItsFightToTheMap) {
    winAndFollowTheGuide(5, 0);
    drag(at(HERO_ZHUDONG_KUANGNU), kSlots[1]);
    tapTheHole();
    expectGuideOver();
    // The slot is read from the store, because the drag has to be saved there for later fights to
    // use it.
    EXPECT_EQ(store().getInt(keys::kActiveSlot[1]), HERO_ZHUDONG_KUANGNU);
}

}  // namespace
