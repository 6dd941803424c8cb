#include "shared/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "shared/WindowReturn.h"

namespace zazeri {

namespace {

constexpr char kRaise[] = "raise";
constexpr char kTokenVariable[] = "XDG_ACTIVATION_TOKEN";
// A request is one short line; whatever says more, or holds its connection open, is not a second start.
// Room for an activation token, which compositors make of a few hundred printable characters at most.
constexpr qsizetype kRequestLimit = 512;
constexpr size_t kMaxCallers = 8;
// When both start at once the holder may have its lock but not its socket yet.
constexpr int kKnockTries = 50;
constexpr useconds_t kKnockPauseUs = 20000;

// $XDG_RUNTIME_DIR; without it a folder of our own in the user's cache folder. A shared place such as the
// temporary folder will not do: another user could make the folder there first and so switch the guard off.
// Empty, with *problem saying why, when neither can be had.
QByteArray RuntimeFolder(QByteArray* problem = nullptr) {
    const QByteArray session = qgetenv("XDG_RUNTIME_DIR");
    if (!session.isEmpty()) return session;
    const QByteArray cache =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    if (cache.isEmpty()) {
        if (problem) *problem = "no cache folder (HOME unset)";
        return {};
    }
    const QByteArray folder = cache + "/zazeri-runtime";
    const auto fail = [&](const QByteArray& path) {
        if (problem) *problem = path + ": " + std::strerror(errno);
        return QByteArray();
    };
    if (!QDir().mkpath(QFile::decodeName(cache))) return fail(cache);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) return fail(folder);
    struct stat status {};
    if (::lstat(folder.constData(), &status) != 0) return fail(folder);
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid()) {
        if (problem) *problem = folder + ": not a folder of this user";
        return {};
    }
    if ((status.st_mode & 077) != 0 && ::chmod(folder.constData(), 0700) != 0) return fail(folder);
    return folder;
}

// Running unguarded is better than not running, but a second start that nothing notices should not be a
// mystery: the reason goes to stderr.
void TellUnguarded(const QByteArray& problem) {
    std::fprintf(stderr, "%s: %s; a second start will not find this one\n",
                 QFile::encodeName(QCoreApplication::applicationName()).constData(), problem.constData());
}

QByteArray SocketPathIn(const QByteArray& folder, const QString& name) {
    return folder + "/" + QFile::encodeName(name);
}

bool Address(const QByteArray& path, sockaddr_un* address) {
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address->sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

int StreamSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// A token is passed on only when it is one word of printable characters that fits in a request.
bool UsableToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() < kRequestLimit - 16 &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The request line: the word, then this process's activation token when it has a usable one.
QByteArray RequestLine(const QByteArray& request) {
    const QByteArray token = qgetenv(kTokenVariable);
    return request + (UsableToken(token) ? " " + token : QByteArray()) + '\n';
}

// Connects to the holder of path without waiting. True when somebody listens there; request (when not
// empty) is then sent when the connection was taken at once (a full queue still means the holder is alive).
bool Knock(const QByteArray& path, const QByteArray& request) {
    sockaddr_un address;
    if (!Address(path, &address)) return false;
    const int fd = StreamSocket();
    if (fd < 0) return false;
    const int connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const bool answers = connected == 0 || errno == EAGAIN;
    if (connected == 0 && !request.isEmpty()) {
        const QByteArray line = RequestLine(request);
        [[maybe_unused]] const ssize_t sent = ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL);
    }
    ::close(fd);
    return answers;
}

// The word of a request line and its token (empty when none, or when it is not usable).
std::pair<QByteArray, QByteArray> ParseRequest(const QByteArray& line) {
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0) return {line, {}};
    const QByteArray token = line.mid(blank + 1);
    return {line.left(blank), UsableToken(token) ? token : QByteArray()};
}

bool IsRequestWord(const QByteArray& word) {
    return !word.isEmpty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool SameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == geteuid();
}

}  // namespace

// One connection of a second start (or of anybody else who knocks), read as it arrives.
struct SingleInstance::Caller {
    Caller(int socket, QObject* owner)
        : fd(socket), notifier(new QSocketNotifier(socket, QSocketNotifier::Read, owner)) {}
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    int fd;
    QSocketNotifier* notifier;
    QByteArray received;

