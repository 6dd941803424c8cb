#pragma once
// While one of these lives, no file of this process can grow: every write fails as it would on a full disk
// ("File too large"), whoever runs the test (permissions do not stop root).

#include <signal.h>
#include <sys/resource.h>

namespace zazeri::testing {

class NoRoomToWrite {
  public:
    NoRoomToWrite() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;  // the write fails instead of ending the process
        ::sigaction(SIGXFSZ, &ignore, &savedAction_);
        const rlimit none{0, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomToWrite() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::sigaction(SIGXFSZ, &savedAction_, nullptr);
    }
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;

  private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
};

}  // namespace zazeri::testing
