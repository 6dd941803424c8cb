#pragma once
// How one cell of the day grid is drawn: its background and text colour, underline and the week
// separator under it. The grid's delegate only paints what DecideCellStyle says.

#include <array>
#include <string>

#include "core/DayRecord.h"
#include "core/TextForms.h"
#include "core/WinColour.h"

namespace zazeri {

// Grid columns.
enum GridColumn : int {
    kColDate = 0,
    kColWeekday = 1,
    kColKind = 2,
    kColClockIn = 3,
    kColClockOut = 4,
    kColOvertime = 5,
    kColLateNight = 6,
    kColWorkTime = 7,
    kColMemo = 8,
};
constexpr int kGridColumnCount = 9;
constexpr int kFixedColumnCount = 2;

// Indexes of CellColorCheck0 … 8 / CellColor0 … 8.
constexpr int kCellColourCount = 9;
constexpr int kCellColourSaturday = 6;
constexpr int kCellColourSunday = 7;
constexpr int kCellColourHalfDay = 8;

// The settings the drawing depends on.
struct CellStyleRules {
    std::array<bool, kCellColourCount> cellColorCheck{};
    std::array<WinColour, kCellColourCount> cellColor{kClWindow, kClWindow, kClWindow, kClWindow, kClWindow,
                                                      kClWindow, kClWindow, kClWindow, kClWindow};
    bool chikokuRedDisp = true;
    bool flexTime = false;
    int gridLineSelect = 2;  // 0 none, 1 under Saturdays, 2 under Sundays
    MinuteCount standardStart = 8 * 60;
    MinuteCount standardEnd = 17 * 60;
    MinuteCount halfDayStart = 8 * 60;
    MinuteCount halfDayEnd = 12 * 60;
};

struct CellState {
    bool selected = false;
    bool focused = false;
};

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

}  // namespace zazeri
