#pragma once
// The shown register month: its day rows, the side-panel totals as texts, and the snapshot that tells
// whether anything changed since the last load or save.

#include <array>
#include <string>
#include <vector>

#include "core/DayRecord.h"

namespace zazeri {

// The seven side-panel texts, as the recalculation writes them and the month file stores them.
struct MonthPanel {
    std::string attendance;   // 出勤 SyukinMemo
    std::string holidayWork;  // 休出 KyujituMemo
    std::string overtime;     // 普通 ZanTMemo
    std::string lateNight;    // 深夜 SZanTMemo
    std::string overtimeSum;  // 合計 KeiTMemo
    std::string target;       // 目標 MokuTMemo
    std::string workTime;     // 勤務 KinmuTMemo

    bool operator==(const MonthPanel&) const = default;
};

constexpr int kMaxMonthDays = 31;

struct MonthRecord {
    int year = 0;
    int month = 0;
    int dayCount = 0;                             // 28 … 31 (0 for a file without LastDay)
    std::array<DayRecord, kMaxMonthDays> rows{};  // rows[0] is row 1
    MonthPanel panel;
    std::array<DayRecord, kMaxMonthDays> snapshot{};

    // True when any row 1 … dayCount differs from the snapshot (every field the file stores).
    bool IsModified() const;
    // True when any row's typing differs from the snapshot (see SameTyping): a recalculation alone is none.
    bool IsTypedSinceSnapshot() const;
    void TakeSnapshot() { snapshot = rows; }
    // All rows and totals cleared.
    void Clear();
};

// True when two copies of a row hold the same typing: every field a person types or marks, and the three
// calculated times only where they were typed by hand (the recalculation rewrites the others).
bool SameTyping(const DayRecord& a, const DayRecord& b);

// The row numbers (1 …) where two copies of one month differ in their typing.
std::vector<int> RowsTypedDifferently(const MonthRecord& a, const MonthRecord& b);

// A field typed here since the snapshot that the file changed too, to another value: laying the typing over
// the file keeps what was typed here and drops the file's value.
struct TypingConflict {
    int row = 0;             // 1 …
    const char* field = "";  // "clock-out", "memo", … (for messages)
    std::string mine;        // trimmed
    std::string file;        // trimmed
    bool time = false;       // a clock time, or a time typed by hand (its mark, a blank, the time)
};

// A conflict's value as the register shows it once recalculated: a time in its normal form ("7:50" for a
// typed "0750"), "(empty)" for nothing, and anything else as it stands.
std::string ConflictValueText(const TypingConflict& conflict, const std::string& value);

// The fields where laying record's typing over file would replace a change the file holds; empty when the
// file's month has another number of days (nothing is laid over it then).
std::vector<TypingConflict> TypingConflicts(const MonthRecord& record, const MonthRecord& file);

// Another program wrote the month's file after it was loaded: what was typed here since the snapshot is
// laid over the file's rows field by field, everything else is taken from the file, and the file's rows
// become the snapshot, so that what is unsaved is exactly what was typed here. A file whose month has
// another number of days (its cut-off day changed) cannot be laid row on row: the record then stays as it is.
void LayTypingOver(MonthRecord& record, const MonthRecord& file);

}  // namespace zazeri
