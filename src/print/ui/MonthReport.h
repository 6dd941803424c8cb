#pragma once
// The monthly overtime report ("月間残業印刷"): the register month as the main window shows it, with its
// day counts and time totals in a box on the first page and one table row per day. The main window's print
// command previews it; zazeri-cli writes it to PDF.

#include <functional>
#include <memory>

#include "core/MonthRecord.h"
#include "print/ui/ListReport.h"
#include "register/ui/WindowLinks.h"
#include "rules/RecalculateMonth.h"

class QWidget;

namespace zazeri {

class SettingsStore;

class MonthReport : public ListReport {
  public:
    // What the report reads: the month in the year and month boxes, and the recalculation that brings its
    // cells and the pay window's totals up to date (run when the pages are generated).
    using Source = MonthReportSource;

    MonthReport(const SettingsRecord& settings, Source source);

  private:
    void Prepare() override;
    std::string RowLine(int row) const override;
    // Holidays and company days shade as the print form and the grey switch say.
    void ShadeDetail(int row, int rowsOnPage) override;

    Source source_;
    ReportLabel* dayCaptionLabel_;
    ReportLabel* dayDataLabel_;
    ReportLabel* timeCaptionLabel_;
    ReportLabel* timeDataLabel_;
    // The hours beyond 60, in a month that has them.
    ReportBand* beyondSixtyCaptionBand_;
    ReportBand* beyondSixtyDataBand_;
    ReportBand* legalHolidayCaptionBand_;
    ReportBand* legalHolidayDataBand_;
};

// The main window's print command: the report of the shown month in the preview window, callingWindow
// taking no input meanwhile.
void PreviewMonthlyReport(SettingsStore* store, QWidget* callingWindow, MonthReport::Source source,
                          std::function<void()> escAction);

}  // namespace zazeri
