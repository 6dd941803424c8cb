#pragma once
// The PC's record beside the typed times of a register month: the sources read (login records, journal,
// the program's own record), each day's PC first and last, the gaps and the day's flag.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MonthRecord.h"
#include "core/PcEvent.h"
#include "core/SettingsRecord.h"
#include "rules/PcDays.h"

namespace zazeri {

// Where the PC's record is read from (a source left empty or off is not read).
struct PcSources {
    std::string user;                            // the login name whose sessions count
    std::string loginRecords = "/var/log/wtmp";  // empty: not read
    bool journal = false;                        // read the journal at all
    std::optional<std::string> journalFolder;    // journal files of a folder in place of the system's
    unsigned uid = 0;                            // whose sessions count in the journal
    std::string ownRecordFolder;                 // the user's data folder; empty: not read
};

// The sources of the user running the program: their login name and id, the system's login records and
// journal, the program's own record in dataFolder.
PcSources PcSourcesOfUser(const std::string& dataFolder);

struct PcSourceEvents {
    std::vector<PcEvent> events;        // sorted by time
    std::vector<std::string> failures;  // "what: why" (UTF-8) of each source that could not be read
};

// The events around the days from first to last (a day either side, and for the login records all of the
// file, as a session may have begun long before).
PcSourceEvents ReadPcSources(const PcSources& sources, CalendarDate first, CalendarDate last);

// The PC-record settings of a user.
struct PcLogSettings {
    bool enabled = true;            // PcLog: off reads and writes nothing of the PC's record
    MinuteCount gapThreshold = 30;  // PcLogGap
    bool printColumns = false;      // PcLogPrint: the monthly report carries PC first / PC last
};
PcLogSettings PcLogSettingsOf(const SettingsRecord& record);

struct PcLogRow {
    CalendarDate date;
    std::optional<PcDay> pc;  // none: the PC shows nothing that day (or the sources do not reach it)
    PcCheck check;
};

// One row per day of the month (rows[0] is first), now the seconds since the epoch. Days the sources do not
// reach (before their first event or after now) get no PC times and no flag.
std::vector<PcLogRow> PcLogRowsOf(const MonthRecord& month, CalendarDate first, const PcSourceEvents& source,
                                  std::int64_t now, MinuteCount gapThreshold);

// "2025/06/03".
std::string PcLogDateText(CalendarDate date);
// A PC time or gap as the register writes a time: "8:12", "25:10", "-0:18"; "" for none.
std::string PcTimeText(std::optional<MinuteCount> minutes);

// Whether the day's flag asks for a look: gap, no_clock or no_pc.
bool PcFlagged(PcFlag flag);
// What a flag says, for the grid's tooltip and a screen reader (CP932); "" for kNone.
const std::string& PcFlagText(PcFlag flag);
// The day's lines for the grid's tooltip (CP932): the flag, the PC's times and gaps, its events in order.
// "" for a day with neither PC times nor a flag.
std::string PcDayHint(const PcLogRow& row);

// What the PC's times propose for the day's empty clock cells, with the automatic clock entry's rounding
// (StartAdjustSelect / StartTime2 and the rest for the clock-in, EndAdjustSelect / EndTime2 for the
// clock-out); "" where the cell is filled or the PC shows nothing.
struct PcClockFill {
    std::string clockIn;
    std::string clockOut;
};
PcClockFill PcClockFillOf(const DayRecord& day, const PcLogRow& row, const SettingsRecord& settings);

// The day's PC events for its tooltip, "ログイン 8:12, ロック 12:01, …" (CP932), "" when there are none.
std::string PcEventsText(const PcDay& day);

}  // namespace zazeri
