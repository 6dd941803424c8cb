#pragma once
// The decisions behind the day-entry commands of the main window: kind cycling, standard and current
// times, copying from the day above, the time steps of the clock time dialog and what the manual value
// dialog writes back. All texts are CP932.

#include <optional>
#include <string>
#include <string_view>

#include "core/DayRecord.h"
#include "core/MonthRecord.h"
#include "core/TextForms.h"
#include "rules/WorkRules.h"

namespace zazeri {

// The mark after the kind cell's mark in kind order ("半" is followed by the none mark); an empty or blank
// cell becomes "○", an unknown text the none mark.
std::string NextKindMark(std::string_view kindCell);

// The standard start (clock-in column) or end (clock-out column) as stored; on a "半" day the half-day one.
std::string StandardTimeText(const DayRecord& row, int column, const SettingsRecord& rules);

// The text to copy into row (1-based) of the clock column from the nearest filled cell above it.
std::optional<std::string> TimeFromAbove(const MonthRecord& month, int row, int column);

// "月" label of a day for the dialogs: month + "月" + day + "日(" + weekday + ")", month and day as the
// date cell has them.
std::string DayLabel(const DayRecord& row);

enum class ClockMode { In, Out };

struct AdjustedTime {
    std::string raw;       // the current time as read, "h:mm" (hour unpadded)
    std::string adjusted;  // rounded and written at width 2
};

struct ClockRounding {
    int mode = kRoundNone;  // StartAdjustSelect / EndAdjustSelect
    int unitIndex = 0;      // StartTime2 / EndTime2
};

// The current time proposed for a clock cell. A clock-out before the standard start belongs to the
// working day before and is written 24 hours later.
AdjustedTime AdjustedCurrentTime(int hour, int minute, ClockMode mode, MinuteCount standardStart,
                                 ClockRounding rounding, bool noAutoInAdjust);

// The step of the "+" and "-" buttons: the rounding unit when the mode rounds, else one minute.
int ClockStep(ClockRounding rounding);

// Whether a typed clock-in or clock-out can stand: a time the register's two days hold (up to 48:00), an
// empty cell, or text that reads as no time at all. A negative time or one past 48:00 is refused where it
// is typed; the recalculation would otherwise empty the cell.
bool AcceptsClockText(std::string_view text);

// The time box after "+" (delta > 0) or "-", held between 0 and 172800 minutes.
std::string StepTimeText(std::string_view text, int delta);

// The word of the manual value dialog for columns 5, 6, 7 (普通残業時間, 深夜残業時間, 勤務時間).
std::string ManualValueWord(int column);

// What the manual value dialog writes back however it closes: the hand mark of the column, the
// legal-holiday mark (cleared when the box was disabled) and the cell, zero shown only when hand-marked.
void ApplyManualValue(DayRecord& row, int column, std::string_view valueText, bool handChecked,
                      bool legalHolidayChecked);

// The value cell and hand mark of a value column (5, 6, 7).
std::string& ValueCell(DayRecord& row, int column);
std::string& ValueHandMark(DayRecord& row, int column);
const std::string& ValueHandMark(const DayRecord& row, int column);

// The cell text of a grid column (0 … 8).
std::string& CellText(DayRecord& row, int column);
const std::string& CellText(const DayRecord& row, int column);

struct PresetItem {
    std::string caption;
    bool enabled = false;
};

// A preset time as the preset dialog shows and registers it: the time at width 2 with zero shown, or the
// empty text for a blank preset.
std::string PresetTimeText(std::string_view preset);
// The menu item of a preset time: its time + " を貼り付け", or a disabled "未設定".
PresetItem PresetTimeItem(std::string_view preset);
// The menu item of a memo template: the template itself, or a disabled "未設定".
PresetItem MemoTemplateItem(std::string_view memoTemplate);

}  // namespace zazeri
