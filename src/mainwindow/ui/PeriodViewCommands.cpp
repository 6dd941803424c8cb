/*
 * Opens the period view: the dialog asks for a period, pending changes are checked, the month
 * commands are disabled, and the session loads the chosen days before the grid is refreshed and
 * recalculated. Leave returns to the month the session kept and enables the commands again. A
 * scope guard matches the menu check to the session on every return from Enter, including early
 * ones.
 */
#include "mainwindow/ui/PeriodViewCommands.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridDelegate.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/PeriodDialog.h"

namespace zazeri {

PeriodDialog* PeriodViewCommands::Dialog() {
    if (!dialog_) {
        dialog_ = new PeriodDialog(&window_);
        QObject::connect(dialog_, &PeriodDialog::escapePressed, &window_, &MainWindow::EscAction);
    }
    return dialog_;
}

void PeriodViewCommands::Enter() {
    RegisterSession& session = window_.Session();
    // The menu item toggles its own check before this runs: it is checked exactly while the view is on.
    const auto checkFollowsView =
        qScopeGuard([&] { window_.findChild<QAction*>("PeriodItem")->setChecked(session.PeriodActive()); });
    // Without a settings store nothing opens, and the guard still resets the check.
    if (!window_.Store()) return;
    Dialog()->DateOnce(Desktop().Today());
    // A cancelled dialog leaves the session unchanged.
    if (Desktop().Exec(*dialog_) != QDialog::Accepted) return;
    // A new period while the view is on keeps the month shown before the first one.
    if (!session.PeriodActive() && !window_.UnsavedChangesCheck(Desktop().ShiftHeld())) return;
    // Commands are disabled and the open cell editor is committed before the session switches
    // months.
    SetCommands(true);
    window_.Grid()->CommitEditor();
    const QDate start = dialog_->StartDate();
    std::string error;
    // The count includes both ends: the same start and end give 0 + 1 = 1 day, and the 1st to the
    // 31st give 31.
    const bool ok = session.EnterPeriod(window_.Layout().BoxMonth(), {start.year(), start.month(), start.day()},
                                        int(start.daysTo(dialog_->EndDate())) + 1, &error);
    // The grid is redrawn and recalculated even when EnterPeriod fails; the error follows
    // afterwards.
    window_.ShowMonthRecord();
    window_.Recalculate(true);
    window_.ShowLeaveIndicator();
    if (!ok) window_.ShowError(error);
}

void PeriodViewCommands::Leave() {
    // A month is reloaded only when LeavePeriod returns one; the commands are enabled again either
    // way.
    if (const std::optional<YearMonth> before = window_.Session().LeavePeriod())
        window_.LoadMonthShown(before->year, before->month, true);
    SetCommands(false);
}

void PeriodViewCommands::SetCommands(bool active) {
    static const char* const kMonthCommands[] = {
        "PreButton",      "TodayButton",  "NextButton",     "JumpButton",  "CalcButton", "SaveButton",
        "YearCalcButton", "SaveItem",     "PreItem",        "TodayItem",   "NextItem",   "JumpItem",
        "CalcItem",       "YearCalcItem", "MokuhyoBarItem", "SettingItem", "HolidayItem"};
    // Each name is looked up both as a button and as an action; names that are not found are
    // skipped.
    for (const char* name : kMonthCommands) {
        if (auto* button = window_.findChild<QPushButton*>(name)) button->setEnabled(!active);
        if (auto* action = window_.findChild<QAction*>(name)) action->setEnabled(!active);
    }
    window_.Layout().userMenu->menuAction()->setEnabled(!active);
    window_.findChild<QAction*>("PeriodItem")->setChecked(active);
    window_.findChild<QAction*>("PeriodEndItem")->setEnabled(active);
    const SettingsStore* store = window_.Store();
    // IME auto mode stays on only when the stored setting has it and the period view is off.
    window_.Layout().delegate->SetImeAutoMode(store && store->record().imeAutoMode && !active);
}

}  // namespace zazeri
