/// The active magics, their buttons, and the items.

#include "Classes/battle/EffectSheets.h"
#include "Classes/battle/hud/SkillBar.h"
#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/Achievements.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/comm/Magics.h"
#include "Classes/comm/Wallet.h"
#include "engine/Assets.h"
#include "tests/Classes/battle/BattleScenario.h"

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Magics : public BattleScenario {
public:
    /// Casts the magic as the first move of a fight.
    void open(HERO_ZHUDONG magic, const TestMonster& monster = {}) {
        // The level and the slot have to be stored before the fight begins, because it reads them
        // on entry.
        makeVeteran();
        slot(0, magic);
        fight(monster);
        // Taken before the cast, since a magic spends mana and may spend armour too. Expected
        // damage is worked out from these values, not from what is left afterwards.
        hero = view().hero;
        cast(magic);
        settle();
    }

    int dealt() { return view().boss.blood.maximum - view().boss.blood.value; }
    int armourLost() { return view().hero.armour.maximum - view().hero.armour.value; }

    /// What a strike of this damage costs the monster, as a plain or as a critical hit.
    static testing::Matcher<int> strikeOf(double damage, double bonus = 0) {
        // Leaves one point either way for rounding. A critical hit doubles the damage but not the
        // bonus: damage of 33 with a bonus of 10 gives about 43 or 76.
        const auto near = [](double exact) {
            return testing::AllOf(testing::Ge(exact - 1), testing::Le(exact + 1));
        };
        return AnyOf(near(damage + bonus), near(2 * damage + bonus));
    }

    decltype(FightView::hero) hero;
};

TEST_F(Magics, TheSearingSwordCostsManaAndCoolsDown) {
    open(HERO_ZHUDONG_ZHIREZHIJIAN);
    EXPECT_THAT(dealt(), strikeOf(3 * hero.hit * 1.1, 10));
    const int cost = SkillSet::skill(HERO_ZHUDONG_ZHIREZHIJIAN).cost;
    EXPECT_EQ(view().hero.mana.value, hero.mana.value - cost);
    EXPECT_TRUE(shows(byFrame("img_jineng_cd_1.png")));
    // The magic is still cooling down, so this second cast must be ignored and the round stays at
    // 1.
    cast(HERO_ZHUDONG_ZHIREZHIJIAN);
    EXPECT_EQ(view().round, 1);

    const auto readyWith = [this](int mana) {
        battle().hero().setiMagicProgress(mana);
        // A shield link lets a round pass without touching the mana, so the button is judged by
        // exactly the amount set here.
        play(SNAME_ELE_DUN);
        return shows(byFrame("img_magscene_zhudong_zhirezhijian_open.png"));
    };
    EXPECT_FALSE(readyWith(cost - 1));
    // One point short of the cost, the cast must do nothing and leave the battle waiting for a
    // move.
    cast(HERO_ZHUDONG_ZHIREZHIJIAN);
    EXPECT_TRUE(battle().isWaiting());
    EXPECT_TRUE(readyWith(cost));
}

TEST_F(Magics, ThoseThatHitDealTheirDamageOnce) {
    open(HERO_ZHUDONG_ZHENJI);
    EXPECT_THAT(dealt(), strikeOf(3 * hero.hit * 1.3));

    open(HERO_ZHUDONG_XINYANGZHIDUN);
    // This magic strikes with the next link. A mana link does no damage of its own, so all that
    // the monster loses comes from the magic: 0.3 of the armour held at the cast, which the hero
    // keeps.
    play(SNAME_ELE_LAN);
    EXPECT_EQ(dealt(), static_cast<int>(hero.armour.value * 0.3));
    EXPECT_EQ(armourLost(), 0);

    open(HERO_ZHUDONG_POFUCHENZHOU);
    play(SNAME_ELE_LAN);
    // Here the strike is 1.2 times the armour held at the cast, and all of that armour is spent.
    EXPECT_EQ(dealt(), static_cast<int>(hero.armour.value * 1.2));
    EXPECT_EQ(view().hero.armour.value, 0);
    EXPECT_FALSE(shows(byTag(TAG_EFFECT_FRONT)));
}

