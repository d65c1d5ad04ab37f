/*
 * Checks what a fight pays and where its result screens lead. The fixture swaps the game's tables
 * for small ones with round numbers, so that each expected amount can be worked out by hand, and
 * relaunches to have them read. Tests then open the win or loss screen with the fight's arguments,
 * let time pass for the counting and the level-ups, and read the store, the labels and the scene
 * reached. Reward and area functions are also called directly.
 */
#include <fmt/core.h>

#include "Classes/comm/GameManager.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Keys.h"
#include "Classes/comm/SucItem.h"
#include "Classes/results/NextArea.h"
#include "Classes/results/WinScene.h"
#include "tests/support/Scenario.h"
#include "tests/support/Tables.h"

using namespace engine;

namespace {

/// A level row worth this experience, 45 coins and 3 diamonds.
std::string levelRow(int experience) {
    // Experience is the eleventh field, coins the twelfth and diamonds the fourteenth.
    return fmt::format("0,0,1,1,1,1,0,1,1,1,{},45,1,3,-1", experience);
}

/// Every hero level needs 100 experience. Each area is a fight, a chest and another fight.
class FightResults : public Scenario {
protected:
    FightResults() {
        std::map<std::string, std::string> needs;
        // Entry 3 of area 105 pays 350, enough for several levels at once. Entry 2 gets no row at
        // all, which the test of bad rows relies on.
        std::map<std::string, std::string> rows = {{"level105_3", levelRow(350)},
                                                   {"level101_6", levelRow(1)}};
        std::map<std::string, std::string> areas;
        for (int level = 1; level <= 50; ++level) {
            // Level 33 needs nothing, a deliberately bad row that must not grant a level.
            needs[fmt::format("level_{}", level)] = level == 33 ? "0,0" : "0,100";
        }
        for (const int area : {100, 101, 105, 109, 209}) {
            rows[fmt::format("level{}_1", area)] = levelRow(33);
            areas[fmt::format("level{}", area)] = "2,320,300/0,200,400/1,320,500,50/0,440,600";
        }
        for (const char* key : {"zhudongpic_open_name", "zhudongpic_close_name",
                                "beidongpic_open_name", "beidongpic_close_name"}) {
            // These names come from the real table, so they have to be copied before its content
            // is replaced below.
            rows[key] = DataTable("level_item.plist").text(key);
        }
        replaceContent("hero_experience.plist", tableOf(needs));
        replaceContent("level_item.plist", tableOf(rows));
        replaceContent("level.plist", tableOf(areas));
        replaceContent("fuben_data.plist", tableOf({{"lv15_2", "1,1,1,1,1,0,1,1,1,30,100"}}));
        // Switches off the first-run state; a test that wants it sets both flags again.
        store().setBool("isFirst", false);
        store().setBool("firsttt", false);
        relaunch();
    }

    void win(int area, int entry, int difficulty = 0, bool firstClear = false) {
        // The leading 0 marks an ordinary fight and 1 a dungeon. The flag at the end is passed as
        // a number.
        open(SCENE_WIN, {0, area, entry, 7, 4, difficulty, firstClear});
    }
    void winDungeon() { open(SCENE_WIN, {1, 15, 2, 7, 4, 0, 0}); }

    /// Taps a button of the result screen, and returns the screen that this asks for.
    int press(const char* caption) {
        // A button that ignores the tap leaves the scene as it was, so SCENE_WIN as the result
        // means the press had no effect.
        tap(byText(caption));
        return sceneId();
    }
    /// The same once the buttons react, where no level was gained.
    int waitAndPress(const char* caption) {
        stepSeconds(1.1f);
        return press(caption);
    }

    // A key never stored gives -1, which keeps it apart from a stored 0.
    int number(const std::string& key) { return store().getInt(key).value_or(-1); }
    std::string amount(int tag) { return dynamic_cast<Label&>(find(byTag(tag))).text(); }

    // Marks the two fights as won and leaves out the chest, entry 2, so an area counts as complete
    // without it. States 1 and 3 both pass as won.
    void completeArea(int area) {
        store().setInt(fmt::format("level{}_1", area), 1);
        store().setInt(fmt::format("level{}_3", area), 3);
    }
};

}  // namespace

