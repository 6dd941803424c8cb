#pragma once
// The window's start and end: the automatic clock entry (the clock-in of the first show, the clock-out
// of the closing) and the session's end (session manager, SIGTERM, SIGHUP). It changes the month through
// the session and reaches the month window only as a RegisterWindow.

#include <string>

#include "core/RegisterMonth.h"
#include "register/AutoClockEntry.h"

class QSessionManager;

namespace zazeri {

class EntryDialogs;
class RegisterSession;
class RegisterWindow;
class TrayControl;

class StartupShutdown {
  public:
    StartupShutdown(RegisterSession& session, EntryDialogs& dialogs, TrayControl& tray,
                    RegisterWindow& window);

    // The automatic clock entry (mode: StartAutoIn / EndAutoIn value). Mode 2 confirms in the clock time
    // dialog; without anybody to answer it (no display, or the session ending) an empty cell takes the
    // proposed time and a filled one is kept.
    void AutoEntry(ClockMode kind, int mode, bool sessionEnding = false);
    // The session is ending, and no box is open (a session's end has closed them). False (refused, the
    // window brought to the front) when the typing cannot be saved; otherwise the clock-out is recorded
    // and the program is to end.
    bool ShutdownRequested();
    // The session manager's commit-data request: the shutdown path, refused as above.
    void CommitDataRequest(QSessionManager& manager);

  private:
    RegisterSession& session_;
    EntryDialogs& dialogs_;
    TrayControl& tray_;
    RegisterWindow& window_;
};

}  // namespace zazeri
