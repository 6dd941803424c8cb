#pragma once
// How one cell of the day grid is drawn: its background and text colour, underline and the week
// separator under it. The grid's delegate only paints what DecideCellStyle says.

#include <array>
#include <string>

#include "core/DayGridLayout.h"
#include "core/DayRecord.h"
#include "core/SettingsRecord.h"
#include "core/TextForms.h"
#include "core/WinColour.h"

namespace zazeri {

// The settings the drawing depends on.
struct CellStyleRules {
    std::array<bool, kCellColourCount> cellColorCheck{};
    std::array<WinColour, kCellColourCount> cellColor{kClWindow, kClWindow, kClWindow, kClWindow, kClWindow,
                                                      kClWindow, kClWindow, kClWindow, kClWindow};
    bool lateOrEarlyInRed = true;  // ChikokuRedDisp: a late clock-in or early clock-out in red
    bool flexTime = false;
    int gridLineSelect = 2;  // 0 none, 1 under Saturdays, 2 under Sundays
    MinuteCount standardStart = 8 * 60;
    MinuteCount standardEnd = 17 * 60;
    MinuteCount halfDayStart = 8 * 60;
    MinuteCount halfDayEnd = 12 * 60;
};

// The drawing rules of the grid from the settings record.
CellStyleRules CellStyleRulesOf(const SettingsRecord& settings);

struct CellStyle {
    WinColour background = kClWindow;
    WinColour text = kClWindowText;
    bool underline = false;
    bool fixed = false;       // painted as a fixed (header-like) cell
    bool bottomLine = false;  // week separator along the bottom edge

    bool operator==(const CellStyle&) const = default;
};

// The style of the cell in column of a day row.
CellStyle DecideCellStyle(const DayRecord& row, int column, CellState state, const CellStyleRules& rules);

// The hint shown over a day cell (CP932); empty for the date and weekday columns.
std::string GridCellHint(const DayRecord& row, int column);

// What a screen reader says for a day cell (CP932): its place, the day and the column ("3月1日(土) 出社"),
// and GridCellName adds what the cell shows ("3月1日(土) 出社 9:00", a day kind by its long name) and what
// its red says under rules: "出社 9:30 遅刻", "退社 16:00 早退".
std::string GridCellPlace(const DayRecord& row, int column);
std::string GridCellName(const DayRecord& row, int column, const CellStyleRules& rules);

// The line the clock-in's hint gains on a day that starts too soon after the last clock-out (CP932).
std::string ShortRestHint(MinuteCount rest, MinuteCount interval);
// The month's hint of the rest interval: how many days started too soon; empty while no interval is set.
std::string RestIntervalMonthHint(int shortDays, MinuteCount interval);

}  // namespace zazeri
