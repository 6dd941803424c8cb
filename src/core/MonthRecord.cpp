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

void LayTypingOver(MonthRecord& record, const MonthRecord& file) {
    // A file of another length (its cut-off day changed) has other dates: nothing can be laid row on row,
    // and the month shown stays whole.
    if (file.dayCount != record.dayCount) return;
    // Field by field, so that a memo typed here and a clock-out written there on the same day both stay.
    // A time typed by hand goes with its hand mark.
    using Field = std::string DayRecord::*;
    static constexpr Field kSingle[] = {&DayRecord::mark, &DayRecord::clockIn, &DayRecord::clockOut,
                                        &DayRecord::memo, &DayRecord::legalHoliday};
    static constexpr std::pair<Field, Field> kByHand[] = {{&DayRecord::overtimeHand, &DayRecord::overtime},
                                                          {&DayRecord::lateNightHand, &DayRecord::lateNight},
                                                          {&DayRecord::workTimeHand, &DayRecord::workTime}};
    MonthRecord merged = file;
    merged.year = record.year;
    merged.month = record.month;
    merged.TakeSnapshot();
    for (int r = 0; r < RowCount(record); ++r) {
        const DayRecord& mine = record.rows[r];
        const DayRecord& before = record.snapshot[r];
        DayRecord& out = merged.rows[r];
        const auto typedHere = [&](Field field) {
            return TrimBlanks(mine.*field) != TrimBlanks(before.*field);
        };
        for (Field field : kSingle) {
            if (typedHere(field)) out.*field = mine.*field;
        }
        for (const auto& [hand, value] : kByHand) {
            if (typedHere(hand) || (!TrimBlanks(mine.*hand).empty() && typedHere(value))) {
                out.*hand = mine.*hand;
                out.*value = mine.*value;
            }
        }
        if (mine.memoColour != before.memoColour) out.memoColour = mine.memoColour;
    }
    record = merged;
}

}  // namespace zazeri
