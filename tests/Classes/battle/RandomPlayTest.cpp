/// Seeded fights of random play, which must never hang, crash or leave the board in disorder.

#include <random>

#include "Classes/battle/rules/BoardGeometry.h"
#include "Classes/comm/GuideOverlay.h"
#include "Classes/comm/JiNeng.h"
#include "engine/Assets.h"

#include "tests/Classes/battle/BattleScenario.h"

namespace {

/// The parameter is the seed.
class RandomPlay : public BattleScenario, public testing::WithParamInterface<int> {
public:
    // Yields 0 to choices - 1, and choices must not be zero. One generator serves the whole fight,
    // so a draw added or dropped anywhere changes everything that follows for that seed.
    int pick(int choices) { return static_cast<int>(random_() % choices); }

    /// Each fight has other magics, and a fresh hero.
    void enterNextFight() {
        // The slots are drawn independently, so two of them may hold the same magic.
        for (int index = 0; index < kSlotCount; ++index) {
            slot(index, pick(kActiveMagicCount));
        }
        for (int magic = 0; magic < kPassiveMagicCount; ++magic) {
            JiNeng::getJiNeng()->bBeidongOk[magic] = pick(2) == 0;
        }
        store().setInt(keys::kHeroLevel, 20);
        // Stored again before each enter(), so that a fight does not begin with what the last one
        // left of the hero.
        for (const char* key : {keys::kHeroBlood, keys::kHeroArmour, keys::kHeroMana}) {
            store().setFloat(key, 400);
        }
        enter(kArea, kEntry, pick(3));
    }

    // The game gets the same seed as the player, so that both sides of a failed fight can be
    // repeated. The braces evaluate their draws in the written order: blow is 30 to 69, blood 150
    // to 449, armour 0 or 100.
    void setBusyMonster() {
        options.seed = GetParam();
        setMonster({.blow = 30 + pick(40),
                    .blood = 150 + pick(300),
                    .armour = pick(2) * 100,
                    .attackEvery = 1 + pick(3),
                    .magicEvery = 1 + pick(2),
                    .curseEvery = 1 + pick(3)});
    }

    /// Empty on a board that has none.
    bot::Link anyLink() {
        // The choice among the links is drawn only if there are some, since pick(0) would divide
        // by zero.
        const auto links = bot::longestLinks(view(), board::kShortestLink + pick(8));
        return links.empty() ? bot::Link{} : links[pick(static_cast<int>(links.size()))];
    }

    /// Anything that a player, or the Java part, can do at any moment.
    void doAnything() {
        // Drawn before the action is chosen, so even an action without a link uses up these draws.
        const bot::Link cells = anyLink();
        // The values 7 to 11 go to the default, so five actions in twelve are finished links.
        switch (pick(12)) {
            case 0: tap({108 + 212 * pick(3), 50}); break;
            case 1: tap({32 + 64 * pick(6), 928}); break;  // the drawer and its items
            case 2: pressBack(); break;
            case 3: tap({pick(640), pick(960)}); break;
            case 4: pick(8) == 0 ? native("payBackFuhuoYes") : director().touchCancel(); break;
            case 5: tap({320, guide::kTextBoxY}); break;
            case 6:
                if (!cells.empty()) {
                    // Leaves the finger down, so the following actions fall into an unfinished
                    // link.
                    bot::drawLink(director(), cells);
                }
                break;
            default:
                if (!cells.empty()) {
                    link(cells);
                }
        }
    }

    // Both ways out are looked for afresh, as the first tap may already have changed the screen or
    // ended the fight.
    void closeDialogs() {
        for (const NodeQuery& way : {byText("Fight on"), byFrame("btn_map_back1.png")}) {
            if (isFighting() && shows(way)) {
                tap(way);
            }
        }
    }

