/// How a fight begins and ends: the recovery, knock-outs, wins, losses and retreats.

#include <cmath>
#include <set>

#include "Classes/battle/FightEnd.h"
#include "Classes/battle/Roster.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/Date.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Wallet.h"
#include "Classes/comm/spriter/ScmlNode.h"
#include "Classes/comm/spriter/SpriterDataManager.h"
#include "engine/Assets.h"
#include "engine/graphics/Texture.h"
#include "tests/Classes/battle/BattleScenario.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Adds to the scenario a look at the stored state of an entry and a check that a knock-out runs
// its course once.
class FightEnd : public BattleScenario {
public:
    std::optional<int> entryState(int entry) {
        // Empty as long as nothing was stored for the entry, which is how the tests tell that a
        // win did not open the next one.
        return store().getInt(keys::entryState(kArea, entry));
    }

    /// Steps through a knock-out, during which the battle must never wait for the player.
    void watchKnockOut(int monstersLeft) {
        stepUntil([&] { return view().monstersLeft == monstersLeft; });
        // The tag has to be read while the fallen monster is still on the stage; by the end of the
        // knock-out another has taken its place.
        const int fallen = battle().boss().animator().tag();
        stepUntil([&] { return view().state != STATE_GAME_BossDead; });
        EXPECT_NE(battle().boss().animator().tag(), fallen);
        // These seconds give a late blow or a second count time to show: either would lower the
        // number of monsters or the newcomer's blood.
        stepSeconds(3);
        EXPECT_EQ(view().monstersLeft, monstersLeft);
        EXPECT_TRUE(view().boss.blood.isFull());
        EXPECT_TRUE(battle().isWaiting());
        expectBoardAtRest();
    }
};

TEST_F(FightEnd, EachDifficultyWonAddsItsStar) {
    setMonster({.blood = 5});
    store().setInt(keys::entryState(kArea, kEntry), LEVEL_STATE_OPEN);
    for (const int difficulty : {DIFF_EASY, DIFF_HARD, DIFF_HELL}) {
        enter(kArea, kEntry, difficulty);
        native("enableShowPopAD");
        std::set<int> monsters;
        while (isFighting()) {
            // Noted before the move, since the move may fell this monster and bring on the next.
            // The set grows by one for each new tag, to 1, 3 and 5 monsters over the three
            // difficulties.
            monsters.insert(battle().boss().animator().tag());
            play(SNAME_ELE_JIAN);
        }
        EXPECT_EQ(monsters.size(), 1 + 2 * difficulty);
        EXPECT_EQ(sceneId(), SCENE_WIN);
        EXPECT_EQ(entryState(kEntry), difficulty + 1);
        EXPECT_EQ(achievements::progress(static_cast<ACHIEVE_ID>(ACHIEVE_EASY_CLEARS + difficulty)),
                  1);
        EXPECT_EQ(std::ranges::count(takeJavaCalls(), JavaCall{"displayPopAD", true}), 1);
        stepUntilScene(SCENE_WIN);
    }
    EXPECT_EQ(entryState(kEntry + 1), LEVEL_STATE_OPEN);
    // The test monster does not act, so the hero wins with full blood: that earns the one
    // achievement and leaves the other running.
    EXPECT_EQ(achievements::state(ACHIEVE_WIN_UNHURT), ACHIEVE_REACHED);
    EXPECT_EQ(achievements::state(ACHIEVE_WIN_ON_THE_BRINK), ACHIEVE_RUNNING);
}

