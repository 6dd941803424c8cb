#pragma once
// PeriodSummaryWindow "期間集計": the stored month totals of a range of months with the total, average,
// maximum and minimum rows; navigation by months and years, the jump to a month, and the period CSV.

#include "core/CalendarDate.h"
#include "core/ui/SecondaryWindow.h"
#include "register/PeriodSummary.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zazeri {

class PeriodChartView;
struct PeriodChart;
class SettingsStore;
class WindowLinks;

class PeriodSummaryWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    // The store must outlive the window. The start month comes from SyukeiMonth; the period is the
    // twelve months from it that contain today.
    PeriodSummaryWindow(SettingsStore* store, QWidget* parent = nullptr);

    // The other windows (the main window, the report preview); without them 移動 only closes this window
    // and the print command does nothing.
    WindowLinks* links = nullptr;

    // 期間集計: the period of the four fields; false (table unchanged) when the end lies before the start.
    bool Calculate();
    // 前年 / 前月 / 次月 / 次年: the start moved by months, the end eleven months after it.
    void ShiftStart(int months);
    // 当年: the twelve months from the start month that contain today.
    void CurrentYearPeriod();
    // 全期間: the first to the last month with data; nothing changes without any.
    void AllPeriod();
    // 移動: the month of the current row in the main window, and this window closes.
    void Jump();
    void ExportCsv();
    // 印刷(&P)...: the period report of the calculated table in the preview window.
    void Print();

    QTableWidget* Grid() const { return grid_; }
    PeriodChartView* Chart() const { return chart_; }
    // The agreement year's short summary under the chart (hidden while the limit checks are off).
    QLabel* LimitSummary() const { return limitSummary_; }
    const PeriodSummary& Summary() const { return summary_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    void SetPeriod(const Period& period);
    void ShowSummary();
    void ShowSelectedMonth();
    void ShowLimitSummary(const PeriodChart& chart);
    void SelectMonthRow(int index);
    // The month in the main window once its unsaved changes are settled; false when the user keeps them.
    bool ShowInMainWindow(YearMonth month);
    void ApplySizeLimits();
    CalendarDate Today() const;

    PeriodSummary summary_;
    QLineEdit* startYearBox_ = nullptr;
    QLineEdit* startMonthBox_ = nullptr;
    QLineEdit* endYearBox_ = nullptr;
    QLineEdit* endMonthBox_ = nullptr;
    PeriodChartView* chart_ = nullptr;
    QLabel* limitSummary_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

// The main window's 期間集計: the one period window of the main window, shown and calculated.
void ShowPeriodSummary(WindowLinks& links, QWidget* owner, SettingsStore* store);

}  // namespace zazeri
