/*
 * Takes the clock's time and turns it into a local date, undoing tm's years since 1900 and months
 * from 0.
 */
#include "engine/core/Calendar.h"

#include <ctime>

namespace engine {

CalendarDay systemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