TEST_F(FightEnd, TheGamesOwnFightsAreWonAndLostByTouchesAlone) {
    const auto fightOut = [this](int area, int entry, int difficulty, bool dungeon, ELE_NAME kind) {
        // Carried values are kept even above the maximum, so 5000 gives the hero reserves and also
        // keeps the offer of a recovery away, which would hold up the fight.
        for (const char* key : {keys::kHeroBlood, keys::kHeroArmour}) {
            store().setFloat(key, 5000);
        }
        enter(area, entry, difficulty, dungeon);
        while (isFighting()) {
            playBest(kind);
        }
        // Read as soon as the fight is left, and then used to wait until that same screen has
        // come.
        const int result = sceneId();
        stepUntilScene(result);
        return result;
    };
    // The losses come first, while the hero is still weak; makeVeteran at the end of the round
    // prepares him for the wins.
    for (const int outcome : {SCENE_FAIL, SCENE_WIN}) {
        const bool wins = outcome == SCENE_WIN;
        const ELE_NAME kind = wins ? SNAME_ELE_JIAN : SNAME_ELE_LAN;
        for (const int difficulty : {DIFF_EASY, DIFF_HARD, DIFF_HELL}) {
            EXPECT_EQ(fightOut(wins ? 102 : 209, 1, difficulty, false, kind), outcome);
        }
        // Fights in levels leave the dungeon date alone: it is missing in the first round and
        // present in the second only because of the dungeon fight that closed the first.
        EXPECT_EQ(store().getInt(keys::kLastDungeonDate.year).has_value(), wins);
        EXPECT_EQ(fightOut(wins ? 5 : 50, 2, 0, true, kind), outcome);
        makeVeteran();
    }
}

TEST_F(FightEnd, ALossReportsOnceAndLeavesALittleForTheNextFight) {
    fight({.blow = 9999, .attackEvery = 2});
    // Taken now, because the battle is gone once the lost fight has led to its result.
    const int fullBlood = view().hero.blood.maximum;
    useItem(ITEM_JIAN);
    settle();
    play(SNAME_ELE_LAN);
    stepUntilScene(SCENE_FAIL);
    EXPECT_THAT(takeSummaries(), ElementsAre("103|50|1|1|0|0|0|0|1|1|1|1|1|1|0|0|"));
    // The share is stored with its fraction: a maximum of 125 leaves 18.75. The product is formed
    // as a double and then narrowed, so that the comparison can be exact.
    EXPECT_EQ(store().getFloat(keys::kHeroBlood), static_cast<float>(fullBlood * 0.15));
}

TEST_F(FightEnd, ADeadHeroDoesNotGoOnToWin) {
    // This monster does not attack, so its blow of 9999 can reach the hero only through a burning
    // tile.
    fight({.blow = 9999, .blood = 5});
    // The long link runs past this tile and defuses it against the monster, while the other burns
    // down in the same round, out of the link's reach. Both sides are thus struck by one move.
    battle().sendMagic(MAGIC_TYPE_FIRE, kBesideChain);
    battle().sendMagic(MAGIC_TYPE_FIRE, kQuietCell);
    battle().tileAt(kQuietCell).iHuoNum = 1;
    play(SNAME_ELE_JIAN, 6);
    // Long enough for a win to follow the loss if the battle still allowed one.
    stepSeconds(8);
    EXPECT_EQ(sceneId(), SCENE_FAIL);
    EXPECT_THAT(takeSummaries(), ElementsAre(StartsWith("103|50|1|")));
    EXPECT_EQ(entryState(kEntry + 1), std::nullopt);
}

TEST_F(FightEnd, AHeroFelledFromTheBoardStopsWhereHeStands) {
    fight();
    Hero& hero = battle().hero();
    // Nine points take the 5 of armour and 4 of the blood, which leaves one: he lives and his
    // movement goes on. The tenth fells him, and an action meant to last ten seconds must stop at
    // once.
    hero.setiHuJiaProgress(5);
    hero.setiBloodProgress(5);
    hero.animator().run(engine::moveBy(10, {300, 0}));
    hero.heroHited(9);
    EXPECT_TRUE(hero.animator().hasActions());
    hero.heroHited(1);
    EXPECT_FALSE(hero.animator().hasActions());
    EXPECT_EQ(view().state, STATE_GAME_Fail);
}

TEST_F(FightEnd, ABlowThatMayFellTheHeroHasTheLostFightDecodedWhileHeRecoils) {
    constexpr const char* kFailSheet = "finish_sence_list.plist";
    setMonster({.blow = 10, .attackEvery = 1});
    // The harmless case goes first, so that a sheet fetched for the deadly one cannot be there
    // already when it is checked.
    for (const int blood : {500, 8}) {
        SCOPED_TRACE(blood);
        enter();
        // Without armour the whole blow of 10 goes to the blood, so 8 may not last and 500 will.
        battle().hero().setiHuJiaProgress(0);
        battle().hero().setiBloodProgress(blood);
        linkOf(SNAME_ELE_JIAN, 3);
        const int felled = stepUntil([&] {
            // Ends when the sheet is ready, the hero has fallen, or the blow has landed and the
            // battle waits again. The last is how the case with 500 blood ends.
            return engine::assets().isPrefetched(kFailSheet) || !battle().hero().isAlive() ||
                   (battle().isWaiting() && battle().hero().getiBloodProgress() < blood);
        });
        // A wait that ran to its limit would mean that none of the three had happened.
        EXPECT_LT(felled, kLongestWait);
        EXPECT_EQ(engine::assets().isPrefetched(kFailSheet), blood < 10);
        EXPECT_TRUE(battle().hero().isAlive()) << "asked for before he falls";
    }
    stepUntilScene(SCENE_FAIL);
}

