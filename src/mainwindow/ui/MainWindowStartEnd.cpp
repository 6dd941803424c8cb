// The main window's start and end: the first show's steps, the closing with its clock-out, and the
// session's end, which the start-up and shutdown sequence runs.

#include <QCloseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSessionManager>

#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/SecondaryWindow.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/MonthNavigation.h"
#include "mainwindow/ui/PeriodViewCommands.h"
#include "mainwindow/ui/StartupShutdown.h"
#include "mainwindow/ui/TrayControl.h"
#include "mainwindow/ui/UserSwitcher.h"

namespace zazeri {

void MainWindow::SetStartup(const CommandLine& line) {
    commandLine_ = line;
    startupRun_ = true;
    SetCaption();
    users_->BuildMenu();
}

void MainWindow::FirstShow() {
    if (firstShown_ || closed_) return;
    firstShown_ = true;
    ApplySettings();  // YukyuPanel
    if (!store_ || !store_->record().mokuhyoBasShow) ShowBar(false, false);
    if (store_) AutoEntry(ClockMode::In, store_->record().startAutoIn);
    navigation_->CurrentMonth();
    navigation_->GoToToday();
    if (commandLine_.disp || commandLine_.down || (store_ && store_->record().startAutoMinimize))
        minimizeTimer_.start();
}

void MainWindow::AutoEntry(ClockMode kind, int mode) {
    sequence_->AutoEntry(kind, mode);
}

bool MainWindow::ShutdownRequested() {
    // A box open now is closed with the answer that keeps the user's data; the end goes on once the box's
    // caller has taken that answer (a clock-in written, a question's typing kept), not in the middle of it.
    if (Desktop().OpenBoxCount() > 0) {
        Desktop().EndSession([window = QPointer<MainWindow>(this)] {
            if (window) window->ShutdownRequested();
        });
        return true;
    }
    // Until the end is refused nobody is asked anything: the session manager does not wait for answers.
    Desktop().EndSession();
    sessionEnding_ = true;
    const bool ended = sequence_->ShutdownRequested();
    SessionEndDone(ended);
    return ended;
}

void MainWindow::CommitDataRequest(QSessionManager& manager) {
    if (Desktop().OpenBoxCount() > 0) {
        ShutdownRequested();
        return;
    }
    Desktop().EndSession();
    sessionEnding_ = true;
    sequence_->CommitDataRequest(manager);
    SessionEndDone(closed_);
}

void MainWindow::SessionEndDone(bool ended) {
    sessionEnding_ = ended;
    if (ended) {
        Desktop().CloseWindowsLeftModal();
    } else {
        Desktop().SessionGoesOn();
    }
}

void MainWindow::CloseForShutdown() {
    shutdownClosing_ = true;
    close();
}

void MainWindow::EndWithoutClosing() {
    closed_ = true;
    tray_->WindowClosed();
    emit Closed();
}

bool MainWindow::CloseSecondaryWindows() {
    for (SecondaryWindow* window : findChildren<SecondaryWindow*>()) {
        if (window->isVisible() && !window->CloseChecked(NobodyToAsk())) return false;
    }
    return true;
}

bool MainWindow::SaveTypingUnasked() {
    if (!CloseSecondaryWindows()) return false;
    // What was typed into a period view is not kept, and its rows must not be saved as a month.
    if (session_.PeriodActive()) period_->Leave();
    ui_.grid->CommitEditor();
    return !session_.Month().IsModified() || SaveMonthShown();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closed_) {
        QMainWindow::closeEvent(event);
        return;
    }
    // After the hand-off nobody is left to answer a question, and at shutdown nobody can: save.
    if (tray_->HandOffLaunched()) session_.SaveFromNowOn();
    // The shutdown path has saved already; a failed save stops the closing before the clock-out reloads.
    if (!shutdownClosing_ && (!CloseSecondaryWindows() || !UnsavedChangesCheck(Desktop().ShiftHeld()))) {
        event->ignore();
        return;
    }
    if (store_) {
        QScopedValueRollback<bool> closing(closing_, true);
        if (!tray_->HandOffLaunched()) AutoEntry(ClockMode::Out, store_->record().endAutoIn);
        // The bar and the placements in one write of the settings file.
        std::string error;
        store_->SaveWindowState(BarShown(), PlacementsToStore(), &error);
    }
    closed_ = true;
    tray_->WindowClosed();
    QMainWindow::closeEvent(event);
    emit Closed();
}

}  // namespace zazeri
