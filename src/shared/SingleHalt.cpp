#include "shared/SingleHalt.h"

#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace zazeri {
namespace {

constexpr char kRaise[] = "raise\n";
constexpr int kConnectWaitMs = 1000;

// Connects to a running instance and optionally asks it to raise its window.
bool Knock(const QString& path, bool raise) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kConnectWaitMs)) return false;
    if (raise) {
        socket.write(kRaise);
        socket.waitForBytesWritten(kConnectWaitMs);
    }
    socket.disconnectFromServer();
    return true;
}

}  // namespace

TSingleHalt::TSingleHalt(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains("raise")) Answer();
            });
        }
    });
}

QString TSingleHalt::SocketPath(const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/" + name;
}

bool TSingleHalt::Runs(const QString& name) {
    return Knock(SocketPath(name), false);
}

bool TSingleHalt::Claim() {
    if (Holds()) return true;
    const QString path = SocketPath(name_);
    // Two starts at the same moment take turns between the test and the listen.
    QLockFile turn(path + ".lock");
    turn.tryLock(kConnectWaitMs);
    if (Knock(path, true)) return false;
    QLocalServer::removeServer(path);  // a socket file nobody answers on is a crashed instance's
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(path);
    return true;
}

void TSingleHalt::Release() {
    server_.close();
}

void TSingleHalt::Answer() {
    if (window_ && window_->isVisible() && !window_->isMinimized()) {
        window_->raise();
        window_->activateWindow();
    }
    emit RaiseRequested();
}

}  // namespace zazeri
