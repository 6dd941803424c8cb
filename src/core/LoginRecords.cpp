/*
 * Reads a wtmp-style file in batches of utmp records and turns them into boot, shutdown, login and
 * logout events for one user. ReadRecords fills a batch with whole records, and ReadLoginRecords
 * walks each batch in file order. It keeps the set of terminal lines where the user is logged in,
 * so that a later record on one of those lines can close that session. A boot or shutdown empties
 * the set, so sessions cut off by them get no logout of their own.
 */
#include "core/LoginRecords.h"

#include <fcntl.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string_view>

namespace zazeri {
namespace {

// utmp text fields are fixed arrays that need not end in a NUL when full, so the length stops at
// the array's size.
std::string_view Field(const char* field, std::size_t size) {
    return {field, ::strnlen(field, size)};
}

// Closes the descriptor whichever return ReadLoginRecords leaves by.
class FileCloser {
  public:
    explicit FileCloser(int fd) : fd_(fd) {}
    ~FileCloser() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

  private:
    int fd_;
};

// Reads whole records; returns how many, 0 at the end, -1 on an error.
ssize_t ReadRecords(int fd, utmp* records, std::size_t count) {
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(records);
    const std::size_t wanted = count * sizeof(utmp);
    while (got < wanted) {
        const ssize_t n = ::read(fd, bytes + got, wanted - got);
        // A read interrupted by a signal is tried again instead of being reported as an error.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // A trailing part of a record is dropped by the division: with records of s bytes, 2s + 10
    // bytes read give 2 records and the 10 bytes are ignored.
    return static_cast<ssize_t>(got / sizeof(utmp));
}

}  // namespace

bool ReadLoginRecords(const std::string& path, const std::string& user, std::vector<PcEvent>* events,
                      std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = path + ": " + std::strerror(errno);
        return false;
    }
    FileCloser closer(fd);
    std::set<std::string> userLines;  // lines where the user is logged in
    static constexpr std::size_t kBatch = 256;
    std::vector<utmp> batch(kBatch);
    for (;;) {
        const ssize_t count = ReadRecords(fd, batch.data(), kBatch);
        if (count < 0) {
            *error = path + ": " + std::strerror(errno);
            return false;
        }
        if (count == 0) break;
        for (ssize_t i = 0; i < count; ++i) {
            const utmp& record = batch[static_cast<std::size_t>(i)];
            const std::int64_t time = record.ut_tv.tv_sec;
            const std::string line(Field(record.ut_line, sizeof record.ut_line));
            const std::string_view name = Field(record.ut_user, sizeof record.ut_user);
            if (record.ut_type == BOOT_TIME) {
                userLines.clear();
                events->push_back({time, PcEventKind::kBoot, {}});
            } else if (record.ut_type == RUN_LVL && name == "shutdown") {
                userLines.clear();
                events->push_back({time, PcEventKind::kShutdown, {}});
            } else if (record.ut_type == USER_PROCESS && name == user && !line.empty()) {
                userLines.insert(line);
                events->push_back({time, PcEventKind::kLogin, "tty:" + line});
            } else if (record.ut_type == DEAD_PROCESS && userLines.erase(line)) {
                events->push_back({time, PcEventKind::kLogout, "tty:" + line});
            } else if (record.ut_type == USER_PROCESS && userLines.erase(line)) {
                // Another user took the line: the user's session there ended unrecorded.
                events->push_back({time, PcEventKind::kLogout, "tty:" + line});
            }
        }
        // A short batch means the read reached the end of the file. A full batch reads again, and
        // at the end that next read returns 0.
        if (static_cast<std::size_t>(count) < kBatch) break;
    }
    return true;
}

}  // namespace zazeri
