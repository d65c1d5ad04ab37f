#include "Classes/comm/Date.h"

#include <ctime>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/UserDefault.h"

namespace {

Date deviceDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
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
