/*
 * Covers the helpers that turn text into values and back: formatting, splitting and reading table
 * rows, and counting days between dates. The formatting tests clear the recorded faults first,
 * because a bad format is reported there and not thrown.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Classes/comm/CommFunc.h"
#include "Classes/comm/DataTable.h"
#include "Classes/comm/TextFormat.h"
#include "engine/core/Log.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(TextFormat, FillsEachKindOfValue) {
    engine::forgetFaults();
    // The added 0.01 keeps the value off the tie at 2.25, which could round to 2.2.
    EXPECT_EQ(formatText("%s: %d/%02d, %.1f%%", "剑", 3, 4, 2.25f + 0.01f), "剑: 3/04, 2.3%");
    EXPECT_EQ(formatText("", 3), "");
    EXPECT_THAT(engine::takeFaults(), IsEmpty());
}

TEST(TextFormat, AFormatThatDoesNotMatchIsAFaultAndStaysAsItIs) {
    engine::forgetFaults();
    // One integer is passed to every format, so too few or too many values, a wrong type, a lone
    // percent sign and a huge width each count as one fault.
    for (const char* format :
         {"%s", "%d %d", "none", "%n", "%f", "%d%", "%999999999d", "%*d", "%ld"}) {
        EXPECT_EQ(formatText(format, 7), format);
        EXPECT_THAT(engine::takeFaults(), SizeIs(1)) << format;
    }
}

TEST(DataRow, DropsEmptyFieldsAndReadsNumbersLeniently) {
    EXPECT_THAT(CommFunc::stringSplit(",3,,5/x,", ",/"), ElementsAre("3", "5", "x"));
    EXPECT_THAT(CommFunc::stringSplit(",,", ","), IsEmpty());

    const DataRow row(" 12kg,+3,x,-99999999999,0.45,1e99,nan", ",");
    // Integers stop at the first character that does not fit, so 1e99 reads as 1, and too large a
    // number is held at the limit. As a decimal, 1e99 gives 0.
    const int integers[] = {12, 3, 0, INT_MIN, 0, 1, 0, 0};
    const double decimals[] = {12, 3, 0, -99999999999, 0.45, 0, 0, 0};
    // Runs one past the seven fields on purpose: a column that is not there reads as 0.
    for (std::size_t column = 0; column <= row.size(); ++column) {
        EXPECT_EQ(row.integer(column), integers[column]) << column;
        EXPECT_EQ(row.decimal(column), decimals[column]) << column;
    }
}

TEST(Daysub, CountsCalendarDaysInEitherOrder) {
    EXPECT_EQ(CommFunc::Daysub(2016, 2, 28, 2016, 3, 1), 2);
    EXPECT_EQ(CommFunc::Daysub(2016, 3, 1, 2016, 2, 28), 2);
    // 2100 is no leap year, being divisible by 100 but not by 400.
    EXPECT_EQ(CommFunc::Daysub(2100, 2, 28, 2100, 3, 1), 1);
    EXPECT_EQ(CommFunc::Daysub(2015, 12, 31, 2016, 1, 1), 1);
    EXPECT_GT(CommFunc::Daysub(0, 0, 0, 2024, 1, 1), 700000);
    // Even fields at the limits of int must give a positive count, so the sum may not wrap round.
    EXPECT_GT(CommFunc::Daysub(INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN), 0);
}
