#include "core/MonthRecord.h"

#include <algorithm>
#include <tuple>

#include "core/TextForms.h"

namespace zazeri {
namespace {

int RowCount(const MonthRecord& record) {
    return std::clamp(record.dayCount, 0, kMaxMonthDays);
}

// What a person typed, without the blanks that the grid and the file pad fields with differently; a
// calculated time counts only while its hand mark is set.
auto Typing(const DayRecord& r) {
    const auto byHand = [](const std::string& hand, const std::string& value) {
        return TrimBlanks(hand).empty() ? std::string() : TrimBlanks(value);
    };
    return std::make_tuple(TrimBlanks(r.date), TrimBlanks(r.weekday), TrimBlanks(r.mark),
                           TrimBlanks(r.clockIn), TrimBlanks(r.clockOut), TrimBlanks(r.memo),
                           TrimBlanks(r.overtimeHand), TrimBlanks(r.lateNightHand),
                           TrimBlanks(r.workTimeHand), TrimBlanks(r.legalHoliday), r.memoColour,
                           byHand(r.overtimeHand, r.overtime), byHand(r.lateNightHand, r.lateNight),
                           byHand(r.workTimeHand, r.workTime));
}

}  // namespace

bool MonthRecord::IsModified() const {
    const int n = RowCount(*this);
    return !std::equal(rows.begin(), rows.begin() + n, snapshot.begin());
}

bool MonthRecord::IsTypedSinceSnapshot() const {
    for (int r = 0; r < RowCount(*this); ++r) {
        if (!SameTyping(rows[r], snapshot[r])) return true;
    }
    return false;
}

void MonthRecord::Clear() {
    dayCount = 0;
    rows = {};
    panel = {};
}

bool SameTyping(const DayRecord& a, const DayRecord& b) {
    return Typing(a) == Typing(b);
}

std::vector<int> RowsTypedDifferently(const MonthRecord& a, const MonthRecord& b) {
    std::vector<int> rows;
    const int n = std::max(RowCount(a), RowCount(b));
    for (int r = 0; r < n; ++r) {
        if (!SameTyping(a.rows[r], b.rows[r])) rows.push_back(r + 1);
    }
    return rows;
}

namespace {

// The fields a person types, each with the fields that go with it: a time typed by hand travels with its
// hand mark. A hand-marked time counts as typed when either of the two changed.
using Field = std::string DayRecord::*;
struct TypedField {
    const char* name;
    Field field;
    Field handValue;  // the time a hand mark stands for, or nullptr
};
constexpr TypedField kTypedFields[] = {
    {"mark", &DayRecord::mark, nullptr},
    {"clock-in", &DayRecord::clockIn, nullptr},
    {"clock-out", &DayRecord::clockOut, nullptr},
    {"memo", &DayRecord::memo, nullptr},
    {"legal holiday", &DayRecord::legalHoliday, nullptr},
    {"overtime", &DayRecord::overtimeHand, &DayRecord::overtime},
    {"late-night overtime", &DayRecord::lateNightHand, &DayRecord::lateNight},
    {"work time", &DayRecord::workTimeHand, &DayRecord::workTime},
};

bool IsTimeField(const TypedField& typed) {
    return typed.handValue || typed.field == &DayRecord::clockIn || typed.field == &DayRecord::clockOut;
}

// The field as typing sees it: a hand-marked time is its mark and its value, an unmarked one nothing.
std::string TypedValue(const DayRecord& row, const TypedField& typed) {
    const std::string value = TrimBlanks(row.*typed.field);
    if (!typed.handValue) return value;
    return value.empty() ? std::string() : value + " " + TrimBlanks(row.*typed.handValue);
}

std::string ColourText(std::int32_t colour) {
    return colour == 0 ? std::string() : std::to_string(colour);
}

// Calls visit(row index, field, mine, before, file) for every typed field of every row, the memo colour
// last (a field without a member); the values are as TypedValue gives them.
template <typename Visit>
void ForEachTypedField(const MonthRecord& record, const MonthRecord& file, Visit visit) {
    for (int r = 0; r < RowCount(record); ++r) {
        const DayRecord& mine = record.rows[r];
        const DayRecord& before = record.snapshot[r];
        const DayRecord& theirs = file.rows[r];
        for (const TypedField& typed : kTypedFields)
            visit(r, typed, TypedValue(mine, typed), TypedValue(before, typed), TypedValue(theirs, typed));
        visit(r, TypedField{"memo colour", nullptr, nullptr}, ColourText(mine.memoColour),
              ColourText(before.memoColour), ColourText(theirs.memoColour));
    }
}

}  // namespace

std::string ConflictValueText(const TypingConflict& conflict, const std::string& value) {
    if (value.empty()) return "(empty)";
    if (!conflict.time) return value;
    // A hand-typed time carries its mark before a blank; the time is what the register shows.
    const std::size_t blank = value.rfind(' ');
    const std::string time = blank == std::string::npos ? value : value.substr(blank + 1);
    const std::string shown = TrimBlanks(FormatTimeText(ParseTimeText(NormaliseWidth(time)), 2, true));
    // A text that is no time at all is named as it was typed.
    return ParseTimeText(NormaliseWidth(time)) == 0 && !TrimBlanks(NormaliseWidth(time)).starts_with('0')
               ? value
               : shown;
}

std::vector<TypingConflict> TypingConflicts(const MonthRecord& record, const MonthRecord& file) {
    std::vector<TypingConflict> conflicts;
    if (file.dayCount != record.dayCount) return conflicts;
    ForEachTypedField(
        record, file,
        [&](int r, const TypedField& typed, const std::string& mine, const std::string& before,
            const std::string& theirs) {
            if (mine != before && theirs != before && theirs != mine)
                conflicts.push_back({r + 1, typed.name, mine, theirs, typed.field && IsTimeField(typed)});
        });
    return conflicts;
}

void LayTypingOver(MonthRecord& record, const MonthRecord& file) {
    // A file of another length (its cut-off day changed) has other dates: nothing can be laid row on row,
    // and the month shown stays whole.
    if (file.dayCount != record.dayCount) return;
    // Field by field, so that a memo typed here and a clock-out written there on the same day both stay.
    MonthRecord merged = file;
    merged.year = record.year;
    merged.month = record.month;
    merged.TakeSnapshot();
    ForEachTypedField(record, file,
                      [&](int r, const TypedField& typed, const std::string& mine, const std::string& before,
                          const std::string&) {
                          if (mine == before) return;
                          // The typed value goes over the file's; the snapshot keeps the value it was typed
                          // over, so that the save still sees this field as changed here (the leave ledger
                          // follows a mark changed here, whatever the file held meanwhile).
                          const auto take = [&](DayRecord& out, const DayRecord& from) {
                              if (!typed.field) {
                                  out.memoColour = from.memoColour;
                                  return;
                              }
                              out.*typed.field = from.*typed.field;
                              if (typed.handValue) out.*typed.handValue = from.*typed.handValue;
                          };
                          take(merged.rows[r], record.rows[r]);
                          take(merged.snapshot[r], record.snapshot[r]);
                      });
    record = merged;
}

}  // namespace zazeri
