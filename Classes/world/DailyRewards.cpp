/*
 * Turns an answer of the date service into a day, works out what that day brings, and pays the
 * login prize. The state lives in saved keys: beginDay() compares the given date with the stored
 * ones and may reset the streak, nextPrizeDay() reads that streak, and claimDailyPrize() advances
 * it. A claim therefore belongs after beginDay() for the same day, or it would go by a stale
 * streak.
 */
#include "Classes/world/DailyRewards.h"

#include <algorithm>
#include <chrono>

#include "Classes/comm/DataTable.h"
#include "Classes/comm/UserDefault.h"
#include "Classes/comm/Wallet.h"
#include "Classes/world/DungeonRuns.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kPrizeTable = "pirze.plist";
/// The length of "2015-03-07".
constexpr std::size_t kDateLength = 10;

bool isCalendarDate(const Date& date) {
    using namespace std::chrono;
    // The calendar's types keep only the low bits of a number, so its range is tested first.
    const auto within = [](int value, int most) { return value >= 1 && value <= most; };
    return within(date.year, 9999) && within(date.month, 12) && within(date.day, 31) &&
           (year(date.year) / date.month / date.day).ok();
}

DataRow readAmounts(const DataTable& table, const char* key) {
    DataRow amounts(table.text(key), ",");
    if (amounts.size() < kPrizeDays) {
        engine::fault("{}: {} has fewer than {} amounts", kPrizeTable, key, kPrizeDays);
    }
    return amounts;
}

}  // namespace

std::optional<Date> parseServiceDate(std::string_view answer) {
    // `substr` cuts a longer answer to its first ten characters and accepts a shorter one, whose
    // date then has to pass isCalendarDate().
    const DataRow fields(answer.substr(0, kDateLength), "-");
    const Date date{fields.integer(0), fields.integer(1), fields.integer(2)};
    return isCalendarDate(date) ? std::optional(date) : std::nullopt;
}

bool beginDay(const Date& date) {
    // A service that steps back in time must neither pay a day again nor let a later answer do so.
    if (daysFrom(loadDate(keys::kToday), date) < 0) {
        engine::log("The date service answered a day before the last one it gave");
        return false;
    }
    const UserDefault::Transaction oneSave;
    saveDate(keys::kToday, date);
    const int daysSincePrize = daysFrom(loadDate(keys::kLastPrizeDate), date);
    // With the last prize on the 7th, the 8th gives 1 and keeps the streak, while the 9th gives 2
    // and starts it over.
    if (daysSincePrize > 1) {
        UserDefault::saveIntCf(keys::kPrizeStreak, 0);
    }
    if (daysSincePrize > 0 || daysFrom(loadDate(keys::kLastDungeonDate), date) > 0) {
        dungeons::refillRuns();
    }
    return daysSincePrize > 0;
}

std::array<DailyPrize, kPrizeDays> readDailyPrizes() {
    const DataTable table(kPrizeTable);
    const DataRow coins = readAmounts(table, "jinbi");
    const DataRow diamonds = readAmounts(table, "baoshi");
    std::array<DailyPrize, kPrizeDays> prizes;
    for (std::size_t day = 0; day < prizes.size(); ++day) {
        // A negative amount in the table counts as 0, so a prize never takes anything away.
        prizes[day] = {std::max(coins.integer(day), 0), std::max(diamonds.integer(day), 0)};
    }
    return prizes;
}

int nextPrizeDay() {
    return std::clamp(UserDefault::getIntCfgByKey(keys::kPrizeStreak), 0, kPrizeDays - 1);
}

void claimDailyPrize(const DailyPrize& prize) {
    const UserDefault::Transaction oneSave;
    wallet::earnCoins(prize.coins);
    wallet::addDiamonds(prize.diamonds);
    // Day 3 leads to 4, and 4 stays at 4, so the index remains within the prize array.
    UserDefault::saveIntCf(keys::kPrizeStreak, std::min(nextPrizeDay() + 1, kPrizeDays - 1));
    const Date date = today();
    saveDate(keys::kLastPrizeDate, date);
    saveDate(keys::kToday, date);
}