TEST_F(FightEnd, AMonsterFelledByADefusedTileIsNotStruckAgain) {
    setMonster({.blood = 5, .attackEvery = 1, .curseEvery = 1});
    // With swords, the link's own strike comes on top of the defused tile and must not hit the
    // next monster. With the other kind, the tile alone does the damage.
    for (const ELE_NAME kind : {SNAME_ELE_JIAN, SNAME_ELE_LAN}) {
        enter(kArea, kEntry, DIFF_HARD);
        battle().sendMagic(MAGIC_TYPE_FIRE, kBesideChain);
        // All six tiles are needed: the first three do not touch the cell beside the chain.
        linkOf(kind, 6);
        watchKnockOut(2);
        // The monster would attack and curse in every round, so full armour and a board without
        // marks show that the fallen one did not act any more.
        EXPECT_TRUE(view().hero.armour.isFull());
        EXPECT_EQ(countTiles(&TileState::hasMark), 0);
    }
}

TEST_F(FightEnd, AMonsterFelledByAMagicOrLeftUnderOneBloodFallsOnce) {
    makeVeteran();
    slot(0, HERO_ZHUDONG_XINYANGZHIDUN);
    slot(1, HERO_ZHUDONG_ZHUFU);
    fight({.blood = 5, .attackEvery = 1}, DIFF_HARD);
    // This magic strikes with the hero's armour and needs no link, so the monster falls outside a
    // move.
    cast(HERO_ZHUDONG_XINYANGZHIDUN);
    watchKnockOut(2);
    EXPECT_TRUE(view().hero.armour.isFull());

    fight({}, DIFF_HARD);
    cast(HERO_ZHUDONG_ZHUFU);
    settle();
    // Rounded up, the blood exceeds the strike by less than a point: with a hit of 8 the strike is
    // 28.8 against a blood of 29. The 0.2 that is left must count as dead.
    battle().boss().setiBloodProgress(static_cast<int>(std::ceil(view().hero.hit * 3 * 1.2)));
    linkOf(SNAME_ELE_JIAN);
    watchKnockOut(2);
}

TEST_F(FightEnd, KnockOutsAreCountedAndTakeTheirTime) {
    fight({.blood = 5}, DIFF_HARD);
    // The last knock-out takes 2.3 seconds instead of one, and it alone shows the K picture.
    for (const auto& [tally, seconds] : {std::pair("1/3", 1.0), {"2/3", 1.0}, {"3/3", 2.3}}) {
        linkOf(SNAME_ELE_JIAN);
        stepUntil([this] { return view().state == STATE_GAME_BossDead; });
        EXPECT_TRUE(shows(byText(tally)));
        EXPECT_EQ(shows(byFrame("game_K.png")), view().monstersLeft == 0);
        // Counted from the frame in which the knock-out began, so the wait above has to come
        // first.
        const int frames = stepUntil([this] { return view().state != STATE_GAME_BossDead; });
        EXPECT_NEAR(frames, seconds * kFramesPerSecond, 2);
    }
    EXPECT_EQ(view().state, STATE_GAME_Win);
}

