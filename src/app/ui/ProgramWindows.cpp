/*
 * Links the main window to the windows it opens: it is a QObject child of the main window and
 * registers itself with it through SetLinks. Month loading, saving, the unsaved-changes check and
 * Escape are forwarded to the main window. The leave window, period summary and report previews
 * all open with the main window's settings store. A single settings dialog is made on first use
 * and reused. MakeMainWindow builds the pair in that order.
 */
#include "app/ui/ProgramWindows.h"

#include "core/ui/DesktopServices.h"
#include "leave/ui/LeaveWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "print/ui/LeaveReport.h"
#include "print/ui/MonthReport.h"
#include "print/ui/PeriodReport.h"
#include "settingsdialog/ui/SettingsDialog.h"
#include "summary/ui/PeriodSummaryWindow.h"

namespace zazeri {

// Parenting to main means Qt deletes this object with the main window.
ProgramWindows::ProgramWindows(MainWindow* main) : QObject(main), main_(main) {
    main_->SetLinks(this);
}

void ProgramWindows::EscAction() {
    main_->EscAction();
}

bool ProgramWindows::SaveMonthShown() {
    return main_->SaveMonthShown();
}

bool ProgramWindows::UnsavedChangesCheck(bool shiftHeld) {
    return main_->UnsavedChangesCheck(shiftHeld);
}

bool ProgramWindows::LoadMonthShown(int year, int month, bool force) {
    return main_->LoadMonthShown(year, month, force);
}

void ProgramWindows::ShowLeaveWindow() {
    zazeri::ShowLeaveWindow(*this, main_, main_->Store());
}

void ProgramWindows::ShowPeriodSummary() {
    zazeri::ShowPeriodSummary(*this, main_, main_->Store());
}

SettingsDialog* ProgramWindows::Settings() {
    // Made once and cached. Because settings_ is a QPointer, it becomes null if the dialog is
    // destroyed, and the next call makes a new one. Without a store this returns null.
    if (!settings_ && main_->Store()) {
        settings_ = new SettingsDialog(main_->Store(), main_);
        // Escape in the dialog runs the same EscAction as every other window.
        connect(settings_, &SettingsDialog::escapePressed, this, [this] { EscAction(); });
        connect(settings_, &SettingsDialog::registered, main_, &MainWindow::SettingsRegistered);
    }
    return settings_;
}

bool ProgramWindows::RunSettingsDialog() {
    SettingsDialog* dialog = Settings();
    if (!dialog) return false;
    Desktop().Exec(*dialog);
    // The caller gets the dialog's RecreateMonth answer once Exec returns.
    return dialog->RecreateMonth();
}

void ProgramWindows::RefillSettingsDialog() {
    // Only refills a dialog already made; none is created here.
    if (settings_) settings_->FillControls();
}

void ProgramWindows::PreviewMonthReport(QWidget* callingWindow, MonthReportSource source) {
    // Escape in the preview is routed back to EscAction.
    PreviewMonthlyReport(main_->Store(), callingWindow, std::move(source), [this] { EscAction(); });
}

void ProgramWindows::PreviewLeaveReport(QWidget* callingWindow, const LeaveLedger& ledger,
                                        std::function<void()> recalculate) {
    zazeri::PreviewLeaveReport(main_->Store(), callingWindow, ledger, std::move(recalculate),
                               [this] { EscAction(); });
}

void ProgramWindows::PreviewPeriodReport(QWidget* callingWindow, std::function<PeriodSummary()> calculate) {
    zazeri::PreviewPeriodReport(main_->Store(), callingWindow, std::move(calculate), [this] { EscAction(); });
}

std::unique_ptr<MainWindow> MakeMainWindow() {
    auto main = std::make_unique<MainWindow>();
    // Kept by no variable: its Qt parent, the main window, owns and deletes it.
    new ProgramWindows(main.get());
    return main;
}

}  // namespace zazeri
