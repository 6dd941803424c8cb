#pragma once
// The leave report ("有給休暇印刷"): the paid-leave ledger, one table row per entry, as the leave window
// shows it. The leave window's print command previews it; zazeri-cli writes it to PDF.

#include <functional>
#include <memory>

#include "print/ui/ListReport.h"
#include "register/LeaveLedger.h"

class QWidget;

namespace zazeri {

class SettingsStore;

class LeaveReport : public ListReport {
  public:
    // recalculate sorts the ledger and brings its balances up to date (the leave window's 再計算); it runs
    // when the pages are generated.
    LeaveReport(const SettingsRecord& settings, const LeaveLedger& ledger, std::function<void()> recalculate);

  private:
    void Prepare() override;
    std::string RowLine(int row) const override;

    const LeaveLedger& ledger_;
    std::function<void()> recalculate_;
};

// 印刷(&P)... of the leave window: the report of the window's ledger in the preview window, callingWindow
// taking no input meanwhile.
void PreviewLeaveReport(SettingsStore* store, QWidget* callingWindow, const LeaveLedger& ledger,
                        std::function<void()> recalculate, std::function<void()> escAction);

}  // namespace zazeri
