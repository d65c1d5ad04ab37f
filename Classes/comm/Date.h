/// Calendar dates, as the daily prize and the dungeons store them.
#pragma once

#include "Classes/comm/Keys.h"

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
};

/// The default fallback, 0-0-0, counts as long ago.
Date loadDate(const keys::DateKeys& keys, const Date& fallback = {});
void saveDate(const keys::DateKeys& keys, const Date& date);

/// The date that the date service last gave, or the device's own before any answer.
Date today();

/// The days from one date to another: negative when `to` comes first.
int daysFrom(const Date& from, const Date& to);
