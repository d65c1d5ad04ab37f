/*
 * Checks what a launch does to the save and to the state held in memory, then how scene switches,
 * the sound switch and the language behave. The stored flag `isFirst` divides the launches: until
 * it is false a relaunch puts settings back to their starting values, and afterwards it keeps them
 * and clears the guides. The fixture has already launched the game when a test begins, so a test
 * changes the store, relaunches and reads the store again.
 */
#include "Classes/comm/Achievements.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GameManager.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/SoundManager.h"
#include "tests/support/Scenario.h"

using testing::AnyOf;
using testing::IsEmpty;

// Keys are spelled out in these tests, since players' saves depend on the spelling.
using Start = Scenario;

TEST_F(Start, AnEmptySaveGetsTheStartingValuesAndTheTitleScreen) {
    // These must match exactly, odd spellings included: a key that looks like a picture's file
    // name holds a plain number here.
    const std::map<std::string, int> numbers = {{"jinbi", 200},
                                                {"baoshi", 0},
                                                {"btn_dun1.png", 3},
                                                {"btn_xue1.png", 3},
                                                {"btn_lan1.png", 3},
                                                {"btn_jian1.png", 3},
                                                {"btn_replay1.png", 3},
                                                {"hero_level", 1},
                                                {"hero_experience", 0},
                                                {"shose_level", 1},
                                                {"head_level", 1},
                                                {"jiezhi_level", 1},
                                                {"kuijia_level", 1},
                                                {"wuqi_level", 1},
                                                {"herozhudong_level_0", 1},
                                                {"jinengZ1", 0},
                                                {"mapWitch", 100},
                                                {"map_1", 100},
                                                {"map_2", 200},
                                                {"level100_1", 0},
                                                {"levelBreak", 100},
                                                {"prize_every", 0},
                                                {"everyyear", 2014},
                                                {"everymonth", 1},
                                                {"everyday", 1},
                                                {"isSecondWitch", 0},
                                                {"isThirdWitch", 0},
                                                {"helpzJinengwitch", -1},
                                                {"helpzJinengkuangnuwitch", -1}};
    for (const auto& [key, value] : numbers) {
        EXPECT_EQ(store().getInt(key), value) << key;
    }
    for (const char* key : {"music", "haveteach", "userKeyViedo"}) {
        EXPECT_EQ(store().getBool(key), true) << key;
    }
    // The store returns an optional, so these keys must really be written as false; a key that was
    // left out would not compare equal.
    for (const char* key :
         {"isSecond", "isThird", "isFirstover", "leveltwohelp", "levelthreehelp", "levelforehelp",
          "helphuifu", "helpbaoxiang", "helpzhuangbei", "helpzJineng", "helpzJinengkuangnu",
          "helpzJinengkuangnuTeach", "helpzJinengkuangnuTeachbefore", "USER_KEY_HELP_HUIFU_BOOL",
          "herochange", "diffopen", "open_next_map", "beidongok_10"}) {
        EXPECT_EQ(store().getBool(key), false) << key;
    }
    // Unset is a third state beside true and false, and the launch must leave this key in it.
    EXPECT_EQ(store().getBool("isFirst"), std::nullopt);
    stepUntilScene(SCENE_MAIN);
}

TEST_F(Start, UntilTheFirstWinARestartKeepsProgressAndResetsSettings) {
    // 350 differs from the starting 200, so a launch that wrote the starting values again would
    // show.
    store().setInt("jinbi", 350);
    store().setBool("music", false);
    relaunch();
    EXPECT_EQ(store().getInt("jinbi"), 350);
    EXPECT_EQ(store().getBool("music"), true);
    // The game has launched twice by now, and a count made at each launch would be 2.
    EXPECT_EQ(achievements::progress(ACHIEVE_ACTIVE_LEARNED), 1) << "the first magic counts, once";
}

TEST_F(Start, LaterARestartClearsOnlyTheGuidesAndTheRunTimeState) {
    store().setBool("isFirst", false);
    store().setBool("music", false);
    store().setInt("level100_1", 3);
    store().setBool("beidongok_3", true);
    store().setBool("helpzJineng", true);
    store().setBool("isThird", true);
    // The reference is used on both sides of the relaunch: the object outlives it, so the launch
    // has to reset its fields in place.
    JiNeng& state = *JiNeng::getJiNeng();
    state.iZhudongSlot[1] = 4;
    state.iDaojuBack = 2;
    relaunch();

    EXPECT_EQ(store().getBool("music"), false);
    EXPECT_EQ(store().getInt("level100_1"), 3);
    EXPECT_EQ(store().getBool("helpzJineng"), false);
    // With `isThird` set the launch writes 1000 here, where an empty save gets 0.
    EXPECT_EQ(store().getInt("isThirdWitch"), 1000);
    // The array is filled from the stored `beidongok_` keys: 3 was saved as true and 2 was not.
    EXPECT_TRUE(state.bBeidongOk[3]);
    EXPECT_FALSE(state.bBeidongOk[2]);
    EXPECT_EQ(state.iZhudongSlot[1], SLOT_EMPTY);
    EXPECT_EQ(state.iDaojuBack, 0);
}

