#include "print/ui/LeaveReport.h"

#include "core/SettingsStore.h"
#include "print/LeaveReportLines.h"
#include "print/ui/ReportPreview.h"

namespace zazeri {

LeaveReport::LeaveReport(const SettingsRecord& settings, const LeaveLedger& ledger,
                         std::function<void()> recalculate)
    : report_(settings, false), ledger_(ledger), recalculate_(std::move(recalculate)) {
    report_.orientationSetting = settings.yukyuPrintMuki;
    // A hidden name line takes no room in the page header of this report.
    report_.nameHeightWhenHidden = false;
    report_.prepare = [this] { Prepare(); };
    report_.rowLine = [this](int row) {
        return LeaveReportLine(row, ledger_.Slot(row),
                               MemoWidth(report_.Settings().printMemo, report_.Cut()));
    };
}

void LeaveReport::Prepare() {
    recalculate_();
    const SettingsRecord& s = report_.Settings();
    report_.SetTexts({s.yukyuTitle, "  " + s.nameTitle, {}, LeaveColumnHeader(s.printMemo), LeaveJobTitle()});
    report_.SetRowCount(ledger_.EntryCount());
}

void PreviewLeaveReport(SettingsStore* store, QWidget* callingWindow, const LeaveLedger& ledger,
                        std::function<void()> recalculate, std::function<void()> escAction) {
    auto form = std::make_shared<LeaveReport>(store->record(), ledger, std::move(recalculate));
    PreviewListReport(store, std::shared_ptr<ListReport>(form, &form->Report()), callingWindow,
                      std::move(escAction));
}

}  // namespace zazeri
