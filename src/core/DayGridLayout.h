#pragma once
// The day grid's columns and the slots of the cell colours, as the settings number them. The grids of the
// windows, the day entry rules and the leave table all count in these.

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

// How a cell stands in its grid when it is drawn.
struct CellState {
    bool selected = false;
    bool focused = false;
    bool shortRest = false;  // the day starts sooner after the last clock-out than the rest interval
};

}  // namespace zazeri
