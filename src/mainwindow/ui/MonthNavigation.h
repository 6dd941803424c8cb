#pragma once
// The way from month to month: the month before and after (a year with Ctrl), today's register month,
// a chosen month (the jump dialog), and today's row in the grid. Each step first passes the window's
// unsaved-changes check.

#include "core/RegisterMonth.h"

namespace zazeri {

class JumpDialog;
class MainWindow;

class MonthNavigation {
  public:
    explicit MonthNavigation(MainWindow& window) : window_(window) {}

    void PreviousMonth(bool wholeYear) { Step(wholeYear ? -12 : -1); }
    void NextMonth(bool wholeYear) { Step(wholeYear ? 12 : 1); }
    void CurrentMonth();
    // 指定月: the jump dialog, then the chosen month (limited to 1990 … 2090 and 1 … 12).
    void ChosenMonth();
    // Today's register month, shown with the cursor on today's row.
    void GoToToday();

    // The register month of today by the store's cut-off day (calendar months without a store).
    YearMonth TodaysRegisterMonth() const;
    // The jump dialog, made at its first use on the month it is to start from.
    JumpDialog* Jump();
    // The month the jump dialog starts on, set once by the first store.
    void StartJumpOn(YearMonth month);

  private:
    // months away from the month in the boxes.
    void Step(int months);

    MainWindow& window_;
    JumpDialog* jump_ = nullptr;
    bool jumpStartSet_ = false;
    YearMonth jumpStart_;
};

}  // namespace zazeri
