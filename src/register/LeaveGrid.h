#pragma once
// The decisions of the leave window's table that do not need a screen: the leave-year line, choosing and
// cycling an entry's kind, filling in a date, the colours of a cell and the delete-by-date start.

#include <array>
#include <string>
#include <string_view>

#include "core/CalendarDate.h"
#include "core/DayGridLayout.h"
#include "core/WinColour.h"
#include "register/LeaveLedger.h"

namespace zazeri {

// Columns of the leave table (column 0 is the row number).
enum LeaveColumn : int {
    kLeaveColNo = 0,
    kLeaveColDate = 1,
    kLeaveColWeekday = 2,
    kLeaveColKind = 3,
    kLeaveColDays = 4,
    kLeaveColRemaining = 5,
    kLeaveColMemo = 6,
};
constexpr int kLeaveColumnCount = 7;

// The row number cell of table row `row` (1-based), "  1".
std::string LeaveRowNumberText(int row);

// True when a line belongs under a row dated date because the row below (nextDate) lies in the next leave
// year, the leave year starting with month leaveYearStartMonth (the setting YukyuMonth; 0 or less draws no
// lines).
bool LeaveYearLineBelow(std::string_view date, std::string_view nextDate, int leaveYearStartMonth);

// The kind menu: the date is normalised and written back; an entry with a date then gets its weekday, the
// kind's text and, for a kind with a day value, that value as its days. false when the date is empty.
bool SetLeaveEntryKind(LeaveEntry& entry, LeaveKind kind, const LeaveLedger& ledger);
// A double-click on the kind: 有給 → 午前 → 午後 → 増加 → 減少 → ｿﾉ他 → 有給, an empty kind becoming 有給.
// false (only the date rewritten) when the date is empty or the kind is a text of the user's own.
bool CycleLeaveEntryKind(LeaveEntry& entry, const LeaveLedger& ledger);
// A double-click on the date or weekday: the date normalised, today when it is empty, with its weekday.
void FillLeaveEntryDate(LeaveEntry& entry, CalendarDate today);

// The settings the cell colours depend on (CellColorCheck / CellColor 0 … 7).
struct LeaveCellRules {
    std::array<bool, kCellColourCount> cellColorCheck{};
    std::array<WinColour, kCellColourCount> cellColor{};
};
// The text colour of a data cell: red 日 and blue 土 weekdays, blue positive days, the memo colour.
WinColour LeaveCellTextColour(const LeaveEntry& entry, int column);
// The background of a data cell: Saturday, Sunday and kind colours where switched on; highlight when the
// cell is selected without the focus.
WinColour LeaveCellBackground(const LeaveEntry& entry, CellState state, const LeaveCellRules& rules);

// The date the delete-by-date picker starts at: the last day of the month before today's, two years back.
CalendarDate DeleteThroughStartDate(CalendarDate today);
// The stored form of a picked date, "2022/05/31".
std::string LeaveDateText(CalendarDate date);

}  // namespace zazeri