TEST_F(Magics, TheCurseBreakerClearsCursesWithoutFeedingTheMonster) {
    makeVeteran();
    slot(0, HERO_ZHUDONG_JIEZHOU);
    fight();
    deal(SNAME_ELE_DUN);
    battle().tileAt(9).curse();
    battle().tileAt(14).curse();
    // This curse would run out during the cast's own round. Both tiles are shields, so a curse
    // that went off would show as armour on the monster.
    battle().tileAt(14).iCurseNum = 1;
    cast(HERO_ZHUDONG_JIEZHOU);
    settle();
    EXPECT_EQ(countTiles(&TileState::hasMark), 0);
    EXPECT_EQ(view().boss.armour.value, 0);
    EXPECT_EQ(dealt(), static_cast<int>(view().hero.hit * 1.3));
}

TEST_F(Magics, ACastCountsTheCursesDownOnce) {
    makeVeteran();
    for (const HERO_ZHUDONG magic : {HERO_ZHUDONG_ZHIREZHIJIAN, HERO_ZHUDONG_ZHUFU}) {
        slot(0, magic);
        fight();
        deal(SNAME_ELE_DUN);
        battle().tileAt(9).curse();
        // One curse is about to run out and the other has two rounds left. Counted down once, the
        // first is gone and the second stands at 1. Counted twice, both would be gone; not
        // counted, both would remain.
        battle().tileAt(9).iCurseNum = 1;
        battle().tileAt(kQuietCell).curse();
        battle().tileAt(kQuietCell).iCurseNum = 2;
        cast(magic);
        settle();
        EXPECT_EQ(countTiles([](const TileState& tile) { return tile.iCurseNum == 1; }), 1)
            << magic;
        EXPECT_EQ(countTiles(&TileState::hasMark), 1) << magic;
    }
}

TEST_F(Magics, ABlessingLastsThreeMoves) {
    open(HERO_ZHUDONG_ZHUFU);
    const int plain = linkGain(hero.armour.maximum, 3);
    // The blessing adds a fifth and drops the fraction, so a plain gain of 12 becomes 14.
    const int blessed = static_cast<int>(plain * 1.2);
    std::vector<int> gains;
    for (int move = 0; move < 4; ++move) {
        // The icon and the glow are looked for before each link: they are there for the first
        // three moves and gone before the fourth.
        EXPECT_EQ(shows(byTag(TAG_SKILL_ICON + HERO_ZHUDONG_ZHUFU)), move < 3);
        EXPECT_EQ(shows(byTag(TAG_EFFECT_BACK)), move < 3);
        // Emptied each time, so that the armour afterwards is the gain of this link alone.
        battle().hero().setiHuJiaProgress(0);
        play(SNAME_ELE_DUN);
        gains.push_back(view().hero.armour.value);
    }
    EXPECT_THAT(gains, ElementsAre(blessed, blessed, blessed, plain));
}

TEST_F(Magics, BloodthirstHealsAndRageMakesCriticalHitsLikelier) {
    open(HERO_ZHUDONG_SHIXUE);
    // Starts close to empty so that the healing is not cut off by the maximum. Three tenths of the
    // damage dealt come back as blood, give or take one for rounding.
    battle().hero().setiBloodProgress(1);
    play(SNAME_ELE_JIAN);
    EXPECT_NEAR(view().hero.blood.value - 1, dealt() * 0.3, 1);

    open(HERO_ZHUDONG_BAONU);
    EXPECT_EQ(Hero::magics().active[HERO_ZHUDONG_BAONU], 1);
    // Rolls 20 points above the hero's own critical chance, so 45 for a chance of 0.25. Such a
    // roll can only be critical if rage has raised the chance.
    const Dice highRoll = [&](int) {
        return static_cast<int>(100 * battle().hero().striker().critical) + 20;
    };
    EXPECT_TRUE(rollStrike(battle().hero().striker(), 3, Hero::magics(), highRoll).critical);
}

