#include "mainwindow/ui/TrayControl.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "core/CommandLine.h"
#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/QtText.h"
#include "mainwindow/ui/MenuItems.h"
#include "mainwindow/ui/RegisterWindow.h"
#include "shared/ProgramIcon.h"
#include "shared/WindowReturn.h"

namespace zazeri {

TrayControl::TrayControl(QMainWindow* window, RegisterWindow& owner, const CommandLine& commandLine)
    : QObject(window), window_(window), owner_(owner), commandLine_(commandLine) {
    WindowReturn::Of(window);  // watching before the first minimise
    programFolder = QApplication::applicationDirPath();
    trayIconPopupMenu_ = new QMenu(window);
    trayIconPopupMenu_->setObjectName("TrayIconPopupMenu");
    trayOpenItem_ = AddItem(trayIconPopupMenu_, "開く(&O)", "TrayOpenItem");
    trayIconPopupMenu_->addSeparator();
    trayExitItem_ = AddItem(trayIconPopupMenu_, "終了(&X)", "TrayExitItem");
    connect(trayOpenItem_, &QAction::triggered, this, &TrayControl::Restore);
    connect(trayExitItem_, &QAction::triggered, window, &QWidget::close);
    trayIcon_ = new QSystemTrayIcon(window);
    trayIcon_->setObjectName("TrayIcon");
    trayIcon_->setToolTip(U("ネビラ"));
    trayIcon_->setContextMenu(trayIconPopupMenu_);
    // The program's own icon until a minimise sets the chosen one; never an empty icon, which would not show.
    const QIcon designed = QApplication::windowIcon();
    trayIcon_->setIcon(designed.isNull() ? TrayImage(0) : designed);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) {
            Restore();
        } else if (reason == QSystemTrayIcon::Trigger && restoreDialog_) {
            restoreDialog_->raise();
            restoreDialog_->activateWindow();
        }
    });
}

bool TrayControl::Closed() const {
    return owner_.IsClosed();
}

void TrayControl::WatchClockDialog(QObject* dialog) {
    clockDialog_ = dialog;
    dialog->installEventFilter(this);
}

bool TrayControl::ClockDialogOpen() const {
    return !trayExitItem_->isEnabled();
}

bool TrayControl::eventFilter(QObject* object, QEvent* event) {
    if (object == clockDialog_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        trayExitItem_->setEnabled(event->type() == QEvent::Hide);
    return QObject::eventFilter(object, event);
}

void TrayControl::SetTrayImage() {
    const int n = store_ ? store_->record().iconSelect : 0;
    trayIcon_->setIcon(TrayImage(n));
}

void TrayControl::MinimiseToTray() {
    SetTrayImage();
    MinimiseHandling();
}

void TrayControl::MinimiseAtStart() {
    handOffSuppressed_ = commandLine_.disp || commandLine_.down;
    MinimiseHandling();
    handOffSuppressed_ = false;
    if (commandLine_.disp) {
        Restore();
    } else if (commandLine_.down) {
        window_->close();
    }
}

void TrayControl::MinimiseHandling() {
    if (Closed()) return;
    if (!handOffSuppressed_ && store_ && store_->record().idleProcess) {
        // Saved before nappo stands in: a save that fails keeps the window, its typing and the message.
        if (!owner_.SaveTypingUnasked()) {
            BringBack();
            return;
        }
        // The user of the command line goes along, not one chosen later in the user menu.
        QStringList arguments{QStringLiteral("/Idle"), QString::number(store_->record().iconSelect)};
        if (commandLine_.multiUser) {
            arguments << QStringLiteral("/M");
        } else if (!commandLine_.user.empty()) {
            arguments << QStringLiteral("/U:") + QString::fromStdString(commandLine_.user);
        }
        const QString program = QDir(programFolder).filePath(QStringLiteral("nappo"));
        if (Desktop().StartProcess(program, arguments)) {
            handOffLaunched_ = true;
            window_->close();
            return;
        }
        owner_.ShowMessage(QMessageBox::Critical, U("起動ｴﾗｰ"), U("Napop.exeの起動に失敗しました。"));
    }
    HideIntoTray();
}

void TrayControl::HideIntoTray() {
    QScopedValueRollback<bool> own(ownStateChange_, true);
    if (!Desktop().TrayAvailable()) {
        // Without a tray the taskbar entry is the only way back: it stays.
        if (!window_->isMinimized()) window_->showMinimized();
        return;
    }
    inTray_ = true;
    window_->hide();
    trayIcon_->show();
}

void TrayControl::CoverRegister(bool cover) {
    window_->centralWidget()->setVisible(!cover);
    window_->menuBar()->setEnabled(!cover);
}

void TrayControl::BringBack() {
    QScopedValueRollback<bool> own(ownStateChange_, true);
    inTray_ = false;
    WindowReturn::Of(window_)->BringBack(maximizedBeforeMinimise_);
    trayIcon_->hide();
}

void TrayControl::BringBackUnlessLocked() {
    if (!inTray_ || RestoreGatePasses()) BringBack();
}

void TrayControl::Restore() {
    if (restoreDialog_ || Closed()) return;  // the restore password is already being asked
    if (!RestoreGate()) return;
    BringBack();
}

bool TrayControl::RestoreGate() {
    if (!store_) return true;
    const StartupCopies& startup = store_->startupCopies();
    if (startup.pass.empty() || !startup.reOpenPassIn) return true;
    // A dialog over a minimised window would be minimised with it on many desktops.
    return PasswordGate(startup.pass, window_->isMinimized() ? nullptr : window_, &restoreDialog_);
}

bool TrayControl::RestoreGatePasses() const {
    if (!store_) return true;
    const StartupCopies& startup = store_->startupCopies();
    return startup.pass.empty() || !startup.reOpenPassIn;
}

void TrayControl::WindowShown() {
    // Back on the screen (restored, or raised by a second start): the tray icon is no longer the way back.
    if (!window_->isMinimized()) {
        inTray_ = false;
        trayIcon_->hide();
    }
}

void TrayControl::WindowClosed() {
    trayIcon_->hide();
}

void TrayControl::WindowStateChanged(const QWindowStateChangeEvent& event) {
    // The way back from the tray or the taskbar restores the window as it was last shown.
    if (!window_->isMinimized()) maximizedBeforeMinimise_ = window_->isMaximized();
    if (ownStateChange_ || Closed()) return;
    const bool wasMinimized = event.oldState() & Qt::WindowMinimized;
    if (wasMinimized && !window_->isMinimized() && !RestoreGatePasses()) {
        // Brought back from the taskbar (no tray) or by a second start: behind the restore password, as
        // the tray's way back is. The register stays covered until it is given; the window is not fought
        // back into the taskbar meanwhile (the window system answers every state change with its own).
        if (restoreGatePending_) return;
        restoreGatePending_ = true;
        CoverRegister(true);
        QTimer::singleShot(0, this, [this] {
            const bool passed = Closed() || RestoreGate();
            restoreGatePending_ = false;
            CoverRegister(false);
            QScopedValueRollback<bool> own(ownStateChange_, true);
            if (!passed) window_->showMinimized();
        });
        return;
    }
    // The minimise button: once the window system has minimised the window, into the tray.
    if (window_->isMinimized() && window_->isVisible()) {
        QTimer::singleShot(0, this, [this] {
            if (!window_->isMinimized() || !window_->isVisible() || Closed()) return;
            SetTrayImage();
            MinimiseHandling();
        });
    }
}

}  // namespace zazeri
