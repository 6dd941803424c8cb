/*
 * Keeps the program's monthly record files of PC events: one tab-separated line per event, added
 * under the folder's lock and read back for a span of time. AppendPcRecord picks the month file
 * from the event's local date, ends any unterminated last line, writes the new line with WriteAll,
 * flushes it with fsync and, on any failure, truncates the file back to its earlier size.
 * ReadPcRecords walks the month files from the month of `from` to the month of `to`, parses each
 * line with ReadLine and keeps only the events whose seconds lie in [from, to]. ReadLine uses only
 * the first and last fields, so the local-time column is there for a person reading the file.
 */
#include "core/PcRecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "core/Cp932.h"
#include "core/FolderLock.h"

namespace zazeri {
namespace {

// The stamp is the local time with its UTC offset, formatted once at write time; ReadLine never
// parses it back.
std::string LineOf(const PcEvent& event) {
    const std::time_t t = static_cast<std::time_t>(event.time);
    std::tm local{};
    ::localtime_r(&t, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S %z", &local);
    return std::to_string(event.time) + "\t" + stamp + "\t" + std::string(PcEventWord(event.kind)) + "\n";
}

// At least two tabs are needed: the seconds come from before the first and the kind's word from
// after the last, so "1748905925\t…\tlock" gives 1748905925 and kLock, and a line with one tab
// fails because last == tab. The session is left empty.
bool ReadLine(std::string_view line, PcEvent* event) {
    const std::size_t tab = line.find('\t');
    const std::size_t last = line.rfind('\t');
    if (tab == std::string_view::npos || last == tab) return false;
    std::int64_t seconds = 0;
    const auto [end, problem] = std::from_chars(line.data(), line.data() + tab, seconds);
    // The number must fill the whole first field: "12x" stops early at the x and the line is
    // skipped.
    if (problem != std::errc() || end != line.data() + tab) return false;
    PcEventKind kind;
    if (!PcEventKindOfWord(line.substr(last + 1), &kind)) return false;
    *event = {seconds, kind, {}};
    return true;
}

// write may take fewer bytes than asked, so the loop resumes at done; an interrupted call is
// retried, and a zero-byte write counts as failure so the loop cannot spin.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string PcRecordFileName(int year, int month) {
    char name[32];
    std::snprintf(name, sizeof name, "PcRecord-%04d-%02d.txt", year, month);
    return name;
}

bool AppendPcRecord(const std::string& folder, const PcEvent& event, std::string* error) {
    std::string lockError;
    FolderLock lock = FolderLock::Take(folder, &lockError);
    if (!lock.held()) {
        *error = Cp932ToUtf8(lockError);
        return false;
    }
    // The file follows the local date, so the event lands in the month its local time shows,
    // whatever its UTC date.
    const CalendarDate date = DateOfLocalMinute(LocalMinuteOf(event.time));
    const std::string path = folder + "/" + PcRecordFileName(date.year, date.month);
    // With O_APPEND every write lands at the current end of the file; O_NOFOLLOW makes the open
    // fail when the file name is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        *error = path + ": " + std::strerror(errno);
        return false;
    }
    // A line is written whole or not at all: a short write (a full disk) is cut back off the file.
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    // A line left without its end (a crash mid-write) is ended first, so the new line stands on its own.
    char lastByte = '\n';
    // When the last byte cannot be read, the file is treated as ending in a line end and no extra
    // one is written.
    if (sized && before.st_size > 0 && ::pread(fd, &lastByte, 1, before.st_size - 1) != 1) lastByte = '\n';
    bool ok = WriteAll(fd, (lastByte == '\n' ? "" : "\n") + LineOf(event));
    // errno is captured at once, because the fsync and ftruncate calls after it may overwrite it.
    int problem = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        problem = errno;
    }
    // Truncating to the size seen before drops both the partial line and any line end added ahead
    // of it; if the truncate itself fails, its error is the one reported.
    if (!ok && sized && ::ftruncate(fd, before.st_size) != 0) problem = errno;
    ::close(fd);
    if (!ok) *error = path + ": " + std::strerror(problem);
    return ok;
}

bool ReadPcRecords(const std::string& folder, std::int64_t from, std::int64_t to,
                   std::vector<PcEvent>* events, std::string* error) {
    CalendarDate month = DateOfLocalMinute(LocalMinuteOf(from));
    const CalendarDate lastMonth = DateOfLocalMinute(LocalMinuteOf(to));
    bool ok = true;
    // Months are compared as year × 12 + month, so a span from 2025-11 to 2026-02 reads the files
    // of months 11, 12, 1 and 2.
    for (month.day = 1; month.year * 12 + month.month <= lastMonth.year * 12 + lastMonth.month;) {
        const std::string path = folder + "/" + PcRecordFileName(month.year, month.month);
        // errno is cleared first, so a failed open that sets no errno is treated like a missing
        // file.
        errno = 0;
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            if (errno != ENOENT && errno != 0) {
                *error = path + ": " + std::strerror(errno);
                ok = false;
            }
        } else {
            std::string line;
            PcEvent event;
            while (std::getline(file, line))
                if (ReadLine(line, &event) && event.time >= from && event.time <= to)
                    events->push_back(event);
        }
        // Month 12 gives 12 % 12 + 1 = 1, and the year is carried.
        month.month = month.month % 12 + 1;
        if (month.month == 1) ++month.year;
    }
    return ok;
}

}  // namespace zazeri
