#include <gtest/gtest.h>

#include <fstream>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/FileBytes.h"
#include "core/RegisterMonth.h"
#include "core/TempFolder.h"
#include "core/TextForms.h"
#include "register/LeaveLedger.h"
#include "register/MonthStore.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

TEST(RegisterMonth, RangeFollowsTheCutOffDay) {
    struct Case {
        int year, month, cutOffDay;
        CalendarDate first;
        int days;
    };
    const Case cases[] = {
        {2004, 2, 31, {2004, 2, 1}, 29},  {2004, 3, 20, {2004, 2, 21}, 29}, {2003, 1, 25, {2002, 12, 26}, 31},
        {2002, 3, 20, {2002, 2, 21}, 28}, {2004, 2, 28, {2004, 2, 1}, 29},  {2003, 1, 20, {2002, 12, 21}, 31},
        {2004, 3, 27, {2004, 2, 28}, 29},  // the last cut-off day that still starts in the month before
    };
    for (const Case& c : cases) {
        const RegisterRange r = RegisterMonthRange(c.year, c.month, c.cutOffDay);
        EXPECT_EQ(r.first, c.first) << c.year << "/" << c.month << " cut-off " << c.cutOffDay;
        EXPECT_EQ(r.dayCount, c.days) << c.year << "/" << c.month << " cut-off " << c.cutOffDay;
    }
}

