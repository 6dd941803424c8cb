#include "mainwindow/ui/StartupShutdown.h"

#include <QDialog>
#include <QSessionManager>
#include <cstdio>

#include "core/DayGridLayout.h"
#include "core/FolderLock.h"
#include "core/SettingsStore.h"
#include "core/TextForms.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/QtText.h"
#include "mainwindow/ui/ClockTimeDialog.h"
#include "mainwindow/ui/EntryDialogs.h"
#include "mainwindow/ui/RegisterWindow.h"
#include "mainwindow/ui/TrayControl.h"
#include "register/RegisterSession.h"

namespace zazeri {

StartupShutdown::StartupShutdown(RegisterSession& session, EntryDialogs& dialogs, TrayControl& tray,
                                 RegisterWindow& window)
    : session_(session), dialogs_(dialogs), tray_(tray), window_(window) {}

void StartupShutdown::AutoEntry(ClockMode kind, int mode, bool sessionEnding) {
    SettingsStore* store = window_.Store();
    if (mode == kAutoEntryNone || !store) return;
    const SettingsRecord& settings = store->record();
    const AutoEntryTarget target = AutoEntryTargetOf(kind, settings, Desktop().clock.Now());
    // The month is read and written with the lock held, so that a clock entry of zazeri-cli at the same
    // moment (at log-out both run) comes before or after this one, never in between. A failed lock is shown
    // by the save.
    std::string lockError;
    FolderLock lock = FolderLock::Take(session_.Context().dataFolder, &lockError);
    // Whatever the shown month held unsaved is dropped (the shutdown path saves it first). A month that
    // cannot be read is said only once the lock is let go: nobody waits for it while the message is read.
    std::string loadError;
    if (!window_.ShowMonthFromFile(target.registerMonth, &loadError)) {
        lock.Release();
        window_.ShowError(loadError);
        return;
    }
    const AutoEntryDecision decision =
        DecideAutoEntry(kind, mode, settings.endOverWrite, target, session_.Month());
    std::string time;
    if (decision.action == AutoEntryAction::kWrite) {
        time = target.time.adjusted;
    } else if (decision.action == AutoEntryAction::kAsk &&
               (Desktop().unattended || Desktop().SessionEnding() || sessionEnding)) {
        if (!decision.existing.empty()) return;
        time = target.time.adjusted;
    } else if (decision.action == AutoEntryAction::kNotAfterClockIn) {
        // A restart within a minute of the clock-in: no day of 24 hours. Said where a session's end can be
        // read afterwards, not in a box that would hold the session's end up.
        std::fprintf(
            stderr,
            "zazeri: %s %s is not after the clock-in %s (nothing written; the next clock-out fills "
            "the day)\n",
            FromCp932(target.dayLabel).toUtf8().constData(), target.time.adjusted.c_str(),
            FromCp932(TrimBlanks(session_.Month().rows[decision.row - 1].clockIn)).toUtf8().constData());
        return;
    } else if (decision.action == AutoEntryAction::kAsk) {
        // Nobody waits for the lock while the user thinks; the save meets any change made meanwhile.
        lock.Release();
        ClockTimeDialog& dialog = dialogs_.ClockTime();
        dialog.Prepare(kind, target.dayLabel, target.time, target.step);
        if (Desktop().Exec(dialog) != QDialog::Accepted) return;
        // Closed by a session's end: its proposal fills an empty cell, as without the dialog.
        if (Desktop().SessionEnding() && !decision.existing.empty()) return;
        time = dialog.Time();
    } else {
        return;
    }
    session_.TypeCell(decision.row, kind == ClockMode::In ? kColClockIn : kColClockOut, time);
    if (!lock.held() || session_.PeriodActive()) {
        window_.SaveMonthShown();
        return;
    }
    // Still under the lock of the load: nobody can have written the file since.
    std::string error;
    const bool ok = session_.Write(settings, &error);
    lock.Release();
    window_.MonthWritten(ok, error);
}

bool StartupShutdown::ShutdownRequested() {
    if (window_.IsClosed()) return true;
    // The clock-out reloads the month from its file: what was typed is saved first, and when that fails
    // the session end is refused with the window in front, as the platform allows, rather than lose it.
    if (!window_.SaveTypingUnasked()) {
        tray_.BringBackUnlessLocked();
        return false;
    }
    SettingsStore* store = window_.Store();
    const int endAutoIn = store ? store->record().endAutoIn : kAutoEntryNone;
    if (endAutoIn == kAutoEntryNone) {
        window_.CloseForShutdown();
        return true;
    }
    // The session manager does not wait for the clock time dialog: the clock-out is decided without it.
    AutoEntry(ClockMode::Out, endAutoIn, true);
    window_.EndWithoutClosing();
    return true;
}

void StartupShutdown::CommitDataRequest(QSessionManager& manager) {
    if (ShutdownRequested()) return;
    if (manager.allowsInteraction()) {
        manager.cancel();
        manager.release();
    }
}

}  // namespace zazeri
