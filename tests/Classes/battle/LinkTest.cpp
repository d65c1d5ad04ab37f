/// Links, rounds, and the monster's marks on the board.

#include <nlohmann/json.hpp>

#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/SucItem.h"
#include "engine/text/Label.h"
#include "tests/Classes/battle/BattleScenario.h"

using testing::AnyOf;
using testing::ElementsAre;

namespace {

// The losses are measured from the maximum. They are right only for a fight that starts with full
// bars and whose maximum does not change, so the weakness test compares the maxima themselves
// instead.
class Links : public BattleScenario {
public:
    int linked() { return countTiles(&TileState::isSelected); }
    int armourLost() { return view().hero.armour.maximum - view().hero.armour.value; }
    int bloodDealt() { return view().boss.blood.maximum - view().boss.blood.value; }
};

TEST_F(Links, GrowOverNeighboursOfOneKindAndStepBack) {
    fight();
    deal(SNAME_ELE_DUN);
    // Only 9 and 18 join here. Cell 10 is of another kind, and 19 cannot follow 9 directly, though
    // it can follow 18 in the moves below.
    bot::drawLink(director(), bot::Link{9, 10, 19, 18});  // another kind, then no neighbour
    EXPECT_EQ(linked(), 2);
    for (const int cell : {19, 20, 13, 14}) {
        move(board::centre(cell));
    }
    // Six tiles are linked by now (9, 18, 19, 20, 13, 14), with one arrow between each pair in a
    // row. The ring is there at six tiles and gone again at five.
    EXPECT_EQ(findAll(byFrame("img_jiantou.png")).size(), 5);
    EXPECT_TRUE(shows(byTag(TAG_LINK_QUAN)));

    // Going back to the last tile but one takes the last one off. The link shrinks from six to
    // five here, and to four with the move back to 20.
    move(board::centre(13));
    EXPECT_FALSE(shows(byTag(TAG_LINK_QUAN)));
    move(board::centre(20));
    EXPECT_EQ(linked(), 4);
    EXPECT_EQ(find(byFrame("img_ele_guang.png")).opacity(), 229);
}

TEST_F(Links, ASecondFingerLeavesTheFirstFingersLinkAlone) {
    fight();
    deal(SNAME_ELE_DUN);
    bot::drawLink(director(), std::span(kChain).first(3));
    constexpr int kSecond = 1;
    // The second finger tries all that could disturb the link of three: it passes the tile that
    // would extend it, then the one that would shorten it, and lifts, which would end it.
    director().touchDown(board::centre(kQuietCell), kSecond);
    director().touchMove(board::centre(kChain[3]), kSecond);
    director().touchMove(board::centre(kChain[1]), kSecond);
    director().touchUp(board::centre(kChain[1]), kSecond);
    EXPECT_EQ(linked(), 3);

    // The first finger can still add a fourth tile, and only its own release plays the round.
    move(board::centre(kChain[3]));
    up(board::centre(kChain[3]));
    settle();
    EXPECT_EQ(view().round, 1);
    EXPECT_EQ(linked(), 0);
}

TEST_F(Links, ADroppedLinkOrAnIdleItemLeavesNothingForTheNextCastToResolveAs) {
    makeVeteran();
    slot(0, HERO_ZHUDONG_BAONU);
    slot(1, HERO_ZHUDONG_SHIXUE);
    fight();
    deal(SNAME_ELE_JIAN);
    // Two tiles are too few for a link, so letting go must put the board back without counting a
    // round.
    link({9, 18});
    expectBoardAtRest();
    cast(HERO_ZHUDONG_BAONU);
    settle();

    bot::drawLink(director(), kChain);
    director().touchCancel();
    expectBoardAtRest();
    // Turns the sword tiles into another kind, so that the sword item has nothing to take.
    for (const int cell : kChain) {
        battle().tileAt(cell).eleName = SNAME_ELE_LAN;
    }
    useItem(ITEM_JIAN);  // finds no tile
    cast(HERO_ZHUDONG_SHIXUE);
    settle();
    // Only the two casts count as rounds. The sound of a struck monster would show that a cast had
    // been resolved as the sword link or sword item before it.
    EXPECT_EQ(view().round, 2);
    EXPECT_FALSE(std::ranges::count(takeSounds(), "music_game_diren_hitted.mp3"));
}

TEST_F(Links, EachKindHasItsEffectAndTheMonsterAnswersOnItsCount) {
    store().setFloat(keys::kHeroBlood, 100);
    store().setFloat(keys::kHeroArmour, 140);
    store().setFloat(keys::kHeroMana, 0);
    // The blow comes on the fourth round, so three links can fill the hero's bars undisturbed and
    // the sword link then meets the attack.
    fight({.blow = 200, .blood = 500, .armour = 10, .attackEvery = 4});
    const FightView before = view();

    play(SNAME_ELE_DUN, 6);
    play(SNAME_ELE_LAN, 4);
    play(SNAME_ELE_XUE);
    const int armour = 140 + linkGain(before.hero.armour.maximum, 6);
    const int blood = 100 + linkGain(before.hero.blood.maximum, 3);
    EXPECT_EQ(view().hero.armour.value, armour);
    EXPECT_EQ(view().hero.mana.value, linkGain(before.hero.mana.maximum, 4));
    EXPECT_EQ(view().hero.blood.value, blood);
    EXPECT_EQ(view().countdown.hit, 1);

    play(SNAME_ELE_JIAN, 4);
    // The monster's 10 points of armour take their share first, so they are added back. Four tiles
    // give four times the hit, or eight times when the strike is critical.
    EXPECT_THAT(bloodDealt() + 10, AnyOf(4 * before.hero.hit, 8 * before.hero.hit));
    // Armour takes the blow first and blood pays the rest, so the two together lose exactly 200.
    // This needs the armour to be below 200, and it is then reported as 0.
    EXPECT_EQ(view().hero.blood.value, blood + armour - 200);
    EXPECT_EQ(achievements::progress(ACHIEVE_SHIELD_TILES), 6);
    EXPECT_EQ(achievements::state(ACHIEVE_FIRST_SWORD_LINK), ACHIEVE_REACHED);

    const nlohmann::json told = command("battle");
    EXPECT_EQ(told["round"], 4);
    EXPECT_EQ(told["hero"]["armour"], 0);
    EXPECT_EQ(told["boss"]["bloodMax"], 500);
    EXPECT_EQ(told["countdown"]["hit"], 4);
    EXPECT_EQ(told["tiles"][49]["x"], 213.125);
}

TEST_F(Links, ABlowShowsOneNumberAndFlashesRedFromThreeTenthsOfBloodDown) {
    fight({.blow = 10});
    Hero& hero = battle().hero();
    // At this value the screen flashes and one point above it does not, so the loop takes both
    // sides of the limit.
    const int danger = hero.blood().maximum * 3 / 10;
    for (const int left : {danger + 1, danger}) {
        hero.setiHuJiaProgress(4);
        // Of the blow of 10, the armour takes 4 and the blood 6, which leaves exactly the value
        // under test. The number shown is still a single 10, not a 4 and a 6.
        hero.setiBloodProgress(left + 6);
        hero.heroHited(10);
        EXPECT_EQ(hero.getiBloodProgress(), left);
        EXPECT_EQ(findAll(byTextPart(";")).size(), 1);
        EXPECT_TRUE(shows(byText(";10")));
        EXPECT_EQ(std::ranges::count(battle().children(), depth::kRedFlash, &engine::Node::z),
                  left == danger ? 1 : 0);
        // Lets the number and the flash go away, since the next pass counts them from none.
        stepSeconds(1);
    }
}

TEST_F(Links, AStunSkipsTheAttacksOfItsRoundsAndKeepsItsMarks) {
    fight({.blow = 1, .attackEvery = 1});
    // Looks the mark up each time, so it may be called only while the monster is dizzy.
    const auto roundsShown = [this] {
        return find(byTag(TAG_BOSS_DIZZY)).child<engine::Label>(0)->text();
    };
    battle().boss().stun(1);
    // A second stun adds its round to the first, so the mark shows 2, but it must not start a
    // second animation.
    battle().boss().stun(1);
    EXPECT_EQ(findAll(byTag(TAG_BOSS_DIZZY_ANIM)).size(), 1);
    EXPECT_EQ(roundsShown(), "2");
    // The first link brings the stun from 2 to 1. The second uses up the last round, so the mark
    // goes while that round's attack is still skipped. The third link is answered with the blow of
    // 1.
    for (const auto& [marked, lost] : {std::pair(true, 0), {false, 0}, {false, 1}}) {
        play(SNAME_ELE_LAN);
        EXPECT_EQ(shows(byTag(TAG_BOSS_DIZZY)), marked);
        if (marked) {
            EXPECT_EQ(roundsShown(), "1");
        }
        EXPECT_EQ(armourLost(), lost);
        EXPECT_EQ(view().countdown.hit, 1);
    }
}

TEST_F(Links, MagicTilesGoOffWhenTheirCountRunsOut) {
    struct Case {
        MAGIC_TYPE type;
        std::vector<int> armourLostByRound;
    };
    // Poison takes two neighbours of the edge cell with it; the ice that is spread does no harm.
    const Case cases[] = {
        {MAGIC_TYPE_FIRE, {0, 0, 30}}, {MAGIC_TYPE_DU, {0, 15}}, {MAGIC_TYPE_ICE, {0, 20, 20, 20}}};
    setMonster({.blow = 20});
    for (const auto& [type, armourLostByRound] : cases) {
        // Each kind gets a fight of its own, so armour and rounds are counted afresh.
        enter();
        battle().sendMagic(type, kQuietCell);
        for (const int lost : armourLostByRound) {
            EXPECT_GT(countTiles(&TileState::isMagic), 0) << type;
            play(SNAME_ELE_LAN);
            EXPECT_EQ(armourLost(), lost) << type;
        }
        EXPECT_EQ(countTiles(&TileState::isMagic), 0) << type;
        EXPECT_EQ(view().round, std::ssize(armourLostByRound));
        expectBoardAtRest();
    }
}

TEST_F(Links, WeaknessLowersTheMaximumForAWhileButNeverBelowOne) {
    fight();
    const int full = view().hero.blood.maximum;
    battle().sendMagic(MAGIC_TYPE_XURUO, kQuietCell);
    std::vector<int> maxima;
    for (int round = 0; round < 4; ++round) {
        play(SNAME_ELE_LAN);
        maxima.push_back(view().hero.blood.maximum);
        EXPECT_EQ(shows(byTag(TAG_HERO_XURUO)), maxima.back() < full);
    }
    // The weakness shows from the second round, lowers the maximum by 20 for two rounds, and then
    // gives it back in full.
    EXPECT_THAT(maxima, ElementsAre(full, full - 20, full - 20, full));

    for (int round = 0; round < 6; ++round) {
        // Weakened anew before each link, the hero is driven down to the lowest maximum allowed.
        // The battle must still be ready for a move after that.
        battle().hero().weaken();
        play(SNAME_ELE_LAN);
    }
    EXPECT_EQ(view().hero.blood.maximum, 1);
    EXPECT_TRUE(battle().isWaiting());
}

TEST_F(Links, OnlyALongLinkDefusesAndOnlyAroundItsEnd) {
    fight({.blow = 7});
    battle().sendMagic(MAGIC_TYPE_FIRE, kBesideChain);
    // Five tiles do not defuse, although the fire lies right beside the link.
    play(SNAME_ELE_LAN, 5);
    EXPECT_EQ(bloodDealt(), 0);

    battle().sendMagic(MAGIC_TYPE_FIRE, 8);  // beside the first tile
    play(SNAME_ELE_LAN, 6);
    // The defused fire strikes the monster instead. 10 fits one and a half times its blow of 7,
    // which is 10.5, with the fraction dropped. The fire beside the first tile is the one left on
    // the board.
    EXPECT_EQ(bloodDealt(), 10);
    EXPECT_EQ(countTiles(&TileState::isMagic), 1);
    EXPECT_EQ(achievements::progress(ACHIEVE_DEFUSE_100), 1);
}

TEST_F(Links, CursesFeedTheMonsterUnlessLinkedInTime) {
    fight({.blow = 12, .blood = 1000});
    // Leaves room below the maximum, so that a curse that heals can be seen.
    battle().boss().setiBloodProgress(900);
    const auto curse = [this](int cell, ELE_NAME kind) {
        battle().tileAt(cell).eleName = kind;
        battle().tileAt(cell).curse();
    };
    curse(39, SNAME_ELE_DUN);
    curse(47, SNAME_ELE_XUE);
    curse(51, SNAME_ELE_JIAN);
    // This tile lies on the chain that the next link takes, so its curse goes with it. The other
    // three stay and have counted down to 1.
    curse(9, SNAME_ELE_XUE);
    play(SNAME_ELE_XUE);
    EXPECT_EQ(countTiles([](const TileState& tile) { return tile.iCurseNum == 1; }), 3);

    play(SNAME_ELE_LAN);
    // In the next round each remaining curse acts by its tile's kind with the strength of the
    // blow, 12: the shield gives the monster armour, the blood tile heals it from 900 to 912, and
    // the sword strikes the hero.
    EXPECT_EQ(view().boss.armour.value, 12);
    EXPECT_EQ(view().boss.blood.value, 912);
    EXPECT_EQ(armourLost(), 12);
    EXPECT_EQ(countTiles(&TileState::hasMark), 0);
}

TEST_F(Links, ALockHoldsForThreeRoundsAndIsExplained) {
    fight();
    battle().tileAt(kQuietCell).lock();
    // Pressing a locked tile starts no link but explains the lock, and only for as long as the
    // finger is down.
    down(board::centre(kQuietCell));
    EXPECT_EQ(linked(), 0);
    EXPECT_TRUE(shows(byTextPart("Locked")));
    up(board::centre(kQuietCell));
    EXPECT_FALSE(shows(byTag(TAG_ELE_SHUOMING)));

    // The lock is looked for before each of the three links, and must be gone after the third.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(shows(byFrame("img_lock.png")));
        play(SNAME_ELE_LAN);
    }
    EXPECT_FALSE(shows(byFrame("img_lock.png")));
}

