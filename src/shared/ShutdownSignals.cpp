#include "shared/ShutdownSignals.h"

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace zazeri {
namespace {

int gPair[2] = {-1, -1};

// Only async-signal-safe work here: the signal number goes through the socket pair.
void OnSignal(int number) {
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t n = ::write(gPair[0], &byte, 1);
}

sigset_t ShutdownSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

void ShutdownSignals::HoldUntilInstalled() {
    const sigset_t set = ShutdownSet();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void ShutdownSignals::IgnoreClosedOutput() {
    std::signal(SIGPIPE, SIG_IGN);
}

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    // A signal that came while they were held is taken once this ends; its byte waits for the event loop.
    // Without a socket pair there is no handler, and the signals end the program as they always would.
    struct LetThrough {
        ~LetThrough() {
            const sigset_t set = ShutdownSet();
            ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        }
    } letThrough;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPair) != 0) return;
    notifier_ = new QSocketNotifier(gPair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShutdownSignals::Read);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals() {
    if (!notifier_) return;
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    ::close(gPair[0]);
    ::close(gPair[1]);
    gPair[0] = gPair[1] = -1;
}

void ShutdownSignals::Read() {
    unsigned char byte = 0;
    if (::read(gPair[1], &byte, 1) == 1) emit Requested(byte);
}

}  // namespace zazeri