TEST(Rewards, RiseWithDifficultyAndAreTruncated) {
    const DataRow row(levelRow(33), ",");
    EXPECT_EQ(levelRewards(row, 0, 10), (Rewards{33, 45, 3}));
    // Difficulty 1 pays one and a half times: 49.5, 67.5 and 4.5 lose their fractions.
    EXPECT_EQ(levelRewards(row, 1, 10), (Rewards{49, 67, 4}));
    // The last argument is the tenths still paid. 33 * 2 * 3 / 10 gives 19, while the diamonds are
    // doubled but not cut by the tenths.
    EXPECT_EQ(levelRewards(row, 2, 3), (Rewards{19, 27, 6}));
    EXPECT_EQ(levelRewards(row, -1, 10), levelRewards(row, 0, 10));

    const DataRow dungeon("1,1,1,1,1,0,1,1,1,100,2147483647", ",");
    // The coins are already at the largest int and have to stay there instead of wrapping round.
    EXPECT_EQ(dungeonRewards(dungeon, 15, 7), (Rewards{210, 2147483647, 0}));
    EXPECT_EQ(dungeonRewards(dungeon, 15, 0).iExperience, 1500);
}

TEST_F(FightResults, ReplaysPayATenthLessEachAndRarelyBringDiamonds) {
    const FightOutcome replay{.iLevel = 105, .iWitchLevel = 3};
    int withDiamonds = 0;
    for (int win = 0; win < 500; ++win) {
        const Rewards rewards = settleRewards(replay);
        // From 350 the pay falls by 35 a win: 350, 315 and so on, down to 35 from the tenth win
        // onwards.
        ASSERT_EQ(rewards.iExperience, 35 * std::max(10 - win, 1));
        withDiamonds += rewards.iZuanshiGet == 3 ? 1 : 0;
    }
    // Diamonds are drawn by chance, so a range of 35 to 75 in 500 wins is accepted.
    EXPECT_NEAR(withDiamonds, 55, 20);
    // Another difficulty starts at the full rate despite the 500 replays: 350 * 2 = 700.
    EXPECT_EQ(settleRewards({.iLevel = 105, .iWitchLevel = 3, .iStarCount = 2}).iExperience, 700);
}

TEST_F(FightResults, AWinIsPaidAtOnceAndThenCountedUp) {
    win(105, 1, 1, true);
    // The store holds the whole reward while the label still shows 0, so leaving early cannot lose
    // it.
    EXPECT_EQ(number("jinbi"), 200 + 67);
    EXPECT_EQ(number("success_num_38"), 67);
    EXPECT_EQ(number("baoshi"), 4);
    EXPECT_EQ(number("hero_experience"), 49);
    EXPECT_EQ(number("Money_lv105_1_1"), 10);
    EXPECT_EQ(number("levelBreak"), 105);
    EXPECT_EQ(amount(TAG_FINISH_JINBI), "0");
    EXPECT_EQ(press("Continue"), SCENE_WIN) << "the buttons wait for the bar";

    stepSeconds(5);
    EXPECT_EQ(amount(TAG_FINISH_JINBI), "67");
    EXPECT_EQ(amount(TAG_FINISH_ZUANSHI), "4");
    EXPECT_FLOAT_EQ(find<ProgressBar>().percent(), 49);
    EXPECT_EQ(press("Continue"), SCENE_LEVEL);
    // Going on must not pay a second time.
    EXPECT_EQ(number("jinbi"), 200 + 67);
}

TEST_F(FightResults, ADungeonPaysByTheHerosLevelAndCountsEachTaskOnce) {
    store().setInt("hero_level", 15);
    winDungeon();
    winDungeon();
    EXPECT_EQ(number("hero_experience"), 2 * 30);
    EXPECT_EQ(number("jinbi"), 200 + 2 * 90);
    // The same dungeon won twice pays twice but counts once towards the achievement.
    EXPECT_EQ(number("success_num_46"), 1);
    EXPECT_FALSE(shows(byTag(TAG_FINISH_ZUANSHI)));
    EXPECT_EQ(waitAndPress("Continue"), SCENE_FUBEN);
}

