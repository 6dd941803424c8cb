#pragma once
// The main window's size limits, from the grid's column widths: no narrower than 22 day rows' columns with
// the side panel (nor than the top panel's buttons), no shorter than 22 rows or the side panel, no taller
// than 32 rows, none of it beyond the screen's work area. The target bar adds its height while it shows.

#include <QSize>
#include <vector>

class QWidget;

namespace zazeri {

struct MainWindowLayout;

class WindowSizeLimits {
  public:
    WindowSizeLimits(QWidget* window, const MainWindowLayout& ui, const std::vector<int>& columnUnits)
        : window_(window), ui_(ui), columnUnits_(columnUnits) {}

    // Measures the limits (menu bar height given), applies them and sizes the window to the minimum.
    void Compute(int menuBarHeight);
    QSize Minimum() const;
    QSize Maximum() const;
    // The limits as they are with the bar shown or not; nothing before the first Compute.
    void Apply();

  private:
    int BarHeight() const;

    QWidget* window_;
    const MainWindowLayout& ui_;
    const std::vector<int>& columnUnits_;
    QSize min_;
    QSize max_;
    bool ready_ = false;
};

}  // namespace zazeri
