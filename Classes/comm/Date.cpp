/*
 * Reads and writes dates as three stored numbers and counts the days between them.
 */
#include "Classes/comm/Date.h"

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/UserDefault.h"
#include "engine/Services.h"

namespace {

/// Counted from the earliest day that a date can stand for.
int dayNumber(const Date& date) {
    // Daysub drops the sign, so both dates are counted from 0-0-0, before which none can lie; from
    // 1 March to 28 February 2023 daysFrom then gives -1.
    return CommFunc::Daysub(0, 0, 0, date.year, date.month, date.day);
}

Date deviceDate() {
    const engine::CalendarDay day = engine::services().today();
    return {day.year, day.month, day.day};
}

}  // namespace

// Each part falls back on its own, so a partly stored date mixes both sources.
Date loadDate(const keys::DateKeys& keys, const Date& fallback) {
    return {UserDefault::getIntCfgByKey(keys.year, fallback.year),
            UserDefault::getIntCfgByKey(keys.month, fallback.month),
            UserDefault::getIntCfgByKey(keys.day, fallback.day)};
}

void saveDate(const keys::DateKeys& keys, const Date& date) {
    // Lives to the end of the function, so it spans all three writes.
    const UserDefault::Transaction oneSave;
    UserDefault::saveIntCf(keys.year, date.year);
    UserDefault::saveIntCf(keys.month, date.month);
    UserDefault::saveIntCf(keys.day, date.day);
}

Date today() {
    return loadDate(keys::kToday, deviceDate());
}

int daysFrom(const Date& from, const Date& to) {
    return dayNumber(to) - dayNumber(from);
}
