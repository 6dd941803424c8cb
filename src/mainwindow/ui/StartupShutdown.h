#pragma once
// The window's start and end: the automatic clock entry (the clock-in of the first show, the clock-out
// of the closing) and the session's end (session manager, SIGTERM, SIGHUP). It reaches the month window
// only through the few steps of Window, and the tray through its own control.

#include <functional>
#include <string>

#include "core/RegisterMonth.h"
#include "register/AutoClockEntry.h"

class QSessionManager;

namespace zazeri {

class ClockTimeDialog;
class DesktopServices;
class RegisterSession;
class SettingsStore;
class TrayControl;

class StartupShutdown {
  public:
    // What the sequence asks of the month window.
    struct Window {
        std::function<SettingsStore*()> store;
        // Shows the register month read from its file, whatever was typed into the month shown; false and
        // the message in error (not shown) when the file cannot be read.
        std::function<bool(YearMonth month, std::string* error)> showMonthFromFile;
        // The clock time dialog, modal; QDialog::Accepted when the user took a time.
        std::function<int()> execClockDialog;
        // A clock cell of a day row typed as the user would type it.
        std::function<void(int row, ClockMode kind, const std::string& time)> typeClockTime;
        // The month shown saved as 保存 saves it; false (and said) when it could not be written.
        std::function<bool()> saveMonth;
        // A message for the user (CP932).
        std::function<void(const std::string& error)> showError;
        // After the sequence wrote the month itself: shown, and error said when ok is false.
        std::function<void(bool ok, const std::string& error)> monthWritten;
        // What was typed, saved without a question; false when it could not be written.
        std::function<bool()> saveTyping;
        std::function<bool()> closed;
        // The window closes the way the user closes it (which records the clock-out).
        std::function<void()> close;
        // The clock-out is recorded and the program is to end without the window's closing.
        std::function<void()> ended;
    };

    // clockDialog gives the clock time dialog, made at its first use.
    StartupShutdown(RegisterSession& session, const DesktopServices& services,
                    std::function<ClockTimeDialog*()> clockDialog, TrayControl& tray, Window window);

    // The automatic clock entry (mode: StartAutoIn / EndAutoIn value). Mode 2 confirms in the clock time
    // dialog; without anybody to answer it (no display, or the session ending) an empty cell takes the
    // proposed time and a filled one is kept.
    void AutoEntry(ClockMode kind, int mode, bool sessionEnding = false);
    // The session is ending. False (refused, the window brought to the front) while the clock time dialog
    // waits for an answer or the typing cannot be saved; otherwise the clock-out is recorded and the
    // program is to end.
    bool ShutdownRequested();
    // The session manager's commit-data request: the shutdown path, refused as above.
    void CommitDataRequest(QSessionManager& manager);

  private:
    RegisterSession& session_;
    const DesktopServices& services_;
    std::function<ClockTimeDialog*()> clockDialog_;
    TrayControl& tray_;
    Window window_;
};

}  // namespace zazeri
