/// What a new day brings: the login prize with its five-day streak, and fresh dungeon runs. Days
/// are those of the date service, so that changing the device's clock earns nothing.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Classes/comm/Date.h"

inline constexpr int kPrizeDays = 5;

struct DailyPrize {
    int coins = 0;
    int diamonds = 0;
};

/// The date with which an answer of the date service begins, as in "2015-03-07"; nothing unless it
/// is a day of the calendar.
std::optional<Date> parseServiceDate(std::string_view answer);

/// Stores today's date, breaks the streak after a missed day and refills the dungeon runs.
/// Returns whether today's prize is still to be claimed.
bool beginDay(const Date& date);

/// The prize of each day of the streak. What the table lacks gives a fault and is worth 0.
std::array<DailyPrize, kPrizeDays> readDailyPrizes();

/// The day of the streak, from 0, whose prize comes next. The last one repeats.
int nextPrizeDay();

/// Pays the prize, moves the streak on and notes the date.
void claimDailyPrize(const DailyPrize& prize);