TEST(RegisterMonth, MonthOfADate) {
    struct Case {
        CalendarDate date;
        int cutOffDay;
        YearMonth expected;
    };
    const Case cases[] = {
        {{2024, 3, 25}, 20, {2024, 4}},
        {{2024, 3, 20}, 20, {2024, 3}},
        {{2024, 12, 21}, 20, {2025, 1}},
        {{2024, 1, 31}, 31, {2024, 1}},
        {{2024, 1, 27}, 27, {2024, 1}},
        {{2024, 1, 28}, 27, {2024, 2}},
        // A cut-off of 28 to 30 is the calendar month: the last days of January stay in January.
        {{2024, 1, 29}, 28, {2024, 1}},
        {{2024, 1, 31}, 30, {2024, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegisterMonthOf(c.date, c.cutOffDay), c.expected)
            << c.date.month << "/" << c.date.day << " " << c.cutOffDay;
}

TEST(RegisterMonth, NewRowsCarryDatesAndWeekdays) {
    MonthRecord m;
    FillMonthDates(m, 2003, 1, 25);
    ASSERT_EQ(m.dayCount, 31);
    EXPECT_EQ(m.rows[0].date, "12/26");
    EXPECT_EQ(m.rows[0].weekday, J("木"));
    EXPECT_EQ(m.rows[6].date, " 1/ 1");
    EXPECT_EQ(m.rows[30].date, " 1/25");
    EXPECT_EQ(m.rows[30].weekday, J("土"));
}

class MonthStoreTest : public ::testing::Test {
  protected:
    MonthStoreTest() { context.dataFolder = folder.path() + "/data"; }
    testing::TempFolder folder;
    MonthContext context;
    WorkRules rules = WorkRulesOf(NewUserSettings());
    PaySettings pay;

    LeaveLedger Ledger() {
        LeaveLedger ledger;
        std::string error;
        EXPECT_TRUE(ledger.Load(LeaveFilePath(context), &error)) << error;
        return ledger;
    }
};

TEST_F(MonthStoreTest, ANewMonthHasTheHolidaysAndIsWrittenOnlyBySave) {
    MonthRecord m;
    std::string error;
    ASSERT_TRUE(LoadMonth(m, 2024, 1, context, &error)) << error;
    EXPECT_EQ(m.dayCount, 31);
    EXPECT_EQ(m.rows[0].mark, J("○"));  // 元日, from the calendar alone
    EXPECT_EQ(m.rows[0].memo, J("元日"));
    // Days whose holidays differ from those of 2023 (振替休日 on 1/2, 成人の日 on 1/9): the month's own year.
    EXPECT_EQ(m.rows[1].memo, "");
    EXPECT_EQ(m.rows[7].memo, J("成人の日"));
    EXPECT_EQ(m.rows[8].memo, "");
    EXPECT_FALSE(m.IsModified());
    EXPECT_FALSE(std::filesystem::exists(MonthFilePath(context, 2024, 1)));

    m.rows[1].clockIn = "9:00";
    m.rows[1].clockOut = "19:30";
    EXPECT_TRUE(m.IsModified());
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;
    EXPECT_FALSE(m.IsModified());

    MonthRecord back;
    ASSERT_TRUE(LoadMonth(back, 2024, 1, context, &error)) << error;
    EXPECT_EQ(back.rows[1].clockIn, " 9:00");
    EXPECT_EQ(back.rows[1].overtime, " 2:30");
    EXPECT_EQ(back.rows[1].workTime, " 9:30");
    EXPECT_EQ(back.panel.overtime, "2:30");
    EXPECT_EQ(back.panel.overtimeSum, "  2:30");
    for (int i = 0; i < 31; ++i) EXPECT_EQ(back.rows[i], m.rows[i]) << i;
}

TEST_F(MonthStoreTest, LeaveDaysFollowTheMonthIntoTheLedger) {
    MonthRecord m;
    std::string error;
    ASSERT_TRUE(LoadMonth(m, 2002, 3, context, &error));
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;
    EXPECT_EQ(Ledger().EntryCount(), 0);

    m.rows[4].mark = J("有");
    m.rows[4].memo = J("通院");
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;
    LeaveLedger ledger = Ledger();
    ASSERT_EQ(ledger.EntryCount(), 1);
    EXPECT_EQ(ledger.Slot(1).date, "2002/03/05");
    EXPECT_EQ(ledger.Slot(1).memo, J("通院"));

    // A memo changed alone, then its colour changed alone, follow into the entry.
    m.rows[4].memo = J("歯科");
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;
    EXPECT_EQ(Ledger().Slot(1).memo, J("歯科"));
    m.rows[4].memoColour = 255;
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;
    ledger = Ledger();
    ASSERT_EQ(ledger.EntryCount(), 1);
    EXPECT_EQ(ledger.Slot(1).memo, J("歯科"));
    EXPECT_EQ(ledger.Slot(1).memoColour, 255);

    m.rows[4].mark = "  ";
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;
    EXPECT_EQ(Ledger().EntryCount(), 0);

    // Half days take the day values of the settings, each its own.
    context.morningLeaveDays = -0.3f;
    context.afternoonLeaveDays = -0.7f;
    m.rows[5].mark = J("前");
    m.rows[6].mark = J("後");
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;

    // A January register month with cut-off day 20 begins on 21 December of the year before.
    context.cutOffDay = 20;
    MonthRecord january;
    ASSERT_TRUE(LoadMonth(january, 2003, 1, context, &error)) << error;
    january.rows[4].mark = J("有");
    ASSERT_TRUE(SaveMonth(january, context, rules, pay, &error)) << error;
    ledger = Ledger();
    ASSERT_EQ(ledger.EntryCount(), 3);
    EXPECT_EQ(ledger.Slot(1).date, "2002/03/06");
    EXPECT_EQ(ledger.Slot(1).days, " -0.3");
    EXPECT_EQ(ledger.Slot(2).date, "2002/03/07");
    EXPECT_EQ(ledger.Slot(2).days, " -0.7");
    EXPECT_EQ(ledger.Slot(3).date, "2002/12/25");
}

TEST_F(MonthStoreTest, ASaveWithoutLeaveChangesLeavesTheLedgerAlone) {
    MonthRecord m;
    std::string error;
    ASSERT_TRUE(LoadMonth(m, 2024, 5, context, &error));
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;

    // A ledger as a hand or an older version left it: not in date order. A save that changes only times
    // and non-leave memos neither reads nor rewrites it; a directory in its place does not fail the save.
    const std::string unsorted = "[VacationData]\r\n1=2024/06/01,,,,,,,\r\n2=2024/05/01,,,,,,,\r\n";
    ASSERT_TRUE(WriteFileAtomic(LeaveFilePath(context), unsorted, &error)) << error;
    m.rows[2].clockIn = "9:00";
    m.rows[3].memo = J("出張");
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;
    EXPECT_EQ(testing::FileBytes(LeaveFilePath(context)), unsorted);

    std::filesystem::remove(LeaveFilePath(context));
    std::filesystem::create_directories(LeaveFilePath(context));
    m.rows[4].clockOut = "20:00";
    EXPECT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;
    EXPECT_FALSE(m.IsModified());
}

TEST_F(MonthStoreTest, TheFirstSaveOfANewMonthLeavesAnUnreadableLedgerAlone) {
    // Holidays, weekends and plain days of a new month, each saved for the first time with only a time
    // typed: the ledger is neither read nor written, and the save succeeds.
    std::filesystem::create_directories(LeaveFilePath(context) + "/unreadable");
    for (const int month : {1, 5, 11}) {
        MonthRecord m;
        std::string error;
        ASSERT_TRUE(LoadMonth(m, 2024, month, context, &error)) << error;
        m.rows[2].clockIn = "9:00";
        EXPECT_FALSE(HasLeaveDayChanges(m)) << month;
        EXPECT_TRUE(SaveMonth(m, context, rules, pay, &error)) << month << ": " << error;
    }
}

TEST_F(MonthStoreTest, ASaveLaysItsTypingOverTheFileAsItIsNow) {
    std::string error;
    MonthRecord mine;
    ASSERT_TRUE(LoadMonth(mine, 2024, 5, context, &error)) << error;

    // Another program writes the month after it was loaded here.
    MonthRecord other;
    ASSERT_TRUE(LoadMonth(other, 2024, 5, context, &error)) << error;
    other.rows[9].clockOut = "18:30";
    other.rows[6].clockIn = "8:00";
    ASSERT_TRUE(SaveMonth(other, context, rules, pay, &error)) << error;

    mine.rows[4].memo = J("外出");  // a row the other did not touch
    mine.rows[9].clockIn = "9:00";  // the other's row, another field
    mine.rows[6].clockIn = "9:15";  // the other's field: the typing wins, and the save names it
    MonthSaveReport report;
    ASSERT_TRUE(SaveMonth(mine, context, rules, pay, &error, &report)) << error;
    ASSERT_EQ(report.conflicts.size(), 1u);
    EXPECT_EQ(report.conflicts[0].row, 7);
    EXPECT_STREQ(report.conflicts[0].field, "clock-in");
    EXPECT_EQ(report.conflicts[0].mine, "9:15");
    EXPECT_EQ(report.conflicts[0].file, "8:00");
    EXPECT_TRUE(report.monthWritten);
    EXPECT_FALSE(mine.IsModified());

    MonthRecord back;
    ASSERT_TRUE(LoadMonth(back, 2024, 5, context, &error)) << error;
    EXPECT_EQ(TrimBlanks(back.rows[4].memo), J("外出"));
    EXPECT_EQ(TrimBlanks(back.rows[9].clockIn), "9:00");
    EXPECT_EQ(TrimBlanks(back.rows[9].clockOut), "18:30");
    EXPECT_EQ(TrimBlanks(back.rows[6].clockIn), "9:15");
    EXPECT_EQ(TrimBlanks(back.rows[9].workTime), "8:30");  // recalculated from both
    for (int i = 0; i < back.dayCount; ++i) EXPECT_EQ(back.rows[i], mine.rows[i]) << i;
}

TEST_F(MonthStoreTest, AFailedSaveIsReportedAndKeepsTheChanges) {
    MonthRecord m;
    std::string error;
    ASSERT_TRUE(LoadMonth(m, 2024, 5, context, &error));
    m.rows[2].mark = J("有");

    // A ledger that cannot be read: the month is written, the ledger is not touched, and the save reports
    // the failure with the month still marked as changed, so the next save passes the day on again.
    std::filesystem::create_directories(LeaveFilePath(context));
    EXPECT_FALSE(SaveMonth(m, context, rules, pay, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(m.IsModified());
    std::filesystem::remove(LeaveFilePath(context));
    error.clear();
    ASSERT_TRUE(SaveMonth(m, context, rules, pay, &error)) << error;
    EXPECT_EQ(Ledger().EntryCount(), 1);

    // A data folder that cannot be made.
    context.dataFolder = folder.File("plain-file");
    std::ofstream(context.dataFolder) << "x";
    EXPECT_FALSE(SaveMonth(m, context, rules, pay, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zazeri