    /// Returns the screen to which the fight has led.
    int expectOneEnding() {
        // A fight left for the level screen owes no summary, and any other ending owes exactly
        // one.
        const int screen = sceneId();
        stepUntilScene(screen);
        EXPECT_EQ(takeSummaries().size(), screen == SCENE_LEVEL ? 0 : 1);
        return screen;
    }

private:
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

// A suite of its own, so that it can run with other seeds than RandomPlay.
class RandomLinks : public RandomPlay {};

TEST_P(RandomLinks, AlwaysBringTheBoardToRestAndTheFightToAnEnd) {
    setBusyMonster();
    for (int fights = 0; fights < 25; ++fights) {
        enterNextFight();
        while (isFighting()) {
            // A fatal failure inside a helper ends only the helper; the macro makes it end the
            // test too.
            ASSERT_NO_FATAL_FAILURE(expectBoardAtRest());
            const int round = view().round;
            const bot::Link cells = anyLink();
            cells.empty() ? useItem(ITEM_REPLAY) : link(cells);
            settle();
            // Either move must advance the round by exactly one, unless it ended the fight.
            ASSERT_TRUE(!isFighting() || view().round == round + 1);
        }
        expectOneEnding();
    }
}

TEST_P(RandomPlay, NothingAtAnyMomentUpsetsTheBattleOrIsReadInTheMiddleOfIt) {
    setBusyMonster();
    for (int fights = 0; fights < 6; ++fights) {
        enterNextFight();
        // Counted after entering, so that the reads of loading the fight are left out.
        const int reads = engine::assets().readsOnTheSpot();
        for (int burst = 0; burst < 30 && isFighting(); ++burst) {
            for (int action = 0; action < 10 && isFighting(); ++action) {
                doAnything();
                step(pick(50));
            }
            // Lifts a finger that an action may have left down, since the board is to settle and
            // be checked.
            director().touchCancel();
            closeDialogs();
            settle();
            if (isFighting()) {
                ASSERT_NO_FATAL_FAILURE(expectBoardAtRest());
                EXPECT_EQ(engine::assets().readsOnTheSpot(), reads) << "the fight read a file";
                // Refills the mana between bursts, so that magics can still be cast late in the
                // fight.
                battle().raise(TAG_BAR_HERO_MAGIC, 200);
            }
        }
        if (!isFighting()) {
            expectOneEnding();
        }
    }
}

/// The player of these knows every move that a lesson asks for, but not which one is asked for,
/// and hardly waits for the battle.
TEST_P(RandomPlay, NoTutorialTrapsAHastyPlayer) {
    const bot::Link taughtLinks[] = {
        {13, 20, 19}, kChain, {kBesideChain}, {24, 16, 17, 18, 10, 11, 19, 20, 12, 13, 21, 22}};
    options.seed = GetParam();
    // An even seed gives a monster that may die in the middle of a lesson, an odd one a monster
    // that outlasts them.
    setMonster({.blow = 1,
                .blood = GetParam() % 2 == 0 ? 40 : 100'000,
                .attackEvery = 1 + pick(3),
                .magicEvery = 1 + pick(4),
                .curseEvery = 1 + pick(3)});
    makeVeteran();
    store().setInt(keys::kEquipLevel[EQUIP_WUQI], 1);
    slot(1, HERO_ZHUDONG_KUANGNU);
    for (const char* flag : {keys::kIsFirst, keys::kLevelTwoHelp, keys::kLevelThreeHelp,
                             keys::kLevelFourHelp, keys::USET_KEY_HELP_KUANGNU_TEACH}) {
        SCOPED_TRACE(flag);
        store().setBool(flag, true);
        enter(kArea, kEntry, DIFF_HELL);
        const auto isOver = [&] {
            // The first fight keeps its flag, but ends its last lesson like the others.
            return !isFighting() || store().getBool(flag) == false ||
                   (flag == keys::kIsFirst && !battle().child(TAG_HELP_OVERLAY));
        };
        if (shows(byTag(TAG_RECOVER_GIVEUP))) {
            tap(byTag(TAG_RECOVER_GIVEUP));
        }
        // The limit turns a trapped player into a failure that prints the texts on the screen,
        // instead of an endless loop.
        for (int actions = 0; !isOver(); ++actions) {
            ASSERT_LT(actions, 3000) << testing::PrintToString(texts());
            pick(3) == 0 ? link(taughtLinks[pick(4)]) : doAnything();
            step(pick(20));
        }
        director().touchCancel();
        settle();
        if (isFighting()) {
            expectBoardAtRest();
        } else {
            stepUntilScene(sceneId());
        }
        // The first fight leaves its flag set, which would bring its lessons into the next fight.
        store().setBool(flag, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Quick, RandomLinks, testing::Values(1));
// The end of a range is excluded, so these are the seeds 2 to 12, and none repeats the quick one.
INSTANTIATE_TEST_SUITE_P(Long, RandomLinks, testing::Range(2, 13));
INSTANTIATE_TEST_SUITE_P(Quick, RandomPlay, testing::Values(1, 2));
INSTANTIATE_TEST_SUITE_P(LongSanitized, RandomPlay, testing::Range(3, 9));

}  // namespace
