#pragma once
// Login-record files (glibc's struct utmp, as /var/log/wtmp holds them) written by the tests, and times in
// Japan's time zone, which the tests of the PC's record run in.

#include <fcntl.h>
#include <unistd.h>
#include <utmp.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace zazeri::testing {

// The process runs in Japan's time zone (no summer time) while the object lives.
class JapanTimeZone {
  public:
    JapanTimeZone() {
        if (const char* zone = std::getenv("TZ")) old_ = zone, hadOld_ = true;
        ::setenv("TZ", "JST-9", 1);
        ::tzset();
    }
    ~JapanTimeZone() {
        if (hadOld_)
            ::setenv("TZ", old_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    JapanTimeZone(const JapanTimeZone&) = delete;
    JapanTimeZone& operator=(const JapanTimeZone&) = delete;

  private:
    std::string old_;
    bool hadOld_ = false;
};

// Seconds since the epoch of a wall-clock time in Japan; hour may pass 23 for the next morning.
inline std::int64_t JapanTime(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    return static_cast<std::int64_t>(::timegm(&utc)) + (hour - 9) * 3600 + minute * 60 + second;
}

class LoginRecordWriter {
  public:
    LoginRecordWriter& Boot(std::int64_t at) { return Add(BOOT_TIME, "~", "reboot", at); }
    LoginRecordWriter& Shutdown(std::int64_t at) { return Add(RUN_LVL, "~~", "shutdown", at); }
    LoginRecordWriter& Login(const std::string& user, const std::string& line, std::int64_t at) {
        return Add(USER_PROCESS, line, user, at);
    }
    LoginRecordWriter& Logout(const std::string& line, std::int64_t at) {
        return Add(DEAD_PROCESS, line, "", at);
    }
    // A session from start to end on its own line.
    LoginRecordWriter& Session(const std::string& user, const std::string& line, std::int64_t start,
                               std::int64_t end) {
        return Login(user, line, start).Logout(line, end);
    }

    bool WriteTo(const std::string& path) const {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        const std::size_t size = records_.size() * sizeof(utmp);
        const bool ok = ::write(fd, records_.data(), size) == static_cast<ssize_t>(size);
        return ::close(fd) == 0 && ok;
    }

  private:
    LoginRecordWriter& Add(short type, const std::string& line, const std::string& user, std::int64_t at) {
        utmp record{};
        record.ut_type = type;
        record.ut_pid = static_cast<pid_t>(1000 + records_.size());
        std::strncpy(record.ut_line, line.c_str(), sizeof record.ut_line);
        std::strncpy(record.ut_user, user.c_str(), sizeof record.ut_user);
        std::strncpy(record.ut_host, type == BOOT_TIME ? "6.1.0" : "", sizeof record.ut_host);
        record.ut_tv.tv_sec = static_cast<std::int32_t>(at);
        records_.push_back(record);
        return *this;
    }

    std::vector<utmp> records_;
};

}  // namespace zazeri::testing
