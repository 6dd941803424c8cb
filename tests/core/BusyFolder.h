#pragma once
// A folder whose lock another writer holds: the lock file opened and locked through an open file description
// of its own, as another program holds it. Within this process the folder lock is re-entrant only for its own
// holders; this one it must wait for, and then refuse.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace zazeri::testing {

class BusyFolder {
  public:
    explicit BusyFolder(const std::string& folder)
        : fd_(::open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~BusyFolder() {
        if (fd_ >= 0) ::close(fd_);
    }
    BusyFolder(const BusyFolder&) = delete;
    BusyFolder& operator=(const BusyFolder&) = delete;

    bool held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace zazeri::testing