TEST_F(FightResults, SeveralLevelsAreGainedASecondApartWithOneFanfare) {
    store().setInt("hero_level", 8);
    store().setInt("hero_experience", 20);
    // 20 + 350 = 370 experience, at 100 a level: the hero goes from 8 to 11 and keeps 70.
    win(105, 3);
    stepSeconds(0.5f);
    EXPECT_EQ(number("hero_level"), 10);
    EXPECT_NEAR(find<ProgressBar>().percent(), 50, 4) << "each further level fills from empty";
    EXPECT_EQ(number("success_state_1"), ACHIEVE_REACHED);
    EXPECT_TRUE(shows(byType<SucItem>()));

    stepSeconds(3.3f);
    // After 3.8 seconds the buttons are still locked; 0.3 seconds later the picture is gone and
    // they react.
    EXPECT_EQ(press("Hero"), SCENE_WIN);
    EXPECT_EQ(number("hero_level"), 11);
    EXPECT_EQ(number("hero_experience"), 70);
    EXPECT_EQ(number("success_num_2"), 11);
    EXPECT_FLOAT_EQ(find<ProgressBar>().percent(), 70);
    EXPECT_EQ(std::ranges::count(takeSounds(), "music_win_levelup.mp3"), 1);
    stepSeconds(0.3f);
    EXPECT_FALSE(shows(byFrame("win_levelup.png")));
    EXPECT_EQ(press("Magic"), SCENE_MAGIC);
}

TEST_F(FightResults, ClosingTheGameDuringTheLevelUpsLosesNoExperience) {
    win(105, 3);
    // The relaunch cuts the level-ups short, so the experience not yet turned into levels must be
    // in the store. The next win carries on: 350 makes three levels and leaves 50, and 33 more
    // come on top.
    relaunch();
    ASSERT_LT(number("hero_level"), 4);
    win(105, 1);
    stepSeconds(4);
    EXPECT_EQ(number("hero_level"), 4);
    EXPECT_EQ(number("hero_experience"), 50 + 33);
}

TEST_F(FightResults, TheLastLevelTakesNoExperience) {
    store().setInt("hero_level", 49);
    // The first win reaches level 50 and drops the surplus; the second finds the last level and
    // adds nothing.
    win(105, 3);
    stepSeconds(1);
    win(105, 3);
    EXPECT_EQ(number("hero_level"), 50);
    EXPECT_EQ(number("hero_experience"), 0);
    EXPECT_EQ(number("success_state_5"), ACHIEVE_REACHED);
    EXPECT_EQ(waitAndPress("Hero"), SCENE_HERO);
}

TEST_F(FightResults, BadRowsPayNothingAndStillLetThePlayerGoOn) {
    expectFault("level105_2");
    expectFault("level 33");
    store().setInt("hero_level", 33);
    win(105, 2, 0, true);
    // Only the starting 200 coins may remain. As a missing key reads as -1, the sum also shows
    // that the other two are stored as 0.
    EXPECT_EQ(number("jinbi") + number("baoshi") + number("hero_experience"), 200);
    EXPECT_EQ(number("hero_level"), 33);
    EXPECT_EQ(waitAndPress("Continue"), SCENE_LEVEL);
}

TEST_F(FightResults, TheFirstWinIsAnnouncedAndCountsWhenThePlayerGoesOn) {
    store().setBool("isFirst", true);
    store().setBool("firsttt", true);
    win(100, 1, 0, true);
    EXPECT_TRUE(shows(byFrame("success_item_0.png")));
    EXPECT_FALSE(shows(byText("Magic")));
    // Still absent here: this achievement is stored when the player goes on, not when the screen
    // opens.
    EXPECT_EQ(number("success_state_0"), -1);
    EXPECT_EQ(waitAndPress("Continue"), SCENE_LEVEL);
    EXPECT_EQ(number("success_state_0"), ACHIEVE_REACHED);
    EXPECT_EQ(store().getBool("isFirst"), false);
    EXPECT_EQ(store().getBool("firsttt"), false);
}

TEST_F(FightResults, TheLastTeachingFightOpensTheHarderDifficulties) {
    store().setInt("level101_6", 1);
    win(101, 6, 0, true);
    EXPECT_EQ(store().getBool("haveteach"), false);
    EXPECT_EQ(store().getBool("diffopen"), true);
}

TEST_F(FightResults, AMagicGuideLeavesOnlyTheMagicButton) {
    store().setBool("helpzJineng", true);
    win(105, 1);
    EXPECT_TRUE(shows(byTag(TAG_HELP_HAND)));
    // Waiting once is enough, so the presses after it fail because of the guide and not because of
    // the lock.
    EXPECT_EQ(waitAndPress("Hero"), SCENE_WIN);
    EXPECT_EQ(press("Continue"), SCENE_WIN);
    EXPECT_EQ(press("Magic"), SCENE_MAGIC);
}

TEST_F(FightResults, APendingGuideBringsBackTheMagicButtonOfAnOpeningFight) {
    store().setBool("helpzJinengkuangnu", true);
    win(100, 1);
    EXPECT_EQ(waitAndPress("Magic"), SCENE_MAGIC);
}

