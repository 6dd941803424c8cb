#pragma once
// Loading, creating and saving the register month in the user's data folder, with the leave ledger
// following the month's leave days on every save.

#include <string>
#include <string_view>
#include <vector>

#include "core/MonthRecord.h"
#include "register/LeaveLedger.h"
#include "rules/HolidayTable.h"
#include "rules/RecalculateMonth.h"

namespace zazeri {

// The user's two files beside the month files in the data folder, named as the old data folders name them.
inline constexpr std::string_view kHolidayFileName = "Holiday.dat";  // the company's days off
inline constexpr std::string_view kLeaveFileName = "Vacation.dat";   // the leave ledger

// What the month operations need from the user's settings and files.
struct MonthContext {
    std::string dataFolder;  // the current user's data folder
    int cutOffDay = 31;
    HolidaySettings holidaySettings;
    HolidayTable holidays;           // loaded by the caller (Holiday.dat)
    float morningLeaveDays = -0.5f;  // leave days of a 前 / 後 day, for the ledger
    float afternoonLeaveDays = -0.5f;
};

std::string MonthFilePath(const MonthContext& context, int year, int month);
std::string LeaveFilePath(const MonthContext& context);

// A new register month in memory: dates, weekdays and the holidays of the calendar. Nothing is written.
void CreateNewMonth(MonthRecord& record, int year, int month, const MonthContext& context);

// The month's file, or a new month when there is none; the snapshot is taken. Loading never recalculates.
// false and a message (CP932) when the file exists but cannot be read (the month is then new and empty).
bool LoadMonth(MonthRecord& record, int year, int month, const MonthContext& context, std::string* error);

// The month recalculated with the law's week as the month before it left it in its file (its statutory
// overtime counts a week that began there).
MonthRecalculation RecalculateStoredMonth(MonthRecord& record, const MonthContext& context,
                                          const WorkRules& rules, const PaySettings& pay);

// What a save found and did besides writing.
struct MonthSaveReport {
    MonthRecalculation recalculation;
    // Fields typed here that another program had changed in the file too: the typing was written.
    std::vector<TypingConflict> conflicts;
    // The month file was written (a failure may still come from the ledger).
    bool monthWritten = false;
};

// The one way a month is written. Under the data folder's lock the month file is read as it is now, what
// was typed into record since its snapshot is laid over it field by field (record then holds the result),
// the month is recalculated and written (other content of the file is kept), and every leave day changed
// here is passed to the leave ledger, which is opened only then. On failure error holds the message to
// show: nothing was written when the month file could not be read or written; when only the ledger failed,
// the month is written and record stays marked as changed, so that the next save passes the days on again.
bool SaveMonth(MonthRecord& record, const MonthContext& context, const WorkRules& rules,
               const PaySettings& pay, std::string* error, MonthSaveReport* report = nullptr);

// True when a row's mark or memo colour differs from the snapshot, or the memo of a leave day: only then
// has the ledger anything to follow.
bool HasLeaveDayChanges(const MonthRecord& record);
// The leave ledger's part of a save: every row whose mark, memo or colour differs from the snapshot is
// passed on. Returns true when any call was made.
bool FollowLeaveDays(MonthRecord& record, LeaveLedger& ledger);

}  // namespace zazeri
