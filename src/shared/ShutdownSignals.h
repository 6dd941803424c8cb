#pragma once
// SIGTERM and SIGHUP (systemd, logind ending the session) brought into the event loop, so a program takes
// its own shutdown path instead of dying where it stands.

#include <QObject>
#include <QSocketNotifier>

namespace zazeri {

class ShutdownSignals : public QObject {
    Q_OBJECT

  public:
    // Holds SIGTERM and SIGHUP back until the handlers are in place. Called first thing in main, before any
    // thread exists (every thread inherits the mask), so that a session's end in the first moments of a start
    // is not lost: the signal waits and is taken when the object below is made.
    static void HoldUntilInstalled();

    // A standard error that nobody reads any more (the terminal closed, or the program that started this one
    // ended and took its pipe along) must not end the program in the middle of its work: a write there fails
    // instead of raising SIGPIPE. Called first thing in main, as the above.
    static void IgnoreClosedOutput();

    // Installs the handlers and lets held signals through; one object per process.
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

  signals:
    void Requested(int signalNumber);

  private:
    void Read();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zazeri