TEST_F(Magics, BerserkStrikesOnlyAfterALinkThatGainsSomething) {
    open(HERO_ZHUDONG_KUANGNU);
    // The blood is still full, so this link gains nothing and no strike may follow.
    play(SNAME_ELE_XUE);
    stepSeconds(1.5f);
    EXPECT_EQ(dealt(), 0);
    play(SNAME_ELE_LAN, 4);
    stepSeconds(1.5f);
    // The cast has spent mana, so this link does gain. The strike then counts one more than the
    // tiles linked: four tiles give five times the hit.
    EXPECT_EQ(dealt(), hero.hit * (4 + 1));
}

TEST_F(Magics, ABerserkStrikeAtAFallenMonsterSparesTheNext) {
    makeVeteran();
    slot(0, HERO_ZHUDONG_KUANGNU);
    fight({.blood = 5}, DIFF_HARD);
    cast(HERO_ZHUDONG_KUANGNU);
    settle();
    // The sword link already fells the monster, while the berserk strike that belongs to it is
    // still to come. The wait gives it time to land, and the next monster must keep its full
    // blood.
    play(SNAME_ELE_JIAN);
    stepSeconds(2);
    EXPECT_EQ(view().monstersLeft, 2);
    EXPECT_TRUE(view().boss.blood.isFull());
}

