/*
 * Screen-free helpers of the leave table. The kind and date helpers normalise the entry's date
 * through the ledger's date functions before anything else is written, and take the LeaveLedger
 * only for the day value a kind carries; they change the entry passed in, not the ledger.
 * Leave-year lines compare normalised date prefixes, and colours are chosen from the entry and the
 * colour settings.
 */
#include "register/LeaveGrid.h"

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

// Writes the normalised date back and, when it is not empty, its weekday.
bool NormaliseEntryDate(LeaveEntry& entry) {
    // An unreadable date empties the cell, and the caller then writes no kind.
    entry.date = NormaliseLeaveDate(entry.date);
    if (entry.date.empty()) return false;
    entry.weekday = LeaveWeekday(entry.date);
    return true;
}

void WriteKind(LeaveEntry& entry, LeaveKind kind, const LeaveLedger& ledger) {
    entry.kind = LeaveKindText(kind);
    // 増加, 減少 and ｿﾉ他 keep the days the user typed.
    const float value = ledger.KindDayValue(kind);
    // A kind whose value is zero leaves the days untouched; 有給 writes its -1 as a fixed-width
    // field.
    if (value != 0) entry.days = FormatDecimal(5, 1, value);
}

}  // namespace

std::string LeaveRowNumberText(int row) {
    return PadNumber(row, 3, ' ');
}

bool LeaveYearLineBelow(std::string_view date, std::string_view nextDate, int leaveYearStartMonth) {
    if (leaveYearStartMonth <= 0) return false;
    const std::string row = NormaliseLeaveDate(date);
    if (row.empty()) return false;
    const int year = ParseIntDef(row.substr(0, 4), 0);
    const int month = ParseIntDef(row.substr(5, 2), 0);
    // The boundary is the next start of a leave year after the row's date: with start month 4,
    // 2023/05/10 gives 2024/04 and 2023/02/10 gives 2023/04; with start month 1 it is the next
    // January.
    const int boundaryYear = leaveYearStartMonth == 1 || month >= leaveYearStartMonth ? year + 1 : year;
    const std::string boundary =
        PadNumber(boundaryYear, 4, '0') + "/" + PadNumber(leaveYearStartMonth, 2, '0');
    // Comparing "yyyy/mm" as text works because normalised dates are zero-padded; an empty
    // nextDate gives an empty prefix, so the last row gets no line.
    return LeftText(NormaliseLeaveDate(nextDate), 7) >= boundary;
}

bool SetLeaveEntryKind(LeaveEntry& entry, LeaveKind kind, const LeaveLedger& ledger) {
    if (!NormaliseEntryDate(entry)) return false;
    WriteKind(entry, kind, ledger);
    return true;
}

bool CycleLeaveEntryKind(LeaveEntry& entry, const LeaveLedger& ledger) {
    if (!NormaliseEntryDate(entry)) return false;
    const std::string kind = TrimBlanks(entry.kind);
    for (int c = 0; c < kLeaveKindCount; ++c) {
        if (TrimBlanks(LeaveKindText(static_cast<LeaveKind>(c))) != kind) continue;
        // 1 + c % 6 moves each kind to the next, wrapping 6 (ｿﾉ他) to 1 (有給) and sending the blank
        // kind 0 to 1.
        WriteKind(entry, static_cast<LeaveKind>(1 + c % 6), ledger);
        return true;
    }
    return false;
}

void FillLeaveEntryDate(LeaveEntry& entry, CalendarDate today) {
    entry.date = NormaliseLeaveDate(entry.date);
    if (entry.date.empty()) entry.date = LeaveDateText(today);
    entry.weekday = LeaveWeekday(entry.date);
}

WinColour LeaveCellTextColour(const LeaveEntry& entry, int column) {
    static const std::string kSunday = Cp932Literal("日");
    static const std::string kSaturday = Cp932Literal("土");
    switch (column) {
        case kLeaveColWeekday:
            if (entry.weekday == kSunday) return kClRed;
            if (entry.weekday == kSaturday) return kClBlue;
            break;
        case kLeaveColDays:
            // Days are read with one decimal and a default of 0, so an unreadable or negative
            // value keeps the normal colour.
            if (ParseDecimalDef(entry.days, 1, 0) > 0) return kClBlue;
            break;
        case kLeaveColMemo:
            if (entry.memoColour != 0) return entry.memoColour;
            break;
        default:
            break;
    }
    return kClWindowText;
}

WinColour LeaveCellBackground(const LeaveEntry& entry, CellState state, const LeaveCellRules& rules) {
    // The kinds with a cell colour of their own, in the order of CellColor0 … 5.
    static const std::array<std::string, 6> kColouredKinds = {Cp932Literal("休日"), Cp932Literal("有給"),
                                                              Cp932Literal("午前"), Cp932Literal("午後"),
                                                              Cp932Literal("代休"), Cp932Literal("欠勤")};
    static const std::string kSunday = Cp932Literal("日");
    static const std::string kSaturday = Cp932Literal("土");
    if (state.selected && !state.focused) return kClHighlight;
    WinColour colour = kClWindow;
    auto take = [&](int index) {
        if (rules.cellColorCheck[index]) colour = rules.cellColor[index];
    };
    // Later matches overwrite earlier ones, so a kind colour beats the weekday colour and Sunday
    // beats Saturday; a switched-off colour keeps the previous choice.
    if (entry.weekday == kSaturday) take(kCellColourSaturday);
    if (entry.weekday == kSunday) take(kCellColourSunday);
    // Kinds are compared untrimmed, so only an exact kind text takes its colour.
    for (int i = 0; i < static_cast<int>(kColouredKinds.size()); ++i)
        if (entry.kind == kColouredKinds[i]) take(i);
    return colour;
}

CalendarDate DeleteThroughStartDate(CalendarDate today) {
    // Going back a month from January wraps to December of the year before: from 2024/01/15 the
    // start is 2021/12/31.
    int year = today.year - 2;
    int month = today.month - 1;
    if (month < 1) {
        month = 12;
        --year;
    }
    return {year, month, DaysInMonth(year, month)};
}

std::string LeaveDateText(CalendarDate date) {
    return PadNumber(date.year, 4, '0') + "/" + PadNumber(date.month, 2, '0') + "/" +
           PadNumber(date.day, 2, '0');
}

}  // namespace zazeri