TEST_F(Links, TheMonsterMarksTilesOnItsCountsAndSkipsAFullBoard) {
    fight({.magicEvery = 2, .curseEvery = 2});
    play(SNAME_ELE_LAN);
    EXPECT_EQ(countTiles(&TileState::hasMark), 0);
    play(SNAME_ELE_LAN);
    // Both counts run out in the second round, so one magic tile and one curse appear together.
    EXPECT_EQ(countTiles(&TileState::hasMark), 2);

    // Fills the board with marks, so that no tile is free to take a new one. Locking the cursed
    // tile also ends its curse, which is why the last check expects none at all.
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        if (!battle().tileAt(cell).isMagic()) {
            battle().tileAt(cell).lock();
        }
    }
    // Puts both counts at zero and starts the monster's turn directly. With no free tile it has to
    // pass, begin its count again at 2, and hand the move back to the player.
    battle().countdowns().ROUND_CURSE = battle().countdowns().ROUND_MAGIC = 0;
    battle().startMagic();
    EXPECT_TRUE(battle().isWaiting());
    EXPECT_EQ(view().countdown.magic, 2);
    EXPECT_EQ(countTiles([](const TileState& tile) { return tile.iCurseNum > 0; }), 0);
}

TEST_F(Links, TheMonstersCountsStayWholeOnTheirBadgesAtAnyLength) {
    // The counts have one, two and three digits, so that the longest text is measured as well.
    fight({.attackEvery = 2, .magicEvery = 12, .curseEvery = 123});
    const auto holds = [](const engine::Rect& outer, const engine::Rect& inner) {
        // Two opposite corners are enough, because both rectangles are upright.
        return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
    };
    const engine::Rect window = engine::Rect::at({0, 0}, engine::windowSize());
    const char* badges[] = {"img_round_hit.png", "img_round_magic.png", "img_round_curse.png"};
    for (int row = 0; row < 3; ++row) {
        const engine::Rect badge = find(byFrame(badges[row])).windowBounds();
        EXPECT_TRUE(holds(window, badge)) << row;
        // Relies on the tags of the three counts following one another in the same order as the
        // badges in the list.
        EXPECT_TRUE(holds(badge, find(byTag(TAG_ROUND_HIT + row)).windowBounds())) << row;
    }
}

