/*
 * Records the PC's use from logind's signals on the system bus. The constructor subscribes to the
 * manager's sleep and shutdown signals, then asks logind asynchronously for this process's
 * session. When that reply arrives, OnSessionFound subscribes to the session's lock, unlock and
 * property-change signals. The handlers pass an event kind to Record, which checks the user's
 * PcLog setting, appends a timestamped event to the user's data folder and emits Recorded only
 * after a successful write.
 */
#include "shared/PcRecordListener.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>
#include <cstdio>

#include "core/PcRecordFile.h"
#include "core/UserRoot.h"

namespace zazeri {
namespace {

// The logind service, its manager object and the two interfaces whose signals are subscribed to
// below.
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

}  // namespace

PcRecordListener::PcRecordListener(const SettingsStore* store, QObject* parent)
    : QObject(parent), store_(store) {
    QDBusConnection bus = QDBusConnection::systemBus();
    // With no bus, no signal is subscribed and OnSessionFound never runs, so nothing is ever
    // recorded.
    if (!bus.isConnected()) {
        std::fprintf(stderr, "zazeri: the system bus cannot be reached: the PC's use is not recorded\n");
        return;
    }
    bus.connect(kService, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                SLOT(OnPrepareForSleep(bool)));
    bus.connect(kService, kManagerPath, kManager, QStringLiteral("PrepareForShutdown"), this,
                SLOT(OnPrepareForShutdown(bool)));
    // The session's own signals come from its object, which logind names.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kManagerPath, kManager, QStringLiteral("GetSessionByPID"));
    // logind maps this PID to its session; asyncCall keeps the constructor from blocking until
    // logind replies.
    call << static_cast<uint>(::getpid());
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PcRecordListener::OnSessionFound);
}

void PcRecordListener::OnSessionFound(QDBusPendingCallWatcher* call) {
    // deleteLater rather than delete, since the watcher is the sender of the signal now being
    // handled.
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        std::fprintf(stderr,
                     "zazeri: logind names no session of this program (%s): lock and unlock are not "
                     "recorded\n",
                     qPrintable(reply.error().message()));
        return;
    }
    const QString path = reply.value().path();
    QDBusConnection bus = QDBusConnection::systemBus();
    bus.connect(kService, path, kSession, QStringLiteral("Lock"), this, SLOT(OnLock()));
    bus.connect(kService, path, kSession, QStringLiteral("Unlock"), this, SLOT(OnUnlock()));
    bus.connect(kService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this,
                SLOT(OnPropertiesChanged(QString, QVariantMap, QStringList)));
}

void PcRecordListener::OnPrepareForSleep(bool start) {
    // True arrives before suspending and false after resuming, giving one event each way.
    Record(start ? PcEventKind::kSuspend : PcEventKind::kResume);
}

void PcRecordListener::OnPrepareForShutdown(bool start) {
    // A false argument writes nothing.
    if (start) Record(PcEventKind::kShutdown);
}

void PcRecordListener::OnLock() {
    Record(PcEventKind::kLock);
}

void PcRecordListener::OnUnlock() {
    Record(PcEventKind::kUnlock);
}

void PcRecordListener::OnPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                           const QStringList&) {
    // PropertiesChanged is sent for every interface on the session object; only the Session
    // interface carries IdleHint.
    if (interface != kSession) return;
    const auto hint = changed.find(QStringLiteral("IdleHint"));
    // Only changes are written: with idle_ false, IdleHint false writes nothing, while IdleHint
    // true writes kIdle once.
    if (hint == changed.end() || hint->toBool() == idle_) return;
    idle_ = hint->toBool();
    Record(idle_ ? PcEventKind::kIdle : PcEventKind::kActive);
}

void PcRecordListener::Record(PcEventKind kind) {
    // The setting is read at every event, so turning PcLog off stops writing without any
    // resubscription.
    if (!store_->record().pcLog) return;
    const PcEvent event{QDateTime::currentSecsSinceEpoch(), kind, {}};
    const std::string folder = UserDataPath(store_->paths(), store_->currentUser(), "");
    std::string error;
    if (!AppendPcRecord(folder, event, &error)) {
        std::fprintf(stderr, "zazeri: the PC's use cannot be recorded: %s\n", error.c_str());
        return;
    }
    emit Recorded(kind);
}

}  // namespace zazeri
