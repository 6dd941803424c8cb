#pragma once
// TrayControl: the way the main window leaves the screen and comes back. The minimise button (and Esc,
// and a start with "/Disp" or "/Down") puts the window into the tray, onto the taskbar when the desktop
// has no tray, or, with IdleProcess, hands over to nappo and closes it. The way back from the tray or the
// taskbar passes the restore password. The window tells it its state changes and when it closes.

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include "mainwindow/ui/PasswordDialog.h"

class QAction;
class QEvent;
class QMainWindow;
class QMenu;
class QWindowStateChangeEvent;

namespace zazeri {

class SettingsStore;
class RegisterWindow;
struct CommandLine;

class TrayControl : public QObject {
    Q_OBJECT

  public:
    // The window's switches are read as they are at each use. Before the hand-off the window saves what
    // was typed (a failed save keeps it on screen); once it has closed for good nothing is minimised or
    // brought back any more.
    TrayControl(QMainWindow* window, RegisterWindow& owner, const CommandLine& commandLine);

    void SetStore(SettingsStore* store) { store_ = store; }

    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }
    QMenu* TrayIconPopupMenu() const { return trayIconPopupMenu_; }
    QAction* TrayOpenItem() const { return trayOpenItem_; }
    QAction* TrayExitItem() const { return trayExitItem_; }
    // nappo started: no clock-out, AutoSave for the rest of the run.
    bool HandOffLaunched() const { return handOffLaunched_; }
    // The folder nappo is started from (the program's own by default).
    QString programFolder;

    // Minimise into the tray (or, with IdleProcess, hand over to nappo), as the minimise button does.
    void MinimiseToTray();
    // The start-up minimise: a "/Disp" or "/Down" start never hands over; "/Disp" comes back at once
    // and "/Down" closes the window.
    void MinimiseAtStart();
    // Back from the tray, behind the restore gate.
    void Restore();
    // Asks for the start-up user's password before the window comes back (true without one).
    bool RestoreGate();
    // The restore password dialog while it is open.
    PasswordDialog* RestoreDialog() const { return restoreDialog_; }
    // True while the restore password is being asked after a way back from the taskbar.
    bool RestoreGatePending() const { return restoreGatePending_; }
    // The window to the front as it was last shown, unless it is in the tray behind a password.
    void BringBackUnlessLocked();

    // No end from the tray, and no shutdown, while the clock time dialog waits for its answer.
    void WatchClockDialog(QObject* dialog);
    bool ClockDialogOpen() const;

    // The window's events: shown, its state changed, closed.
    void WindowShown();
    void WindowStateChanged(const QWindowStateChangeEvent& event);
    void WindowClosed();

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    void SetTrayImage();
    void MinimiseHandling();
    void HideIntoTray();
    void BringBack();
    // Hides the register (and stops its menus) while the restore password is asked over the window.
    void CoverRegister(bool cover);
    bool RestoreGatePasses() const;
    bool Closed() const;

    QMainWindow* window_;
    RegisterWindow& owner_;
    const CommandLine& commandLine_;
    SettingsStore* store_ = nullptr;
    QObject* clockDialog_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    QMenu* trayIconPopupMenu_ = nullptr;
    QAction* trayOpenItem_ = nullptr;
    QAction* trayExitItem_ = nullptr;
    bool handOffSuppressed_ = false;  // inside the start-up minimise of a "/Disp" or "/Down" start
    bool ownStateChange_ = false;     // the window state changes by our own hand, not the minimise button
    bool handOffLaunched_ = false;
    bool inTray_ = false;
    bool maximizedBeforeMinimise_ = false;
    bool restoreGatePending_ = false;
    QPointer<PasswordDialog> restoreDialog_;
};

}  // namespace zazeri