TEST_F(FightEnd, HoldsOnlyWhatItShowsAndLoadsItsEndOnlyOnceTheLastMonsterFalls) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The loop's variable hides the method of the same name, hence this->. Filling every slot
        // puts the magics' pictures into the weight as well.
        this->slot(slot, slot);
    }
    setMonster({.blood = 5});
    // Walks through the given screens, enters the fight and weighs the textures alive at that
    // point. Both walks end in the same fight, so any difference is something that an earlier
    // screen left behind.
    const auto enterFrom = [this](const std::vector<std::pair<SCENE_ID, std::vector<int>>>& way) {
        for (const auto& [screen, arguments] : way) {
            open(screen, arguments);
            stepSeconds(1);
        }
        enter();
        stepSeconds(1);
        // A picture asked for ahead has its texture made as soon as its worker begins it, which
        // the workers' timing decides: the weighing waits for them all.
        engine::loader().waitUntilIdle();
        step();
        return engine::Texture::livingBytes();
    };
    const std::size_t afterLaunch = enterFrom({});
    const std::size_t afterEveryScreen = enterFrom({{SCENE_HERO, {0}},
                                                    {SCENE_FUBEN, {}},
                                                    {SCENE_SHOP, {1, 0}},
                                                    {SCENE_MAP, {100}},
                                                    {SCENE_WIN, {0, kArea, 1, 5, 2, 0, 1}},
                                                    {SCENE_LEVEL, {kArea}}});
    EXPECT_EQ(afterEveryScreen, afterLaunch);
    // It held 35 MB and more when it also kept the victory, its result screens and what the
    // screens before it showed.
    EXPECT_LT(afterLaunch, 25'000'000);

    EXPECT_FALSE(engine::assets().hasSheet(fightEnd::kVictorySheet));
    EXPECT_FALSE(engine::assets().hasSheet("finish_sence_list.plist"));
    linkOf(SNAME_ELE_JIAN);
    // Decoded during the knock-out, the victory shows its rays; a missing frame would be a fault.
    stepUntil(byFrame("win_guang_huang.png"));
    // The results stand on the fight's own landscape, which is neither decoded nor read again.
    constexpr const char* kLandscape = "game_prople_bg102.png";
    EXPECT_FALSE(engine::assets().isPrefetched(kLandscape));
    // The count must not rise on the way to the results: everything they show has to be loaded
    // ahead, not read when it is needed.
    const int reads = engine::assets().readsOnTheSpot();
    stepUntilScene(SCENE_WIN);
    EXPECT_TRUE(shows(byFrame(kLandscape)));
    EXPECT_EQ(engine::assets().readsOnTheSpot(), reads);
}

TEST_F(FightEnd, TakesTheFilesOfEachMemberThatMayComeOnBeforeTheFirstMove) {
    setMonster({.blood = 5});
    store().setInt(keys::entryState(kArea, kEntry), LEVEL_STATE_OPEN);
    // One monster is one member of the five; three or five may be any of them.
    for (const auto& [difficulty, loaded] :
         {std::pair{DIFF_EASY, 1}, {DIFF_HARD, 5}, {DIFF_HELL, 5}}) {
        enter(kArea, kEntry, difficulty);
        int sheets = 0;
        int waiting = 0;
        for (int member = 0; member < kGroupSize; ++member) {
            // The members of a group share the spId, and the member's number completes the id from
            // which the file's name is made.
            const std::string sheet =
                roster::sheetFile(monsterId(battle().boss().stats().spId, member));
            sheets += engine::assets().hasSheet(sheet) ? 1 : 0;
            // A sheet still marked as prefetched has been asked for but not taken into use, and
            // none may be left so when the player can move.
            waiting += engine::assets().isPrefetched(sheet) ? 1 : 0;
        }
        EXPECT_EQ(sheets, loaded) << difficulty;
        EXPECT_EQ(waiting, 0) << difficulty;
    }
}

TEST_F(FightEnd, GivesBackTheFilesOfAFallenMemberOnceTheNextHasComeOnAndAllOnLeaving) {
    setMonster({.blood = 5});
    enter(kArea, kEntry, DIFF_HARD);
    const SpriterDataManager& skeletons = *SpriterDataManager::sharedSpriterDataManager();
    // A monster's files are its sheet and its skeleton, held in two separate caches, so both are
    // asked.
    const auto heldOf = [&](int id) {
        return std::pair{engine::assets().hasSheet(roster::sheetFile(id)),
                         skeletons.getSpriterCache(roster::skeletonFile(id)) != nullptr};
    };
    const auto countHeld = [&] {
        int held = 0;
        for (int member = 0; member < kGroupSize; ++member) {
            const auto [sheet, skeleton] = heldOf(monsterId(battle().boss().stats().spId, member));
            held += (sheet ? 1 : 0) + (skeleton ? 1 : 0);
        }
        return held;
    };
    // The animator's tag is the monster's id, which also names its files.
    const int fallen = battle().boss().animator().tag();
    linkOf(SNAME_ELE_JIAN);
    watchKnockOut(2);
    EXPECT_EQ(heldOf(fallen), std::pair(false, false));
    // Four of the five members are still held, with two files each, which makes 8.
    EXPECT_EQ(countHeld(), 2 * (kGroupSize - 1)) << "the one on the stage and three that may come";

    // Kept before the retreat, after which there is no battle left to ask.
    const int spId = battle().boss().stats().spId;
    tap(byTag(TAG_PAUSE_BTN));
    tap(byText("Retreat"));
    stepUntilScene(SCENE_LEVEL);
    for (int member = 0; member < kGroupSize; ++member) {
        EXPECT_EQ(heldOf(monsterId(spId, member)), std::pair(false, false)) << member;
    }
}

