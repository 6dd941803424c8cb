#include "core/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/Cp932.h"

namespace zazeri {
namespace {

// Paths and the system's words are UTF-8; the message is in the engine's encoding like every text it shows.
void SetError(std::string* error, const std::string& path, int err) {
    if (error) *error = Utf8ToCp932(path + ": " + std::strerror(err));
}

// Why a path that is no regular file is not read, said as the system's own messages say things.
std::string NotARegularFileText(mode_t mode, int err) {
    if (mode == 0) return std::strerror(err);
    if (S_ISDIR(mode)) return std::strerror(EISDIR);
    const char* kind = S_ISFIFO(mode)   ? "a named pipe (FIFO)"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                                        : "a special file";
    return std::string("Not a regular file (") + kind + "), not read";
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename is only durable once the folder entry itself has reached the disk.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// A temporary is ".zazeri-", the name of the file it becomes and mkostemp's six letters and digits after a
// dot: a name that only this program makes, so that a clean-up never takes a file someone else made.
constexpr std::string_view kTempPrefix = ".zazeri-";
constexpr std::size_t kTempLetters = 6;
constexpr std::size_t kNameMax = 255;

bool IsTempName(std::string_view name) {
    if (!name.starts_with(kTempPrefix) || name.size() < kTempPrefix.size() + 2 + kTempLetters) return false;
    const std::string_view letters = name.substr(name.size() - kTempLetters);
    return name[name.size() - kTempLetters - 1] == '.' &&
           std::all_of(letters.begin(), letters.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// The mkostemp pattern of a save of path; the file's own name is cut where the whole would pass the
// longest name a folder holds.
std::string TempPattern(const std::string& path) {
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    name.resize(std::min(name.size(), kNameMax - kTempPrefix.size() - 1 - kTempLetters));
    return FolderOfPath(path) + "/" + std::string(kTempPrefix) + name + "." + std::string(kTempLetters, 'X');
}

// Makes the temporary of a save next to path and locks it as in flight; -1 with errno on failure.
int CreateLockedTemp(const std::string& path, std::string* temp) {
    for (;;) {
        *temp = TempPattern(path);
        const int fd = ::mkostemp(temp->data(), O_CLOEXEC);
        if (fd < 0) return -1;
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) return fd;  // a file system without locks: no save removes it either
        // Before the lock came through another save may have taken the new file for abandoned; it removes
        // it while holding the lock, so the file has no name left by now. Then start again.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
}

}  // namespace

mode_t CurrentUmask() {
    // /proc tells it without the moment of a changed umask that umask() itself needs, which another
    // thread creating a file then would get.
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error,
                     NewFileAccess access) {
    std::string temp;
    const int fd = CreateLockedTemp(path, &temp);
    if (fd < 0) {
        SetError(error, path, errno);
        return false;
    }
    // A replaced file keeps its permissions; a new one is private to the user (mkostemp's 0600) unless
    // asked otherwise. A symbolic link is replaced by a file of ours, not given its target's permissions
    // (a settings file linked to a file others may read would stay readable to them).
    struct stat old {};
    if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    } else if (access == NewFileAccess::kByUmask) {
        ::fchmod(fd, 0666 & ~CurrentUmask());
    }

    // The temporary stays open, and so locked, until it has its final name.
    int err = 0;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) err = errno;
    if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) ::unlink(temp.c_str());
    ::close(fd);  // after a successful fsync a close has nothing left to report
    if (err != 0) {
        SetError(error, path, err);
        return false;
    }
    if (!SyncFolder(FolderOfPath(path))) {
        SetError(error, FolderOfPath(path), errno);
        return false;
    }
    return true;
}

// A save in flight holds a lock on its temporary until the rename, whatever folder lock it holds or not, so
// a temporary whose lock can be had is abandoned.
void RemoveAbandonedTemps(const std::string& folder, uid_t owner) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempName(entry->d_name)) continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        struct stat named {};
        // Still the file that was opened: the name may have been taken by a new save meanwhile.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            opened.st_uid == owner && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);  // lets the lock go
    }
    ::closedir(dir);
}

FileIdentity FileIdentityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::string FolderOfPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool ReadFileIfPresent(const std::string& path, std::string* bytes, bool* present, std::string* error) {
    bytes->clear();
    *present = false;
    // Opened without waiting: a FIFO would hold the read (and the folder lock the caller holds) until some
    // other program wrote to it, and a device is no file of ours. Only a regular file is read as data.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        // A socket cannot be opened at all (ENXIO): say what it is rather than the system's riddle.
        const int err = errno;
        struct stat st {};
        const bool known = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
        if (error) *error = Utf8ToCp932(path + ": " + NotARegularFileText(known ? st.st_mode : 0, err));
        return false;
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        const int err = errno;
        ::close(fd);
        if (error) *error = Utf8ToCp932(path + ": " + NotARegularFileText(known ? st.st_mode : 0, err));
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            bytes->clear();
            SetError(error, path, err);
            return false;
        }
        bytes->append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    *present = true;
    return true;
}

bool ReadWholeFile(const std::string& path, std::string* bytes, std::string* error) {
    bool present = false;
    if (!ReadFileIfPresent(path, bytes, &present, error)) return false;
    if (!present) SetError(error, path, ENOENT);
    return present;
}

bool MakeFolders(const std::string& path, std::string* error) {
    if (path.empty()) return true;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        const std::string part = path.substr(0, pos);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            SetError(error, part, errno);
            return false;
        }
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        SetError(error, path, ENOTDIR);
        return false;
    }
    return true;
}

}  // namespace zazeri