    ~Caller() {
        notifier->setEnabled(false);
        notifier->deleteLater();  // it may be the one that is just reporting
        ::close(fd);
    }
};

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    Release();
}

QString SingleInstance::SocketPath(const QString& name) {
    const QByteArray folder = RuntimeFolder();
    return folder.isEmpty() ? QString() : QFile::decodeName(SocketPathIn(folder, name));
}

bool SingleInstance::Runs(const QString& name) {
    return Knock(QFile::encodeName(SocketPath(name)), {});
}

bool SingleInstance::Ask(const QString& name, const QByteArray& request) {
    return Knock(QFile::encodeName(SocketPath(name)), request);
}

bool SingleInstance::Claim() {
    if (lockFd_ >= 0) return true;
    QByteArray problem;
    const QByteArray folder = RuntimeFolder(&problem);
    if (folder.isEmpty()) {
        TellUnguarded(problem);
        return true;
    }
    const QByteArray path = SocketPathIn(folder, name_);
    const int fd = ::open((path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        TellUnguarded(path + ".lock: " + std::strerror(errno));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (!held) return true;
        for (int tries = 0; tries < kKnockTries && !Knock(path, kRaise); ++tries) ::usleep(kKnockPauseUs);
        return false;
    }
    lockFd_ = fd;
    // A socket path too long for its address, say, leaves the lock held with nobody to answer a second start.
    if (!Listen(path)) TellUnguarded(path + ": " + std::strerror(errno));
    return true;
}

bool SingleInstance::Listen(const QByteArray& path) {
    sockaddr_un address;
    if (!Address(path, &address)) return false;
    // Under the lock whatever socket file is there was left by a holder that has gone.
    ::unlink(path.constData());
    const int fd = StreamSocket();
    if (fd < 0) return false;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return false;
    }
    listenFd_ = fd;
    boundPath_ = path;
    listener_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(listener_.get(), &QSocketNotifier::activated, this, &SingleInstance::AcceptCallers);
    return true;
}

void SingleInstance::AcceptCallers() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!SameUser(fd)) {
            ::close(fd);
            continue;
        }
        // Callers that never finish do not pile up: the oldest gives way.
        if (callers_.size() >= kMaxCallers) callers_.erase(callers_.begin());
        callers_.push_back(std::make_unique<Caller>(fd, this));
        Caller* caller = callers_.back().get();
        connect(caller->notifier, &QSocketNotifier::activated, this, [this, caller] { ReadCaller(caller); });
    }
}

void SingleInstance::ReadCaller(Caller* caller) {
    char buffer[kRequestLimit];
    const ssize_t count = ::read(caller->fd, buffer, sizeof buffer);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count > 0) caller->received.append(buffer, count);
    const qsizetype lineEnd = caller->received.indexOf('\n');
    if (count > 0 && lineEnd < 0 && caller->received.size() < kRequestLimit) return;
    const auto [word, token] = ParseRequest(lineEnd >= 0 ? caller->received.left(lineEnd) : QByteArray());
    Hangup(caller);
    if (!IsRequestWord(word)) return;
    // The platform takes the token from here when this process next asks for a window to come forward.
    if (!token.isEmpty()) qputenv(kTokenVariable, token);
    Answer(word);
}

void SingleInstance::Hangup(Caller* caller) {
    std::erase_if(callers_, [caller](const std::unique_ptr<Caller>& c) { return c.get() == caller; });
}

void SingleInstance::Release() {
    callers_.clear();
    listener_.reset();
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        // Still under the lock, so that the socket of a holder that follows is not the one removed.
        ::unlink(boundPath_.constData());
        listenFd_ = -1;
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

void SingleInstance::SetWindow(QWidget* window) {
    window_ = window;
    if (window) WindowReturn::Of(window);
}

void SingleInstance::Answer(const QByteArray& request) {
    if (request != kRaise) {
        emit Asked(request);
        return;
    }
    // A minimised window is shown again: without a tray or a task bar it has no other way back.
    if (window_ && window_->isVisible())
        WindowReturn::Of(window_)->BringBack(window_->windowState().testFlag(Qt::WindowMaximized));
    emit RaiseRequested();
}

}  // namespace zazeri
