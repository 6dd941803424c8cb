/*
 * Pure helpers behind the day-entry commands: they map grid columns to DayRecord fields through
 * CellText and format clock texts with the shared parse, round and format functions. The mutable
 * CellText and ValueHandMark overloads forward to their const versions, so each column mapping is
 * written once. Nothing here reads the clock; callers pass the hour, minute and settings.
 */
#include "register/DayEntry.h"

#include <algorithm>
#include <cstdint>

#include "core/Cp932.h"
#include "core/DayGridLayout.h"
#include "rules/CalculateDay.h"
#include "rules/DayKind.h"

namespace zazeri {

// Marks are compared trimmed, so a padded table mark still matches its cell; the modulo wraps the
// last kind back to the first.
std::string NextKindMark(std::string_view kindCell) {
    const std::string trimmed = TrimBlanks(kindCell);
    if (trimmed.empty()) return DayKindMark(DayKind::Holiday);
    const auto& table = DayKindTable();
    for (int i = 0; i < kDayKindCount; ++i) {
        if (TrimBlanks(table[i].mark) == trimmed) return table[(i + 1) % kDayKindCount].mark;
    }
    return DayKindMark(DayKind::Work);
}

std::string StandardTimeText(const DayRecord& row, int column, const SettingsRecord& rules) {
    // Only an exact match with the half-day mark selects the half-day hours, and any column other
    // than the clock-in one gets the end time.
    const bool halfDay = row.mark == DayKindMark(DayKind::HalfDay);
    const TimePairText& pair = halfDay ? rules.halfDayHours : rules.standardHours;
    return column == kColClockIn ? pair.first : pair.second;
}

std::optional<std::string> TimeFromAbove(const MonthRecord& month, int row, int column) {
    // Rows are 1-based, hence r - 1; the text returned is the width-normalised cell, untrimmed,
    // and row 1 or a blank column above gives nullopt.
    for (int r = row - 1; r >= 1; --r) {
        const std::string text = NormaliseWidth(CellText(month.rows[r - 1], column));
        if (!TrimBlanks(text).empty()) return text;
    }
    return std::nullopt;
}

std::string DayLabel(const DayRecord& row) {
    // Padding to five characters keeps the substrings inside the text; " 6/ 1" gives the month
    // part " 6" and the day part " 1", the cell's blanks kept.
    const std::string date = PadRightFixed(row.date, 5);
    return date.substr(0, 2) + Cp932Literal("月") + date.substr(3, 2) + Cp932Literal("日") + "(" +
           row.weekday + ")";
}

AdjustedTime AdjustedCurrentTime(int hour, int minute, ClockMode mode, MinuteCount standardStart,
                                 ClockRounding rounding, bool noAutoInAdjust) {
    int h = hour;
    // Minutes of the day are compared with the standard start: with a start of 540 (9:00), a
    // clock-out at 1:30 gives 90 < 540, so the raw text becomes "25:30".
    if (mode == ClockMode::Out && hour * 60 + minute < standardStart) h += 24;
    AdjustedTime result;
    result.raw = std::to_string(h) + ":" + PadNumber(minute, 2, '0');
    // noAutoInAdjust turns off rounding for the proposal only; raw stays as read.
    const int mode_ = noAutoInAdjust ? kRoundNone : rounding.mode;
    const std::string rounded = RoundTimeText(result.raw, mode_, RoundingUnit(rounding.unitIndex));
    // The rounded text is parsed and reformatted at width 2 with the zero flag set.
    result.adjusted = FormatTimeText(ParseTimeText(rounded), 2, true);
    return result;
}

bool AcceptsClockText(std::string_view text) {
    return IsClockTime(ParseTimeText(text));
}

int ClockStep(ClockRounding rounding) {
    return rounding.mode != kRoundNone ? RoundingUnit(rounding.unitIndex) : 1;
}

std::string StepTimeText(std::string_view text, int delta) {
    // The sum is widened to 64 bits before clamping, so a large delta cannot overflow the int
    // addition.
    const std::int64_t v = std::clamp<std::int64_t>(std::int64_t{ParseTimeText(text)} + delta, 0, 172800);
    return FormatTimeText(static_cast<MinuteCount>(v), 2, true);
}

std::string ManualValueWord(int column) {
    switch (column) {
        case kColOvertime:
            return Cp932Literal("普通残業時間");
        case kColLateNight:
            return Cp932Literal("深夜残業時間");
        default:
            return Cp932Literal("勤務時間");
    }
}

// A column outside the value range falls back to the work-time cell, as the default branch of
// ValueHandMark does.
std::string& ValueCell(DayRecord& row, int column) {
    return CellText(row, column < kColOvertime || column > kColWorkTime ? kColWorkTime : column);
}

const std::string& ValueHandMark(const DayRecord& row, int column) {
    switch (column) {
        case kColOvertime:
            return row.overtimeHand;
        case kColLateNight:
            return row.lateNightHand;
        default:
            return row.workTimeHand;
    }
}

std::string& ValueHandMark(DayRecord& row, int column) {
    return const_cast<std::string&>(ValueHandMark(static_cast<const DayRecord&>(row), column));
}

void ApplyManualValue(DayRecord& row, int column, std::string_view valueText, bool handChecked,
                      bool legalHolidayChecked) {
    // The legal-holiday mark is rewritten on every call, whatever the column.
    ValueHandMark(row, column) = handChecked ? "*" : "";
    row.legalHoliday = legalHolidayChecked ? "*" : "";
    // Held at the field's width, as the recalculation reads a hand-entered value.
    ValueCell(row, column) = FormatTimeText(ClampToTimeField(ParseTimeText(valueText), 2), 2, handChecked);
}

const std::string& CellText(const DayRecord& row, int column) {
    switch (column) {
        case kColDate:
            return row.date;
        case kColWeekday:
            return row.weekday;
        case kColKind:
            return row.mark;
        case kColClockIn:
            return row.clockIn;
        case kColClockOut:
            return row.clockOut;
        case kColOvertime:
            return row.overtime;
        case kColLateNight:
            return row.lateNight;
        case kColWorkTime:
            return row.workTime;
        // Every unlisted column maps to the memo, so an out-of-range column reads or writes the
        // memo cell.
        default:
            return row.memo;
    }
}

std::string& CellText(DayRecord& row, int column) {
    return const_cast<std::string&>(CellText(static_cast<const DayRecord&>(row), column));
}

std::string PresetTimeText(std::string_view preset) {
    if (TrimBlanks(preset).empty()) return {};
    return FormatTimeText(ParseTimeText(preset), 2, true);
}

PresetItem PresetTimeItem(std::string_view preset) {
    if (TrimBlanks(preset).empty()) return {Cp932Literal("未設定"), false};
    // The caption reuses PresetTimeText, so menu and preset dialog show the same formatted time.
    return {PresetTimeText(preset) + Cp932Literal(" を貼り付け"), true};
}

PresetItem MemoTemplateItem(std::string_view memoTemplate) {
    if (TrimBlanks(memoTemplate).empty()) return {Cp932Literal("未設定"), false};
    return {std::string(memoTemplate), true};
}

}  // namespace zazeri
