/*
 * Writes stored months into a temporary folder, builds a PeriodSummary over a span of months and
 * checks the fixed-width Cp932 rows that PeriodReportLine makes from it, along with the period
 * texts, the column header and the row shading. Rows count from 1: one per month of the span, then
 * four summary rows, and any other row number gives an empty string. The option pair chooses the
 * hankyu05 day display and decimal hours.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "core/TempFolder.h"
#include "print/PeriodReportLines.h"
#include "summary/MonthFiles.h"

namespace zazeri::testing {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

class PeriodReportLinesTest : public ::testing::Test {
  protected:
    // Pointing the source at the temporary folder makes Build read the months that Store wrote.
    PeriodReportLinesTest() { source.dataFolder = folder.path(); }

    void Store(StoredMonth m) { WriteStoredMonth(folder.path(), m); }
    PeriodSummary Build(YearMonth start, YearMonth end) { return BuildPeriodSummary(source, {start, end}); }

    TempFolder folder;
    PeriodSource source;
};

TEST(PeriodReportTexts, PeriodLineAndJobTitle) {
    const Period period{{2023, 4}, {2024, 3}};
    EXPECT_EQ(PeriodReportPeriodText(period), J("2023年 4月～2024年 3月"));
    EXPECT_EQ(PeriodReportJobTitle(period), J("2023年 4月～2024年 3月 残業一覧"));
    EXPECT_EQ(PeriodReportPeriodText({{2024, 10}, {2024, 12}}), J("2024年10月～2024年12月"));
}

TEST(PeriodReportTexts, ColumnHeaderKeepsItsBlanks) {
    const std::string& header = PeriodReportColumnHeader();
    EXPECT_EQ(header.substr(0, 8), J("   年 月"));
    EXPECT_EQ(header.size(), 107u);
    EXPECT_EQ(header.substr(header.size() - 10), J("勤務時間  "));
}

TEST_F(PeriodReportLinesTest, AMonthRowLaysOutItsColumns) {
    Store({2024, 4, "21.0", "2.0", "12:30", "1:15", "160:00", {{1, "有"}}});
    const PeriodSummary s = Build({2024, 4}, {2024, 4});
    // Weekday days are 21.0 − 2.0 = 19 and the total is 21; the one 有 day counts 1.0 leave; 12:30
    // and 1:15 add to 13:45, before the 160:00 of work.
    EXPECT_EQ(PeriodReportLine(s, 1, {}), "  2024/04" +
                                              J("     19日     2.0日      21日     1.0日   0.0日   0.0日") +
                                              "     12:30      1:15     13:45    160:00  ");
}

TEST_F(PeriodReportLinesTest, WeekdayAttendanceFollowsHankyu05ExceptInTheMinimumRow) {
    Store({2024, 4, "20.0", "0.0", "10:00"});
    Store({2024, 5, "19.0", "0.0", "10:00"});
    Store({2024, 6, "17.0", "0.0", "10:00"});
    const PeriodSummary s = Build({2024, 4}, {2024, 6});
    const int n = static_cast<int>(s.rows.size());
    // Three month rows and four summary rows.
    ASSERT_EQ(n, 7);
    const auto weekdayField = [&](int k, bool hankyu05) {
        // The weekday field is the nine bytes after the nine-byte month label.
        return PeriodReportLine(s, k, {hankyu05, false}).substr(9, 9);
    };
    EXPECT_EQ(weekdayField(1, false), J("     20日"));
    // The average (20 + 19 + 17) / 3 = 18.67 prints as 19 without hankyu05 and as 18.7 with it;
    // the minimum row keeps 17.0 either way.
    EXPECT_EQ(weekdayField(n - 2, false), J("     19日"));  // 平均 18.7
    EXPECT_EQ(weekdayField(n, false), J("   17.0日"));      // 最低
    EXPECT_EQ(weekdayField(n - 2, true), J("   18.7日"));
    EXPECT_EQ(weekdayField(1, true), J("   20.0日"));
}

TEST_F(PeriodReportLinesTest, HalfDaysAndHolidayWorkAreTakenOff) {
    source.halfDayLeaveAsHalf = true;
    Store({2024, 4, "20.5", "1.5"});
    const PeriodSummary s = Build({2024, 4}, {2024, 4});
    EXPECT_EQ(PeriodReportLine(s, 1, {false, false}).substr(9, 9), J("     19日"));
    // 20.5 total less 1.5 holiday gives 19.0 weekday days.
    EXPECT_EQ(PeriodReportLine(s, 1, {true, false}).substr(9, 29), J("   19.0日     1.5日    20.5日"));
}

TEST_F(PeriodReportLinesTest, DecimalHoursWhenAskedAndBlanksStayBlank) {
    Store({2024, 4, "20.0", "0.0", "12:30", "0:00", "150:15"});
    const PeriodSummary s = Build({2024, 4}, {2024, 5});
    const std::string times = PeriodReportLine(s, 1, {false, true}).substr(64);
    // Byte 64 starts the four time fields; a stored 0:00 prints 0.00, and 150:15 prints 150.25.
    EXPECT_EQ(times, "     12.50      0.00     12.50    150.25  ");
    // A month without data: its label and blanks only, no 日.
    EXPECT_EQ(PeriodReportLine(s, 2, {false, true}), "  2024/05" + std::string(97, ' '));
}

TEST_F(PeriodReportLinesTest, SummaryRowsCarryTheirLabels) {
    Store({2024, 4, "20.0", "0.0", "10:00"});
    const PeriodSummary s = Build({2024, 4}, {2024, 4});
    EXPECT_EQ(PeriodReportLine(s, 2, {}).substr(0, 9), J("   合 計 "));
    EXPECT_EQ(PeriodReportLine(s, 5, {}).substr(0, 9), J("   最 低 "));
    EXPECT_EQ(PeriodReportLine(s, 6, {}), "");
    EXPECT_EQ(PeriodReportLine(s, 0, {}), "");
}

TEST(PeriodReportShade, FormZeroAlternatesAndShadesTheSummaryRows) {
    // Twelve months and the four summary rows.
    const int n = 16;
    std::vector<PeriodRowShade> shades;
    // The fourth argument is the row's place on its page, equal to k here because every row is on
    // one page. Month rows alternate white and light grey, and the summary rows alternate silver
    // and light grey.
    for (int k = 1; k <= n; ++k) shades.push_back(PeriodReportRowShade(0, k, n, k));
    using S = PeriodRowShade;
    EXPECT_EQ(shades,
              (std::vector<S>{S::kWhite, S::kLightGrey, S::kWhite, S::kLightGrey, S::kWhite, S::kLightGrey,
                              S::kWhite, S::kLightGrey, S::kWhite, S::kLightGrey, S::kWhite, S::kLightGrey,
                              S::kSilver, S::kLightGrey, S::kSilver, S::kLightGrey}));
    // Rows count from the top of each page.
    EXPECT_EQ(PeriodReportRowShade(0, 5, n, 1), S::kWhite);
    EXPECT_EQ(PeriodReportRowShade(1, 2, n, 2), S::kWhite);
    EXPECT_EQ(PeriodReportRowShade(1, 13, n, 13), S::kWhite);
}

}  // namespace
}  // namespace zazeri::testing
