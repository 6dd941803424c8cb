#include "print/ui/PeriodReport.h"

#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "print/ui/ReportPreview.h"

namespace zazeri {

PeriodReport::PeriodReport(const SettingsRecord& settings, std::function<PeriodSummary()> calculate)
    : report_(settings, true), calculate_(std::move(calculate)) {
    const SettingsRecord& s = report_.Settings();
    options_ = {s.hankyu05, s.printTime};
    report_.orientationSetting = s.yearPrintMuki;
    // The name line keeps its place in the header when it is not printed; and as the table has no memo
    // column, a table wider than the paper is not shortened.
    report_.nameHeightWhenHidden = true;
    report_.cutWideTable = false;
    report_.prepare = [this] { Prepare(); };
    report_.rowLine = [this](int row) { return PeriodReportLine(summary_, row, options_); };
    report_.shadeRow = [this](int row, int rowsOnPage) {
        static constexpr ReportRgb kShades[] = {kReportWhite, kReportLightGrey, kReportSilver};
        const PeriodRowShade shade =
            PeriodReportRowShade(report_.PrintForm(), row, report_.RowCount(), rowsOnPage);
        if (report_.PrintForm() == kMidToneForm || report_.PrintForm() == kRuledForm)
            report_.SetRowBackground(kShades[static_cast<int>(shade)]);
    };
}

void PeriodReport::Prepare() {
    static const std::string kNameIndent = "   ";
    summary_ = calculate_();
    const SettingsRecord& s = report_.Settings();
    report_.SetTexts({s.yearTitle, kNameIndent + s.nameTitle, PeriodReportPeriodText(summary_.period),
                      PeriodReportColumnHeader(), PeriodReportJobTitle(summary_.period)});
    report_.SetRowCount(static_cast<int>(summary_.rows.size()));
}

void PreviewPeriodReport(SettingsStore* store, QWidget* callingWindow,
                         std::function<PeriodSummary()> calculate, std::function<void()> escAction) {
    auto form = std::make_shared<PeriodReport>(store->record(), std::move(calculate));
    PreviewListReport(store, std::shared_ptr<ListReport>(form, &form->Report()), callingWindow,
                      std::move(escAction));
}

bool WritePeriodReportPdf(const SettingsStore& store, const Period& period, const QString& path,
                          QString* error) {
    const PeriodSource source = PeriodSourceOf(store);
    PeriodReport form(store.record(), [&] { return BuildPeriodSummary(source, period); });
    return form.Report().WritePdf(path, error);
}

}  // namespace zazeri
