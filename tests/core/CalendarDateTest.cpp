/*
 * Checks the calendar helpers against known dates. Weekday numbers run from 0 for Sunday, as
 * 2002-11-03 gives, to 6 for Saturday, as 2000-01-01 gives. Valid dates span years 1 to 9999, with
 * month lengths and leap years, and the century rule makes 1900-02-29 invalid while 2000-02-29 is
 * valid.
 */
#include <gtest/gtest.h>

#include "core/CalendarDate.h"
#include "core/Cp932.h"

namespace zazeri {
namespace {

TEST(CalendarDateTest, DayOfWeekAndValidity) {
    EXPECT_EQ(DayOfWeek(2002, 11, 3), 0);
    EXPECT_EQ(DayOfWeek(2024, 2, 29), 4);
    EXPECT_EQ(DayOfWeek(2000, 1, 1), 6);
    EXPECT_EQ(DayOfWeek(1, 1, 1), 1);
    EXPECT_EQ(WeekdayName(1), Cp932Literal("月"));
    EXPECT_TRUE(IsValidDate(2000, 2, 29));
    EXPECT_FALSE(IsValidDate(1900, 2, 29));
    EXPECT_FALSE(IsValidDate(2024, 4, 31));
    EXPECT_FALSE(IsValidDate(0, 1, 1));
    EXPECT_TRUE(IsValidDate(1, 1, 1));
    EXPECT_TRUE(IsValidDate(9999, 12, 31));
    EXPECT_FALSE(IsValidDate(10000, 1, 1));
    EXPECT_TRUE(IsValidDate(2024, 12, 1));
    EXPECT_TRUE(IsValidDate(2024, 4, 30));
    EXPECT_FALSE(IsValidDate(2024, 4, 0));
    EXPECT_FALSE(IsValidDate(2024, 13, 1));
}

// Each case crosses one boundary: a year, a leap February, a common February, or none.
TEST(CalendarDateTest, PreviousDayCrossesMonthsAndYears) {
    EXPECT_EQ(PreviousDay({2003, 1, 1}), (CalendarDate{2002, 12, 31}));
    EXPECT_EQ(PreviousDay({2004, 3, 1}), (CalendarDate{2004, 2, 29}));
    EXPECT_EQ(PreviousDay({2003, 3, 1}), (CalendarDate{2003, 2, 28}));
    EXPECT_EQ(PreviousDay({2003, 5, 17}), (CalendarDate{2003, 5, 16}));
}

}  // namespace
}  // namespace zazeri