TEST_F(Start, ASwitchThatTheOverloadDoesNotServeChangesNothing) {
    open(SCENE_SUCCESS);
    GameManager& manager = *GameManager::sharedGameManager();
    // Each overload serves its own set of screens: the fail screen is not served without
    // arguments, the hero screen not with this single one, and the title not by the fade.
    manager.runSceneWithID(SCENE_FAIL);
    manager.runSceneWithID(SCENE_HERO, 100);
    manager.runSceneWithIDByTransitionFade(SCENE_MAIN, 1, engine::kBlack, 100, 1, 0, 0, false, 0,
                                           false);
    EXPECT_EQ(sceneId(), SCENE_SUCCESS);
    // The id alone would not show a switch that had begun and was still under way.
    EXPECT_FALSE(director().isSwitchingScene());

    manager.runSceneWithIDByTransitionFade(SCENE_FAIL, 0.2f, engine::kBlack, 100, 1, 0, 0, false, 0,
                                           false);
    // The same overload does serve the fail screen, which is reached after about a second of
    // frames, although 0.2 is passed.
    EXPECT_NEAR(stepUntilScene(SCENE_FAIL), kFramesPerSecond, 2);
}

TEST_F(Start, TheSoundSwitchSilencesEverythingAndRestartsOnlyTwoScreensTracks) {
    SoundManager& sound = *SoundManager::sharedSoundManager();
    stepUntilScene(SCENE_MAIN);
    // Given the number 2 this call leaves the sound off, whereas `true` further down turns it on.
    sound.switchMusic(2u);
    // Drops what was recorded so far, so that the check for silence covers only what is asked for
    // while the sound is off.
    takeSounds();
    sound.playBgMusic(sounds::kWinMusic, false);
    playEffect(sounds::kButton);
    // Pausing with the app works even while the sound is off, and coming back must lift the pause,
    // or effects would stay mute once it is switched on.
    director().enterBackground();
    EXPECT_TRUE(audio().effectsPaused());
    director().enterForeground();
    EXPECT_FALSE(audio().effectsPaused());
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_FALSE(audio().isMusicPlaying());

    sound.switchMusic(true);
    // Switching on starts the title's track itself, looping; the win music asked for in silence is
    // not made up for.
    EXPECT_EQ(audio().track(), sounds::kTitleMusic);
    EXPECT_TRUE(audio().trackLoops());
    EXPECT_EQ(audio().musicVolume(), 0.75f);

    // On this screen, switching off and on again leaves no music playing.
    open(SCENE_SUCCESS);
    sound.switchMusic(false);
    sound.switchMusic(true);
    EXPECT_FALSE(audio().isMusicPlaying());

    open(SCENE_GAME, {0, 100, 1, 0});
    sound.switchMusic(true);
    // Either battle track may be chosen, so the test accepts both.
    EXPECT_THAT(audio().track(), AnyOf(sounds::kBattleMusic1, sounds::kBattleMusic2));
}

TEST_F(Start, NamesFollowTheLanguage) {
    // Chinese names carry no suffix, Japanese has its own, and French falls back to English. With
    // 1 as the second argument Japanese shares the Chinese picture, while French still gets the
    // English one.
    const char* cases[][4] = {{"zh", "img.png", "img.png", "t_zh.plist"},
                              {"ja", "img_ja.png", "img.png", "t_ja.plist"},
                              {"fr", "img_en.png", "img_en.png", "t_en.plist"}};
    for (const auto& [language, own, shared, table] : cases) {
        relaunchIn(language);
        EXPECT_EQ(CommFunc::getLocalPngName("img", 0), own);
        EXPECT_EQ(CommFunc::getLocalPngName("img", 1), shared);
        EXPECT_EQ(CommFunc::getLocalDictionary("t"), table);
    }
    expectFault("no_such_text");
    // A missing text is reported as a fault, and the caller gets an empty string to show.
    EXPECT_EQ(CommFunc::getLocalString("no_such_text"), "");
}
