/// The five tutorials, played by touches alone.

#include <cmath>

#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/CommFunc.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/Magics.h"
#include "Classes/comm/NoMoneyLayer.h"
#include "engine/Assets.h"
#include "tests/Classes/battle/BattleScenario.h"

namespace {

// The order matters: the first lesson does not take the same cells from 19 to 13.
const bot::Link kShortChain = {13, 20, 19};
// Exactly the twelve that the mana lesson demands; five bring up "less_than_12" instead.
const bot::Link kTwelveFlasks = {24, 16, 17, 18, 10, 11, 19, 20, 12, 13, 21, 22};

class Tutorials : public BattleScenario {
public:
    // The state is stored before entering, because it is what brings on the lessons of these
    // entries; no test sets their flags itself.
    void enterUnwon(int area, int entry) {
        store().setInt(keys::entryState(area, entry), LEVEL_STATE_OPEN);
        enter(area, entry);
    }

    /// Waits for a lesson. A hasty player then acts at once, whatever the battle is doing.
    void read(const std::string& key) {
        // The text is looked up in the current language, so the same steps serve every language.
        // Only the text is waited for, not a resting board.
        const NodeQuery lesson = byText(CommFunc::getLocalString(key));
        stepUntil(lesson);
        EXPECT_FALSE(dynamic_cast<engine::TextNode&>(find(lesson)).isClipped()) << key;
    }

    // Reads first, so that the tap cannot go to the lesson before.
    void tapOn(const std::string& key) {
        read(key);
        tap(byTag(TAG_HELP_TEXTBOX));
    }

    /// Taps whatever the hand points at.
    void followHand() {
        // Unlike read(), this lets the battle settle, and only then asks where the hand points.
        stepSeconds(0.2f);
        settle();
        tap(bot::pointedAt(find(byTag(TAG_HELP_HAND))));
    }

    // To be called last and while the fight is still on, for it leaves the pause dialog open. That
    // the back key opens the dialog shows that the lesson no longer holds the input.
    void expectOver(const char* flag) {
        settle();
        EXPECT_EQ(store().getBool(flag), false);
        EXPECT_FALSE(shows(byTag(TAG_HELP_OVERLAY)) || shows(byTag(TAG_HELP_TEXTBOX)));
        expectBoardAtRest();
        pressBack();
        EXPECT_TRUE(shows(byFrame("bg_pause.png")));
    }

    void teachMana() {
        read("tow_help_0");
        link(kShortChain);
        read("tow_help_1");
        link(kTwelveFlasks);
    }

    void teachItems() {
        enterUnwon(100, 5);
        // The number of rounds before the first lesson is left to the battle.
        while (!shows(byTag(TAG_HELP_TEXTBOX))) {
            playBest(SNAME_ELE_LAN);
        }
        for (const char* lesson : {"three_help_1", "three_help_2", "three_help_3"}) {
            read(lesson);
            followHand();
        }
        tapOn("three_help_6");
    }

    // Expects a fight just entered at its first lesson, and plays it to the end, including
    // expectOver().
    void teachDefusing() {
        tapOn("four_help_0");
        for (int round = 0; round < 3; ++round) {
            playBest(SNAME_ELE_LAN);
        }
        read("four_help_2");
        tap(board::centre(kBesideChain));
        tapOn("four_help_3");
        read("four_help_4");
        // This is not the link that the lesson asks for. The board must be at rest right after it,
        // with no settle() between, and the right link must still be accepted.
        link({9, 18, 19, 20, 13});
        expectBoardAtRest();
        link(kChain);
        tapOn("four_help_5");
        // Armour and blood are added up, so the loss is the same whether the blow stays in the
        // armour or goes through to the blood. It is taken before the tap that lets the blow fall.
        // With a hitMax of 25 the sum must drop by 75 / 2 = 37.
        const int before = view().boss.armour.value + view().boss.blood.value;
        tapOn("four_help_6");
        settle();
        EXPECT_EQ(view().boss.armour.value + view().boss.blood.value,
                  before - view().boss.hitMax * 3 / 2);
        expectOver(keys::kLevelFourHelp);
    }

