/*
 * Drives the shared widgets with touches on an otherwise bare screen and checks what comes out: a
 * scene change, a stored flag, a Java call, a sound or a callback. Touches that a widget does not
 * take fall through to the screen beneath, which counts them, so a count of 0 means that the
 * widgets held everything. Flags in the store stand for running guides and change how the widgets
 * answer.
 */
#include "Classes/comm/ButtonLayer.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/LodingLayer.h"
#include "Classes/comm/NoMoneyLayer.h"
#include "Classes/comm/RadioButton.h"
#include "Classes/comm/SwitchButton.h"
#include "tests/support/Scenario.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A bare screen that counts the touches which get past the widgets on it.
class Screen : public Layer {
public:
    Screen() { listenToTouches(1); }
    int touches = 0;

protected:
    // Counts and claims the touch in one expression, as the count is above 0 once raised.
    bool onTouchBegan(const Touch& /*touch*/) override { return ++touches > 0; }
};

class Widgets : public Scenario {
protected:
    Widgets() { showScreen(); }

    // Replaces the whole scene, so widgets from before are gone and `screen` points to the new
    // one. Tests that change scene in a loop call it at the start of each round.
    void showScreen() {
        const auto fresh = make<Screen>();
        screen = fresh.get();
        director().runScene(sceneOf(fresh));
        step();
        loadSheets({"btn_list.plist", "help_list.plist"});
    }

    // The centre of a tab: half its width of 112 in from x = 40 gives 96 for the first, then 112
    // for each further one.
    static Vec2 tabAt(TAB_ID tab) { return {96 + 112 * (tab - TAG_TAB_MAP), 60}; }

    Screen* screen = nullptr;
};

}  // namespace

TEST_F(Widgets, EachTabLeadsToItsScreen) {
    for (const auto& [tab, scene] : {std::pair(TAG_TAB_MAP, SCENE_MAP),
                                     {TAG_TAB_HERO, SCENE_HERO},
                                     {TAG_TAB_MAGIC, SCENE_MAGIC},
                                     {TAG_TAB_TASK, SCENE_FUBEN}}) {
        showScreen();
        // The strip is made with the shop as its current tab, because the current tab does not
        // answer and none of the four under test may be it.
        screen->add(make<ButtonLayer>(TAG_TAB_SHOP));
        tap(tabAt(tab));
        EXPECT_EQ(sceneId(), scene);
    }
}

// The result must not depend on the order in which tabs are added: 264 and 376 both go to magic,
// which wins over the neighbour on either side, and 152 goes to hero over map.
TEST_F(Widgets, WhereTwoTabsTouchMagicComesFirstThenHeroThenMap) {
    // The tabs are 112 wide from x = 40, so neighbours share an edge at these points.
    for (const auto& [seam, scene] : {std::pair(152.0f, SCENE_HERO),
                                      {264.0f, SCENE_MAGIC},
                                      {376.0f, SCENE_MAGIC},
                                      {488.0f, SCENE_FUBEN}}) {
        showScreen();
        screen->add(make<ButtonLayer>(TAG_TAB_SHOP));
        tap({seam, 60});
        EXPECT_EQ(sceneId(), scene) << seam;
    }
}

TEST_F(Widgets, ATabActsOnlyOnAWholePressOfAnotherTab) {
    screen->add(make<ButtonLayer>(TAG_TAB_MAP));
    takeSounds();
    tap(tabAt(TAG_TAB_MAP));
    tap({320, 600});
    // Begins and ends on the shop tab but leaves it on the way, which spoils the press.
    dragThrough({tabAt(TAG_TAB_SHOP), {320, 600}, tabAt(TAG_TAB_SHOP)});
    down(tabAt(TAG_TAB_SHOP));
    // The current tab shows this frame already and the pressed one adds a second; cancelling takes
    // it away without acting.
    EXPECT_EQ(findAll(byFrame("img_hong.png")).size(), 2);
    director().touchCancel();
    EXPECT_EQ(findAll(byFrame("img_hong.png")).size(), 1);
    EXPECT_THAT(takeSounds(), IsEmpty());
    // With no guide running the strip takes even the touch at (320, 600), far above the tabs.
    EXPECT_EQ(screen->touches, 0);

    tap(tabAt(TAG_TAB_SHOP));
    // The shop tab opens no screen and does not become the current one, so each press calls Java
    // again.
    tap(tabAt(TAG_TAB_SHOP));
    EXPECT_THAT(takeJavaCalls(),
                ElementsAre(JavaCall{"getFreeCoin", true}, JavaCall{"getFreeCoin", true}));
}

