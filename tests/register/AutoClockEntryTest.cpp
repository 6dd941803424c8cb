#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "core/RegisterMonth.h"
#include "register/AutoClockEntry.h"

namespace zazeri {
namespace {

SettingsRecord Settings() {
    SettingsRecord s;
    s.simeDay = 31;
    s.standardHours = {" 8:00", "17:00"};
    s.startAdjustSelect = kRoundNone;
    s.endAdjustSelect = kRoundNone;
    s.startTeijiIn = 0;
    s.noAutoInAdjust = false;
    return s;
}

MonthRecord June2026() {
    MonthRecord month;
    FillMonthDates(month, 2026, 6, 31);
    return month;
}

TEST(AutoClockEntry, ClockOutAfterMidnightBelongsToTheDayBefore) {
    const SettingsRecord s = Settings();
    const AutoEntryTarget out = AutoEntryTargetOf(ClockMode::Out, s, {{2026, 6, 2}, 1, 30});
    EXPECT_EQ(out.day, (CalendarDate{2026, 6, 1}));
    EXPECT_EQ(out.rowDate, " 6/ 1");
    EXPECT_EQ(out.time.raw, "25:30");
    EXPECT_EQ(out.time.adjusted, "25:30");
    EXPECT_EQ(out.dayLabel, Cp932Literal("6月1日(月)"));

    // Across a year end, into the register month of the day before.
    const AutoEntryTarget newYear = AutoEntryTargetOf(ClockMode::Out, s, {{2027, 1, 1}, 0, 5});
    EXPECT_EQ(newYear.day, (CalendarDate{2026, 12, 31}));
    EXPECT_EQ(newYear.registerMonth, (YearMonth{2026, 12}));

    // A clock-in at the same hour stays on its own day; a clock-out at the standard start too.
    EXPECT_EQ(AutoEntryTargetOf(ClockMode::In, s, {{2026, 6, 2}, 1, 30}).rowDate, " 6/ 2");
    EXPECT_EQ(AutoEntryTargetOf(ClockMode::Out, s, {{2026, 6, 2}, 8, 0}).time.raw, "8:00");
}

TEST(AutoClockEntry, RegisterMonthFollowsTheCutOffDay) {
    SettingsRecord s = Settings();
    s.simeDay = 20;
    EXPECT_EQ(AutoEntryTargetOf(ClockMode::In, s, {{2026, 12, 21}, 9, 0}).registerMonth,
              (YearMonth{2027, 1}));
    EXPECT_EQ(AutoEntryTargetOf(ClockMode::In, s, {{2026, 12, 20}, 9, 0}).registerMonth,
              (YearMonth{2026, 12}));
}

TEST(AutoClockEntry, ProposedClockInRoundsAndTakesTheStandardStart) {
    struct Case {
        int round;
        int teiji;
        bool noAdjust;
        int hour, minute;
        const char* expected;
    };
    const Case cases[] = {
        {kRoundUp, 0, false, 8, 47, " 9:00"},    // 15-minute rounding up
        {kRoundUp, 0, true, 8, 47, " 8:47"},     // NoAutoInAdjust: no rounding
        {kRoundUp, 1, false, 8, 47, " 9:00"},    // later than the standard start: kept
        {kRoundNone, 1, false, 8, 0, " 8:00"},   // equal counts as early
        {kRoundNone, 1, false, 7, 12, " 8:00"},  // early: the standard start as stored
        {kRoundNone, 2, false, 9, 40, " 8:00"},  // always the standard start
        {kRoundNone, 0, false, 7, 12, " 7:12"},
    };
    for (const Case& c : cases) {
        SettingsRecord s = Settings();
        s.startAdjustSelect = c.round;
        s.startTime2 = 3;  // 15 minutes
        s.startTeijiIn = c.teiji;
        s.noAutoInAdjust = c.noAdjust;
        const AutoEntryTarget t = AutoEntryTargetOf(ClockMode::In, s, {{2026, 6, 1}, c.hour, c.minute});
        EXPECT_EQ(t.time.adjusted, c.expected) << c.hour << ":" << c.minute << " teiji " << c.teiji;
    }
    // StartTeijiIn never touches a clock-out.
    SettingsRecord s = Settings();
    s.startTeijiIn = 2;
    EXPECT_EQ(AutoEntryTargetOf(ClockMode::Out, s, {{2026, 6, 1}, 18, 3}).time.adjusted, "18:03");
}

TEST(AutoClockEntry, ModeAndEndOverWriteTable) {
    struct Case {
        ClockMode kind;
        int mode;
        int overWrite;
        bool filled;
        AutoEntryAction expected;
    };
    using A = AutoEntryAction;
    const ClockMode in = ClockMode::In, out = ClockMode::Out;
    const Case cases[] = {
        {out, 1, 0, true, A::kWrite},
        {out, 1, 1, true, A::kAsk},
        {out, 1, 2, true, A::kKept},
        {out, 2, 0, true, A::kAsk},
        {out, 2, 1, true, A::kKept},
        {out, 2, 2, true, A::kKept},
        {out, 1, 0, false, A::kWrite},
        {out, 1, 1, false, A::kWrite},
        {out, 1, 2, false, A::kWrite},
        {out, 2, 0, false, A::kAsk},
        {out, 2, 1, false, A::kAsk},
        {out, 2, 2, false, A::kAsk},
        {out, 0, 0, true, A::kNothing},
        {out, 0, 0, false, A::kNothing},
        // A clock-in is never overwritten, whatever EndOverWrite says.
        {in, 1, 0, true, A::kKept},
        {in, 2, 0, true, A::kKept},
        {in, 1, 0, false, A::kWrite},
        {in, 2, 2, false, A::kAsk},
        {in, 0, 0, false, A::kNothing},
    };
    for (const Case& c : cases) {
        const AutoEntryTarget target =
            AutoEntryTargetOf(c.kind, Settings(), {{2026, 6, 3}, c.kind == in ? 8 : 19, 0});
        MonthRecord month = June2026();
        if (c.filled) (c.kind == in ? month.rows[2].clockIn : month.rows[2].clockOut) = " 7:45 ";
        const AutoEntryDecision d = DecideAutoEntry(c.kind, c.mode, c.overWrite, target, month);
        const char* kind = c.kind == in ? "in" : "out";
        EXPECT_EQ(d.action, c.expected)
            << kind << " mode " << c.mode << " EndOverWrite " << c.overWrite << " filled " << c.filled;
        if (c.mode != 0) {
            EXPECT_EQ(d.row, 3);
            EXPECT_EQ(d.existing, c.filled ? "7:45" : "");
        }
    }
}

// A restart within the minute must not turn the day into a 24-hour day; a clock-out after midnight that
// belongs to the day before still counts past 24:00 and is written.
TEST(AutoClockEntry, ClockOutNotAfterTheClockInOfItsOwnDayIsNotWritten) {
    struct Case {
        const char* clockIn;
        int day, hour, minute;  // the clock-out's local time in June 2026
        int mode;
        int overWrite;
        const char* clockOut;  // stored before
        AutoEntryAction expected;
        int row;
    };
    using A = AutoEntryAction;
    const Case cases[] = {
        {" 9:10", 3, 9, 10, 1, 0, "", A::kNotAfterClockIn, 3},       // the same minute
        {" 9:10", 3, 9, 5, 1, 0, "", A::kNotAfterClockIn, 3},        // before it
        {" 9:10", 3, 9, 11, 1, 0, "", A::kWrite, 3},                 // one minute later
        {" 9:10", 3, 9, 10, 2, 0, "", A::kNotAfterClockIn, 3},       // the window does not offer it either
        {" 9:10", 3, 9, 10, 1, 0, "18:00", A::kNotAfterClockIn, 3},  // an overwrite keeps the stored one
        {" 9:10", 3, 9, 10, 1, 1, "18:00", A::kNotAfterClockIn, 3},
        {" 9:10", 3, 9, 10, 1, 2, "18:00", A::kKept, 3},
        {"", 3, 9, 10, 1, 0, "", A::kWrite, 3},  // no clock-in to compare with
        {"   ", 3, 9, 10, 1, 0, "", A::kWrite, 3},
        {"22:00", 4, 7, 30, 1, 0, "", A::kWrite, 3},  // night shift: 31:30 on the day before
        {" 7:45", 4, 0, 10, 1, 0, "", A::kWrite, 3},  // 24:10 of the day before, clock-in 7:45
    };
    for (const Case& c : cases) {
        const AutoEntryTarget target =
            AutoEntryTargetOf(ClockMode::Out, Settings(), {{2026, 6, c.day}, c.hour, c.minute});
        MonthRecord month = June2026();
        month.rows[2].clockIn = c.clockIn;
        month.rows[2].clockOut = c.clockOut;
        const AutoEntryDecision d = DecideAutoEntry(ClockMode::Out, c.mode, c.overWrite, target, month);
        EXPECT_EQ(d.action, c.expected) << c.clockIn << " out " << c.day << " " << c.hour << ":" << c.minute
                                        << " mode " << c.mode << " EndOverWrite " << c.overWrite;
        EXPECT_EQ(d.row, c.row);
    }

    // Past the cut-off day the row sits in the next register month, and the rule follows it there.
    SettingsRecord s = Settings();
    s.simeDay = 20;
    const AutoEntryTarget target = AutoEntryTargetOf(ClockMode::Out, s, {{2026, 6, 25}, 9, 10});
    ASSERT_EQ(target.registerMonth, (YearMonth{2026, 7}));
    MonthRecord july;
    FillMonthDates(july, 2026, 7, 20);
    const AutoEntryDecision d = DecideAutoEntry(ClockMode::Out, 1, 0, target, july);
    ASSERT_NE(d.row, 0);
    july.rows[d.row - 1].clockIn = " 9:10";
    EXPECT_EQ(DecideAutoEntry(ClockMode::Out, 1, 0, target, july).action, AutoEntryAction::kNotAfterClockIn);
}

TEST(AutoClockEntry, BlankCellCountsAsEmptyAndAMissingRowChangesNothing) {
    const AutoEntryTarget target = AutoEntryTargetOf(ClockMode::In, Settings(), {{2026, 6, 3}, 8, 0});
    MonthRecord month = June2026();
    month.rows[2].clockIn = "   ";
    EXPECT_EQ(DecideAutoEntry(ClockMode::In, 1, 0, target, month).action, AutoEntryAction::kWrite);

    MonthRecord may;
    FillMonthDates(may, 2026, 5, 31);
    const AutoEntryDecision d = DecideAutoEntry(ClockMode::In, 1, 0, target, may);
    EXPECT_EQ(d.action, AutoEntryAction::kNoRow);
    EXPECT_EQ(d.row, 0);
}

}  // namespace
}  // namespace zazeri
