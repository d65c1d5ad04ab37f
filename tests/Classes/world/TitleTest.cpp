/*
 * Plays the title screen and the ways out of it: the first fight, the map, the achievements, the
 * help pages, the credits and the calls to and from the Java part. Tests press buttons found by
 * tag or picture, let time pass, and then read the scene, the store, the sounds or the recorded
 * Java calls. The buttons in the drawer answer only once it has stopped moving, so tests go
 * through openDrawer before they use them.
 */
#include "Classes/comm/Achievements.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Sounds.h"
#include "Classes/world/AboutLayer.h"
#include "Classes/world/AboutScrollLayer.h"
#include "Classes/world/HelpScene.h"
#include "Classes/world/MainScene.h"
#include "tests/Classes/world/WorldTest.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Title : public WorldTest {
protected:
    void openDrawer() {
        tap(byTag(TAG_MAIN_SET));
        // Must outlast the movement, since presses made 0.25 seconds into it are still ignored.
        stepSeconds(0.6F);
    }
    // In the closed drawer both buttons lie on the same spot. They also differ while the drawer
    // moves, so wait for it to stop before asking.
    bool isDrawerOpen() { return centreOf(byTag(TAG_MAIN_OUT)) != centreOf(byTag(TAG_MAIN_SET)); }
    // The dots are tagged in page order from TAG_HELPPAGE_DOT, so the lit dot's distance from it
    // is the page, counted from 0.
    int helpPage() { return find(byFrame("img_sortdot2.png")).tag() - TAG_HELPPAGE_DOT; }
};

TEST_F(Title, PlayLeadsIntoTheFirstFightUntilItIsWon) {
    // Cleared by hand, so that the check after the press shows that Play sets the flag anew.
    store().setBool(keys::kIsFirst, false);  // as after a retreat
    step();
    EXPECT_EQ(audio().track(), sounds::kTitleMusic);
    tap(byTag(TAG_MAIN_PLAY));
    EXPECT_TRUE(storedFlag(keys::kIsFirst));
    expectFight(false, 100, 1, DIFF_EASY);
}

TEST_F(Title, LaterPlayLeadsOverTheMapAndAnAreaToAFight) {
    passFirstFight();
    store().setBool(keys::kTeaching, false);
    // State 1 counts the easy fight as won, which opens the hard one that is chosen below.
    store().setInt(keys::entryState(100, 1), 1);
    relaunch();
    step();
    tap(byTag(TAG_MAIN_PLAY));
    tap(byFrame("map1_1.png"));
    stepUntilScene(SCENE_LEVEL);
    waitForLoading();
    tap(byFrame("level_open.png"));
    stepUntil(byText("Hard"));
    tap(byText("Hard"));
    expectFight(false, 100, 1, DIFF_HARD);
}

TEST_F(Title, TheBadgeCountsUnclaimedRewards) {
    step();
    EXPECT_EQ(count("img_hong_bg.png"), 0);
    // Three rewards are reached and one is already taken, so the badge must say 3 and not 4.
    for (const int id : {0, 20, 49}) {
        store().setInt(keys::achievementState(id), ACHIEVE_REACHED);
    }
    store().setInt(keys::achievementState(1), ACHIEVE_TAKEN);
    open(SCENE_MAIN);
    EXPECT_THAT(texts(), ElementsAre("3"));
    tap(byTag(TAG_MAIN_SUCCEED));
    EXPECT_EQ(sceneId(), SCENE_SUCCESS);
}

TEST_F(Title, PressesAreIgnoredWhileTheDrawerMoves) {
    step();
    tap(byTag(TAG_MAIN_SET));
    // Stops in the middle of the movement. If the next two presses were heard, the drawer would
    // close again and the music would go off.
    stepSeconds(0.25F);
    tap(byTag(TAG_MAIN_SET));
    tap(byTag(TAG_MAIN_MUSIC));
    stepSeconds(0.6F);
    EXPECT_TRUE(isDrawerOpen());
    EXPECT_TRUE(storedFlag(keys::kMusic));
    EXPECT_EQ(count("main_music1.png"), 1) << "the toggle shows a switch that was not made";
}

