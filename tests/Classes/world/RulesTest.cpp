/*
 * Checks rules that need no running scene: reading a service date, reading an area's records,
 * placing table points in the window and offering difficulties. Most tests run a table of cases
 * through one function and compare whole results. Refused records are reported to a shared fault
 * log, which the records test empties first and reads afterwards.
 */
#include <gmock/gmock.h>

#include "Classes/world/DailyRewards.h"
#include "Classes/world/DifficultLayer.h"
#include "Classes/world/LevelRecords.h"
#include "engine/core/Log.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

TEST(ServiceDate, IsReadFromTheStartOfTheAnswer) {
    // Whatever follows the day is ignored, and the day takes two digits at most, so "0799" is read
    // as 7.
    const std::pair<const char*, Date> cases[] = {{"2015-03-07", {2015, 3, 7}},
                                                  {"2015-3-7 12:30", {2015, 3, 7}},
                                                  {"2015-03-0799", {2015, 3, 7}},
                                                  {"2016-02-29T00:00Z", {2016, 2, 29}}};
    for (const auto& [answer, date] : cases) {
        EXPECT_EQ(parseServiceDate(answer), date) << answer;
    }
}

TEST(ServiceDate, MustBeADayOfTheCalendar) {
    // The last two would pass if their numbers were narrowed before the check: 257 wraps to 1 in
    // eight bits, and 67551 to 2015 in sixteen.
    for (const char* answer : {"", "<html>busy</html>", "2015-03", "2015/03/07", "2015-02-29",
                               "2015-13-01", "2015-04-31", "0-0-0", "2015-257-1", "67551-1-1"}) {
        EXPECT_EQ(parseServiceDate(answer), std::nullopt) << answer;
    }
}

TEST(AreaRecords, KeepTheirNumbersAndTheLastCoinsNamed) {
    engine::forgetFaults();
    // The empty piece between the slashes takes no number, but the refused kind 7 uses up number
    // 3, so the next box is 4. That box names no coins and takes the last ones named, 99.9 cut to
    // 99.
    const auto area = parseAreaRecords("2,10.5,20/0,1,2//1,3,,4,99.9/7,0,0/1,5,6/2,7,8,0", 105);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->fightCount, 2);
    EXPECT_EQ(area->start, Vec2(10.5F, 20));
    EXPECT_THAT(area->entries, ElementsAre(FieldsAre(1, LEVEL_ENTRY_NORMAL, Vec2(1, 2), 0),
                                           FieldsAre(2, LEVEL_ENTRY_BOX, Vec2(3, 4), 99),
                                           FieldsAre(4, LEVEL_ENTRY_BOX, Vec2(5, 6), 99),
                                           FieldsAre(5, LEVEL_ENTRY_HUIFU, Vec2(7, 8), 0)));
    EXPECT_THAT(engine::takeFaults(), ElementsAre(HasSubstr("entry 3 of area 105")));
    EXPECT_FALSE(parseAreaRecords("//", 105));
}

TEST(AreaRecords, LieAroundTheWindowsCentre) {
    // Offsets count from (320, 568) in the table: 300 lies 268 below that, and 480 - 268 = 212. At
    // scale 2, 548 lies 20 below, and 960 - 40 = 920.
    EXPECT_EQ(tablePointToWindow({100, 300}, {640, 960}, 1), Vec2(100, 212));
    EXPECT_EQ(tablePointToWindow({330, 548}, {1280, 1920}, 2), Vec2(660, 920));
}

TEST(Difficulties, OpenOneByOneOnceTheTeachingIsOver) {
    constexpr DifficultyOffer kLocked{};
    constexpr DifficultyOffer kNext{.open = true, .suggested = true};
    constexpr DifficultyOffer kWon{.open = true, .won = true};
    // The state counts the difficulties won, so state 1 suggests the second. At 3 nothing is left
    // to open and the last stays suggested. While teaching, the second may be won and still not be
    // open.
    const struct {
        int state;
        bool teaching;
        std::array<DifficultyOffer, 3> offers;
    } cases[] = {
        {0, false, {kNext, kLocked, kLocked}}, {1, false, {kWon, kNext, kLocked}},
        {2, false, {kWon, kWon, kNext}},       {3, false, {kWon, kWon, {true, true, true}}},
        {0, true, {kNext, kLocked, kLocked}},  {2, true, {kWon, {.won = true}, kLocked}}};
    for (const auto& [state, teaching, offers] : cases) {
        for (const DIFFICULTY difficulty : {DIFF_EASY, DIFF_HARD, DIFF_HELL}) {
            EXPECT_EQ(offerOf(difficulty, state, teaching), offers.at(difficulty))
                << "state " << state << ", teaching " << teaching << ", button " << difficulty;
        }
    }
}
