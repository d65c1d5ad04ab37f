/*
 * Checks the daily prize box and the daily refill of dungeon runs, both of which depend on a date
 * fetched from a server. A test first prepares the store and the prize table, then `startOn`
 * relaunches the game against a local server and steps until the answer has been handled. Stored
 * values outlive a relaunch, so repeated calls play successive days of one player. Other tests
 * drive the server by hand to make answers fail or come late.
 */
#include <chrono>
#include <thread>

#include "Classes/comm/Achievements.h"
#include "Classes/comm/Date.h"
#include "Classes/comm/JiNeng.h"
#include "Classes/world/EverydayPrize.h"
#include "engine/Assets.h"
#include "tests/Classes/world/WorldTest.h"
#include "tests/support/LocalServer.h"

namespace {

class Daily : public WorldTest {
protected:
    /// Starts the game on a date, and runs until the answer has been handled.
    LocalServer& startOn(std::string_view date) {
        LocalServer& server = relaunchOnDate(date);
        waitForDate();
        return server;
    }
    void waitForDate() {
        stepUntil([] {
            // The request needs real time, not just frames, so the condition sleeps briefly
            // between its checks of `iSUBday`, which is 0 once the answer has been handled.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return JiNeng::getJiNeng()->iSUBday == 0;
        });
    }
    void usePrizes(const std::string& coins, const std::string& diamonds) {
        replaceContent("pirze.plist", tableOf({{"jinbi", coins}, {"baoshi", diamonds}}));
    }
    bool offersPrize() { return shows(byType<EverydayPrize>()); }
    /// Claims today's row, and returns the coins that it paid.
    int claim() {
        const int before = wallet::coins();
        // The place is read once, so that the second tap does not depend on the row keeping this
        // frame. That tap must pay nothing, which is why the callers see a single day's coins.
        const engine::Vec2 row = centreOf(byFrame("everyday_item_bg_click.png"));
        tap(row);
        tap(row);
        return wallet::coins() - before;
    }
};

TEST_F(Daily, AStreakGrowsToItsFifthDayAndAMissedDayBreaksIt) {
    passFirstFight();
    usePrizes("100,200,300,400,500", "0,0,1,0,5");
    // The days cross a year's end. A sixth day in a row is paid like the fifth, and the missing
    // 2032-01-04 sends the streak back to the first row.
    const std::pair<const char*, int> days[] = {
        {"2031-12-29", 100}, {"2031-12-30", 200}, {"2031-12-31", 300}, {"2032-01-01", 400},
        {"2032-01-02", 500}, {"2032-01-03", 500}, {"2032-01-05", 100}};
    for (const auto& [date, coins] : days) {
        startOn(date);
        EXPECT_EQ(claim(), coins) << date;
    }
    // The seven claims bring 0 + 0 + 1 + 0 + 5 + 5 + 0 diamonds.
    EXPECT_EQ(wallet::diamonds(), 11);
    EXPECT_EQ(achievements::progress(ACHIEVE_COINS_50000), 2100);
    EXPECT_EQ(count("everyday_ok.png"), 1);
    // The broken streak leaves one row claimed and the other four locked.
    EXPECT_EQ(count("everyday_lock.png"), 4);

    stepSeconds(1);
    tap(byTag(TAG_PRIZE_CLOSE));
    EXPECT_FALSE(offersPrize());

    const LocalServer& server = startOn("2032-01-05");
    EXPECT_FALSE(offersPrize());
    // Once the day is known, returning to the title sends no second request: the server has still
    // seen just one.
    open(SCENE_MAIN);
    step(2);
    EXPECT_THAT(server.requests(), testing::ElementsAre(testing::StartsWith("POST ")));
}

TEST_F(Daily, ANewPlayersBoxClosesOnlyByTheClaim) {
    startOn("2031-04-05");
    ASSERT_TRUE(offersPrize());
    // The title has the box's table, font and font page read ahead.
    EXPECT_THAT(engine::assets().lastReadOnTheSpot(), testing::IsEmpty());
    EXPECT_FALSE(shows(byTag(TAG_PRIZE_CLOSE)));
    // Neither a tap on another row nor a press dragged off today's row counts as a claim.
    tap(byTag(TAG_PRIZE_ROW + 1));
    drag(centreOf(byFrame("everyday_item_bg_click.png")), {320, 20});
    EXPECT_EQ(wallet::coins(), 200);

    EXPECT_GT(claim(), 0);
    EXPECT_TRUE(offersPrize());
    stepSeconds(0.8F);
    EXPECT_FALSE(offersPrize());
}

TEST_F(Daily, AShortTableAndAWildStreakStillLeaveARowToClaim) {
    expectFault("pirze.plist");
    usePrizes("100,200", "");
    saveDate(keys::kLastPrizeDate, {2031, 4, 4});
    // With yesterday as the last prize day, the streak of 77 goes on, far beyond the rows. The
    // table has no coins for that day, so the claim pays 0, yet the day is stored as claimed.
    store().setInt(keys::kPrizeStreak, 77);
    startOn("2031-04-05");
    EXPECT_EQ(claim(), 0);
    EXPECT_EQ(loadDate(keys::kLastPrizeDate), (Date{2031, 4, 5}));
}

TEST_F(Daily, OpenDungeonsAreRefilledUnlessOneWasFoughtToday) {
    // Level 12 opens dungeons 1 and 2 but not 3, as one opens at each fifth level.
    store().setInt(keys::kHeroLevel, 12);
    saveDate(keys::kLastPrizeDate, {2031, 4, 5});
    saveDate(keys::kLastDungeonDate, {2031, 4, 5});
    for (const int dungeon : {2, 3}) {
        store().setInt(keys::dungeonFreeRuns(dungeon, 2), 0);
        // Neither 0 runs nor the price 7 is what a refill stores (1 run, price 3), so the values
        // tell whether one took place.
        store().setInt(keys::dungeonRunPrice(dungeon, 2), 7);
    }
    startOn("2031-04-05");
    EXPECT_EQ(storedInt(keys::dungeonFreeRuns(2, 2)), 0);

    saveDate(keys::kLastDungeonDate, {2031, 4, 4});
    startOn("2031-04-05");
    EXPECT_EQ(storedInt(keys::dungeonFreeRuns(2, 2)), 1);
    EXPECT_EQ(storedInt(keys::dungeonRunPrice(2, 2)), 3);
    // Dungeon 3 is still closed and keeps its price.
    EXPECT_EQ(storedInt(keys::dungeonRunPrice(3, 2)), 7);
}

TEST_F(Daily, AnEarlierDayGivesNothingAgainAndTheNextRealDayPays) {
    passFirstFight();
    usePrizes("100,200,300,400,500", "0,0,0,0,0");
    store().setInt(keys::kHeroLevel, 5);
    startOn("2031-04-05");
    EXPECT_EQ(claim(), 100);
    store().setInt(keys::dungeonFreeRuns(1, 0), 0);  // spent today

    // The date 2030-12-31 has a later month and day than 2031-04-05, so it counts as earlier only
    // if the year is compared first.
    for (const char* earlier : {"2031-04-03", "2030-12-31", "2031-04-04"}) {
        startOn(earlier);
        EXPECT_FALSE(offersPrize()) << earlier;
    }
    EXPECT_EQ(storedInt(keys::dungeonFreeRuns(1, 0)), 0);
    EXPECT_EQ(storedInt(keys::kPrizeStreak), 1);
    EXPECT_EQ(loadDate(keys::kToday), (Date{2031, 4, 5})) << "a dungeon fight keeps the real day";

    startOn("2031-04-06");
    // The earlier dates neither broke nor lengthened the streak, so this is its second day.
    EXPECT_EQ(claim(), 200);
    EXPECT_EQ(storedInt(keys::dungeonFreeRuns(1, 0)), 1);
}

TEST_F(Daily, AFailedRequestStoresNothingAndIsSentAgain) {
    options.patience = std::chrono::seconds(10);
    // Three failures follow one another: no server, a date that is not in the calendar, and a
    // valid date under status 500. None of them may store a day.
    options.dateUrl = LocalServer::absentUrl();
    relaunch();
    step(3);

    LocalServer& server = relaunchOnDate("2031-02-30");
    step(3);
    server.answerWith("2031-04-05", 500);
    // Opening the title again is what sends the request again.
    open(SCENE_MAIN);
    step(3);
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_FALSE(offersPrize());
    EXPECT_EQ(loadDate(keys::kToday), Date{});

    server.answerWith("2031-04-05");
    open(SCENE_MAIN);
    step(3);
    EXPECT_TRUE(offersPrize());
}

TEST_F(Daily, ALateAnswerTakesNoFramesFromTheScreenThatIsUp) {
    passFirstFight();
    options.patience = {};
    LocalServer& server = relaunchOnDate("2031-04-05");
    // Holding the answer until the dungeon screen is up makes it arrive on a screen that has no
    // prize box.
    server.hold();
    step(2);
    open(SCENE_FUBEN);

    server.release();
    waitForDate();
    step(2);
    EXPECT_EQ(loadDate(keys::kToday), (Date{2031, 4, 5}));
    EXPECT_FALSE(offersPrize());
    // Handling the answer must not drop the frames that the dungeon screen is using.
    EXPECT_TRUE(engine::assets().hasFrame("btn_map_back1.png"));

    // The box that could not be shown is still due at the next start on the same day.
    startOn("2031-04-05");
    EXPECT_TRUE(offersPrize());
}

}  // namespace
