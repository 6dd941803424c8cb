/*
 * Moves the main window from one register month to another and puts the grid's cursor on today's
 * row. Each move (Step, CurrentMonth, ChosenMonth) first passes the window's UnsavedChangesCheck,
 * which may save, drop or keep the typing. Only when that check passes does it call LoadMonthShown
 * with force false, so a month already on screen is not read again. The jump dialog is made on
 * first use and opens on the month StartJumpOn left for it.
 */
#include "mainwindow/ui/MonthNavigation.h"

#include <QDate>
#include <QHeaderView>
#include <QScrollBar>

#include "core/SettingsStore.h"
#include "core/TextForms.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/QtText.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/JumpDialog.h"
#include "mainwindow/ui/MainWindow.h"

namespace zazeri {

namespace {

// Rows kept above today's row when the grid scrolls to it at start.
constexpr int kRowsAboveToday = 10;

}  // namespace

void MonthNavigation::Step(int months) {
    // A false answer means the user cancelled or a save failed, and the boxes stay on the month
    // shown.
    if (!window_.UnsavedChangesCheck(Desktop().ShiftHeld())) return;
    // Counts from the month in the boxes: for example December 2023 with +12 gives December 2024.
    const YearMonth to = AddMonths(window_.Layout().BoxMonth(), months);
    window_.LoadMonthShown(to.year, to.month, false);
}

YearMonth MonthNavigation::TodaysRegisterMonth() const {
    // A window without a store counts calendar months.
    const SettingsStore* store = window_.Store();
    return RegisterMonthOf(Desktop().clock.Now().date, store ? store->record().simeDay : 31);
}

void MonthNavigation::CurrentMonth() {
    const YearMonth ym = TodaysRegisterMonth();
    // Compared before the check, so when today's month is already shown no save question is
    // raised.
    if (ym.year == window_.Month().year && ym.month == window_.Month().month) return;
    if (!window_.UnsavedChangesCheck(Desktop().ShiftHeld())) return;
    window_.LoadMonthShown(ym.year, ym.month, false);
}

void MonthNavigation::ChosenMonth() {
    // The dialog is answered before the check, so cancelling it leaves the typing untouched.
    if (Desktop().Exec(*Jump()) != QDialog::Accepted) return;
    if (!window_.UnsavedChangesCheck(Desktop().ShiftHeld())) return;
    const int year = ClampYear(ToCp932(jump_->YearText()));
    const int month = ClampMonth(ToCp932(jump_->MonthText()));
    // Writes the clamped values back, so the dialog next opens on the month actually loaded.
    jump_->SetMonth(year, month);
    window_.LoadMonthShown(year, month, false);
}

JumpDialog* MonthNavigation::Jump() {
    if (jump_) return jump_;
    // Parented to the window, so Qt deletes it with the window; its Esc goes to the window's
    // EscAction.
    jump_ = new JumpDialog(&window_);
    QObject::connect(jump_, &JumpDialog::escapePressed, &window_, &MainWindow::EscAction);
    if (jumpStartSet_) jump_->SetMonth(jumpStart_.year, jumpStart_.month);
    return jump_;
}

void MonthNavigation::StartJumpOn(YearMonth month) {
    // An existing dialog is set only while its year box is empty, and a missing one only before
    // the first start month is stored, so the first store wins.
    if (jump_ ? !jump_->YearText().isEmpty() : jumpStartSet_) return;
    jumpStart_ = month;
    jumpStartSet_ = true;
    if (jump_) jump_->SetMonth(month.year, month.month);
}

void MonthNavigation::GoToToday() {
    CurrentMonth();
    DayGrid* grid = window_.Grid();
    grid->setFocus();
    const QDate today = Desktop().Today();
    const std::string rowDate = PadNumber(today.month(), 2) + "/" + PadNumber(today.day(), 2);
    const int days = window_.Model()->DayCount();
    // Grid rows count from 1 and the month's rows from 0. When no row carries today's date (for
    // example CurrentMonth was cancelled), neither the cursor nor the scroll moves.
    for (int row = 1; row <= days; ++row) {
        if (window_.Month().rows[row - 1].date != rowDate) continue;
        const int rowHeight = std::max(grid->verticalHeader()->defaultSectionSize(), 1);
        const int visibleRows = std::max(grid->viewport()->height() / rowHeight, 1);
        // Example with 31 days and 15 visible rows: row 25 gives top 15, so 10 rows sit above it;
        // row 30 gives 20, held to 17 so the last page fills the view; row 3 gives 1.
        const int top = std::max(std::min(std::max(row - kRowsAboveToday, 1), days - visibleRows + 1), 1);
        grid->SetCursor(row, kColClockIn);
        // The scroll bar counts from 0, hence top minus one.
        grid->verticalScrollBar()->setValue(top - 1);
        return;
    }
}

}  // namespace zazeri
