#pragma once
// The automatic clock entry of start and end: which day row today's clock-in or clock-out belongs to, the
// time proposed for it, and whether it is written at once, confirmed in the clock time dialog or left
// alone. "Now" is a parameter: the programs read the clock, this code never does.

#include <string>

#include "core/CalendarDate.h"
#include "core/Clock.h"
#include "core/MonthRecord.h"
#include "core/RegisterMonth.h"
#include "core/SettingsRecord.h"
#include "register/DayEntry.h"

namespace zazeri {

// StartAutoIn / EndAutoIn.
enum AutoEntryMode { kAutoEntryNone = 0, kAutoEntryFull = 1, kAutoEntryWindow = 2 };
// EndOverWrite.
enum EndOverWriteMode { kOverWrite = 0, kOverWriteAsk = 1, kOverWriteNever = 2 };

// Where the entry goes and what it proposes; needs only the settings and the time.
struct AutoEntryTarget {
    CalendarDate day;         // the working day: a clock-out before the standard start is the day before's
    YearMonth registerMonth;  // the month to load (the following month past the cut-off day)
    std::string rowDate;      // the date cell of the day row, " 6/ 1"
    std::string dayLabel;     // "6月1日(金)" for the clock time dialog
    AdjustedTime time;        // raw current time and the proposed time (StartTeijiIn applied)
    int step = 1;             // the clock time dialog's "+" / "-" step
};

AutoEntryTarget AutoEntryTargetOf(ClockMode kind, const SettingsRecord& settings, LocalTime now);

enum class AutoEntryAction {
    kNothing,          // mode 0
    kNoRow,            // the loaded month has no row for the day
    kKept,             // the cell is filled and stays as it is
    kWrite,            // write the proposed time into the cell and save the month
    kAsk,              // show the clock time dialog; on OK write its time and save
    kNotAfterClockIn,  // a clock-out not after the row's clock-in (a restart): nothing is written
};

struct AutoEntryDecision {
    AutoEntryAction action = AutoEntryAction::kNothing;
    int row = 0;           // 1-based day row, 0 when there is none
    std::string existing;  // the cell as it was, trimmed
};

// The decision over the register month loaded for target.registerMonth. A clock-in is never overwritten;
// for a clock-out EndOverWrite decides (its "ask" turns the fully automatic mode into the window mode).
// A clock-out not after the row's stored clock-in is never written: the day calculation would read it as
// the next morning's (a 24-hour day), when it is a restart within the minute; the row waits for the next
// clock-out instead. A clock-out after midnight is proposed past 24:00 and so still lands after the clock-in
// of its night shift.
AutoEntryDecision DecideAutoEntry(ClockMode kind, int mode, int endOverWrite, const AutoEntryTarget& target,
                                  const MonthRecord& month);

}  // namespace zazeri
