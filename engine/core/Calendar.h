/// Days of the local calendar, which the host reads from its clock.
#pragma once

namespace engine {

struct CalendarDay {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;    ///< 1 to 31
};

/// Today by the system's clock, in its time zone.
CalendarDay systemToday();

}  // namespace engine