TEST_F(Magics, TheAfterimageAndTheWarGodKeepBlowsOff) {
    open(HERO_ZHUDONG_CANYING, {.attackEvery = 1});
    play(SNAME_ELE_LAN);
    play(SNAME_ELE_LAN);
    EXPECT_EQ(armourLost(), 0);
    // The afterimage has covered the cast and two links by now, and the third link is the first to
    // be answered with a blow.
    play(SNAME_ELE_LAN);
    EXPECT_EQ(armourLost(), 10);

    open(HERO_ZHUDONG_ZHANSHEN, {.blow = 100'000, .attackEvery = 1});
    play(SNAME_ELE_JIAN);
    // The raised hit is cut to a whole number before it is multiplied by the three tiles: a hit of
    // 5 becomes 7, and the link does 21, not 22.
    EXPECT_THAT(dealt(), strikeOf(3 * static_cast<int>(hero.hit * 1.5)));
    EXPECT_EQ(armourLost(), 0);
    EXPECT_EQ(store().getFloat(keys::kHeroBlood), std::nullopt);
}

TEST_F(Magics, AFightLoadsOnlyItsSlotsEffectsAndEachCastFindsAllItsFramesOnItsOwn) {
    makeVeteran();
    // The other slots are emptied, so that only the magic under test can bring a sheet of its own.
    store().setInt(keys::kActiveSlot[1], SLOT_EMPTY);
    store().setInt(keys::kActiveSlot[2], SLOT_EMPTY);
    for (const ActiveMagic& magic : kActiveMagics) {
        slot(0, magic.id);
        fight();
        std::vector<std::string_view> loaded;
        for (const std::string_view sheet : allEffectSheets()) {
            if (engine::assets().hasSheet(sheet)) {
                loaded.push_back(sheet);
            }
        }
        // The lists are compared in order, so the sheets that are always shown have to come before
        // those of the magics in the list of all sheets.
        std::vector<std::string_view> expected(std::begin(kAlwaysShownEffects),
                                               std::end(kAlwaysShownEffects));
        // A magic may have no sheet of its own, and then only the common ones are expected.
        if (magic.effectSheet != nullptr) {
            expected.emplace_back(magic.effectSheet);
        }
        EXPECT_EQ(loaded, expected) << magic.id;
        // What follows from a cast comes with the next link that gains: the shield of faith
        // shatters and the berserker hurls his axe. A frame on another sheet would be a fault.
        cast(magic.id);
        settle();
        play(SNAME_ELE_LAN, 4);
        stepSeconds(2);
    }
}

TEST_F(Magics, OddSlotsAndLevelsAreTakenSafely) {
    // Numbers that belong to no magic, above and below the range, have to be read as empty slots.
    // A known magic that was never learned keeps its slot and costs what it does at level 1.
    store().setInt(keys::kActiveSlot[0], 11);
    store().setInt(keys::kActiveSlot[1], -3);
    store().setInt(keys::kActiveSlot[2], HERO_ZHUDONG_BAONU);  // never learned
    store().setFloat(keys::kHeroBlood, -1e30f);
    store().setFloat(keys::kHeroMana, 1e30f);
    fight();
    EXPECT_THAT(JiNeng::getJiNeng()->iZhudongSlot,
                ElementsAre(SLOT_EMPTY, SLOT_EMPTY, HERO_ZHUDONG_BAONU));
    EXPECT_EQ(JiNeng::getJiNeng()->iZhudongMagic[HERO_ZHUDONG_BAONU],
              MagicTable(ZHUDONG_SCENE).row(HERO_ZHUDONG_BAONU, 1).value_or(MagicRow{}).manaCost);
    // The stored blood is far below zero, so the fight opens with the offer to recover, which has
    // to be turned down before a cast is possible.
    tap(byTag(TAG_RECOVER_GIVEUP));
    cast(HERO_ZHUDONG_BAONU);
    settle();
    EXPECT_EQ(view().round, 1);

    // For a stored level one past the highest, both places that know the cost must still agree.
    store().setInt(keys::activeMagicLevel(HERO_ZHUDONG_BAONU), kMaxMagicLevel + 1);
    EXPECT_EQ(SkillSet::skill(HERO_ZHUDONG_BAONU).cost,
              JiNeng::getJiNeng()->iZhudongMagic[HERO_ZHUDONG_BAONU]);
}

TEST_F(Magics, EveryExplanationFitsInEveryLanguage) {
    const auto expectNote = [this](engine::Vec2 point, int tag) {
        down(point);
        EXPECT_TRUE(shows(byTag(tag)));
        expectTextsFit();
        // Cancelling ends the press without a release, so no magic is cast and no link is played.
        director().touchCancel();
    };
    for (const char* language : {"en", "zh", "ja"}) {
        options.language = language;
        setMonster({});
        for (int magic = 0; magic < kActiveMagicCount; ++magic) {
            // Fills the slots in turn and enters a fight when the third is set, or at the last
            // magic. If that leaves slots unfilled, they keep earlier magics, so all three buttons
            // still have a note to show.
            slot(magic % kSlotCount, magic);
            store().setInt(keys::activeMagicLevel(magic), kMaxMagicLevel);
            if (magic % kSlotCount == 2 || magic == kActiveMagicCount - 1) {
                enter();
                for (const float x : {108, 320, 532}) {
                    expectNote({x, 50}, TAG_JINENG_SHUOMING);
                }
            }
        }
        for (int cell = 0; cell < 8; ++cell) {
            EleSprite& tile = battle().tileAt(cell);
            // Cells 0 to 3 take the four magic kinds, 4 the lock, and 5 to 7 a curse. The
            // remainder gives those last three a blood, a shield and a sword tile, so the note for
            // each kind of curse is measured.
            tile.eleName = std::array{SNAME_ELE_DUN, SNAME_ELE_JIAN, SNAME_ELE_XUE}[cell % 3];
            cell < 4    ? tile.enchant(static_cast<MAGIC_TYPE>(cell))
            : cell == 4 ? tile.lock()
                        : tile.curse();
            expectNote(board::centre(cell), TAG_ELE_SHUOMING);
        }
        battle().boss().stun(1);
        expectNote({400, 850}, TAG_BOSS_SHUOMING);
    }
}

class Items : public BattleScenario {};

TEST_F(Items, TakeEveryTileOfTheirKindAsOneLink) {
    fight();
    Hero& hero = battle().hero();
    // The bars are lowered so that each gain fits below its maximum. Blood starts at 1, which the
    // sum at the end adds back.
    hero.setiBloodProgress(1);
    hero.setiHuJiaProgress(0);
    hero.setiMagicProgress(0);
    for (const auto& [item, kind] : {std::pair(ITEM_DUN, SNAME_ELE_DUN),
                                     {ITEM_XUE, SNAME_ELE_XUE},
                                     {ITEM_LAN, SNAME_ELE_LAN},
                                     {ITEM_JIAN, SNAME_ELE_JIAN}}) {
        deal(kind);
        // An item takes locked tiles too: the gains below are those of all six tiles, this one
        // included.
        battle().tileAt(9).lock();
        useItem(item);
        settle();
        EXPECT_EQ(wallet::stock(item), 2);
        expectBoardAtRest();
    }
    EXPECT_EQ(hero.armour().value, linkGain(hero.armour().maximum, 6));
    EXPECT_EQ(hero.blood().value, 1 + linkGain(hero.blood().maximum, 6));
    EXPECT_EQ(hero.mana().value, linkGain(hero.mana().maximum, 6));
    // Dividing by the hit gives the number of tiles that struck, six, or twelve when the strike
    // was critical.
    EXPECT_THAT((view().boss.blood.maximum - view().boss.blood.value) / view().hero.hit,
                AnyOf(6, 12));
}

TEST_F(Items, TheDrawerStartsOpenBeyondTheFirstAreaAndClosesAfterAMove) {
    enter(100, 1);
    EXPECT_FALSE(shows(byTag(TAG_ITEM_BADGE)));
    fight();
    EXPECT_TRUE(shows(byTag(TAG_ITEM_BADGE)));
    play(SNAME_ELE_LAN);
    EXPECT_FALSE(shows(byTag(TAG_ITEM_BADGE)));
    EXPECT_NEAR(find(byTag(TAG_ITEM_REPLAY)).x(), 0, 0.01);
}

TEST_F(Items, OneThatFindsNoTileCostsNothing) {
    fight();
    deal(SNAME_ELE_JIAN);
    // No sword tile is left on the board after this, so the item cannot find one.
    for (const int cell : kChain) {
        battle().tileAt(cell).eleName = SNAME_ELE_LAN;
    }
    useItem(ITEM_JIAN);
    EXPECT_EQ(view().round, 0);
    EXPECT_EQ(wallet::stock(ITEM_JIAN), 3);
    // The attempt still counts towards the achievement, although neither the round nor the stock
    // has changed.
    EXPECT_EQ(achievements::progress(ACHIEVE_SWORD_ITEMS), 1);
}

TEST_F(Items, TheRefreshCostsARoundAndAnEmptyStockOffersFreeCoins) {
    // With a single refresh in stock, the first use empties it and the second has to bring up the
    // offer.
    store().setInt(keys::kItemStock[ITEM_REPLAY], 1);
    fight({.attackEvery = 1});
    battle().sendMagic(MAGIC_TYPE_ICE, 5);
    battle().tileAt(6).curse();
    useItem(ITEM_REPLAY);
    settle();
    EXPECT_EQ(countTiles(&TileState::hasMark), 0);
    // The monster strikes every round, so the missing armour shows that the refresh was counted as
    // one.
    EXPECT_FALSE(view().hero.armour.isFull());
    expectBoardAtRest();

    useItem(ITEM_REPLAY);
    EXPECT_EQ(view().state, STATE_GAME_Dialog);
    EXPECT_THAT(takeJavaCalls(), Contains(JavaCall{"getFreeCoin", true}));
    // The back key must not open the pause screen over the offer. Closing the offer returns the
    // battle to waiting for a move.
    pressBack();
    EXPECT_FALSE(shows(byFrame("bg_pause.png")));
    tap(byFrame("btn_map_back1.png"));
    EXPECT_TRUE(battle().isWaiting());
}

}  // namespace
