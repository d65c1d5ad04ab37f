/*
 * Plays the level screen, where a hero jumps between the entries of an area: fights, chests and
 * stations. `visit` stores entry states and opens the area, `jumpTo` taps an entry and waits for
 * the hero to arrive, and the tests then look at the wallet, the store and the scene. Later tests
 * cover the guides, which hold back input until the player does what they ask. Stored states
 * outlive a visit, so opening an area again without states shows what the last visit left behind.
 */
#include <fmt/core.h>

#include "Classes/battle/rules/FightSetup.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/FightTables.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/SucItem.h"
#include "Classes/world/DifficultLayer.h"
#include "Classes/world/LevelRecords.h"
#include "Classes/world/LevelScence.h"
#include "engine/files/Loader.h"
#include "tests/Classes/world/WorldTest.h"

using engine::Vec2;

namespace {

class Level : public WorldTest {
protected:
    /// Gives area 105 two fights, two chests and a station. On the screen each lies 88 lower.
    void useSmallArea() {
        // The first record is no entry: it holds the number of fights and the hero's starting
        // place. The records after it are numbered from 1, so in area 105 entries 1 and 5 are
        // fights, 2 and 3 the chests with 70 and 90 coins, and 4 the station.
        replaceContent("level.plist",
                       tableOf({{"level100", "1,100,288/0,100,388"},
                                {"level105",
                                 "2,100,288/0,100,388/1,250,388,70/1,400,388,90/2,550,388/"
                                 "0,100,588"}}));
        relaunch();
    }
    /// Stores the states of the area's first entries and opens it.
    void visit(int area, const std::vector<int>& states = {}) {
        int index = 0;
        for (const int state : states) {
            // Entries are numbered from 1, hence the increment before use. Entries beyond the
            // given states keep what is stored.
            store().setInt(keys::entryState(area, ++index), state);
        }
        open(SCENE_LEVEL, {area});
        waitForLoading();
    }
    Vec2 placeOf(int entry) { return find<LevelScence>().child<LevelSprite>(entry)->position(); }
    void jumpTo(int entry) {
        tap(placeOf(entry));
        stepSeconds(0.7F);
    }
    bool showsPicker() { return shows(byType<DifficultLayer>()); }
    void tapTextBox() { tap(byTag(TAG_HELP_TEXTBOX)); }
    // Checks that a guide blocks both ways out, the back button and the hero button.
    void expectHeld() {
        tap(byFrame("btn_map_back1.png"));
        tap(byTag(TAG_LEVEL_HERO));
        stepSeconds(0.3F);
        EXPECT_EQ(sceneId(), SCENE_LEVEL);
    }
};

TEST_F(Level, TheFirstVisitOpensTheFirstEntryUnderAnAdvertisement) {
    useSmallArea();
    visit(105);
    // State 0 means open and not yet passed. The first visit stores it for entry 1 by itself.
    EXPECT_EQ(storedInt("level105_1"), 0);
    EXPECT_EQ(count("level_open.png"), 1);
    EXPECT_EQ(count("level_jiantou_img.png"), 1);
    // The hero's picture stands 15 left of and 30 above its place: the start 100,288 is drawn at
    // 100 - 15 = 85 and 288 - 88 + 30 = 230.
    EXPECT_EQ(centreOf(byFrame("yingxiong_tou.png")), Vec2(85, 230));
    jumpTo(2);
    jumpTo(5);
    EXPECT_EQ(centreOf(byFrame("yingxiong_tou.png")), Vec2(85, 230)) << "closed entries answer";

    tap(byFrame("btn_map_back1.png"));
    stepUntilScene(SCENE_MAP);
    EXPECT_THAT(takeJavaCalls(),
                testing::ElementsAre(JavaCall{"displayAD", true}, JavaCall{"displayAD", false}));
}

TEST_F(Level, ThePickerStartsTheFightAtTheChosenDifficulty) {
    passFirstFight();
    store().setBool(keys::kTeaching, false);
    visit(105, {2});
    jumpTo(1);
    // This reference keeps the closed picker alive, so the test can check that nothing else still
    // holds it, and can read a button's place from it afterwards.
    const engine::Ref<DifficultLayer> first(&find<DifficultLayer>());
    // A passed fight's state is its number of stars, here 2.
    EXPECT_EQ(count("difficult_star_yes.png"), 2);
    tap(byFrame("btn_map_back1.png"));
    EXPECT_FALSE(first->isShared()) << "the closed picker is still held";

    jumpTo(1);
    const Vec2 hell = first->child(TAG_DIFF_HELL)->position();
    // The finger ends on the button where it began, but leaving it on the way cancels the press.
    dragThrough({hell, {320, 20}, hell});
    EXPECT_TRUE(showsPicker());
    tap(hell);
    expectFight(false, 105, 1, DIFF_HELL);
}

TEST_F(Level, ItsMonstersSkeletonsAreReadAheadForItsFightAndForgottenOnTheWayBack) {
    passFirstFight();
    const int group =
        levelFight(readFightRow(false, 105, 1).value(), DIFF_EASY).value().monster.spId;
    // Both ways out are tried: the map must let go of the skeletons, while the fight still needs
    // them.
    for (const SCENE_ID next : {SCENE_MAP, SCENE_GAME}) {
        SCOPED_TRACE(next);
        visit(105);
        EXPECT_EQ(skeletonsReadAhead(group), kGroupSize);
        engine::loader().waitUntilIdle();  // what is still being read is forgotten later
        if (next == SCENE_GAME) {
            jumpTo(1);
            tap(find<DifficultLayer>().child(TAG_DIFF_EASY)->windowBounds().centre());
        } else {
            tap(byFrame("btn_map_back1.png"));
        }
        stepUntilScene(next);
        EXPECT_EQ(skeletonsReadAhead(group), next == SCENE_GAME ? kGroupSize : 0);
    }
}

TEST_F(Level, WhileTeachingOnlyEasyCanBeChosenAndTheLockedButtonsHideWhatLiesBelow) {
    // Open fights lie under the hard and the hell button.
    replaceContent("level.plist",
                   tableOf({{"level100", "1,100,288/0,100,388"},
                            {"level105", "3,100,288/0,100,388/0,320,568/0,320,360"}}));
    relaunch();
    // Entries 2 and 3 are open, so a tap that fell through a locked button would move the hero.
    visit(105, {2, 0, 0});
    jumpTo(1);
    EXPECT_EQ(count("difficult_btn_lock.png"), 2);
    const Vec2 hero = centreOf(byFrame("yingxiong_tou.png"));
    const DifficultLayer& picker = find<DifficultLayer>();
    for (const int locked : {TAG_DIFF_HARD, TAG_DIFF_HELL}) {
        tap(picker.child(locked)->position());
        stepSeconds(0.7F);
    }
    EXPECT_EQ(findAll(byType<DifficultLayer>()).size(), 1U);
    EXPECT_EQ(centreOf(byFrame("yingxiong_tou.png")), hero);
    EXPECT_EQ(sceneId(), SCENE_LEVEL);
}

TEST_F(Level, AChestPaysOnceAndOnlyItsOwnGlowGoesOut) {
    useSmallArea();
    visit(105, {1, 0, 0});
    tap(placeOf(3));
    // This tap comes during the jump to entry 3 and must be ignored, so the message names that
    // chest's 90 coins and not the 70 of entry 2.
    jumpTo(2);  // while the hero is under way
    EXPECT_TRUE(shows(byTextPart("90 coins")));
    EXPECT_TRUE(shows(byType<SucItem>()));
    closeMessage();
    // The emptied chest pays nothing more: 200 + 90 = 290.
    jumpTo(3);
    EXPECT_EQ(wallet::coins(), 290);
    EXPECT_EQ(achievements::progress(ACHIEVE_COINS_50000), 90);
    // The remaining glow belongs to chest 2, which is still full.
    EXPECT_EQ(find(byTag(TAG_FX_BOX)).position(), placeOf(2));

    visit(105);
    EXPECT_EQ(count("level_bos_open.png"), 1);
    EXPECT_EQ(centreOf(byFrame("yingxiong_tou.png")), placeOf(3) + Vec2(-15, 30));
}

TEST_F(Level, AStationRefillsTheHero) {
    useSmallArea();
    store().setFloat(keys::kHeroBloodMax, 175);
    store().setFloat(keys::kHeroArmourMax, 265);
    store().setFloat(keys::kHeroManaMax, 100);
    // The fight and both chests are done with, which leaves the station as the open entry. It
    // fills blood, armour and mana up to their stored maxima.
    visit(105, {1, 99, 99, 0});
    jumpTo(4);
    EXPECT_EQ(store().getFloat(keys::kHeroBlood), 175);
    EXPECT_EQ(store().getFloat(keys::kHeroArmour), 265);
    EXPECT_EQ(store().getFloat(keys::kHeroMana), 100);
    EXPECT_EQ(storedInt("level105_4"), LEVEL_STATE_USED);
    EXPECT_EQ(achievements::state(ACHIEVE_FIRST_STATION), ACHIEVE_REACHED);
    EXPECT_TRUE(showsText("tip_recovery"));
    EXPECT_EQ(count("level_huifu_closed.png"), 1);
}

TEST_F(Level, TheStarPrizeIsPaidOnceForEveryStar) {
    useSmallArea();
    visit(105, {3, 99, 0, 100, 2});
    // Only the fights count, 3 + 2 = 5. The states of the chests and the station, 99, 0 and 100,
    // are no stars.
    EXPECT_EQ(storedInt(keys::areaStars(105)), 5);
    // With 5 of the 6 possible stars the box is not ready, and tapping it pays nothing.
    tap(byFrame("map_box1.png"));
    EXPECT_EQ(wallet::coins(), 200);

    visit(105, {3, 99, 0, 100, 3});
    // All 6 stars turn the box into its ready form. It pays 500 coins and 5 diamonds for each
    // star, so 200 + 3000 coins and 30 diamonds.
    tap(byFrame("map_box2.png"));
    closeMessage();
    tap(byFrame("map_box3.png"));
    visit(105);
    // A new visit must not make the emptied box pay again.
    tap(byFrame("map_box3.png"));
    EXPECT_EQ(wallet::coins(), 3200);
    EXPECT_EQ(wallet::diamonds(), 30);
    EXPECT_EQ(achievements::state(ACHIEVE_FIRST_STAR_PRIZE), ACHIEVE_REACHED);
}

TEST_F(Level, AnAreaWithoutRecordsPaysNoPrize) {
    // The small table has no records for area 106. The fault is expected, and the screen must
    // still open, ignore taps and let the back key out.
    expectFault("level106");
    useSmallArea();
    visit(106);
    tap(byTag(TAG_STAR_PRIZE));
    tap({320, 480});
    EXPECT_EQ(wallet::coins(), 200);
    pressBack();
    EXPECT_EQ(sceneId(), SCENE_MAP);
}

TEST_F(Level, TheGraduationNoticeIsShownOnce) {
    store().setBool(keys::kDifficultiesOpened, true);
    visit(102);
    // Showing the notice uses up the stored flag, so the second visit has none.
    EXPECT_TRUE(showsText("graduation"));
    visit(102);
    EXPECT_FALSE(showsText("graduation"));
}

TEST_F(Level, TheStationGuideEndsForGoodAfterItsFourTexts) {
    visit(100, {1, 0, 0});
    expectHeld();
    // Entry 3 is an open fight, yet the guide lets no jump reach it. The same jump opens the
    // picker once the guide is over.
    jumpTo(3);
    EXPECT_FALSE(showsPicker());
    for (int step = 0; step < 4; ++step) {
        EXPECT_TRUE(showsText(fmt::format("helphuifu_{}", step)));
        tapTextBox();
    }
    EXPECT_FALSE(shows(byTag(TAG_HELP_OVERLAY)));

    visit(100);
    jumpTo(3);
    EXPECT_TRUE(showsPicker());
}

TEST_F(Level, TheChestGuideWaitsForTheChestAndAddsItsGifts) {
    visit(100, {1, 0, 1, 0, 0});  // the chest's guide displaces the station's
    // Tapping the text box does not move this guide on. The first text stays until the chest,
    // entry 4, has been opened.
    tapTextBox();
    pressBack();
    expectHeld();
    EXPECT_TRUE(showsText("helpbaoxiang_0"));

    jumpTo(4);
    closeMessage();
    EXPECT_EQ(storedInt(keys::kHeroExperience), 20);
    EXPECT_EQ(wallet::stock(ITEM_XUE), 4);
    EXPECT_EQ(wallet::stock(ITEM_JIAN), 4);
    tapTextBox();
    EXPECT_TRUE(showsText("helpbaoxiang_2"));
    tapTextBox();
    jumpTo(5);
    EXPECT_TRUE(showsPicker());
}

TEST_F(Level, PassingTheFirstChestBringsAReminder) {
    visit(100, {1, 99, 1, 0, 0});
    // With the chest's guide switched off the player is free to jump past it. Reaching entry 5
    // with chest 4 still closed brings the reminder in place of the picker.
    store().setBool(keys::kChestGuide, false);
    jumpTo(5);
    EXPECT_TRUE(showsText("chest_reminder_text"));
    EXPECT_FALSE(showsPicker());
    tap(byTag(TAG_CHEST_REMINDER_OK));
    EXPECT_FALSE(shows(byTag(TAG_CHEST_REMINDER)));
}

TEST_F(Level, TheEquipmentGiftLeadsToTheHeroScreen) {
    visit(101, {1, 0, 0});
    expectHeld();
    // Read before the jump, because the expected sum is the present coins plus the chest's own.
    // Entry 2 is at index 1 of the records.
    const int coins = wallet::coins() + readAreaRecords(101).value().entries.at(1).coins;
    jumpTo(2);
    EXPECT_FALSE(shows(byType<NoMoneyLayer>()));
    EXPECT_EQ(wallet::diamonds(), 50);
    EXPECT_EQ(wallet::coins(), coins + 1200) << "a game closed before the OK keeps the gift";
    EXPECT_TRUE(storedFlag(keys::kHeroNewLook));
    expectHeld();

    tap(byTag(TAG_GIFT_OK));
    // The OK button only closes the gift. The 1200 coins were paid on arrival and must not be paid
    // twice.
    EXPECT_EQ(wallet::coins(), coins + 1200);
    EXPECT_TRUE(showsText("helpzhuangbei_2"));
    EXPECT_TRUE(storedFlag(keys::kEquipGuide)) << "the hero screen goes on with the guide";
    // The guide has reached the text that points at the hero button, so this button, blocked until
    // now, works.
    tap(byTag(TAG_LEVEL_HERO));
    EXPECT_EQ(sceneId(), SCENE_HERO);
}

TEST_F(Level, TheBerserkTeachingLeavesOnlyItsFightAndTheBackKey) {
    visit(101, {1, 99, 1, 1, 1, 0});
    EXPECT_TRUE(showsText("helpkuangnu_3"));
    expectHeld();
    // Entry 5 is a passed fight that could otherwise be played again, but the teaching leaves only
    // entry 6 open to a jump.
    jumpTo(5);
    EXPECT_FALSE(showsPicker());
    jumpTo(6);
    EXPECT_TRUE(showsPicker());
    pressBack();
    EXPECT_EQ(sceneId(), SCENE_MAP);
}

TEST_F(Level, TheTwoStageGuidesEachLeaveTheButtonThatTheyPointAt) {
    useSmallArea();
    visit(105, {1, 0});
    tap(placeOf(2));
    // The flag is set while the hero is on the way, after the screen has opened. The guide
    // therefore has to start on arrival, once the chest's message is closed.
    store().setBool(keys::kIsThird, true);
    stepSeconds(0.7F);
    closeMessage();
    EXPECT_TRUE(showsText("third_0"));
    tap(byTag(TAG_LEVEL_HERO));
    EXPECT_EQ(sceneId(), SCENE_HERO);

    // Here the flag is set before the visit, so the guide is up as soon as the area opens. It
    // blocks the back key but leaves the back button that it points at.
    store().setBool(keys::kIsThird, false);
    store().setBool(keys::kIsSecond, true);
    visit(105);
    EXPECT_TRUE(showsText("second_0"));
    pressBack();
    EXPECT_EQ(sceneId(), SCENE_LEVEL);
    tap(byFrame("btn_map_back1.png"));
    stepUntilScene(SCENE_MAP);
}

}  // namespace
