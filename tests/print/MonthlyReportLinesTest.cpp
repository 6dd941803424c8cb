/*
 * Checks the monthly overtime report's pieces in Cp932 bytes: the fixed-width day line built from
 * a DayRecord, the column header and captions, the day-count and time-total lines built from
 * MonthTotals, the extra lines for hours beyond sixty and legal-holiday work, and which rows are
 * shaded. Columns sit at fixed byte offsets, which the tests take apart with substr.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "print/MonthlyReportLines.h"
#include "print/ReportRules.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// Every day shares the date, the times and 10:30 of work, so only the kind mark, overtime,
// late-night and memo differ between tests.
DayRecord Day(std::string_view mark, std::string overtime, std::string lateNight, std::string memo) {
    DayRecord d;
    d.date = " 5/ 1";
    d.weekday = J("水");
    d.mark = J(mark);
    d.clockIn = " 9:00";
    d.clockOut = "20:30";
    d.overtime = std::move(overtime);
    d.lateNight = std::move(lateNight);
    d.workTime = "10:30";
    d.memo = J(memo);
    return d;
}

TEST(MonthlyReportLines, WorkingDayRowFillsTheDefaultColumns) {
    // Trace: 6+4+6+7+7+8+7+7+7+1, a 20-byte memo and 2 trailing blanks make 82 bytes; the blank
    // late-night cell leaves the total at 2:30.
    const std::string line = MonthlyDayLine(Day("", " 2:30", "", "会議"), false, 20);
    const std::string expected = "  5/ 1" + J("  水") + "      " + "   9:00" + "  20:30" + "   2:30 " +
                                 "       " + "  2:30 " + " 10:30 " + " " + J("会議") + std::string(16, ' ') +
                                 "  ";
    EXPECT_EQ(line, expected);
    EXPECT_EQ(line.size(), 82u);
}

TEST(MonthlyReportLines, HolidayOvertimeInBracketsAndKindByLongName) {
    const std::string line = MonthlyDayLine(Day("○", " 2:30", " 1:00", ""), false, 20);
    // The kind column starts at byte 10 and the four time columns at byte 30; a holiday brackets
    // the overtime, the late-night, their 3:30 total and the work time.
    EXPECT_EQ(line.substr(10, 6), J("  休日"));
    EXPECT_EQ(line.substr(30, 8 + 7 + 7 + 7), " [ 2:30]" + std::string("[ 1:00]") + "[ 3:30]" + "[10:30]");
    // Other kinds keep blanks around their values.
    const std::string leave = MonthlyDayLine(Day("後", " 2:30", "", ""), false, 20);
    EXPECT_EQ(leave.substr(10, 6), J("  午後"));
    EXPECT_EQ(leave.substr(30, 8), "   2:30 ");
}

TEST(MonthlyReportLines, DecimalHoursWhenAskedAndBlankCellsStayBlank) {
    const std::string line = MonthlyDayLine(Day("", " 1:30", "", ""), true, 20);
    // 1:30 prints as 1.50 and 10:30 as 10.50, while the empty late-night cell stays blank rather
    // than showing 0.00.
    EXPECT_EQ(line.substr(30, 8 + 7 + 7 + 7), "   1.50 " + std::string(7, ' ') + "  1.50 " + " 10.50 ");
}

TEST(MonthlyReportLines, EmptyDayPrintsBlanksOfItsWidths) {
    DayRecord empty;
    const std::string line = MonthlyDayLine(empty, false, 20);
    EXPECT_EQ(line, std::string(82, ' '));
}

TEST(MonthlyReportLines, MemoCutNeverSplitsACharacter) {
    // 会議室 is six bytes; a cut to five leaves 会議 and a blank in place of the split 室.
    const std::string line = MonthlyDayLine(Day("", "", "", "会議室"), false, 5);
    EXPECT_EQ(line.substr(line.size() - 8), " " + J("会議") + " " + "  ");
    // MemoWidth(10, 23) is 0: 82 − 20 = 62 bytes, still ending in the separator and the trailing
    // blanks.
    const std::string none = MonthlyDayLine(Day("", "", "", "会議室"), false, MemoWidth(10, 23));
    EXPECT_EQ(none.substr(none.size() - 3), "   ");
    EXPECT_EQ(none.size(), 62u);
}

TEST(MonthlyReportLines, CaptionsAndHeaderAsLaidOut) {
    EXPECT_EQ(MonthlyColumnHeader(10),
              J(" 日 付  曜  休日   出勤   退社   普通   深夜   合計   勤務        メ    モ       "));
    EXPECT_EQ(MonthlyColumnHeader(30), MonthlyColumnHeader(10) + std::string(40, ' '));
    // A setting below 10 adds no blanks, so the header matches the one for 10.
    EXPECT_EQ(MonthlyColumnHeader(5), MonthlyColumnHeader(10));
    EXPECT_EQ(MonthlyDayCountsCaption().size(), 81u);
    EXPECT_EQ(MonthlyTimeTotalsCaption().size(), 81u);
    EXPECT_EQ(MonthlyYearMonthText(2024, 5), J("2024年 5月分"));
    EXPECT_EQ(MonthlyJobTitle(2024, 12), J("2024年12月分 残業一覧"));
}

MonthTotals CountsOf(float attendance) {
    MonthTotals t;
    t.nonHolidayDays = 22;
    t.holidayDays = 9;
    // Weekday attendance is two less than the total, so 20.5 gives 18.5 weekday days and 2 holiday
    // days.
    t.nonHolidayAttendance = attendance - 2;
    t.holidayAttendance = 2;
    t.totalAttendance = attendance;
    t.leaveDays = 1.5f;
    t.compensatoryDays = 1;
    t.absenceDays = 0;
    t.days = 31;
    return t;
}

TEST(MonthlyReportLines, DayCountsRoundedUnlessHalfDaysCount) {
    // Without half days the attendance columns round 18.5 to 19 and 20.5 to 21; with them they
    // print one decimal, so the holiday 2 becomes 2.0. Leave days print 1.5 either way.
    EXPECT_EQ(MonthlyDayCountsLine(CountsOf(20.5f), false),
              J("    22日      9日     19日      2日     21日    1.5日     1日     0日    31日"));
    EXPECT_EQ(MonthlyDayCountsLine(CountsOf(20.5f), true),
              J("    22日      9日   18.5日    2.0日   20.5日    1.5日     1日     0日    31日"));
}

TEST(MonthlyReportLines, TimeTotalsLeaveOutTheLegalHolidayKinds) {
    MonthTotals t;
    t.overtime = {90, 150, 600};  // weekday 1:30, holiday 2:30, legal holiday 10:00
    t.lateNight = {30, 0, 60};
    t.workTime = {9000, 600, 300};
    // The eight fields are weekday overtime and late-night, holiday overtime and late-night, their
    // sums 4:00 and 0:30, the 4:30 total and the work time. Legal-holiday overtime and late-night
    // stay out, yet work time adds all three: 9000+600+300 = 9900 minutes = 165:00.
    EXPECT_EQ(MonthlyTimeTotalsLine(t, false), "    1:30" + std::string("      0:30") + "      2:30" +
                                                   "      0:00" + "      4:00" + "      0:30" + "      4:30" +
                                                   "    165:00");
    EXPECT_EQ(MonthlyTimeTotalsLine(t, true), "    1.50" + std::string("      0.50") + "      2.50" +
                                                  "      0.00" + "      4.00" + "      0.50" + "      4.50" +
                                                  "    165.00");
}

// The hours beyond 60 print only in a month that has them, under the time totals in 11-byte fields.
TEST(MonthlyReportLines, HoursBeyondSixtyPrintOnlyWhenThereAreAny) {
    MonthTotals t;
    t.overtime = {62 * 60, 0, 600};
    // 62 hours of overtime alone does not print the line; only the beyond-60 fields decide it.
    EXPECT_FALSE(MonthlyPrintsBeyondSixty(t));
    EXPECT_EQ(MonthlyBeyondSixtyCaption(), J("  60h超普通  60h超深夜  60h超合計  "));
    t.overtimeBeyond60 = {60, 30, 0};
    t.lateNightBeyond60 = {45, 0, 0};
    EXPECT_TRUE(MonthlyPrintsBeyondSixty(t));
    // Each total adds its three parts: overtime 60+30 = 1:30, late-night 0:45, together 2:15, or
    // 1.50, 0.75 and 2.25 in decimal.
    EXPECT_EQ(MonthlyBeyondSixtyLine(t, false), "       1:30" + std::string("       0:45") + "       2:15");
    EXPECT_EQ(MonthlyBeyondSixtyLine(t, true), "       1.50" + std::string("       0.75") + "       2.25");
    // Each value sits under the end of its caption.
    EXPECT_EQ(MonthlyBeyondSixtyLine(t, false).size(), MonthlyBeyondSixtyCaption().size() - 2);
}

// April with 43:00 of overtime on its working days and 7:00 on a legal holiday: the eight totals leave the
// legal holiday out, so a line of its own prints it, and together they make the windows' 50:00.
TEST(MonthlyReportLines, LegalHolidayWorkPrintsOnALineOfItsOwn) {
    MonthTotals t;
    t.overtime = {40 * 60, 3 * 60, 0};
    // With nothing in the legal-holiday slot, the line is not printed.
    EXPECT_FALSE(MonthlyPrintsLegalHoliday(t));
    t.overtime[2] = 6 * 60;
    t.lateNight[2] = 60;
    EXPECT_TRUE(MonthlyPrintsLegalHoliday(t));
    EXPECT_NE(MonthlyLegalHolidayCaption().find(J("法定休日")), std::string::npos);
    EXPECT_EQ(MonthlyLegalHolidayLine(t, false),
              "          6:00" + std::string("          1:00") + "          7:00");
    EXPECT_EQ(MonthlyLegalHolidayLine(t, true),
              "          6.00" + std::string("          1.00") + "          7.00");
    EXPECT_EQ(MonthlyLegalHolidayLine(t, false).size(), MonthlyLegalHolidayCaption().size());
    // What the eight totals print of overtime and the line print together is the pay window's 残業合計.
    const MinuteCount printed = ParseTimeText(MonthlyTimeTotalsLine(t, false).substr(58, 10)) +
                                ParseTimeText(MonthlyLegalHolidayLine(t, false).substr(28, 14));
    EXPECT_EQ(printed, t.OvertimeTotal() + t.LateNightTotal());
    EXPECT_EQ(printed, 50 * 60);
}

// One row of the shading table: print form, gary setting, the row's place on its page, its kind
// mark and whether it is shaded; name becomes the case's test name.
struct ShadingCase {
    const char* name;
    int form;
    bool gary;
    int rowsOnPage;
    const char* kind;
    bool shaded;
};

class MonthlyShadingTest : public ::testing::TestWithParam<ShadingCase> {};

TEST_P(MonthlyShadingTest, ByFormAndPrintGary) {
    const ShadingCase& c = GetParam();
    EXPECT_EQ(MonthlyRowShaded(c.form, c.gary, c.rowsOnPage, J(c.kind)), c.shaded);
}

// In these cases, form 0 without gary shades even rows whatever the kind, and form 1 without gary
// shades none; with gary, a holiday mark, padded or not, is shaded, while workday and leave rows
// are not.
INSTANTIATE_TEST_SUITE_P(Cases, MonthlyShadingTest,
                         ::testing::Values(ShadingCase{"MidToneOddRow", 0, false, 1, "○", false},
                                           ShadingCase{"MidToneEvenRow", 0, false, 2, "", true},
                                           ShadingCase{"RuledNeverWithoutGary", 1, false, 2, "○", false},
                                           ShadingCase{"GaryWorkday", 0, true, 2, "", false},
                                           ShadingCase{"GaryHoliday", 0, true, 3, "○", true},
                                           ShadingCase{"GaryRuledPaddedHoliday", 1, true, 3, " ○ ", true},
                                           ShadingCase{"GaryLeaveDayIsNoHoliday", 1, true, 4, "有", false}),
                         [](const ::testing::TestParamInfo<ShadingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zazeri
