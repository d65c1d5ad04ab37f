#include "Classes/comm/Date.h"

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/UserDefault.h"
#include "engine/Services.h"

namespace {

Date deviceDate() {
    const engine::CalendarDay day = engine::services().today();
    return {day.year, day.month, day.day};
}

}  // namespace

Date loadDate(const keys::DateKeys& keys, const Date& fallback) {
    return {UserDefault::getIntCfgByKey(keys.year, fallback.year),
            UserDefault::getIntCfgByKey(keys.month, fallback.month),
            UserDefault::getIntCfgByKey(keys.day, fallback.day)};
}

void saveDate(const keys::DateKeys& keys, const Date& date) {
    const UserDefault::Transaction oneSave;
    UserDefault::saveIntCf(keys.year, date.year);
    UserDefault::saveIntCf(keys.month, date.month);
    UserDefault::saveIntCf(keys.day, date.day);
}

Date today() {
    return loadDate(keys::kToday, deviceDate());
}

int daysBetween(const Date& a, const Date& b) {
    return CommFunc::Daysub(a.year, a.month, a.day, b.year, b.month, b.day);
}
