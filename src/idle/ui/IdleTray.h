#pragma once
// nappo, the idle tray program: it holds nothing but a tray icon while zazeri is handed off, and starts
// zazeri again with "/Disp" (Open) or "/Down" (Exit, or the session ending, with "/SessionEnd" added) from
// the same folder.

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>
#include <memory>

#include "shared/SingleInstance.h"

class QIcon;
class QMenu;
class QWidget;

namespace zazeri {

class IdleTray : public QObject {
    Q_OBJECT

  public:
    // How a message reaches the user (a message box; tests record it instead).
    using Messenger =
        std::function<void(const QString& caption, const QString& text, QMessageBox::Icon icon)>;
    // How zazeri is started: a program and its argument list, never through a shell. True when it started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    // arguments: the command line without the program's own name; programFolder: where zazeri lies.
    IdleTray(QStringList arguments, QString programFolder, Messenger messenger, Starter starter,
             QObject* parent = nullptr);
    ~IdleTray() override;

    static const QString& Title();
    // The line of the window shown when the desktop has no tray: what the window is for, the way back.
    static const QString& NoTrayText();
    static void BoxMessenger(const QString& caption, const QString& text, QMessageBox::Icon icon);
    static bool DetachedStarter(const QString& program, const QStringList& arguments);

    // The single-instance guard; false when another idle program runs (this one then ends silently).
    bool Create();
    // Runs the start timer; its first tick checks the arguments and shows the icon.
    void Start();

    void Open();
    void Exit();
    // The session is ending (SIGTERM, SIGHUP, the session manager): zazeri records the clock-out.
    void Shutdown();

    int IconNumber() const { return iconNumber_; }
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }
    QMenu* TrayIconPopupMenu() const { return menu_.get(); }
    // Shown minimised instead of the tray icon when the desktop has no tray, so the way back stays.
    QWidget* NoTrayWindow() const { return noTrayWindow_.get(); }

  signals:
    // The program is to end.
    void Finished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void MinimizeTimerTimer();
    void ShowNoTrayWindow(const QIcon& icon);
    void Restart(const QString& switchText, bool sessionEnd = false);

    QStringList arguments_;
    QString programFolder_;
    Messenger messenger_;
    Starter starter_;
    SingleInstance guard_;
    QTimer minimizeTimer_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* trayIcon_ = nullptr;
    std::unique_ptr<QWidget> noTrayWindow_;
    int iconNumber_ = 0;
    bool ending_ = false;
};

}  // namespace zazeri
