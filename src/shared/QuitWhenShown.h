#pragma once
// A start timed from the outside ends here: with ZAZERI_QUIT_WHEN_SHOWN=1 in the environment the program
// quits at the first turn of the event loop after its window has been exposed (so painted and flushed to
// the screen). It leaves the event loop without closing the window (quit() would close it, and zazeri's
// closing records the clock-out and writes the settings). Without the variable nothing is watched and
// nothing changes.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zazeri {

class QuitWhenShown : public QObject {
  public:
    static void IfAsked(QWidget* window) {
        if (qEnvironmentVariable("ZAZERI_QUIT_WHEN_SHOWN") != QLatin1String("1")) return;
        QCoreApplication::instance()->installEventFilter(new QuitWhenShown(window));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == window_->windowHandle() &&
            window_->windowHandle()->isExposed())
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        return false;
    }

  private:
    explicit QuitWhenShown(QWidget* window) : QObject(window), window_(window) {}
    QWidget* window_;
};

}  // namespace zazeri
