#include "register/MonthStore.h"

#include "core/AtomicFile.h"
#include "core/DataFile.h"
#include "core/FolderLock.h"
#include "core/MonthFile.h"
#include "core/RegisterMonth.h"
#include "core/TextForms.h"
#include "register/OvertimeLimitRows.h"
#include "rules/DayKind.h"

namespace zazeri {
namespace {

std::string InFolder(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    return path.append(name);
}

bool IsLeaveKind(DayKind kind) {
    return kind == DayKind::Leave || kind == DayKind::LeaveAM || kind == DayKind::LeavePM;
}

}  // namespace

std::string MonthFilePath(const MonthContext& context, int year, int month) {
    return InFolder(context.dataFolder, MonthFileName(year, month));
}

std::string LeaveFilePath(const MonthContext& context) {
    return InFolder(context.dataFolder, kLeaveFileName);
}

void CreateNewMonth(MonthRecord& record, int year, int month, const MonthContext& context) {
    FillMonthDates(record, year, month, context.cutOffDay);
    MarkMonthHolidays(std::span(record.rows.data(), record.dayCount), year, month, context.holidays,
                      context.holidaySettings, true);
}

bool LoadMonth(MonthRecord& record, int year, int month, const MonthContext& context, std::string* error) {
    SectionedFile file;
    bool present = false;
    const bool ok = LoadDataFile(MonthFilePath(context, year, month), file, &present, error);
    if (ok && present) {
        ReadMonthFile(file, record);
        record.year = year;
        record.month = month;
    } else {
        CreateNewMonth(record, year, month, context);
    }
    record.TakeSnapshot();
    return ok;
}

namespace {
// A row the ledger must follow: a leave day that is new or no longer one, or whose memo or memo colour
// changed. Marks of other kinds, and their changes, are nothing to the ledger.
bool LeaveDayChanged(const DayRecord& now, const DayRecord& before) {
    const bool leaveNow = IsLeaveKind(DayKindOfMark(now.mark));
    if (!leaveNow && !IsLeaveKind(DayKindOfMark(before.mark))) return false;
    return now.mark != before.mark || now.memoColour != before.memoColour ||
           (leaveNow && now.memo != before.memo);
}
}  // namespace

bool HasLeaveDayChanges(const MonthRecord& record) {
    const int last = std::min(record.dayCount, kMaxMonthDays);
    for (int r = 0; r < last; ++r) {
        if (LeaveDayChanged(record.rows[r], record.snapshot[r])) return true;
    }
    return false;
}

bool FollowLeaveDays(MonthRecord& record, LeaveLedger& ledger) {
    if (!HasLeaveDayChanges(record)) return false;
    // Every row's calendar date, counted back from the last row's month and day.
    const int last = std::min(record.dayCount, kMaxMonthDays);
    const std::string& lastDate = record.rows[last - 1].date;
    const int lastMonth = ParseIntDef(lastDate.substr(0, 2), 0);
    CalendarDate date{record.year, lastMonth,
                      ParseIntDef(lastDate.size() > 3 ? lastDate.substr(3, 2) : "", 0)};
    std::array<std::string, kMaxMonthDays> dates;
    for (int r = last; r >= 1; --r, date = PreviousDay(date))
        dates[r - 1] = PadNumber(date.year, 4, '0') + "/" + PadNumber(date.month, 2, '0') + "/" +
                       PadNumber(date.day, 2, '0');

    for (int r = 0; r < last; ++r) {
        const DayRecord& now = record.rows[r];
        const DayRecord& before = record.snapshot[r];
        const bool colourChanged = now.memoColour != before.memoColour;
        if (now.mark != before.mark || colourChanged) {
            ledger.RemoveDayEntry(dates[r], before.mark);
            ledger.AddDayEntry(dates[r], now.mark, now.memoColour, now.memo);
        }
        const DayKind kind = DayKindOfMark(now.mark);
        if ((now.memo != before.memo || colourChanged) && IsLeaveKind(kind)) {
            ledger.SetDayMemo(dates[r], DayKindTable()[static_cast<int>(kind)].longName, now.memoColour,
                              now.memo);
        }
    }
    return true;
}

MonthRecalculation RecalculateStoredMonth(MonthRecord& record, const MonthContext& context,
                                          const WorkRules& rules, const PaySettings& pay) {
    const StatutoryWeek week =
        WeekBeforeMonth(PeriodSource{context.dataFolder}, rules, {record.year, record.month});
    return RecalculateMonth(record, rules, pay, week);
}

bool SaveMonth(MonthRecord& record, const MonthContext& context, const WorkRules& rules,
               const PaySettings& pay, std::string* error, MonthSaveReport* report) {
    MonthSaveReport made;
    MonthSaveReport& result = report ? *report : made;
    result = {};

    // The month file and the ledger change together; nobody else writes in between.
    const FolderLock lock = FolderLock::Take(context.dataFolder, error);
    const std::string path = MonthFilePath(context, record.year, record.month);
    SectionedFile file;
    bool present = false;
    const bool readable = lock.held() && LoadDataFile(path, file, &present, error);
    if (readable && present) {
        MonthRecord onDisk;
        ReadMonthFile(file, onDisk);
        result.conflicts = TypingConflicts(record, onDisk);
        LayTypingOver(record, onDisk);
    }
    // The figures are shown whatever happens next.
    result.recalculation = RecalculateStoredMonth(record, context, rules, pay);
    // A busy folder stops the save, and a file that exists but cannot be read is not replaced.
    if (!readable) return false;
    WriteMonthFile(record, file);
    if (!SaveDataFile(file, path, error)) return false;
    result.monthWritten = true;

    // A save that changes no leave day leaves the ledger's file alone, unread.
    if (HasLeaveDayChanges(record)) {
        // The month is saved; a ledger file that cannot be read is left as it is rather than overwritten.
        // On failure the snapshot stays, so the next save passes the same days to the ledger again.
        const auto follow = [&record](LeaveLedger& ledger) { FollowLeaveDays(record, ledger); };
        if (!UpdateLeaveLedger(LeaveFilePath(context), context.morningLeaveDays, context.afternoonLeaveDays,
                               follow, error))
            return false;
    }
    record.TakeSnapshot();
    return true;
}

}  // namespace zazeri