TEST_F(Widgets, AGuideLocksTheTabsThatLeadAwayFromIt) {
    screen->add(make<ButtonLayer>(TAG_TAB_MAP));
    const std::map<std::string, std::vector<int>> freeTabs = {
        {"helpzhuangbei", {TAG_TAB_HERO}},
        {"helpzJineng", {TAG_TAB_MAGIC}},
        {"helpzJinengkuangnu", {TAG_TAB_MAP, TAG_TAB_MAGIC}}};
    for (const auto& [guide, expected] : freeTabs) {
        store().setBool(guide, true);
        std::vector<int> taken;
        for (int tab = TAG_TAB_MAP; tab <= TAG_TAB_SHOP; ++tab) {
            screen->touches = 0;
            down(tabAt(static_cast<TAB_ID>(tab)));
            // Cancelled rather than released, so that no tab acts and the strip stays for the next
            // one.
            director().touchCancel();
            // A free tab takes the touch; at a locked one it falls through and the screen counts
            // it.
            if (screen->touches == 0) {
                taken.push_back(tab);
            }
        }
        EXPECT_EQ(taken, expected) << guide;
        // Cleared so that the locks of one guide do not add to those of the next.
        store().setBool(guide, false);
    }
}

TEST_F(Widgets, TheMapTabEndsTheMagicGuidesAtTheirLastSteps) {
    store().setBool("helpzJineng", true);
    // The map tab ends a guide only at the right step, so both are put there first: 7 for this
    // one, 1 for the other.
    store().setInt("helpzJinengwitch", 7);
    store().setBool("helpzJinengkuangnu", true);
    store().setInt("helpzJinengkuangnuwitch", 1);
    screen->add(make<ButtonLayer>(TAG_TAB_MAGIC));
    tap(tabAt(TAG_TAB_MAP));
    EXPECT_EQ(store().getBool("helpzJineng"), false);
    EXPECT_EQ(store().getBool("helpzJinengkuangnu"), false);
    EXPECT_EQ(store().getInt("helpzJinengkuangnuwitch"), -1);
    EXPECT_EQ(store().getBool("helpzJinengkuangnuTeachbefore"), true);
}

TEST_F(Widgets, TheMessageBoxIsModalAndOkActsByItsKind) {
    store().setBool("open_next_map", true);
    screen->add(make<NoMoneyLayer>("Hello", MSG_MAP_OPENED));
    const Vec2 ok = centreOf(byText("OK"));
    EXPECT_EQ(ok.x, 320);
    EXPECT_FALSE(shows(byText("Cancel")));
    // Neither a tap beside OK nor a press that leaves it and returns may close the box or reach
    // the screen.
    tap({480, ok.y});
    dragThrough({ok, {320, 900}, ok});
    EXPECT_TRUE(shows(byFrame(kButtonFrame)));
    EXPECT_EQ(screen->touches, 0);
    tap(ok);
    EXPECT_FALSE(shows(byText("Hello")));
    EXPECT_EQ(store().getBool("open_next_map"), false);

    // The third argument adds a Cancel button. OK of this kind leaves the box open and calls Java
    // each time, so only Cancel closes it.
    screen->add(make<NoMoneyLayer>("Hello", MSG_FREE_COIN, true));
    tap(byText("OK"));
    tap(byText("OK"));
    EXPECT_EQ(takeJavaCalls().size(), 2);
    tap(byText("Cancel"));
    EXPECT_FALSE(shows(byText("Hello")));

    store().setBool("isThird", true);
    // The guide ends only when all five parts have reached level 2: the flag is still true before
    // the fifth is raised, and false after the OK that follows.
    for (const char* part :
         {"head_level", "kuijia_level", "jiezhi_level", "wuqi_level", "shose_level"}) {
        EXPECT_EQ(store().getBool("isThird"), true) << part;
        store().setInt(part, 2);
        screen->add(make<NoMoneyLayer>("Hello", MSG_EQUIP_HELP));
        tap(byText("OK"));
    }
    EXPECT_EQ(store().getBool("isThird"), false);
}

