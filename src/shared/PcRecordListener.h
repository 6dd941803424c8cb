#pragma once
// The program's own record of the PC's use: while zazeri or nappo runs, logind's signals on the system bus
// (sleep, shutdown, the session's lock, unlock and idle hint) are appended to the month's record file in the
// user's data folder (core/PcRecordFile.h), so that the record exists where the journal cannot be read.
// Only the time and the kind of each event are written.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "core/PcEvent.h"
#include "core/SettingsStore.h"

class QDBusPendingCallWatcher;

namespace zazeri {

class PcRecordListener : public QObject {
    Q_OBJECT

  public:
    // Listens from now on, for the current user of store (which outlives this), writing while the user's
    // PcLog setting is on. Without a system bus it listens to nothing and says so once on stderr.
    explicit PcRecordListener(const SettingsStore* store, QObject* parent = nullptr);

  signals:
    // An event was appended to the record (tests and the grid follow it).
    void Recorded(zazeri::PcEventKind kind);

  private slots:
    void OnPrepareForSleep(bool start);
    void OnPrepareForShutdown(bool start);
    void OnLock();
    void OnUnlock();
    void OnPropertiesChanged(const QString& interface, const QVariantMap& changed,
                             const QStringList& invalidated);
    void OnSessionFound(QDBusPendingCallWatcher* call);

  private:
    void Record(PcEventKind kind);

    const SettingsStore* store_;
    bool idle_ = false;
};

}  // namespace zazeri
