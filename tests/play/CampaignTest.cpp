/// The bot plays the game from an empty save. It throws at any fault or dead end; the tests add the
/// goals of the game's balance, which docs/balance.md explains.
#include <gmock/gmock.h>

#include <set>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/Experience.h"
#include "engine/core/Log.h"
#include "hosts/headless/TemporaryFolder.h"
#include "tools/bot/Campaign.h"

namespace {

using namespace bot;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kBattles = 151;
// The areas from this one on give afterTheLessons() its fights, and it is also the last area that
// the short test by touch plays.
constexpr int kFirstAreaWithoutLessons = 102;

class CampaignTest : public testing::Test {
protected:
    // Plays one whole plan. The expectations at its end hold for each test here, whatever the
    // style, so even the bot that links at random must win the five tutorials at its first try.
    void play(const Plan& plan, const std::string& language = "en") {
        engine::setLogEnabled(false);
        engine::forgetFaults();
        GameOptions options;
        options.saveFolder = save_.path();
        options.language = language;
        options.seed = plan.seed;
        // The game is kept in the fixture and not in a local variable, because the tests ask for
        // achievements and the hero's level after play() has returned.
        playCampaign(game_.emplace(options), plan, chronicle);

        // The campaign has to be won on what fights and rewards give, without one call to Java for
        // free coins.
        for (const JavaCall& call : game_->java().takeCalls()) {
            EXPECT_NE(call.method, "getFreeCoin");
        }
        const Tally tutorials = chronicle.tally([](const Fight& f) { return f.result.taught; });
        EXPECT_EQ(tutorials.entries, 5);
        EXPECT_EQ(tutorials.wonAtOnce, 5);
    }

    // Runs after the test's body, so failures of play() and of the test both bring the chronicle's
    // report.
    void TearDown() override {
        if (HasFailure()) {
            std::cout << chronicle.report();
        }
    }

    Tally afterTheLessons() const {
        return chronicle.road(kFirstAreaWithoutLessons, Plan::kLastArea);
    }

    Chronicle chronicle;

private:
    // Declared before the game, so that the game is destroyed first, while its save folder still
    // exists.
    TemporaryFolder save_;
    std::optional<HeadlessGame> game_;
};

class FirstAreasByTouch : public CampaignTest, public testing::WithParamInterface<int> {};

TEST_P(FirstAreasByTouch, EveryLessonAndGuideLeadsOnToTheFirstDungeon) {
    constexpr std::array kLanguages = {"en", "zh", "ja"};
    // The parameter picks the language and the seed together: 0 plays "en" with seed 1, and 2
    // plays "ja" with seed 3.
    play({.lastArea = kFirstAreaWithoutLessons, .seed = static_cast<std::uint32_t>(GetParam() + 1)},
         kLanguages.at(GetParam()));
    EXPECT_EQ(chronicle.road(kFirstArea, kFirstAreaWithoutLessons).rounds.size(), 4 + 7 + 7);
    EXPECT_EQ(chronicle.tally([](const Fight& fight) { return fight.inDungeon; }).entries, 1);
    for (const auto id : {ACHIEVE_FIRST_WIN, ACHIEVE_FIRST_CHEST, ACHIEVE_FIRST_STATION}) {
        EXPECT_EQ(achievements::state(id), ACHIEVE_TAKEN) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, FirstAreasByTouch, testing::Range(0, 3));

class WholeCampaign : public CampaignTest, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(WholeCampaign, IsBalancedForASensiblePlayer) {
    play({.seed = GetParam()});
    const Tally road = chronicle.road(kFirstArea, Plan::kLastArea);
    // A battle counts once here however often it was tried, which is why the number is exact while
    // up to five tries are allowed.
    EXPECT_EQ(road.rounds.size(), kBattles);
    EXPECT_LE(road.mostTries, 5);
    // Bounded on both sides: a change that makes the game too easy fails just as one that makes it
    // too hard.
    EXPECT_THAT(afterTheLessons().firstTryShare(), AllOf(Ge(0.7), Le(0.95)));
    EXPECT_GE(road.roundsAt(0.25), 6);
    EXPECT_LE(road.roundsAt(0.9), 20);
    EXPECT_GE(heroLevel(), 45);
    EXPECT_EQ(achievements::progress(ACHIEVE_HELL_CLEARS), 4 + 7);
    EXPECT_GE(achievements::progress(ACHIEVE_DUNGEON_TASKS), 6);
}

INSTANTIATE_TEST_SUITE_P(Long, WholeCampaign, testing::Values(1, 2, 3, 4));

using LongCampaign = CampaignTest;

// Shows that the choice of links matters. The random bot must still come through to the last area,
// since a dead end throws.
TEST_F(LongCampaign, RandomLinksLoseMostFightsOfTheSecondPage) {
    play({.style = Style::Random});
    EXPECT_LT(chronicle.road(kFirstAreaOfPage2, Plan::kLastArea).firstTryShare(), 0.25);
}

TEST_F(LongCampaign, CanBeWonWithoutTheTwoStrongestMagics) {
    play({.favourites = {HERO_ZHUDONG_ZHUFU, HERO_ZHUDONG_XINYANGZHIDUN, HERO_ZHUDONG_ZHIREZHIJIAN,
                         HERO_ZHUDONG_ZHENJI}});
    EXPECT_GT(afterTheLessons().firstTryShare(), 0.5);
}

TEST_F(LongCampaign, WinningEveryStarBringsEveryAchievementThatPlayAloneCan) {
    play({.ambition = Ambition::Everything});

    // These only need more of the same: every fight counts toward them, replays included.
    const std::set<int> counted = {ACHIEVE_SWORD_TILES, ACHIEVE_MANA_TILES, ACHIEVE_SHIELD_TILES,
                                   ACHIEVE_BLOOD_TILES, ACHIEVE_DEFUSE_100, ACHIEVE_DEFUSE_500};
    // The bot neither buys nor takes offers, and does not look for a close shave. The battle's
    // tests reach those of the items and the win on the brink.
    const auto isBeyondTheBot = [](int id) {
        // Both ranges rest on the order of ACHIEVE_ID. An achievement inserted between their ends
        // is excused from the check without notice.
        return (id >= ACHIEVE_WIN_ON_THE_BRINK && id <= ACHIEVE_REFRESH_ITEMS) ||
               (id >= ACHIEVE_FIRST_DIAMONDS && id <= ACHIEVE_DIAMONDS_20000);
    };
    for (int index = 0; index < ACHIEVE_ALL_OTHERS; ++index) {
        const auto id = static_cast<ACHIEVE_ID>(index);
        if (counted.contains(id)) {
            // An eighth of the goal is enough to show that the counter moves at a useful pace: a
            // goal of 100 asks for about 12.
            EXPECT_GE(achievements::progress(id), achievements::goal(id) / 8) << id;
        } else if (!isBeyondTheBot(id)) {
            // Reached and taken both pass, as the bot need not have collected the prize.
            EXPECT_NE(achievements::state(id), ACHIEVE_RUNNING) << id;
        }
    }
}

}  // namespace