TEST_F(FightEnd, AWinIsJudgedByFullBloodAndCarriesOverWhatIsLeft) {
    fight({.blood = 5});
    // A wound from any source is enough: this monster does not strike, yet the win no longer
    // counts as unhurt.
    battle().hero().weaken();
    play(SNAME_ELE_JIAN);
    EXPECT_EQ(achievements::state(ACHIEVE_WIN_UNHURT), ACHIEVE_RUNNING);
    stepUntilScene(SCENE_WIN);

    enter();
    // A twentieth of the maximum, cut to a whole number: 125 gives 6. It is set after entering, as
    // so little blood in the store would bring up the offer of a recovery.
    const int brink = view().hero.blood.maximum / 20;
    battle().hero().setiBloodProgress(brink);
    battle().hero().setiMagicProgress(7);
    play(SNAME_ELE_JIAN);
    EXPECT_EQ(achievements::state(ACHIEVE_WIN_ON_THE_BRINK), ACHIEVE_REACHED);
    EXPECT_EQ(store().getFloat(keys::kHeroBlood), brink);
    EXPECT_EQ(store().getFloat(keys::kHeroMana), 7);
}

TEST_F(FightEnd, TheNextMoveWaitsForTheBerserkStrikeToLand) {
    makeVeteran();
    slot(0, HERO_ZHUDONG_KUANGNU);
    slot(1, HERO_ZHUDONG_POFUCHENZHOU);
    setMonster({.blood = 5});
    // Stored before entering, since the fight takes its starting values from there. With this much
    // armour and mana, a refused cast cannot be put down to a lack of either.
    store().setFloat(keys::kHeroArmour, 5000);
    store().setFloat(keys::kHeroMana, 5000);
    enter(kArea, kEntry, DIFF_HARD);
    cast(HERO_ZHUDONG_KUANGNU);
    settle();
    battle().hero().setiBloodProgress(1);
    // A copy from before the link, against which the refused casts are measured.
    const auto hero = view().hero;
    // Every cast that the player tries while the strike flies is refused, and costs nothing.
    linkOf(SNAME_ELE_XUE, 6);
    stepUntil([&] {
        cast(HERO_ZHUDONG_POFUCHENZHOU);
        // The count drops when the berserk strike lands, so a cast is tried on every step until
        // then.
        return view().monstersLeft == 2;
    });
    EXPECT_EQ(view().hero.armour.value, hero.armour.value);
    EXPECT_EQ(view().hero.mana.value, hero.mana.value);
    watchKnockOut(2);
}

TEST(FightRecord, TheComboIsTheLongestRunOfSwordRounds) {
    FightRecord record;
    // The third round breaks the run of two, and the fourth starts a new one that does not reach
    // it. The record stands until the new run grows to three.
    for (const bool sword : {true, true, false, true}) {
        record.countRound(sword);
    }
    EXPECT_EQ(record.iMaxCombo, 2);
    record.countRound(true);
    record.countRound(true);
    EXPECT_EQ(record.iMaxCombo, 3);
}

TEST_F(FightEnd, TheFirstWinOfSomeEntriesStartsAMagicGuide) {
    for (const auto& [entry, guide] : {std::pair(4, keys::kMagicGuide), {5, keys::kBerserkGuide}}) {
        setMonster({.blood = 5}, 101, entry);
        // The entry is open but not yet won, which makes the coming win its first.
        store().setInt(keys::entryState(101, entry), LEVEL_STATE_OPEN);
        enter(101, entry);
        play(SNAME_ELE_JIAN);
        EXPECT_EQ(store().getBool(guide), true);
    }
}