TEST_F(FightResults, TheScreenKeepsThePicturesThatTheScreenBeforeItReleases) {
    // The main screen comes first so that there is a previous screen to release its pictures. The
    // two seconds give that time to happen, before both a coin picture and the pressed button are
    // looked up.
    open(SCENE_MAIN);
    win(105, 1);
    stepSeconds(2);
    EXPECT_TRUE(shows(byFrame("equip_jinbi.png")));
    down(centreOf(byText("Continue")));
    EXPECT_TRUE(shows(byFrame(kButtonPressedFrame)));
}

TEST_F(FightResults, ACompleteAreaOpensTheNextOnceAndTheLastOpensNothing) {
    completeArea(105);
    // Either value in the second fight leaves the area incomplete.
    for (const int unwon : {0, 100}) {
        store().setInt("level105_3", unwon);
        EXPECT_FALSE(openNextMap(105)) << unwon;
    }
    completeArea(209);
    EXPECT_FALSE(openNextMap(209));
    EXPECT_EQ(store().getBool("open_next_map"), false);

    completeArea(105);
    EXPECT_TRUE(openNextMap(105));
    EXPECT_EQ(store().getBool("map1_6"), false);
    EXPECT_EQ(number("map_1"), 106);
    // Area 106 is open by now, so asking again reports nothing new.
    EXPECT_FALSE(openNextMap(105));

    completeArea(109);
    win(109, 1);
    // Area 109 is followed by 200 on the second map, so Continue leads to the map instead of the
    // list of fights.
    EXPECT_EQ(waitAndPress("Continue"), SCENE_MAP);
    EXPECT_EQ(store().getBool("map2_0"), false);
    EXPECT_EQ(number("mapWitch"), 200);
    EXPECT_EQ(number("map_2"), 200);
    EXPECT_EQ(store().getBool("open_next_map"), true);
}

TEST_F(FightResults, TheMapCountsAWinsStarsHoweverThePlayerLeaves) {
    store().setBool(keys::areaLocked(105), false);
    store().setInt(keys::kSelectedArea[0], 105);
    // An outdated count that the map has to replace by 2, although the player leaves through the
    // Hero button and the area is not complete.
    store().setInt(keys::areaStars(105), 1);  // as the area was last shown
    // As the battle has stored them: a fight won at easy and now at hard, a used chest, and a
    // fight still to win, which leaves the area incomplete.
    for (const auto& [entry, state] :
         {std::pair{1, 2}, {2, LEVEL_STATE_USED}, {3, LEVEL_STATE_OPEN}}) {
        store().setInt(keys::entryState(105, entry), state);
    }
    win(105, 1, DIFF_HARD, true);
    EXPECT_EQ(waitAndPress("Hero"), SCENE_HERO);
    open(SCENE_MAP, {100});
    EXPECT_THAT(texts(), testing::Contains("2/"));
}

TEST_F(FightResults, ALossGrantsNothingAndLeadsOnAtOnce) {
    store().setInt("hero_experience", 25);
    for (const auto& [caption, scene] : {std::pair("Magic", SCENE_MAGIC),
                                         {"Hero", SCENE_HERO},
                                         {"Tap to continue", SCENE_LEVEL}}) {
        open(SCENE_FAIL, {0, 105, 1, 7, 4});
        EXPECT_TRUE(shows(byFrame("game_prople_bg104.png")));
        EXPECT_FLOAT_EQ(find<ProgressBar>().percent(), 25);
        // No waiting here: the loss screen has to react at once.
        EXPECT_EQ(press(caption), scene);
    }
    open(SCENE_FAIL, {1, 15, 2, 7, 4});
    EXPECT_TRUE(shows(byFrame("game_prople_bg106.png")));
    EXPECT_EQ(press("Tap to continue"), SCENE_FUBEN);
    EXPECT_EQ(number("levelBreak"), 15);
    // 200 coins and 25 experience, the same as before the losses.
    EXPECT_EQ(number("jinbi") + number("hero_experience"), 225);
}

TEST_F(FightResults, EveryTextFitsInEveryLanguage) {
    for (const char* language : {"en", "zh", "ja"}) {
        relaunchIn(language);
        for (const char* guide : {"helpzJineng", "helpzJinengkuangnu"}) {
            store().setBool(guide, true);
            win(105, 3);
            expectTextsFit();
        }
        open(SCENE_FAIL, {0, 105, 1, 7, 4});
        expectTextsFit();
    }
}