TEST_F(Title, TheMusicSwitchClosesTheDrawerAndIsRemembered) {
    step();
    openDrawer();
    tap(byTag(TAG_MAIN_MUSIC));
    stepSeconds(0.6F);
    EXPECT_FALSE(isDrawerOpen());
    EXPECT_FALSE(audio().isMusicPlaying());

    open(SCENE_MAIN);
    openDrawer();
    // The picture for switched-off music is found only if the new title scene has read the stored
    // choice.
    tap(byFrame("main_music_close1.png"));
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(Title, MoreGamesExitAndTheBackKeyGoSilentlyToTheJavaPart) {
    step();
    openDrawer();
    // Opening the drawer may have made sounds, and only those of the three presses below matter.
    takeSounds();
    tap(byTag(TAG_MAIN_MORE));
    tap(byTag(TAG_MAIN_OUT));
    pressBack();
    // The exit button and the back key each ask for the exit, hence the same call twice.
    EXPECT_THAT(takeJavaCalls(),
                ElementsAre(JavaCall{"openWebView"}, JavaCall{"doExit"}, JavaCall{"doExit"}));
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_FALSE(shows(byTag(TAG_MAIN_ABOUT)) || shows(byTag(TAG_MAIN_GIFT)));
}

TEST_F(Title, AGiftOnOfferAsksTheJavaPartAndGoesOnceItIsTaken) {
    step();
    store().setBool(keys::kGifted, false);
    find<MainScene>().offerGift();
    takeSounds();
    tap(byFrame("btn_gift1.png"));
    EXPECT_THAT(takeJavaCalls(), ElementsAre(JavaCall{"getFreeCoin", false}));
    EXPECT_THAT(takeSounds(), ElementsAre(sounds::kButton));

    native("payBack", {5});  // a pack is not the gift
    step();
    EXPECT_TRUE(shows(byTag(TAG_MAIN_GIFT)));
    // This report takes the offer away, and the step after it lets the scene act on it.
    native("payBackGift", {12});
    step();
    EXPECT_FALSE(shows(byTag(TAG_MAIN_GIFT)));
}

TEST_F(Title, NativesGrantWhatTheJavaPartReports) {
    step();
    native("payBackGift", {12});
    native("payBackGift", {11});
    // The flag stays up only until the next step, which takes it down.
    EXPECT_TRUE(JiNeng::getJiNeng()->bPayBack);
    step();
    EXPECT_FALSE(JiNeng::getJiNeng()->bPayBack);

    native("addCoin", {5});
    // Index 2 adds to the ITEM_LAN stock, 5 to the coins and 6 to the diamonds. The indices 7 and
    // -1 name nothing, so their 9 must turn up in none of the sums below.
    for (const auto& [index, amount] : {std::pair{2, 4}, {5, 100}, {6, 30}, {7, 9}, {-1, 9}}) {
        native("addCoinShop", {index, amount});
    }
    EXPECT_EQ(wallet::coins(), 200 + 10 + 5 + 100);
    EXPECT_EQ(wallet::diamonds(), 10 + 5 + 30);
    EXPECT_EQ(wallet::stock(ITEM_LAN), 3 + 4);
    // Coins granted from outside do not count as progress towards this achievement.
    EXPECT_EQ(achievements::progress(ACHIEVE_COINS_50000), 0);

    native("callBack", {0});
    EXPECT_TRUE(storedFlag(keys::kSubmitPending));
    native("quitGame");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Title, TheHelpPagesTurnByArrowsAndSwipesAndLeadBack) {
    step();
    openDrawer();
    tap(byTag(TAG_MAIN_HELP));
    stepUntilScene(SCENE_HELP);
    EXPECT_FALSE(shows(byTag(TAG_HELPPAGE_LEFT)));

    // The second press follows without a pause, and both must count: the page goes from 0 to 2.
    tap(byTag(TAG_HELPPAGE_RIGHT));
    tap(byTag(TAG_HELPPAGE_RIGHT));
    stepSeconds(0.5F);
    EXPECT_EQ(helpPage(), 2);
    EXPECT_FALSE(shows(byTag(TAG_HELPPAGE_RIGHT)));
    EXPECT_EQ(centreOf(byFrame("img_help2_en.png")), Vec2(320, 480));

    // A drag to the right goes back one page, to the middle one, where both arrows show.
    drag({200, 300}, {400, 300});
    stepSeconds(2);
    EXPECT_EQ(helpPage(), 1);
    EXPECT_TRUE(shows(byTag(TAG_HELPPAGE_LEFT)) && shows(byTag(TAG_HELPPAGE_RIGHT)));

    tap(byFrame("btn_map_back1.png"));
    stepUntilScene(SCENE_MAIN);
}

TEST_F(Title, TheAboutOverlayShieldsTheTitleUntilItIsClosed) {
    step();
    addToScreen(engine::make<AboutLayer>());
    tap(byTag(TAG_MAIN_PLAY));
    // A press that begins on the close button but is let go elsewhere must not close the overlay.
    drag(centreOf(byFrame("btn_map_back1.png")), {320, 480});
    EXPECT_EQ(sceneId(), SCENE_MAIN);
    tap(byFrame("btn_map_back1.png"));
    EXPECT_FALSE(shows(byType<AboutLayer>()));
}

TEST_F(Title, TheCreditsPassUpwardAndStartAgain) {
    step();
    addToScreen(engine::make<AboutScrollLayer>());
    const auto& credits = find<AboutScrollLayer>();
    EXPECT_EQ(credits.children().size(), 28U);
    EXPECT_EQ(count("about_crest.png"), 1);
    // One pass takes about 20 seconds: at 19.9 the last line is above 900, and at 20.2 the credits
    // are back below 60.
    stepSeconds(19.9F);
    EXPECT_GT(credits.children().back()->windowBounds().y, 900);
    stepSeconds(0.3F);
    EXPECT_LT(credits.y(), 60);
}

}  // namespace
