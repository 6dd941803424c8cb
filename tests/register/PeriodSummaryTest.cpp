/*
 * Tests reading month files into figures and building the period summary table. The table has one
 * row per month, followed by total, average, maximum and minimum rows, all as fixed-width text
 * cells. The tests also cover cell colours, bottom lines, the data range spanning all files, and
 * the helpers that parse period fields and move between periods. The fixture writes month files to
 * a temporary folder that the source reads, and Build summarises an inclusive month range. Store
 * takes year, month, attendance, holiday work, overtime, late-night, work time and day marks, in
 * that order, with later fields optional.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "core/TempFolder.h"
#include "register/PeriodSummary.h"
#include "summary/MonthFiles.h"

namespace zazeri::testing {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

class PeriodSummaryTest : public ::testing::Test {
  protected:
    PeriodSummaryTest() { source.dataFolder = folder.path(); }

    void Store(StoredMonth m) { WriteStoredMonth(folder.path(), m); }
    PeriodSummary Build(YearMonth start, YearMonth end) { return BuildPeriodSummary(source, {start, end}); }

    TempFolder folder;
    PeriodSource source;
};

TEST_F(PeriodSummaryTest, ReadMonthFiguresCountsTheDayMarks) {
    // Only the morning-leave mark takes this weight; as the expected 2.9 shows, the afternoon mark
    // still counts as half a day.
    source.morningLeaveDays = -0.4f;
    Store({2024,
           4,
           "20.0",
           "1.0",
           "12:30",
           "1:15",
           "160:00",
           {{1, "有"}, {2, "有"}, {3, "前"}, {4, "後"}, {5, "代"}, {8, "欠"}, {9, "欠"}, {10, "○"}}});
    MonthFigures f;
    ASSERT_TRUE(ReadMonthFigures(source, 2024, 4, &f));
    EXPECT_FLOAT_EQ(f.attendance, 20.0f);
    EXPECT_FLOAT_EQ(f.holidayWork, 1.0f);
    EXPECT_FLOAT_EQ(f.leave, 2.9f);  // 2 + |−0.4| + |−0.5|
    // Each substitute mark counts one day and each absence mark one day, and a mark outside these
    // kinds adds to none of the figures.
    EXPECT_FLOAT_EQ(f.substitute, 1.0f);
    EXPECT_FLOAT_EQ(f.absence, 2.0f);
    // Times are read as minutes: 12:30 is 750, 1:15 is 75, and 160:00 of work time is 9600.
    EXPECT_EQ(f.overtime, 750);
    EXPECT_EQ(f.lateNight, 75);
    EXPECT_EQ(f.OvertimeSum(), 825);
    EXPECT_EQ(f.workTime, 9600);
}

TEST_F(PeriodSummaryTest, AMonthWithoutAttendanceOrFileHasNoData) {
    // A month with zero attendance, unreadable attendance or no file has no data; an attendance as
    // small as 0.1 is enough, even with empty time fields.
    Store({2024, 4, "0.0", "0.0", "3:00"});
    Store({2024, 5, "abc", "", "3:00"});
    Store({2024, 6, "0.1", "", ""});
    MonthFigures f;
    EXPECT_FALSE(ReadMonthFigures(source, 2024, 4, &f));
    EXPECT_FALSE(ReadMonthFigures(source, 2024, 5, &f));
    EXPECT_FALSE(ReadMonthFigures(source, 2024, 7, &f));
    EXPECT_TRUE(ReadMonthFigures(source, 2024, 6, &f));
    EXPECT_FALSE(CheckMonthData(source, 2024, 4));
    EXPECT_FALSE(CheckMonthData(source, 2024, 7));
    EXPECT_TRUE(CheckMonthData(source, 2024, 6));
}

TEST_F(PeriodSummaryTest, FifteenDaysOfAttendanceAndHolidayWorkCount) {
    Store({2024, 4, "10.0", "5.0", "10:00"});
    Store({2024, 5, "14.5", "0.0", "30:00"});
    // April's 10 + 5 days reach fifteen and count, May's 14.5 + 0 fall short, and June has no
    // file. The result is three month rows plus four summary rows.
    const PeriodSummary s = Build({2024, 4}, {2024, 6});
    ASSERT_EQ(s.monthCount, 3);
    ASSERT_EQ(s.rows.size(), 7u);
    EXPECT_TRUE(s.rows[0].counted);
    EXPECT_TRUE(s.rows[1].hasData);
    EXPECT_FALSE(s.rows[1].counted);
    EXPECT_FALSE(s.rows[2].hasData);
    EXPECT_EQ(s.rows[2].cells[kPeriodAttendance], "");
    EXPECT_EQ(s.rows[2].cells[kPeriodWorkTime], "");
    // The uncounted month is in the total, not in the average.
    EXPECT_EQ(s.TotalRow().cells[kPeriodOvertime], "   40:00");
    EXPECT_EQ(s.TotalRow().cells[kPeriodAttendance], "    25");  // 24.5 in whole days
    EXPECT_EQ(s.AverageRow().cells[kPeriodOvertime], "   10:00");
    EXPECT_EQ(s.AverageRow().cells[kPeriodAttendance], "  10.0");
    EXPECT_EQ(s.MaximumRow().cells[kPeriodOvertime], "   10:00");
    // Colour lookups number the first month as row 1, so rows 2 and 3 are May and June, both not
    // counted.
    EXPECT_EQ(PeriodCellColourOf(s, 2, kPeriodOvertime), PeriodCellColour::kNotCounted);
    EXPECT_EQ(PeriodCellColourOf(s, 3, kPeriodOvertime), PeriodCellColour::kNotCounted);
    EXPECT_EQ(PeriodCellColourOf(s, 1, kPeriodOvertime), PeriodCellColour::kNormal);
    // Equal to the average is not above it, in the day columns as in the time columns.
    EXPECT_EQ(PeriodCellColourOf(s, 1, kPeriodAttendance), PeriodCellColour::kNormal);
}

TEST_F(PeriodSummaryTest, WithoutACountedMonthTheSummaryRowsAreZero) {
    // Three days of attendance leave the only month uncounted, so its 5:00 goes into the total
    // while every other summary row shows zeros.
    Store({2024, 4, "3.0", "0.0", "5:00", "1:00", "20:00"});
    const PeriodSummary s = Build({2024, 4}, {2024, 5});
    EXPECT_EQ(s.TotalRow().cells[kPeriodOvertime], "    5:00");
    for (const PeriodRow* row : {&s.AverageRow(), &s.MaximumRow(), &s.MinimumRow()}) {
        EXPECT_EQ(row->cells[kPeriodAttendance], "   0.0");
        EXPECT_EQ(row->cells[kPeriodAbsence], "   0.0");
        EXPECT_EQ(row->cells[kPeriodOvertimeSum], "    0:00");
        EXPECT_EQ(row->cells[kPeriodWorkTime], "    0:00");
    }
}

struct AverageCase {
    const char* name;
    std::vector<std::string> overtimes;
    std::string average;
};

class PeriodAverageTest : public PeriodSummaryTest, public ::testing::WithParamInterface<AverageCase> {};

TEST_P(PeriodAverageTest, MinutesRoundHalfAwayFromZero) {
    int month = 1;
    // Each overtime goes into its own month from January on with 20 days of attendance, so every
    // month counts toward the average.
    for (const std::string& overtime : GetParam().overtimes) Store({2024, month++, "20.0", "0.0", overtime});
    const PeriodSummary s = Build({2024, 1}, {2024, month - 1});
    // Traces: 1801 / 3 = 600.33 gives 10:00; 3 / 2 = 1.5 gives 0:02; −1.5 gives −0:02; 300 / 3 =
    // 100 minutes gives 1:40.
    EXPECT_EQ(s.AverageRow().cells[kPeriodOvertime], GetParam().average);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodAverageTest,
    ::testing::Values(AverageCase{"ThirdOfAMinuteRoundsDown", {"10:00", "10:00", "10:01"}, "   10:00"},
                      AverageCase{"HalfAMinuteRoundsUp", {"0:01", "0:02"}, "    0:02"},
                      AverageCase{"NegativeHalfRoundsAwayFromZero", {"-0:01", "-0:02"}, "   -0:02"},
                      AverageCase{"WholeMinutes", {"1:00", "2:00", "2:00"}, "    1:40"}),
    [](const ::testing::TestParamInfo<AverageCase>& info) { return std::string(info.param.name); });

TEST_F(PeriodSummaryTest, TheMaximumSumIsTheLargestMonthlySum) {
    Store({2024, 4, "20.0", "0.0", "30:00", "0:00"});
    Store({2024, 5, "20.0", "0.0", "10:00", "10:00"});
    Store({2024, 6, "20.0", "0.0", "25:00", "0:30"});
    const PeriodSummary s = Build({2024, 4}, {2024, 6});
    // The overtime and late-night maxima come from different months (April and May), while the
    // sum's maximum is April's 30:00 rather than 30:00 + 10:00.
    EXPECT_EQ(s.MaximumRow().cells[kPeriodOvertime], "   30:00");
    EXPECT_EQ(s.MaximumRow().cells[kPeriodLateNight], "   10:00");
    EXPECT_EQ(s.MaximumRow().cells[kPeriodOvertimeSum], "   30:00");
    // May's 10:00 + 10:00 is the smallest monthly sum, and the total is 30:00 + 20:00 + 25:30.
    EXPECT_EQ(s.MinimumRow().cells[kPeriodOvertimeSum], "   20:00");
    EXPECT_EQ(s.TotalRow().cells[kPeriodOvertimeSum], "   75:30");
    // The average's sum is the sum of the averages it shows: 21:40 + 3:30.
    EXPECT_EQ(s.AverageRow().cells[kPeriodOvertime], "   21:40");
    EXPECT_EQ(s.AverageRow().cells[kPeriodLateNight], "    3:30");
    EXPECT_EQ(s.AverageRow().cells[kPeriodOvertimeSum], "   25:10");
    // April's 30:00 is above the 21:40 average, May's 10:00 is not, and May's 10:00 late-night is
    // above the 3:30 average.
    EXPECT_EQ(PeriodCellColourOf(s, 1, kPeriodOvertime), PeriodCellColour::kAboveAverage);
    EXPECT_EQ(PeriodCellColourOf(s, 2, kPeriodOvertime), PeriodCellColour::kNormal);
    EXPECT_EQ(PeriodCellColourOf(s, 2, kPeriodLateNight), PeriodCellColour::kAboveAverage);
}

// Stored totals far beyond the month field are read as the most it shows (999:59), and the period's sums
// are taken without overflow.
TEST_F(PeriodSummaryTest, AbsurdStoredTotalsAreHeldAtTheMonthField) {
    // Every stored time is far past 999:59, so each reads as 999:59, and the negative work time
    // reads as −999:59.
    Store({2024, 4, "20.0", "0.0", "35791394:00", "35791394:00", "35791394:00"});
    Store({2024, 5, "20.0", "0.0", "35791394:00", "35791394:00", "-35791394:07"});
    const PeriodSummary s = Build({2024, 4}, {2024, 5});
    EXPECT_EQ(s.rows[0].cells[kPeriodOvertime], "  999:59");
    EXPECT_EQ(s.rows[0].cells[kPeriodOvertimeSum], " 1999:58");
    EXPECT_EQ(s.rows[1].cells[kPeriodWorkTime], " -999:59");
    // The total is two capped months: 2 × 999:59 = 1999:58, and the sum column doubles that again.
    // The work times cancel to zero.
    EXPECT_EQ(s.TotalRow().cells[kPeriodOvertime], " 1999:58");
    EXPECT_EQ(s.TotalRow().cells[kPeriodOvertimeSum], " 3999:56");
    EXPECT_EQ(s.TotalRow().cells[kPeriodWorkTime], "    0:00");
    EXPECT_EQ(s.MaximumRow().cells[kPeriodOvertimeSum], " 1999:58");
}

// Every column differs from its neighbours in every row, so a sum, bound or cell taken from the next
// column shows.
TEST_F(PeriodSummaryTest, EachColumnIsSummedAveragedAndBoundedOnItsOwn) {
    Store({2024,
           4,
           "20.0",
           "2.0",
           "10:00",
           "1:00",
           "170:00",
           {{1, "有"}, {2, "前"}, {3, "代"}, {4, "欠"}, {5, "欠"}, {6, "欠"}}});
    Store({2024,
           5,
           "16.0",
           "1.0",
           "6:00",
           "4:00",
           "150:00",
           {{1, "有"},
            {2, "有"},
            {3, "前"},
            {4, "代"},
            {5, "代"},
            {6, "代"},
            {7, "代"},
            {8, "代"},
            {9, "欠"},
            {10, "欠"}}});
    const PeriodSummary s = Build({2024, 4}, {2024, 5});
    using Cells = std::array<std::string, kPeriodColumnCount>;
    // Cells run label, attendance, holiday work, leave, substitute, absence, overtime, late-night,
    // sum and work time. April's leave of 1.5 is one paid day plus a morning half, and its three
    // absence marks give 3.0.
    EXPECT_EQ(s.rows[0].cells, (Cells{"2024/04", "    20", "   2.0", "   1.5", "   1.0", "   3.0", "   10:00",
                                      "    1:00", "   11:00", "  170:00"}));
    EXPECT_EQ(s.rows[1].cells, (Cells{"2024/05", "    16", "   1.0", "   2.5", "   5.0", "   2.0", "    6:00",
                                      "    4:00", "   10:00", "  150:00"}));
    // Attendance is shown in whole days in the month and total rows but to one decimal in the
    // average, maximum and minimum rows.
    EXPECT_EQ(s.TotalRow().cells, (Cells{J(" 合 計 "), "    36", "   3.0", "   4.0", "   6.0", "   5.0",
                                         "   16:00", "    5:00", "   21:00", "  320:00"}));
    EXPECT_EQ(s.AverageRow().cells, (Cells{J(" 平 均 "), "  18.0", "   1.5", "   2.0", "   3.0", "   2.5",
                                           "    8:00", "    2:30", "   10:30", "  160:00"}));
    EXPECT_EQ(s.MaximumRow().cells, (Cells{J(" 最 高 "), "  20.0", "   2.0", "   2.5", "   5.0", "   3.0",
                                           "   10:00", "    4:00", "   11:00", "  170:00"}));
    EXPECT_EQ(s.MinimumRow().cells, (Cells{J(" 最 低 "), "  16.0", "   1.0", "   1.5", "   1.0", "   2.0",
                                           "    6:00", "    1:00", "   10:00", "  150:00"}));
}

TEST_F(PeriodSummaryTest, AttendanceFollowsHankyu05InMonthAndTotalRowsOnly) {
    // 19.5 days of attendance show as 20 in the month row by default, while the average keeps
    // 19.5.
    Store({2024, 4, "19.5", "0.0"});
    PeriodSummary s = Build({2024, 4}, {2024, 4});
    EXPECT_EQ(s.rows[0].cells[kPeriodAttendance], "    20");
    EXPECT_EQ(s.AverageRow().cells[kPeriodAttendance], "  19.5");
    // With halfDayLeaveAsHalf set, the month and total rows keep the half day as well.
    source.halfDayLeaveAsHalf = true;
    s = Build({2024, 4}, {2024, 4});
    EXPECT_EQ(s.rows[0].cells[kPeriodAttendance], "  19.5");
    EXPECT_EQ(s.TotalRow().cells[kPeriodAttendance], "  19.5");
}

TEST_F(PeriodSummaryTest, ThirtyMonthsAreListedWithALineUnderEveryTwelfth) {
    // Thirty months from 2022/7 are listed: in these helpers row 0 is above the first month, rows
    // 1 to 30 are months, and rows 31 to 34 are the summary rows.
    const PeriodSummary s = Build({2022, 7}, {2024, 12});
    ASSERT_EQ(s.monthCount, 30);
    EXPECT_EQ(s.rows[0].cells[0], "2022/07");
    EXPECT_EQ(s.rows[29].cells[0], "2024/12");
    EXPECT_EQ(s.rows[30].cells[0], J(" 合 計 "));
    EXPECT_EQ(s.rows[33].cells[0], J(" 最 低 "));
    std::vector<int> lined;
    for (int row = 0; row <= 34; ++row)
        if (PeriodRowHasBottomLine(s, row)) lined.push_back(row);
    // Lines fall under row 0, under every twelfth month row (12 and 24), under the last month
    // (30), and between the summary rows, but not under the last row, 34.
    EXPECT_EQ(lined, (std::vector<int>{0, 12, 24, 30, 31, 32, 33}));
    EXPECT_EQ(PeriodRowMonth(s, 6), (YearMonth{2022, 12}));
    EXPECT_EQ(PeriodRowMonth(s, 7), (YearMonth{2023, 1}));
    // Summary rows and row 0 map to no month.
    EXPECT_FALSE(PeriodRowMonth(s, 31).has_value());
    EXPECT_FALSE(PeriodRowMonth(s, 0).has_value());
}

TEST_F(PeriodSummaryTest, AllPeriodsSpanTheFirstAndLastMonthWithData) {
    EXPECT_FALSE(AllDataPeriod(source).has_value());
    EXPECT_FALSE(AllDataSummary(source).has_value());
    // Files with zero attendance at either end do not stretch the range, which runs from the first
    // to the last month with attendance.
    Store({2019, 9, "0.0", "0.0"});  // a file without attendance does not count
    Store({2019, 10, "18.0", "0.0"});
    Store({2021, 3, "18.0", "0.0"});
    Store({2024, 9, "1.0", "0.0"});
    Store({2024, 10, "0.0", "0.0"});
    EXPECT_EQ(AllDataPeriod(source), (Period{{2019, 10}, {2024, 9}}));
    // Read in one pass, the summary is the one of that range read month by month.
    const std::optional<PeriodSummary> all = AllDataSummary(source);
    ASSERT_TRUE(all.has_value());
    const PeriodSummary byRange = Build({2019, 10}, {2024, 9});
    EXPECT_EQ(all->period, byRange.period);
    ASSERT_EQ(all->rows.size(), byRange.rows.size());
    for (std::size_t i = 0; i < byRange.rows.size(); ++i)
        EXPECT_EQ(all->rows[i].cells, byRange.rows[i].cells) << i;
    // Months as far apart as 1990/1 and 2090/12 are still found, the same bounds PeriodFromFields
    // clamps to.
    Store({1990, 1, "1.0", "0.0"});
    Store({2090, 12, "1.0", "0.0"});
    EXPECT_EQ(AllDataPeriod(source), (Period{{1990, 1}, {2090, 12}}));
}

struct FieldsCase {
    const char* name;
    std::vector<std::string> fields;  // start year, start month, end year, end month
    Period period;
    bool inOrder;
};

class PeriodFieldsTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(PeriodFieldsTest, FieldsAreBroughtIntoRange) {
    const auto& f = GetParam().fields;
    // Years are held to 1990 through 2090 and months to 1 through 12, with unreadable text read as
    // the low end: 1985 → 1990, month 0 → 1, 2100 → 2090, "x" → 1.
    const Period p = PeriodFromFields(f[0], f[1], f[2], f[3]);
    EXPECT_EQ(p, GetParam().period);
    // An end before the start is kept as given and only reported by IsPeriodInOrder.
    EXPECT_EQ(IsPeriodInOrder(p), GetParam().inOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodFieldsTest,
    ::testing::Values(
        FieldsCase{"MonthAboveTwelve", {"2024", "13", "2025", "3"}, {{2024, 12}, {2025, 3}}, true},
        FieldsCase{"YearsAndMonthsOutOfRange", {"1985", "0", "2100", "x"}, {{1990, 1}, {2090, 1}}, true},
        FieldsCase{"OneMonth", {"2024", "4", "2024", "4"}, {{2024, 4}, {2024, 4}}, true},
        FieldsCase{"EndMonthBeforeStart", {"2024", "4", "2024", "3"}, {{2024, 4}, {2024, 3}}, false},
        FieldsCase{"EndYearBeforeStart", {"2024", "1", "2023", "12"}, {{2024, 1}, {2023, 12}}, false}),
    [](const ::testing::TestParamInfo<FieldsCase>& info) { return std::string(info.param.name); });

TEST(PeriodNavigation, StartMonthAndShifts) {
    // The year runs twelve months from the latest start month not after the date: on 2024/3/10 an
    // April start gives 2023/4 to 2024/3. A start of 13 is handled as a December start.
    EXPECT_EQ(CurrentYear(4, {2024, 3, 10}), (Period{{2023, 4}, {2024, 3}}));
    EXPECT_EQ(CurrentYear(4, {2024, 4, 10}), (Period{{2024, 4}, {2025, 3}}));
    EXPECT_EQ(CurrentYear(1, {2024, 6, 1}), (Period{{2024, 1}, {2024, 12}}));
    EXPECT_EQ(CurrentYear(13, {2024, 6, 1}), (Period{{2023, 12}, {2024, 11}}));
    EXPECT_EQ(AddMonths({2024, 1}, -1), (YearMonth{2023, 12}));
    EXPECT_EQ(AddMonths({2023, 12}, 1), (YearMonth{2024, 1}));
    EXPECT_EQ(AddMonths({2024, 5}, -12), (YearMonth{2023, 5}));
    EXPECT_EQ(AddMonths({2024, 5}, 12), (YearMonth{2025, 5}));
    EXPECT_EQ(YearFrom({2024, 1}), (Period{{2024, 1}, {2024, 12}}));
}

}  // namespace
}  // namespace zazeri::testing
