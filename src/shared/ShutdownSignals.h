#pragma once
// SIGTERM and SIGHUP (systemd, logind ending the session) brought into the event loop, so a program takes
// its own shutdown path instead of dying where it stands.

#include <QObject>
#include <QSocketNotifier>

namespace zazeri {

class ShutdownSignals : public QObject {
    Q_OBJECT

  public:
    // Installs the handlers; one object per process.
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

  signals:
    void Requested(int signalNumber);

  private:
    void Read();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zazeri
