/*
 * Tests the day-range view built from register month files. It checks which spans are accepted,
 * which three month files a start date needs, how dates and weekdays fill across a year end, and
 * how a range is loaded from month files under a cut-off day of 20. PeriodFilesTest writes real
 * month files through the data-file layer, so LoadPeriod reads them the way the program does.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "core/DataFile.h"
#include "core/MonthFile.h"
#include "core/TempFolder.h"
#include "register/PeriodView.h"

namespace zazeri {
namespace {

TEST(PeriodViewTest, OneToThirtyOneDays) {
    const struct {
        int daysBetween;
        bool accepted;
    } cases[] = {{-1, false}, {0, true}, {30, true}, {31, false}, {365, false}};
    // The argument counts days between the first and last day, so 0 to 30 accepted means a view of
    // one to thirty-one days.
    for (const auto& c : cases) EXPECT_EQ(PeriodAccepted(c.daysBetween), c.accepted) << c.daysBetween;
}

TEST(PeriodViewTest, MonthFilesFromTheStartMonthOn) {
    const struct {
        CalendarDate start;
        std::array<YearMonth, 3> months;
    } cases[] = {
        {{2004, 4, 1}, {{{2004, 4}, {2004, 5}, {2004, 6}}}},
        {{2004, 11, 30}, {{{2004, 11}, {2004, 12}, {2005, 1}}}},
        {{2004, 12, 21}, {{{2004, 12}, {2005, 1}, {2005, 2}}}},
    };
    // The files are always the start's month and the two after it, rolling over the year as
    // needed.
    for (const auto& c : cases) EXPECT_EQ(PeriodMonthFiles(c.start), c.months) << c.start.month;
}

TEST(PeriodViewTest, DatesRunAcrossTheYearEnd) {
    MonthRecord record;
    record.rows[30].memo = "old";
    // Three days from 30 December give 12/30, 12/31 and 1/1. The record takes the last day's year
    // and month, and rows past the count are cleared.
    FillPeriodDates(record, {2004, 12, 30}, 3);
    EXPECT_EQ(record.dayCount, 3);
    EXPECT_EQ(record.year, 2005);
    EXPECT_EQ(record.month, 1);
    EXPECT_EQ(record.rows[0].date, "12/30");
    EXPECT_EQ(record.rows[2].date, " 1/ 1");
    EXPECT_EQ(record.rows[2].weekday, Cp932Literal("土"));
    EXPECT_TRUE(record.rows[30].memo.empty());
}

class PeriodFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        context_.dataFolder = folder_.path();
        context_.cutOffDay = 20;
    }

    // A register month file with a clock-in and a memo on the given rows.
    void WriteMonth(int year, int month, std::initializer_list<std::pair<int, const char*>> days) {
        MonthRecord record;
        // With cut-off day 20, rows run from the 21st of the previous month, so April's row 12 is
        // 1 April.
        FillMonthDates(record, year, month, context_.cutOffDay);
        for (const auto& [row, clockIn] : days) {
            record.rows[row - 1].clockIn = clockIn;
            record.rows[row - 1].memo = MonthFileName(year, month);
            // The memo names the source file and the colour marks the row, so the loaded view
            // shows which file each day came from.
            record.rows[row - 1].memoColour = 0xFF;
        }
        SectionedFile file;
        WriteMonthFile(record, file);
        std::string error;
        ASSERT_TRUE(SaveDataFile(file, MonthFilePath(context_, year, month), &error)) << error;
    }

    testing::TempFolder folder_;
    MonthContext context_;
};

TEST_F(PeriodFilesTest, AprilWithCutOffTwentyComesFromAprilAndMay) {
    // April runs 21 March … 20 April: row 12 is 1 April, row 31 is 20 April; May's row 1 is 21 April.
    WriteMonth(2004, 4, {{1, " 9:01"}, {12, " 9:02"}, {31, " 9:03"}});
    WriteMonth(2004, 5, {{1, " 9:04"}, {10, " 9:05"}, {11, " 9:06"}});
    WriteMonth(2004, 6, {{1, " 9:07"}});
    MonthRecord record;
    std::string error;
    // Days 1 to 20 come from April's rows 12 to 31, and days 21 to 30 from May's rows 1 to 10;
    // May's row 11 and June fall outside.
    ASSERT_TRUE(LoadPeriod(record, {2004, 4, 1}, 30, context_, &error));
    EXPECT_EQ(record.dayCount, 30);
    EXPECT_EQ(record.year, 2004);
    EXPECT_EQ(record.month, 4);
    const struct {
        int row;
        const char* date;
        const char* clockIn;
        const char* memo;
    } rows[] = {
        {1, " 4/ 1", " 9:02", "200404.dat"},
        {20, " 4/20", " 9:03", "200404.dat"},
        {21, " 4/21", " 9:04", "200405.dat"},
        {30, " 4/30", " 9:05", "200405.dat"},
        {2, " 4/ 2", "", ""},
    };
    for (const auto& r : rows) {
        const DayRecord& day = record.rows[r.row - 1];
        EXPECT_EQ(day.date, r.date) << r.row;
        EXPECT_EQ(day.clockIn, r.clockIn) << r.row;
        EXPECT_EQ(day.memo, r.memo) << r.row;
        EXPECT_EQ(day.memoColour, *r.memo ? 0xFF : 0) << r.row;
    }
    EXPECT_EQ(record.rows[1].weekday, Cp932Literal("金"));
    // Loading fills the record without marking it as edited.
    EXPECT_FALSE(record.IsModified());
}

TEST_F(PeriodFilesTest, MissingFilesLeaveOnlyDatesAndWeekdays) {
    MonthRecord record;
    std::string error;
    // Thirty-one days from 1 April end on 1 May, so the record takes month 5, and without files
    // only dates and weekdays are set.
    ASSERT_TRUE(LoadPeriod(record, {2004, 4, 1}, 31, context_, &error));
    EXPECT_EQ(record.dayCount, 31);
    EXPECT_EQ(record.rows[30].date, " 5/ 1");
    EXPECT_EQ(record.month, 5);
    for (int i = 0; i < 31; ++i) {
        EXPECT_TRUE(record.rows[i].clockIn.empty());
        EXPECT_TRUE(record.rows[i].mark.empty());
    }
}

}  // namespace
}  // namespace zazeri