    // This tutorial is started by its flag, not by the state of the entry. The slots are the
    // caller's to fill beforehand.
    void enterBerserkFight() {
        store().setInt(keys::kHeroLevel, 5);
        store().setBool(keys::USET_KEY_HELP_KUANGNU_TEACH, true);
        enter(101, 6);
    }
};

class TutorialsIn : public Tutorials, public testing::WithParamInterface<const char*> {
public:
    // Relaunches before the test body runs, so whatever the body stores or enters already meets
    // the chosen language.
    TutorialsIn() { relaunchIn(GetParam()); }
};

TEST_P(TutorialsIn, TheFirstFight) {
    store().setBool(keys::kIsFirst, true);
    enter(100, 1);
    tapOn("first_0");
    link({19, 20, 13});  // from the wrong end
    // Neither the reversed link nor the pause button may disturb the lesson, which read() must
    // still find.
    tap(byTag(TAG_PAUSE_BTN));
    read("first_1");
    link(kShortChain);
    tapOn("first_2");
    read("first_3");
    // One cell longer than the chain taught before, and the lesson goes on all the same.
    link({13, 20, 19, 26});
    read("first_4");
    link(kShortChain);
    tapOn("first_5");
    int blood = 0;
    while (isFighting()) {
        // Read before each round, as the fight is gone after the winning one. The summary must
        // show this same number, so the winning round may cost the hero nothing.
        blood = view().hero.blood.value;
        playBest();
    }
    EXPECT_EQ(sceneId(), SCENE_WIN);
    EXPECT_EQ(store().getFloat(keys::kHeroArmour), std::nullopt);

    // Nothing was stored, and yet the summary tells the blood that the hero won with.
    stepUntilScene(SCENE_WIN);
    // The value has no tag, so it is found as the only label whose centre is within one unit of
    // the title's height.
    const float row = centreOf(byFrame(CommFunc::getLocalPngName("finish_scene_shenyuxue"))).y;
    const auto values = findAll({"the value beside the blood", [row](const engine::Node& node) {
                                     return dynamic_cast<const engine::Label*>(&node) &&
                                            std::abs(node.windowBounds().centre().y - row) < 1;
                                 }});
    ASSERT_EQ(values.size(), 1U);
    // Guards against a loop that never ran, which would leave the initial zero.
    EXPECT_GT(blood, 0);
    EXPECT_EQ(dynamic_cast<engine::Label&>(*values[0]).text(), std::to_string(blood));
}

TEST_P(TutorialsIn, Mana) {
    enterUnwon(100, 3);
    EXPECT_EQ(view().hero.mana.value, 0);
    // Linked without waiting for the first lesson, as a hasty player would.
    link(kShortChain);
    read("tow_help_1");
    link({21, 22, 14, 15, 23});
    read("less_than_12");
    // The notice goes away by itself; the right link is tried only after that.
    stepUntil([this] { return !shows(byType<NoMoneyLayer>()); });
    link(kTwelveFlasks);
    read("tow_help_2");
    followHand();
    tapOn("tow_help_4");
    expectOver(keys::kLevelTwoHelp);
}

TEST_P(TutorialsIn, Items) {
    teachItems();
    EXPECT_EQ(store().getInt(keys::kHeroExperience), 20);
    EXPECT_EQ(store().getInt(keys::kItemStock[ITEM_XUE]), 2);
    EXPECT_EQ(store().getInt(keys::kItemStock[ITEM_JIAN]), 2);
    expectOver(keys::kLevelThreeHelp);
}

TEST_P(TutorialsIn, Defusing) {
    enterUnwon(101, 1);
    teachDefusing();
}

TEST_P(TutorialsIn, Berserk) {
    // The slot holds another magic than the one taught, which the lesson has to put there itself.
    slot(1, HERO_ZHUDONG_ZHENJI);
    enterBerserkFight();
    read("helpkuangnu_game_0");
    followHand();
    read("helpkuangnu_game_2");
    link({9, 18, 19, 20, 13});
    expectBoardAtRest();
    link(kChain);
    tapOn("helpkuangnu_game_3");
    // The berserk blow must have reached the armour before the last lesson is tapped away.
    EXPECT_FALSE(view().boss.armour.isFull());
    tapOn("helpkuangnu_game_4");
    expectOver(keys::USET_KEY_HELP_KUANGNU_TEACH);
}

INSTANTIATE_TEST_SUITE_P(Each, TutorialsIn, testing::Values("en", "zh", "ja"),
                         [](const auto& test) { return std::string(test.param); });

// The lesson of the first link comes once for each round until the monster attacks, here twice.
TEST_F(Tutorials, TheFirstFightGoesOnAgainstAMonsterThatIsSlowToAttack) {
    setMonster({.attackEvery = 2});
    store().setBool(keys::kIsFirst, true);
    enter();
    tapOn("first_0");
    for (int round = 0; round < 2; ++round) {
        read("first_1");
        link(kShortChain);
    }
    read("first_2");
    tap({150, 720});
    read("first_3");
}

TEST_F(Tutorials, TheManaTutorialWaitsForTheRecoveryAndDoesWithoutItsMagic) {
    slot(0, HERO_ZHUDONG_ZHENJI);
    // A hero without armour is first offered a recovery, and no lesson may lie over that dialog.
    store().setFloat(keys::kHeroArmour, 0);
    enterUnwon(100, 3);
    EXPECT_FALSE(shows(byTag(TAG_HELP_OVERLAY)));
    tap(byTag(TAG_RECOVER_GIVEUP));
    teachMana();
    tapOn("tow_help_4");
    expectOver(keys::kLevelTwoHelp);
}

TEST_F(Tutorials, TheItemTutorialNeedsNoStock) {
    store().setInt(keys::kItemStock[ITEM_XUE], 0);
    store().setInt(keys::kItemStock[ITEM_JIAN], 0);
    enterUnwon(100, 5);
    playBest(SNAME_ELE_LAN);
    followHand();
    followHand();
    tap(byTag(TAG_ITEM_DRAWER));  // closes it just before the next lesson
    read("three_help_3");
    followHand();
    tapOn("three_help_6");
    expectOver(keys::kLevelThreeHelp);
}

TEST_F(Tutorials, TheItemTutorialsRewardRaisesALevelOnlyByTheTable) {
    replaceContent("hero_experience.plist",
                   "<plist><dict><key>level_1</key><string>1,15</string></dict></plist>");
    setMonster({.attackEvery = 1}, 100, 5);
    // Each tutorial gives 20 experience. The first time the row takes 15 for level 2 and leaves 5;
    // the second time nothing is taken, so 5 + 20 = 25 and the level stays.
    for (const int experience : {5, 25}) {  // the second time there is no row for the level
        teachItems();
        EXPECT_EQ(store().getInt(keys::kHeroLevel), 2);
        EXPECT_EQ(store().getInt(keys::kHeroExperience), experience);
    }
    expectFault("level_2");
}

// The monster is given curses only, so the fire to be defused has to come from the lesson.
TEST_F(Tutorials, DefusingIsTaughtEvenByAMonsterWithoutMagic) {
    setMonster({.curseEvery = 1}, 101, 1);
    enterUnwon(101, 1);
    teachDefusing();
}

TEST_F(Tutorials, TheTaughtFireReplacesWhateverItsTileCarried) {
    setMonster({.magicEvery = 1}, 101, 1);
    enterUnwon(101, 1);
    tapOn("four_help_0");
    // Locked just before the round in which the lesson sets its fire. The fire must take the place
    // of the lock and start with its full count.
    battle().tileAt(kBesideChain).lock();
    play(SNAME_ELE_LAN);
    EXPECT_EQ(view().tiles[kBesideChain].iMagicType, MAGIC_TYPE_FIRE);
    EXPECT_EQ(view().tiles[kBesideChain].countdown(), kFireRounds);
    expectBoardAtRest();
}

TEST_F(Tutorials, ALinkFromOverTheBerserkButtonLeadsBackToItsLesson) {
    slot(1, HERO_ZHUDONG_KUANGNU);
    enterBerserkFight();
    // Makes the three cells one element, so that they can be linked.
    for (const int cell : {50, 44, 36}) {
        battle().tileAt(cell).eleName = SNAME_ELE_DUN;
    }
    // Starts 30 units off the centre of cell 50, where the button lies. The touch must count as a
    // link, hence the one round played, and the hand must then lead to the button again.
    dragThrough({board::centre(50) - engine::Vec2{0, 30}, board::centre(44), board::centre(36)});
    settle();
    EXPECT_EQ(view().round, 1);
    followHand();
    read("helpkuangnu_game_2");
}

TEST_F(Tutorials, TheBerserkFightHasTheEffectsOfTheMagicThatItSlotsDecodedAhead) {
    // With another magic in the slot, the sheet cannot be there merely because the slot asked for
    // it.
    slot(1, HERO_ZHUDONG_ZHENJI);
    enterBerserkFight();
    const char* sheet = activeMagic(HERO_ZHUDONG_KUANGNU).effectSheet;
    EXPECT_TRUE(engine::assets().hasSheet(sheet));
    EXPECT_THAT(engine::assets().lastReadOnTheSpot(), testing::Not(testing::Contains(sheet)));
}

TEST_F(Tutorials, ABoardWithoutALinkIsDealtAnew) {
    setMonster({}, 100, 5);
    enterUnwon(100, 5);
    // Only the first three cells of the chain stay free. Once they are linked, the locked tiles
    // offer nothing more, and the board must be dealt anew.
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        if (std::ranges::count(std::span(kChain).first(3), cell) == 0) {
            battle().tileAt(cell).lock();
        }
    }
    play(SNAME_ELE_LAN);
    EXPECT_FALSE(bot::longestLinks(view()).empty());
}

TEST_F(Tutorials, AWonFightEndsItsTutorial) {
    setMonster({.blood = 5}, 101, 1);
    enterUnwon(101, 1);
    tapOn("four_help_0");
    // Wins before the remaining lessons can come; the flag must be cleared even so.
    playBest();
    EXPECT_EQ(sceneId(), SCENE_WIN);
    EXPECT_EQ(store().getBool(keys::kLevelFourHelp), false);
}

TEST_F(Tutorials, WithoutASecondMagicOrTheManaForItTheBerserkFightIsAnOrdinaryOne) {
    // First the slot is empty; then it has the magic, but at the highest level, whose mana the
    // hero lacks.
    for (const int magic : std::array<int, 2>{SLOT_EMPTY, HERO_ZHUDONG_KUANGNU}) {
        store().setInt(keys::kActiveSlot[1], magic);
        store().setInt(keys::activeMagicLevel(HERO_ZHUDONG_KUANGNU),
                       magic == SLOT_EMPTY ? 1 : kMaxMagicLevel);
        enterBerserkFight();
        EXPECT_TRUE(view().hero.armour.isFull());
        expectOver(keys::USET_KEY_HELP_KUANGNU_TEACH);
    }
}

}  // namespace
