/*
 * Feeds the leave ledger to the shared list-report machinery. The constructor sets the orientation
 * from the leave print setting, and a hidden name line takes no room. Prepare runs the
 * recalculation first, then sets the report's texts and its row count from the ledger. RowLine
 * builds each row with the memo width reduced by the current cut. PreviewLeaveReport builds a
 * report from the store's record and hands it to PreviewListReport.
 */
#include "print/ui/LeaveReport.h"

#include "core/SettingsStore.h"
#include "print/LeaveReportLines.h"
#include "print/ui/ReportPreview.h"

namespace zazeri {

LeaveReport::LeaveReport(const SettingsRecord& settings, const LeaveLedger& ledger,
                         std::function<void()> recalculate)
    : ListReport(settings, false), ledger_(ledger), recalculate_(std::move(recalculate)) {
    orientationSetting = settings.yukyuPrintMuki;
    // A hidden name line takes no room in the page header of this report.
    nameHeightWhenHidden = false;
}

void LeaveReport::Prepare() {
    // The recalculation comes before EntryCount, so the row count matches the recalculated ledger.
    recalculate_();
    const SettingsRecord& s = Settings();
    // The name title is indented by two blanks, and the third text is left empty for this report.
    SetTexts({s.yukyuTitle, "  " + s.nameTitle, {}, LeaveColumnHeader(s.printMemo), LeaveJobTitle()});
    SetRowCount(ledger_.EntryCount());
}

std::string LeaveReport::RowLine(int row) const {
    // Cut() is the table-width cut, so the memo loses the same bytes as the column header.
    return LeaveReportLine(row, ledger_.Slot(row), MemoWidth(Settings().printMemo, Cut()));
}

void PreviewLeaveReport(SettingsStore* store, QWidget* callingWindow, const LeaveLedger& ledger,
                        std::function<void()> recalculate, std::function<void()> escAction) {
    PreviewListReport(store, std::make_shared<LeaveReport>(store->record(), ledger, std::move(recalculate)),
                      callingWindow, std::move(escAction));
}

}  // namespace zazeri
