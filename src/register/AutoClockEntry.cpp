/*
 * Works out where and what an automatic clock-in or clock-out writes, then decides what to do with
 * it against a month's rows. AutoEntryTargetOf maps the current local time onto a day, its
 * register month, its "MM/DD" row key, a label and a rounded time. DecideAutoEntry takes that
 * target and a MonthRecord, finds the row and chooses among no row, keep, not after clock-in,
 * write and ask.
 */
#include "register/AutoClockEntry.h"

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

// The first of the standardHours pair is the standard start time, kept as text.
const std::string& StandardStartText(const SettingsRecord& settings) {
    return settings.standardHours.first;
}

// Clock-in rounds by the start settings, clock-out by the end settings.
ClockRounding RoundingOf(ClockMode kind, const SettingsRecord& settings) {
    return kind == ClockMode::In ? ClockRounding{settings.startAdjustSelect, settings.startTime2}
                                 : ClockRounding{settings.endAdjustSelect, settings.endTime2};
}

std::string DayLabelOf(CalendarDate day) {
    return std::to_string(day.month) + Cp932Literal("月") + std::to_string(day.day) + Cp932Literal("日") +
           "(" + WeekdayName(DayOfWeek(day.year, day.month, day.day)) + ")";
}

// Returns the 1-based row whose date matches, or 0 when none does; the first match wins, and the
// search is bounded by both dayCount and kMaxMonthDays.
int FindDayRow(const MonthRecord& month, const std::string& rowDate) {
    for (int i = 0; i < month.dayCount && i < kMaxMonthDays; ++i) {
        if (month.rows[i].date == rowDate) return i + 1;
    }
    return 0;
}

// An empty clock-in leaves nothing to compare with.
bool NotAfterClockIn(const std::string& clockOut, const DayRecord& row) {
    // Both times are compared in minutes, so an equal time counts as not after the clock-in.
    return !TrimBlanks(row.clockIn).empty() && ParseTimeText(clockOut) <= ParseTimeText(row.clockIn);
}

}  // namespace

AutoEntryTarget AutoEntryTargetOf(ClockMode kind, const SettingsRecord& settings, LocalTime now) {
    const MinuteCount standardStart = ParseTimeText(StandardStartText(settings));
    AutoEntryTarget target;
    target.day = now.date;
    // Example: with a standard start of "09:00" (540 minutes), a clock-out at 02:30 (150) belongs
    // to the previous day. A clock-in never moves.
    if (kind == ClockMode::Out && now.hour * 60 + now.minute < standardStart)
        target.day = PreviousDay(now.date);
    target.registerMonth = RegisterMonthOf(target.day, settings.simeDay);
    // Zero-padded to match the rows' date text: month 3, day 7 gives "03/07".
    target.rowDate = PadNumber(target.day.month, 2) + "/" + PadNumber(target.day.day, 2);
    target.dayLabel = DayLabelOf(target.day);

    const ClockRounding rounding = RoundingOf(kind, settings);
    target.time =
        AdjustedCurrentTime(now.hour, now.minute, kind, standardStart, rounding, settings.noAutoInAdjust);
    target.step = ClockStep(rounding);
    if (kind == ClockMode::In) {
        const bool early = ParseTimeText(target.time.adjusted) <= standardStart;
        // Setting 2 always writes the standard start text; setting 1 writes it only when the
        // rounded time is at or before the start, so 08:45 against 09:00 becomes "09:00".
        if (settings.startTeijiIn == 2 || (settings.startTeijiIn == 1 && early))
            target.time.adjusted = StandardStartText(settings);
    }
    return target;
}

AutoEntryDecision DecideAutoEntry(ClockMode kind, int mode, int endOverWrite, const AutoEntryTarget& target,
                                  const MonthRecord& month) {
    AutoEntryDecision decision;
    // Any other mode returns the default decision untouched.
    if (mode != kAutoEntryFull && mode != kAutoEntryWindow) return decision;
    decision.row = FindDayRow(month, target.rowDate);
    if (decision.row == 0) {
        decision.action = AutoEntryAction::kNoRow;
        return decision;
    }
    const DayRecord& row = month.rows[decision.row - 1];
    decision.existing = TrimBlanks(kind == ClockMode::In ? row.clockIn : row.clockOut);
    bool filled = !decision.existing.empty();
    // Only a clock-out may be overwritten. The overwrite setting treats it as empty, and the ask
    // setting in full mode moves to the window so the user confirms.
    if (filled && kind == ClockMode::Out) {
        if (endOverWrite == kOverWrite) {
            filled = false;
        } else if (endOverWrite == kOverWriteAsk && mode == kAutoEntryFull) {
            filled = false;
            mode = kAutoEntryWindow;  // the user confirms the overwrite in the window
        }
    }
    if (filled) {
        decision.action = AutoEntryAction::kKept;
    } else if (kind == ClockMode::Out && NotAfterClockIn(target.time.adjusted, row)) {
        decision.action = AutoEntryAction::kNotAfterClockIn;
    } else {
        decision.action = mode == kAutoEntryFull ? AutoEntryAction::kWrite : AutoEntryAction::kAsk;
    }
    return decision;
}

}  // namespace zazeri
