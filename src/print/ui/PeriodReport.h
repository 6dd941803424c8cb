#pragma once
// PeriodReport "期間集計印刷": the printed period summary, one table row per month and the total, average,
// maximum and minimum rows, under the title, the name line and the period. Never shown itself: its pages go
// to the preview window or to a PDF file.

#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

#include "print/PeriodReportLines.h"
#include "print/ui/ListReport.h"
#include "register/PeriodChart.h"

class QPainter;
class QWidget;

namespace zazeri {

class SettingsStore;

class PeriodReport : public ListReport {
  public:
    using ChartOf = std::function<PeriodChart(const PeriodSummary&)>;

    // calculate runs at the start of every generation and gives the table to print. With the settings'
    // YearPrintGraph on, chartOf gives the chart the first page prints above the table.
    PeriodReport(const SettingsRecord& settings, std::function<PeriodSummary()> calculate,
                 ChartOf chartOf = {});

    const PeriodSummary& Summary() const { return summary_; }
    // The chart's band on the first page, or nullptr when the report prints none; the chart of the last
    // generation, and where it goes in the band's rectangle on the paint device.
    const ReportBand* ChartBand() const { return chartBand_; }
    const PeriodChart& Chart() const { return chart_; }
    QRectF ChartArea(const QRectF& bandDeviceRect) const;

  private:
    void Prepare() override;
    std::string RowLine(int row) const override;
    // The total, average, maximum and minimum rows shade as the print form has them.
    void ShadeDetail(int row, int rowsOnPage) override;
    void PaintChart(QPainter& painter, const QRectF& deviceRect) const;

    std::function<PeriodSummary()> calculate_;
    ChartOf chartOf_;
    PeriodSummary summary_;
    PeriodChart chart_;
    ReportBand* chartBand_ = nullptr;
    PeriodReportOptions options_;
};

// The chart of the store's current user for a calculated table: its targets and take-home estimates.
PeriodReport::ChartOf PeriodChartSource(const SettingsStore& store);

// 印刷(&P)... of the period window: the report of the table that calculate gives, in the preview window.
void PreviewPeriodReport(SettingsStore* store, QWidget* callingWindow,
                         std::function<PeriodSummary()> calculate, std::function<void()> escAction);

// The period report of the store's current user for a period whose end is not before its start, written
// to a PDF file (path UTF-8) as the preview would print it. False with *error when it cannot be written.
bool WritePeriodReportPdf(const SettingsStore& store, const Period& period, const QString& path,
                          QString* error);

}  // namespace zazeri