TEST_F(Widgets, TheLoadingOverlayHoldsEveryTouchUntilASecondAfterTheEnd) {
    LodingLayer::show(*screen);
    screen->add(make<NoMoneyLayer>("Hello", MSG_NOTICE));
    EXPECT_THAT(find<ProgressBar>().percent(), testing::AllOf(testing::Ge(20), testing::Le(49)));
    // The overlay must hold this tap although the box was added after it; the box still being
    // there at the end proves it.
    tap(byText("OK"));
    for (const auto& [fraction, text] :
         {std::pair(0.4f, "40%"), {0.7f, "70%"}, {0.9f, "90%"}, {0.999f, "99%"}}) {
        // The percentage is cut, not rounded: 0.999 shows as 99%, so 100% appears only at the real
        // end.
        LodingLayer::report(*screen, fraction);
        stepSeconds(1.1f);
        EXPECT_TRUE(shows(byText(text))) << text;
    }
    LodingLayer::report(*screen, 1);
    EXPECT_NEAR(stepUntil([this] { return !shows(byText("100%")); }), kFramesPerSecond, 1);
    // Reporting once the overlay has gone must be accepted and leave the box below as it was.
    LodingLayer::report(*screen, 1);
    EXPECT_TRUE(shows(byText("Hello")));
}

TEST_F(Widgets, TheTabStripReportsOnlyChanges) {
    std::vector<int> chosen;
    screen
        ->add(make<RadioButton>(std::vector<std::string>{"A", "B"}, 110, 1,
                                [&](int index) { chosen.push_back(index); }))
        ->setPosition({320, 480});
    // B is chosen at the start, so the first tap reports nothing, the second reports index 0 and
    // the third repeats it.
    for (const char* title : {"B", "A", "A"}) {
        tap(byText(title));
    }
    // While this guide flag is set the strip ignores taps, so B is neither reported nor shown as
    // pressed.
    store().setBool("isSecond", true);
    tap(byText("B"));
    EXPECT_THAT(chosen, ElementsAre(0));
    EXPECT_EQ(centreOf(byFrame(kButtonPressedFrame)), centreOf(byText("A")));
    // 110 is the gap between buttons, so the two centres lie a button's width plus 110 apart,
    // evenly about the strip's middle at 320.
    EXPECT_EQ(centreOf(byText("A")).x, 320 - (find(byFrame(kButtonFrame)).width() + 110) / 2);
}

TEST_F(Widgets, TheSwitchFollowsDragsPastTheMiddleAndTapsOnItsTrack) {
    loadSheets({"btn_map_back.plist"});
    std::vector<bool> reports;
    screen
        ->add(make<SwitchButton>(
            "first_xiakuang.png", "first_xiakuang.png", "btn_map_back2.png", "btn_map_back1.png",
            [&](SwitchButton& button) { reports.push_back(button.bSwitchOn); }))
        ->setY(400);
    // The thumb's centre travels from 40 to 40 short of the track's far end; the track is the
    // first child beside the fill.
    const float end = find(byFrame("first_xiakuang.png")).parent()->children()[0]->width() - 40;

    // Stopping half way along the track is not past the middle, so the thumb goes back.
    drag({40, 400}, {end / 2, 400});
    down({40, 400});
    move({end, 400});
    EXPECT_EQ(centreOf(byFrame("btn_map_back2.png")).x, end);
    director().touchCancel();
    // Starts on the track but is let go far above it, so it does not switch. The tap that follows
    // misses the track altogether and is the one touch the screen counts.
    dragThrough({{end, 400}, {end, 800}});
    tap({end, 800});
    EXPECT_EQ(centreOf(byFrame("btn_map_back1.png")).x, 40);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(screen->touches, 1);

    // Dragging 39 beyond the end leaves the thumb at its limit.
    dragThrough({{40, 400}, {end + 39, 400}});
    EXPECT_EQ(find(byFrame("first_xiakuang.png")).width(), end) << "the fill ends under the thumb";
    // A tap anywhere on the track flips the switch, here back to off, though it is not on the
    // thumb.
    tap({100, 400});
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(Widgets, AGuideMaskDimsAllButItsHolesAndReplacesTheLastOne) {
    screen->add(make<ColourLayer>(kWhite, kOpaque));
    guide::showMask(*screen, kButtonFrame, {150, 700});
    guide::showMask(*screen, kButtonFrame, {450, 700});
    const Screenshot picture = game().screenshot();
    EXPECT_EQ(picture.at(450, 700).r, 255);
    // Outside the hole, black of opacity 178 over white leaves 77. Had the first mask stayed, the
    // point at 450 would be dimmed as well.
    EXPECT_NEAR(picture.at(150, 700).r, 255 - 178, 1);
    // The mask only dims: a touch outside its hole still reaches the screen.
    tap({150, 700});
    EXPECT_EQ(screen->touches, 1);
}
