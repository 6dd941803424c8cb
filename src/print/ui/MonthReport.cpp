/*
 * Fills the shared list frame with a register month. The constructor adds the first page's title
 * bands in a fixed order: day-count captions and values, time-total captions and values, the
 * beyond-sixty pair, the legal-holiday pair, and a closing spacer. At each generation Prepare runs
 * the recalculation, then sets the texts, the row count of one row per day, the box captions and
 * lines, and whether the two optional pairs print. RowLine and ShadeDetail read the recalculated
 * rows of source_.record by the 1-based row number.
 */
#include "print/ui/MonthReport.h"

#include "core/SettingsStore.h"
#include "core/ui/QtText.h"
#include "print/MonthlyReportLines.h"
#include "print/ui/ReportPreview.h"

namespace zazeri {
namespace {

// The band owns the label, so the returned pointer stays valid as long as the report's title bands
// exist.
ReportLabel* TableLabel(ListReport& report, TitleBandRole role) {
    return &report.AddTitleBand(role).AddLabel(kTableLabelLeft, kTableLabelTop);
}

}  // namespace

// Members are initialised in declaration order, which is the order the title bands are added and
// so the order they print.
MonthReport::MonthReport(const SettingsRecord& settings, Source source)
    : ListReport(settings, true),
      source_(std::move(source)),
      dayCaptionLabel_(TableLabel(*this, TitleBandRole::kCaptions)),
      dayDataLabel_(TableLabel(*this, TitleBandRole::kValues)),
      timeCaptionLabel_(TableLabel(*this, TitleBandRole::kCaptions)),
      timeDataLabel_(TableLabel(*this, TitleBandRole::kValues)),
      beyondSixtyCaptionBand_(&AddTitleBand(TitleBandRole::kCaptions)),
      beyondSixtyDataBand_(&AddTitleBand(TitleBandRole::kValues)),
      legalHolidayCaptionBand_(&AddTitleBand(TitleBandRole::kCaptions)),
      legalHolidayDataBand_(&AddTitleBand(TitleBandRole::kValues)) {
    // Each optional band gets its single label here; Prepare reaches it through Labels().front().
    for (ReportBand* band :
         {beyondSixtyCaptionBand_, beyondSixtyDataBand_, legalHolidayCaptionBand_, legalHolidayDataBand_})
        band->AddLabel(kTableLabelLeft, kTableLabelTop);
    // Added last, the spacer closes the totals box with a line and leaves a gap above the column
    // header.
    AddTitleBand(TitleBandRole::kSpacer);
    orientationSetting = settings.zazeriPrintMuki;
}

// Rows are 1-based, so row 1 is rows[0]; the memo width shrinks by the bytes the table-width rule
// cut.
std::string MonthReport::RowLine(int row) const {
    const SettingsRecord& s = Settings();
    return MonthlyDayLine(source_.record->rows[row - 1], s.printTime, MemoWidth(s.printMemo, Cut()));
}

// The day's mark, together with the print form and printGary, decides the shading, in place of the
// default every-second-row rule.
void MonthReport::ShadeDetail(int row, int rowsOnPage) {
    const SettingsRecord& s = Settings();
    ShadeRow(MonthlyRowShaded(s.printForm, s.printGary, rowsOnPage, source_.record->rows[row - 1].mark));
}

// The recalculation runs first so that the totals and day rows read below are current for this
// generation.
void MonthReport::Prepare() {
    const MonthRecalculation recalculation = source_.recalculate();
    const SettingsRecord& s = Settings();
    SetTexts({s.zazeriTitle, s.nameTitle, MonthlyYearMonthText(source_.year, source_.month),
              MonthlyColumnHeader(s.printMemo), MonthlyJobTitle(source_.year, source_.month)});
    SetRowCount(source_.record->dayCount);
    dayCaptionLabel_->SetCaption(FromCp932(MonthlyDayCountsCaption()));
    dayDataLabel_->SetCaption(FromCp932(MonthlyDayCountsLine(recalculation.totals, s.hankyu05)));
    timeCaptionLabel_->SetCaption(FromCp932(MonthlyTimeTotalsCaption()));
    timeDataLabel_->SetCaption(FromCp932(MonthlyTimeTotalsLine(recalculation.totals, s.printTime)));
    const bool beyondSixty = MonthlyPrintsBeyondSixty(recalculation.totals);
    // The flags are set anew at each generation; a false flag keeps the pair off the first page
    // and out of the page capacity.
    beyondSixtyCaptionBand_->printed = beyondSixtyDataBand_->printed = beyondSixty;
    beyondSixtyCaptionBand_->Labels().front()->SetCaption(FromCp932(MonthlyBeyondSixtyCaption()));
    beyondSixtyDataBand_->Labels().front()->SetCaption(
        FromCp932(MonthlyBeyondSixtyLine(recalculation.totals, s.printTime)));
    const bool legalHoliday = MonthlyPrintsLegalHoliday(recalculation.totals);
    legalHolidayCaptionBand_->printed = legalHolidayDataBand_->printed = legalHoliday;
    legalHolidayCaptionBand_->Labels().front()->SetCaption(FromCp932(MonthlyLegalHolidayCaption()));
    legalHolidayDataBand_->Labels().front()->SetCaption(
        FromCp932(MonthlyLegalHolidayLine(recalculation.totals, s.printTime)));
}

// The report keeps its own copy of the store's settings record as it is at this call.
void PreviewMonthlyReport(SettingsStore* store, QWidget* callingWindow, MonthReport::Source source,
                          std::function<void()> escAction) {
    PreviewListReport(store, std::make_shared<MonthReport>(store->record(), std::move(source)), callingWindow,
                      std::move(escAction));
}

}  // namespace zazeri
