/*
 * Tests the PC log. Login records and the program's own lock and unlock record are read for a date
 * range. Together with a month's typed clock times, they become one row per day holding the PC's
 * first and last use, the gaps against the typed times and a flag. The tests also cover filling
 * empty clock cells from the PC times with the automatic entry's rounding, the day's hint text,
 * the flag test and the feature's settings read from a settings record.
 */
#include <gtest/gtest.h>

#include "PcJuneExample.h"
#include "core/Cp932.h"
#include "core/PcRecordFile.h"
#include "core/RegisterMonth.h"
#include "core/TempFolder.h"
#include "register/PcLog.h"

namespace zazeri {
namespace {

using testing::JapanTime;
using testing::JapanTimeZone;
using testing::TempFolder;

// Builds June 2025 as a calendar month (cut-off 31) with the example's typed times, putting day d
// in row d - 1.
MonthRecord JuneTyped() {
    MonthRecord month;
    FillMonthDates(month, 2025, 6, 31);
    for (const auto& [day, times] : testing::JuneTypedTimes()) {
        month.rows[day - 1].clockIn = times.first;
        month.rows[day - 1].clockOut = times.second;
    }
    return month;
}

// Empty strings stand for no PC use or no gap.
struct ExpectedRow {
    int day;
    const char* pcFirst;
    const char* pcLast;
    const char* gapIn;
    const char* gapOut;
    PcFlag flag;
};

// With a 30-minute threshold, the 2nd's gaps of 0:18 and 0:05 are both under it, so the day is
// kOk. The 3rd's gaps of 1:00 and 3:40 give kGap, and the 4th's 0:45 clock-out gap alone is enough
// for kGap. The 5th's use ending at 1:10 after midnight stays on the 5th as 25:10.
TEST(PcLogTest, TheJuneExampleFromLoginRecordsAndTheProgramsOwnRecord) {
    JapanTimeZone zone;
    TempFolder folder;
    ASSERT_TRUE(testing::JuneLoginRecords("alice").WriteTo(folder.File("wtmp")));
    std::string error;
    // Appends a lock and an unlock on the 3rd to the program's own record; they show up in that
    // day's event list among the login events.
    for (const auto& [h, m, kind] : {std::tuple{12, 0, PcEventKind::kLock}, {12, 45, PcEventKind::kUnlock}})
        ASSERT_TRUE(AppendPcRecord(folder.path(), {JapanTime(2025, 6, 3, h, m), kind, ""}, &error)) << error;

    PcSources sources;
    sources.user = "alice";
    sources.loginRecords = folder.File("wtmp");
    sources.ownRecordFolder = folder.path();
    const PcSourceEvents read = ReadPcSources(sources, {2025, 6, 1}, {2025, 6, 30});
    EXPECT_TRUE(read.failures.empty());
    // Now is 30 June at 23:00, so the whole month lies before it.
    const std::vector<PcLogRow> rows =
        PcLogRowsOf(JuneTyped(), {2025, 6, 1}, read, JapanTime(2025, 6, 30, 23, 0), 30);
    ASSERT_EQ(rows.size(), 30u);

    const ExpectedRow expected[] = {
        {2, "8:12", "18:05", "0:18", "0:05", PcFlag::kOk},
        {3, "8:00", "21:40", "1:00", "3:40", PcFlag::kGap},
        {4, "9:00", "19:45", "0:00", "0:45", PcFlag::kGap},
        {5, "8:50", "25:10", "0:10", "0:10", PcFlag::kOk},
        {7, "10:00", "12:00", "", "", PcFlag::kNoClock},
        {9, "", "", "", "", PcFlag::kNoPc},
    };
    // Each day missing from the expectations must carry no flag.
    for (const PcLogRow& row : rows) {
        const ExpectedRow* want = nullptr;
        for (const ExpectedRow& e : expected)
            if (e.day == row.date.day) want = &e;
        const std::string day = PcLogDateText(row.date);
        if (!want) {
            EXPECT_EQ(row.check.flag, PcFlag::kNone) << day;
            continue;
        }
        // PC times are compared only where the day has PC data marked as used; otherwise an empty
        // string is expected.
        const bool used = row.pc && row.pc->used;
        EXPECT_EQ(used ? PcTimeText(row.pc->first) : "", want->pcFirst) << day;
        EXPECT_EQ(used ? PcTimeText(row.pc->last) : "", want->pcLast) << day;
        EXPECT_EQ(PcTimeText(row.check.gapIn), want->gapIn) << day;
        EXPECT_EQ(PcTimeText(row.check.gapOut), want->gapOut) << day;
        EXPECT_EQ(row.check.flag, want->flag) << day;
    }
    // Row index 2 is the 3rd, whose events merge both sources in time order.
    ASSERT_TRUE(rows[2].pc);
    EXPECT_EQ(Cp932ToUtf8(PcEventsText(*rows[2].pc)),
              "起動 7:58, ログイン 8:00, ロック 12:00, ロック解除 12:45, ログアウト 21:40");
    EXPECT_EQ(PcLogDateText(rows[2].date), "2025/06/03");
}

// A login-record file that does not exist becomes one failure naming its path, while the own
// record still gives its one event.
TEST(PcLogTest, AnUnreadableSourceIsNamedAndTheRestIsUsed) {
    JapanTimeZone zone;
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(
        AppendPcRecord(folder.path(), {JapanTime(2025, 6, 3, 12, 0), PcEventKind::kLock, ""}, &error));
    PcSources sources;
    sources.user = "alice";
    sources.loginRecords = folder.File("no-such-wtmp");
    sources.ownRecordFolder = folder.path();
    const PcSourceEvents read = ReadPcSources(sources, {2025, 6, 1}, {2025, 6, 30});
    ASSERT_EQ(read.failures.size(), 1u);
    EXPECT_NE(read.failures[0].find("no-such-wtmp"), std::string::npos);
    EXPECT_EQ(read.events.size(), 1u);
}

// No own-record folder is set here, so only the login session on the 5th is read.
TEST(PcLogTest, DaysTheSourcesDoNotReachAreNotFlagged) {
    JapanTimeZone zone;
    TempFolder folder;
    testing::LoginRecordWriter records;
    records.Session("alice", "tty2", JapanTime(2025, 6, 5, 8, 50), JapanTime(2025, 6, 5, 18, 0));
    ASSERT_TRUE(records.WriteTo(folder.File("wtmp")));
    PcSources sources;
    sources.user = "alice";
    sources.loginRecords = folder.File("wtmp");
    const PcSourceEvents read = ReadPcSources(sources, {2025, 6, 1}, {2025, 6, 30});
    // Records begin on the 5th; now is the 9th at noon, before anything was typed for the day.
    const std::vector<PcLogRow> rows =
        PcLogRowsOf(JuneTyped(), {2025, 6, 1}, read, JapanTime(2025, 6, 8, 12, 0), 30);
    EXPECT_EQ(rows[1].check.flag, PcFlag::kNone);  // the 2nd: typed, before the records begin
    EXPECT_EQ(rows[4].check.flag, PcFlag::kOk);
    EXPECT_EQ(rows[8].check.flag, PcFlag::kNone);  // the 9th: after now
}

// Clock-in rounds up and clock-out rounds down, to 15 minutes. For example 492 (8:12) becomes 8:15
// and 1085 (18:05) becomes 18:00. A cell already typed gives no fill.
TEST(PcLogTest, FillingEmptyClockCellsFromThePcRoundsAsTheAutomaticEntry) {
    SettingsRecord settings;
    settings.standardHours.first = " 9:00";
    settings.startAdjustSelect = kRoundUp;
    settings.startTime2 = 3;  // 15 minutes
    settings.endAdjustSelect = kRoundDown;
    settings.endTime2 = 3;
    PcLogRow row;
    row.pc = PcDay{};
    row.pc->used = true;
    struct Case {
        MinuteCount first, last;
        const char* typedIn;
        const char* typedOut;
        const char* fillIn;
        const char* fillOut;
    } cases[] = {
        {492, 1085, "", "", " 8:15", "18:00"},  // 8:12-18:05
        {530, 1510, "", "", " 9:00", "25:00"},  // 8:50-25:10: the clock-out stays past midnight
        {120, 250, "", "", " 2:00", " 4:00"},   // an early morning's use on its own day
        {492, 1085, " 8:30", "", "", "18:00"},  // a typed clock-in stays
        {492, 1085, " 8:30", "17:45", "", ""},
    };
    for (const Case& c : cases) {
        row.pc->first = c.first;
        row.pc->last = c.last;
        DayRecord day;
        day.clockIn = c.typedIn;
        day.clockOut = c.typedOut;
        const PcClockFill fill = PcClockFillOf(day, row, settings);
        EXPECT_EQ(fill.clockIn, c.fillIn) << c.first;
        EXPECT_EQ(fill.clockOut, c.fillOut) << c.last;
    }
    // With noAutoInAdjust, both fills are the raw PC times, 8:12 and 18:05, without rounding.
    settings.noAutoInAdjust = true;
    row.pc->first = 492;
    row.pc->last = 1085;
    EXPECT_EQ(PcClockFillOf(DayRecord{}, row, settings).clockIn, " 8:12");
    EXPECT_EQ(PcClockFillOf(DayRecord{}, row, settings).clockOut, "18:05");
    // PC data not marked as used fills nothing.
    row.pc->used = false;
    EXPECT_EQ(PcClockFillOf(DayRecord{}, row, settings).clockIn, "");
}

TEST(PcLogTest, TheDaysHintNamesTheFlagTheTimesAndTheEvents) {
    PcLogRow row;
    // A row without PC data has no hint.
    EXPECT_EQ(PcDayHint(row), "");
    row.pc = PcDay{};
    row.pc->used = true;
    row.pc->first = 480;
    row.pc->last = 1300;
    row.pc->events = {{480, PcEventKind::kLogin}, {721, PcEventKind::kLock}};
    row.check.flag = PcFlag::kGap;
    row.check.gapIn = 60;
    row.check.gapOut = 220;
    // 480 is 8:00, 1300 is 21:40 and the lock at 721 is 12:01. The hint gives the flag's sentence,
    // the PC range with both gaps, and the events.
    EXPECT_EQ(
        Cp932ToUtf8(PcDayHint(row)),
        "PCの記録と差があります\nPC 8:00～21:40 (差 出社 1:00 / 退社 3:40)\nログイン 8:00, ロック 12:01");
    EXPECT_TRUE(PcFlagged(PcFlag::kNoPc));
    EXPECT_FALSE(PcFlagged(PcFlag::kOk));
}

// A default settings record turns the feature on with a 30-minute gap and no print columns. A gap
// text of 1:15 reads as 75 minutes.
TEST(PcLogTest, SettingsOfTheFeature) {
    SettingsRecord record;
    EXPECT_TRUE(PcLogSettingsOf(record).enabled);
    EXPECT_EQ(PcLogSettingsOf(record).gapThreshold, 30);
    EXPECT_FALSE(PcLogSettingsOf(record).printColumns);
    record.pcLogGap = "1:15";
    record.pcLog = false;
    EXPECT_EQ(PcLogSettingsOf(record).gapThreshold, 75);
    EXPECT_FALSE(PcLogSettingsOf(record).enabled);
}

}  // namespace
}  // namespace zazeri