TEST_F(FightEnd, ARowOfNoUseLeadsBackWithNothingStored) {
    store().setInt(keys::entryState(100, 3), LEVEL_STATE_OPEN);
    // Faults are expected in advance, by a part of their text: one for the level rows and one for
    // the dungeon that has no usable row.
    expectFault("100");
    expectFault("lv55_0");
    // The first row breaks off after three columns; the second is complete in length but still
    // makes no fight.
    for (const char* row : {"1,2,3", "0,0,9,1,1,50,0,1,1,1,0,0,1,0,-1"}) {
        setRow(100, 3, row);
        open(SCENE_GAME, {false, 100, 3, 0});
        stepUntilScene(SCENE_LEVEL);
    }
    // The first argument says that this is a dungeon, and so the way back leads to the dungeon
    // screen and not to the level screen.
    open(SCENE_GAME, {true, 55, 0, 0});
    stepUntilScene(SCENE_FUBEN);
    EXPECT_EQ(store().getBool(keys::kLevelTwoHelp), false);
    EXPECT_EQ(store().getInt(keys::kLastDungeonDate.year), std::nullopt);
    // The row is judged before anything is written, so not even the hero's stats have reached the
    // store.
    EXPECT_EQ(store().getInt(keys::kHeroHit), std::nullopt);
}

TEST_F(FightEnd, ADungeonFightBeforeAnyAnswerTakesTheDevicesDateAndLaterTheAnswers) {
    options.today = engine::CalendarDay{2031, 4, 5};
    relaunch();
    enter(5, 2, 0, true);
    EXPECT_EQ(loadDate(keys::kLastDungeonDate), (Date{2031, 4, 5}));

    // Once a date is stored under kToday it takes precedence over the device's, which still says
    // 2031.
    saveDate(keys::kToday, {2032, 1, 2});
    enter(5, 2, 0, true);
    EXPECT_EQ(loadDate(keys::kLastDungeonDate), (Date{2032, 1, 2}));
}

TEST_F(FightEnd, AreasShareTheirLandscapesInPairsAndDungeonsStandOnTheLast) {
    setMonster({});
    const struct {
        int level;
        bool dungeon;
        const char* landscape;
    } cases[] = {{kArea, false, "game_prople_bg102.png"}, {5, true, "game_prople_bg108.png"}};
    for (const auto& [level, dungeon, landscape] : cases) {
        enter(level, dungeon ? 2 : kEntry, 0, dungeon);
        EXPECT_TRUE(shows(byFrame(landscape))) << level;
    }
}

TEST_F(FightEnd, ThePauseHoldsTheBoardSwitchesTheSoundAndRetreats) {
    fight();
    tap(byTag(TAG_PAUSE_BTN));
    // Back on a paused fight must not lay a second pause over the first.
    pressBack();
    EXPECT_EQ(findAll(byFrame("bg_pause.png")).size(), 1);
    // A link that would otherwise be a move has no effect under the pause: the battle goes on
    // waiting.
    link(bot::longestLinks(view()).at(0));
    EXPECT_TRUE(battle().isWaiting());
    // The picture for silence stands beside the switch, so the tap goes 60 to its left.
    tap(centreOf(byFrame("bg_music_off.png")) - engine::Vec2{60, 0});
    EXPECT_EQ(store().getBool(keys::kMusic), false);

    tap(byText("Fight on"));
    pressBack();
    tap(byText("Retreat"));
    stepUntilScene(SCENE_LEVEL);
    // A retreat counts as neither win nor loss, and no summary goes to the Java part.
    EXPECT_THAT(takeSummaries(), IsEmpty());
}

class Recovery : public BattleScenario {};

TEST_F(Recovery, CarriedValuesAreKeptButNeverStartTheHeroDead) {
    // Values above the maximum are carried over whole. Below zero, armour and mana start at 0 but
    // blood at 1, since a hero with no blood would be dead before his first move.
    for (const float stored : {9999.0f, -9999.0f}) {
        for (const char* key : {keys::kHeroBlood, keys::kHeroArmour, keys::kHeroMana}) {
            store().setFloat(key, stored);
        }
        enter(102, 1);
        const auto hero = view().hero;
        EXPECT_EQ(hero.blood.value, stored > 0 ? 9999 : 1);
        EXPECT_EQ(hero.armour.value, stored > 0 ? 9999 : 0);
        EXPECT_EQ(hero.mana.value, stored > 0 ? 9999 : 0);
    }
}

