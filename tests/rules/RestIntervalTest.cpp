/*
 * Tests CheckRestIntervals, which flags each day whose clock-in comes sooner after the last
 * clock-out before it than a given minimum rest, and records that rest in minutes. MonthWith fills
 * a month's dates and then types clock strings into its rows. ShortRows turns the check's per-day
 * optionals into (day, minutes) pairs, so each case compares against a plain list. The cases cover
 * several inputs: hours written past 24, a clock-out earlier than its clock-in, days off, rows
 * with only a clock-in, a zero minimum, and a last clock-out that lies in the previous register
 * month.
 */
#include <gtest/gtest.h>

#include "core/RegisterMonth.h"
#include "rules/RestInterval.h"

namespace zazeri {
namespace {

// 660 minutes. A rest of exactly this is not short, but 659 is.
constexpr MinuteCount kElevenHours = 11 * 60;

// An empty string stands for a time that was not typed, as in the clock-in-only cases.
struct Clock {
    int day;  // row 1 …
    const char* in;
    const char* out;
};

// Clock days are 1-based and go into rows[day - 1]. Dates come first, so the clock strings land on
// rows that already carry their dates.
MonthRecord MonthWith(int year, int month, int cutOffDay, const std::vector<Clock>& clocks) {
    MonthRecord m;
    FillMonthDates(m, year, month, cutOffDay);
    for (const Clock& c : clocks) {
        m.rows[c.day - 1].clockIn = c.in;
        m.rows[c.day - 1].clockOut = c.out;
    }
    return m;
}

// The rows found short, with the rest before each.
std::vector<std::pair<int, MinuteCount>> ShortRows(const RestIntervalCheck& check) {
    std::vector<std::pair<int, MinuteCount>> rows;
    // All kMaxMonthDays slots are scanned. An empty optional means that day was not short.
    for (int i = 0; i < kMaxMonthDays; ++i)
        if (check.shortRest[i]) rows.emplace_back(i + 1, *check.shortRest[i]);
    return rows;
}

TEST(RestInterval, ADayStartingTooSoonAfterTheLastClockOut) {
    using Rows = std::vector<std::pair<int, MinuteCount>>;
    struct Case {
        const char* what;
        const std::vector<Clock>& clocks;
        Rows shortRows;
    };
    // Each flagged rest is counted from the last clock-out. "ten hours": 23:00 to 9:00 is 600 <
    // 660. "25:30" is 1:30 on day 4, and 1:30 to 12:00 is 630. "1:00" typed after a 9:00 clock-in
    // is read as the next day, and 1:00 to 11:00 is 600. In the night shift, 31:00 is 7:00 on day
    // 4, leaving 600 to 17:00, and 26:00 is 2:00 on day 5, leaving 630 to 12:30. "40:00" is 16:00
    // on day 4, which is 600 before 2:00 on day 5. "0:00" counts as a clock-in: 18:00 to 0:00 is
    // 360.
    const Case cases[] = {
        {"ten hours", {{3, "9:00", "23:00"}, {4, "9:00", "18:00"}}, {{4, 600}}},
        {"exactly the interval", {{3, "9:00", "22:00"}, {4, "9:00", "18:00"}}, {}},
        {"a minute short", {{3, "9:00", "22:01"}, {4, "9:00", "18:00"}}, {{4, 659}}},
        {"a clock-out past midnight", {{3, "9:00", "25:30"}, {4, "12:00", "18:00"}}, {{4, 630}}},
        {"a clock-out typed before the clock-in", {{3, "9:00", "1:00"}, {4, "11:00", ""}}, {{4, 600}}},
        {"a day off between", {{3, "9:00", "23:00"}, {5, "8:00", "17:00"}}, {}},
        {"a day with its clock-in only", {{3, "9:00", "23:30"}, {4, "8:00", ""}}, {{4, 510}}},
        {"a clock-in of 0:00 is one", {{3, "9:00", "18:00"}, {4, "0:00", "8:00"}}, {{4, 360}}},
        {"a night shift",
         {{3, "22:00", "31:00"}, {4, "17:00", "26:00"}, {5, "12:30", "20:00"}},
         {{4, 600}, {5, 630}}},
        {"a shift past the next whole day", {{3, "9:00", "40:00"}, {5, "2:00", "9:00"}}, {{5, 600}}},
        {"no clock-out before", {{1, "9:00", ""}, {2, "8:00", "17:00"}}, {}},
    };
    for (const Case& c : cases) {
        const MonthRecord m = MonthWith(2025, 6, 31, c.clocks);
        // With no previous month, day 1 has no earlier clock-out to measure from.
        const RestIntervalCheck check = CheckRestIntervals(m, nullptr, kElevenHours);
        EXPECT_EQ(ShortRows(check), c.shortRows) << c.what;
        EXPECT_EQ(check.shortDays, static_cast<int>(c.shortRows.size())) << c.what;
    }
}

TEST(RestInterval, ZeroChecksNothing) {
    // The rest is 23:00 to 6:00, which is 420 minutes. A minimum of 0 flags nothing, 420 is met
    // exactly, and only 421 flags day 4.
    const MonthRecord m = MonthWith(2025, 6, 31, {{3, "9:00", "23:00"}, {4, "6:00", "18:00"}});
    EXPECT_EQ(CheckRestIntervals(m, nullptr, 0).shortDays, 0);
    EXPECT_EQ(CheckRestIntervals(m, nullptr, 7 * 60).shortDays, 0);
    EXPECT_EQ(CheckRestIntervals(m, nullptr, 7 * 60 + 1).shortDays, 1);
}

// The first day's rest starts in the register month before, when that month's last row is the day before.
TEST(RestInterval, TheMonthBeforeHoldsTheLastClockOut) {
    struct Case {
        const char* what;
        int cutOffDay;
        // -1 keeps the previous month as filled. A positive count shrinks its dayCount to
        // previousDays - 1, so its last row is no longer the day before the first day.
        int previousDays;  // the previous month's rows of the file (0: no file)
        const char* lastOut;
        std::optional<MinuteCount> firstRest;
    };
    const Case cases[] = {
        {"calendar months", 31, -1, "23:30", 510},
        {"past midnight into the new month", 31, -1, "26:00", 360},
        {"a rest long enough", 31, -1, "20:00", std::nullopt},
        {"a cut-off day of 15", 15, -1, "23:00", 540},
        {"no month before", 31, 0, "23:30", std::nullopt},
        {"a month before cut shorter (the cut-off day changed)", 31, 29, "23:30", std::nullopt},
    };
    for (const Case& c : cases) {
        // March after February of a leap year: the last row before is February 29.
        MonthRecord previous;
        FillMonthDates(previous, 2024, 2, c.cutOffDay);
        if (c.previousDays > 0) previous.dayCount = c.previousDays - 1;
        // The clock times go on the previous month's last used row, at dayCount - 1.
        previous.rows[previous.dayCount - 1].clockIn = "9:00";
        previous.rows[previous.dayCount - 1].clockOut = c.lastOut;
        // For calendar months the rests are 23:30 to 8:00 = 510, 26:00 (2:00 on March 1) to 8:00 =
        // 360, and 20:00 to 8:00 = 720, which is long enough.
        const MonthRecord m = MonthWith(2024, 3, c.cutOffDay, {{1, "8:00", "17:00"}});
        const RestIntervalCheck check =
            CheckRestIntervals(m, c.previousDays == 0 ? nullptr : &previous, kElevenHours);
        EXPECT_EQ(check.shortRest[0], c.firstRest) << c.what;
        EXPECT_EQ(check.shortDays, c.firstRest ? 1 : 0) << c.what;
    }

    // Across the year's end.
    MonthRecord december;
    FillMonthDates(december, 2024, 12, 31);
    // Row index 30 is December 31. 23:00 to 7:00 on January 1 is 480.
    december.rows[30].clockIn = "9:00";
    december.rows[30].clockOut = "23:00";
    const MonthRecord january = MonthWith(2025, 1, 31, {{1, "7:00", "12:00"}});
    EXPECT_EQ(CheckRestIntervals(january, &december, kElevenHours).shortRest[0], 480);
}

}  // namespace
}  // namespace zazeri