TEST_F(Links, PassiveMagicsRegenerateAndStun) {
    for (const int magic : {HERO_BEIDONG_REGEN, HERO_BEIDONG_STUN}) {
        store().setBool(keys::passiveMagicLearned(magic), true);
        store().setInt(keys::passiveMagicLevel(magic), kMaxMagicLevel);
    }
    fight({.blow = 1, .attackEvery = 1});
    battle().hero().setiBloodProgress(1);
    // These effects do not come in every round, so the test plays enough of them to see each at
    // least once.
    constexpr int kRounds = 80;
    for (int round = 0; round < kRounds; ++round) {
        play(SNAME_ELE_LAN);
    }
    EXPECT_GT(view().hero.blood.value, 1);
    // The monster strikes for 1 in every round, so a loss below 80 means that some attack was
    // skipped. The mana links give back neither blood nor armour.
    EXPECT_LT(armourLost(), kRounds);
}

TEST_F(Links, ABusyBattleAtRestIsCheapToDraw) {
    makeVeteran();
    slot(0, HERO_ZHUDONG_ZHUFU);
    slot(1, HERO_ZHUDONG_SHIXUE);
    slot(2, HERO_ZHUDONG_ZHANSHEN);
    fight();
    for (const int magic : JiNeng::getJiNeng()->iZhudongSlot) {
        // Refills the mana before each cast, so that no magic is refused for its cost.
        battle().raise(TAG_BAR_HERO_MAGIC, 1000);
        cast(magic);
        settle();
    }
    battle().boss().stun(3);
    for (int cell = 0; cell < 12; ++cell) {
        // The remainder runs from 0 to 3, which gives three tiles of each of the four kinds.
        battle().sendMagic(static_cast<MAGIC_TYPE>(cell % 4), cell);
    }
    battle().tileAt(20).lock();
    battle().tileAt(21).curse();
    tap(byTag(TAG_ITEM_DRAWER));
    stepSeconds(3);
    // What keeps still is drawn once, and the board at rest is drawn into the picture that the
    // frames after it copy, which takes a few calls more in that one frame.
    for (int frame = 0; frame < 3; ++frame) {
        game().draw();
    }
    EXPECT_LE(game().draw(), 27);

    // An achievement's banner over it all, once it has slid in.
    battle().add(SucItem::create(ACHIEVE_FIRST_WIN), SucItem::kZ);
    stepSeconds(1);
    // A battle still in motion would draw other things and make the count below meaningless.
    ASSERT_TRUE(battle().isWaiting());
    EXPECT_LE(game().draw(), 27);
}

}  // namespace
