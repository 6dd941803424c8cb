#pragma once
// PeriodReport "期間集計印刷": the printed period summary, one table row per month and the total, average,
// maximum and minimum rows, under the title, the name line and the period. Never shown itself: its pages go
// to the preview window or to a PDF file.

#include <QString>
#include <functional>
#include <memory>

#include "print/PeriodReportLines.h"
#include "print/ui/ListReport.h"

class QWidget;

namespace zazeri {

class SettingsStore;

class PeriodReport {
  public:
    // calculate runs at the start of every generation and gives the table to print.
    PeriodReport(const SettingsRecord& settings, std::function<PeriodSummary()> calculate);

    ListReport& Report() { return report_; }
    const PeriodSummary& Summary() const { return summary_; }

  private:
    void Prepare();

    ListReport report_;
    std::function<PeriodSummary()> calculate_;
    PeriodSummary summary_;
    PeriodReportOptions options_;
};

// 印刷(&P)... of the period window: the report of the table that calculate gives, in the preview window.
void PreviewPeriodReport(SettingsStore* store, QWidget* callingWindow,
                         std::function<PeriodSummary()> calculate, std::function<void()> escAction);

// The period report of the store's current user for a period whose end is not before its start, written
// to a PDF file (path UTF-8) as the preview would print it. False with *error when it cannot be written.
bool WritePeriodReportPdf(const SettingsStore& store, const Period& period, const QString& path,
                          QString* error);

}  // namespace zazeri