TEST_F(Recovery, IsOfferedFromHalfDownAndNeedsItsCoins) {
    fight();
    // Whole division makes this 62 for a maximum of 125: with 63 the fight begins at once, with 62
    // the offer comes up.
    const int half = view().hero.blood.maximum / 2;
    store().setFloat(keys::kHeroBlood, static_cast<float>(half + 1));
    enter();
    EXPECT_TRUE(battle().isWaiting());

    store().setFloat(keys::kHeroBlood, static_cast<float>(half));
    // One coin short of the price; the coin added below makes 20, and the recovery uses them all
    // up.
    store().setInt(keys::kCoins, 19);
    enter();
    // The battle stays in its loading state for as long as the offer stands, so no move can be
    // made behind it.
    EXPECT_EQ(view().state, STATE_GAME_Loading);
    tap(byFrame("btn_lock.png"));
    EXPECT_THAT(takeJavaCalls(), Contains(JavaCall{"getFreeCoin", true}));
    native("addCoin", {1});
    tap(byFrame("btn_map_back1.png"));
    EXPECT_FALSE(shows(byFrame("btn_lock.png")));

    tap(byTag(TAG_RECOVER_OK));
    EXPECT_TRUE(battle().isWaiting() && view().hero.blood.isFull());
    EXPECT_EQ(wallet::coins(), 0);
    // The recovered blood is stored at once, without waiting for the end of the fight.
    EXPECT_EQ(store().getFloat(keys::kHeroBlood), view().hero.blood.maximum);
    EXPECT_EQ(achievements::progress(ACHIEVE_RECOVERIES_30), 1);
}

TEST_F(Recovery, TheDialogsFitInEveryLanguage) {
    store().setFloat(keys::kHeroBlood, 1);
    for (const char* language : {"en", "zh", "ja"}) {
        relaunchIn(language);
        enter(102, 1);
        // Back opens the pause on top of the offer, so the texts of both dialogs are measured
        // together.
        pressBack();
        EXPECT_TRUE(shows(byTag(TAG_RECOVER_DIALOG)) && shows(byFrame("bg_pause.png")));
        expectTextsFit();
    }
}

TEST_F(Recovery, AResultFromJavaWaitsUntilTheBoardIsAtRest) {
    fight({.attackEvery = 1});
    linkOf(SNAME_ELE_LAN);
    // The answer arrives in the middle of a move. It is kept as bought, and ten steps later it is
    // still waiting.
    native("payBackFuhuoYes");
    step(10);
    EXPECT_EQ(JiNeng::getJiNeng()->iFuhuoBack, FUHUO_BOUGHT);
    settle();
    // The monster attacks in each round, so full armour shows that the recovery came after its
    // blow.
    EXPECT_TRUE(view().hero.armour.isFull());
    EXPECT_EQ(view().round, 1);
    expectBoardAtRest();

    linkOf(SNAME_ELE_LAN);
    // No offer is on the screen, so this refusal is dropped and the fight goes on.
    native("payBackFuhuoNo");
    settle();
    step(10);
    EXPECT_TRUE(isFighting());
    EXPECT_EQ(JiNeng::getJiNeng()->iFuhuoBack, FUHUO_NONE);
}

TEST_F(Recovery, OnlyTheOfferOnTheScreenCanBeDeclined) {
    setMonster({});
    store().setFloat(keys::kHeroBlood, 1);
    // Sent before the fight has opened, this refusal belongs to no offer and must not close the
    // one that comes up next.
    native("payBackFuhuoNo");
    enter();
    step(10);
    EXPECT_TRUE(shows(byTag(TAG_RECOVER_DIALOG)));
    // With the dialog showing, the same call is a real answer: the fight is lost and reported
    // once.
    native("payBackFuhuoNo");
    stepUntilScene(SCENE_FAIL);
    EXPECT_THAT(takeSummaries(), ElementsAre(StartsWith("103|50|1|")));
}

}  // namespace
