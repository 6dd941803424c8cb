/*
 * Computes the main window's minimum and maximum sizes and applies them. Compute sizes the grid to
 * 22 and 32 rows of columns, stores min_ and max_ without the bar's height and sizes the window to
 * the minimum. Minimum and Maximum add the bar's height each time they are called, so calling
 * Apply after the bar is shown or hidden updates the limits. Maximum is also bounded to the
 * screen's work area.
 */
#include "mainwindow/ui/WindowSizeLimits.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

#include "core/ui/DisplayRoutines.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/MainWindowLayout.h"

namespace zazeri {

int WindowSizeLimits::BarHeight() const {
    // isVisibleTo is relative to the window, so a shown bar counts even before the window itself
    // appears.
    return ui_.barPanel->isVisibleTo(window_) ? ui_.BarHeight() : 0;
}

void WindowSizeLimits::Compute(int menuBarHeight) {
    const QSize grid22 = SizeGridToColumns(ui_.grid, 22, columnUnits_, true);
    const QSize grid32 = SizeGridToColumns(ui_.grid, 32, columnUnits_, true);
    ui_.grid->setMinimumWidth(grid22.width());
    const int top = menuBarHeight + kTopTopHeight + ui_.TopHeight();
    const int rightNeeded = top + ui_.rightPanel->sizeHint().height() + kMarginSize;
    // The taller of 22 grid rows and the side panel under the top part decides the minimum height.
    const int minHeight = std::max(top + grid22.height() + kMarginSize, rightNeeded);
    // The top panel's buttons in this font can need more than the grid and side panel; it must never be cut.
    const int minWidth =
        std::max(kMarginSize + grid22.width() + ui_.SideWidth(), ui_.topPanel->minimumSizeHint().width());
    const int blank = QFontMetrics(ui_.grid->font()).horizontalAdvance(QChar(' '));
    min_ = QSize(minWidth, minHeight);
    // The width may grow by 50 blank widths; with a blank 8 pixels wide that is 400 pixels beyond
    // the minimum.
    max_ = QSize(minWidth + 50 * blank, top + grid32.height() + kMarginSize);
    ready_ = true;
    Apply();
    window_->resize(min_.width(), min_.height() + BarHeight());
}

QSize WindowSizeLimits::Minimum() const {
    return min_ + QSize(0, BarHeight());
}

QSize WindowSizeLimits::Maximum() const {
    const QSize max = max_ + QSize(0, BarHeight());
    return max.boundedTo(WorkArea(window_).size());
}

void WindowSizeLimits::Apply() {
    if (!ready_) return;
    // Bounding by Maximum keeps the minimum from exceeding the maximum on a small work area.
    window_->setMinimumSize(Minimum().boundedTo(Maximum()));
    window_->setMaximumSize(Maximum());
}

}  // namespace zazeri
