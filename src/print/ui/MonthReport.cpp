#include "print/ui/MonthReport.h"

#include "core/SettingsStore.h"
#include "core/ui/QtText.h"
#include "print/MonthlyReportLines.h"
#include "print/ui/ReportPreview.h"

namespace zazeri {
namespace {

ReportLabel* TableLabel(ListReport& report, TitleBandRole role) {
    return &report.AddTitleBand(role).AddLabel(kTableLabelLeft, kTableLabelTop);
}

}  // namespace

MonthReport::MonthReport(const SettingsRecord& settings, Source source)
    : report_(settings, true),
      source_(std::move(source)),
      dayCaptionLabel_(TableLabel(report_, TitleBandRole::kCaptions)),
      dayDataLabel_(TableLabel(report_, TitleBandRole::kValues)),
      timeCaptionLabel_(TableLabel(report_, TitleBandRole::kCaptions)),
      timeDataLabel_(TableLabel(report_, TitleBandRole::kValues)),
      beyondSixtyCaptionBand_(&report_.AddTitleBand(TitleBandRole::kCaptions)),
      beyondSixtyDataBand_(&report_.AddTitleBand(TitleBandRole::kValues)) {
    beyondSixtyCaptionBand_->AddLabel(kTableLabelLeft, kTableLabelTop);
    beyondSixtyDataBand_->AddLabel(kTableLabelLeft, kTableLabelTop);
    report_.AddTitleBand(TitleBandRole::kSpacer);
    report_.orientationSetting = settings.zazeriPrintMuki;
    report_.prepare = [this] { Prepare(); };
    report_.rowLine = [this](int row) {
        const SettingsRecord& s = report_.Settings();
        return MonthlyDayLine(source_.record->rows[row - 1], s.printTime,
                              MemoWidth(s.printMemo, report_.Cut()));
    };
    report_.shadeRow = [this](int row, int rowsOnPage) {
        const SettingsRecord& s = report_.Settings();
        report_.ShadeRow(
            MonthlyRowShaded(s.printForm, s.printGary, rowsOnPage, source_.record->rows[row - 1].mark));
    };
}

void MonthReport::Prepare() {
    const MonthRecalculation recalculation = source_.recalculate();
    const SettingsRecord& s = report_.Settings();
    report_.SetTexts({s.zazeriTitle, s.nameTitle, MonthlyYearMonthText(source_.year, source_.month),
                      MonthlyColumnHeader(s.printMemo), MonthlyJobTitle(source_.year, source_.month)});
    report_.SetRowCount(source_.record->dayCount);
    dayCaptionLabel_->SetCaption(FromCp932(MonthlyDayCountsCaption()));
    dayDataLabel_->SetCaption(FromCp932(MonthlyDayCountsLine(recalculation.totals, s.hankyu05)));
    timeCaptionLabel_->SetCaption(FromCp932(MonthlyTimeTotalsCaption()));
    timeDataLabel_->SetCaption(FromCp932(MonthlyTimeTotalsLine(recalculation.totals, s.printTime)));
    const bool beyondSixty = MonthlyPrintsBeyondSixty(recalculation.totals);
    beyondSixtyCaptionBand_->printed = beyondSixtyDataBand_->printed = beyondSixty;
    beyondSixtyCaptionBand_->Labels().front()->SetCaption(FromCp932(MonthlyBeyondSixtyCaption()));
    beyondSixtyDataBand_->Labels().front()->SetCaption(
        FromCp932(MonthlyBeyondSixtyLine(recalculation.totals, s.printTime)));
}

void PreviewMonthlyReport(SettingsStore* store, QWidget* callingWindow, MonthReport::Source source,
                          std::function<void()> escAction) {
    auto form = std::make_shared<MonthReport>(store->record(), std::move(source));
    PreviewListReport(store, std::shared_ptr<ListReport>(form, &form->Report()), callingWindow,
                      std::move(escAction));
}

}  // namespace zazeri
