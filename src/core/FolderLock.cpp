#include "core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>

#include "core/AtomicFile.h"
#include "core/Cp932.h"

namespace zazeri {

// One per lock file this process holds; flock belongs to an open file, so a second open of the same file in
// this process would wait for the first. The file's identity, not its spelling, says which entry it is.
struct FolderLock::Entry {
    dev_t device = 0;
    ino_t inode = 0;
    int fd = -1;
    int holders = 0;
};

namespace {

std::mutex& EntriesMutex() {
    static std::mutex mutex;
    return mutex;
}

// The entries this process holds; a handful at most.
std::list<FolderLock::Entry*>& Entries() {
    static std::list<FolderLock::Entry*> entries;
    return entries;
}

void SetError(std::string* error, const std::string& utf8) {
    if (error) *error = Utf8ToCp932(utf8);
}

}  // namespace

FolderLock FolderLock::Take(const std::string& folder, std::string* error, std::chrono::milliseconds wait) {
    FolderLock lock;
    if (!MakeFolders(folder, error)) return lock;
    const std::string path = (folder.empty() || folder.back() == '/' ? folder : folder + "/") + ".lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A lock file someone else made (or one on a read-only disk) is still good for reading; when there is
        // none, the reason is that it could not be made, not that it is missing.
        const int createError = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) errno = createError;
    }
    if (fd < 0) {
        SetError(error, path + ": " + std::strerror(errno));
        return lock;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        SetError(error, path + ": " + std::strerror(errno));
        ::close(fd);
        return lock;
    }

    std::lock_guard guard(EntriesMutex());
    for (Entry* entry : Entries()) {
        if (entry->device == st.st_dev && entry->inode == st.st_ino) {
            ::close(fd);
            ++entry->holders;
            lock.key_ = entry;
            return lock;
        }
    }

    // flock has no timeout of its own: try, and try again a little later, until the time is up.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            const int err = errno;
            ::close(fd);
            SetError(error,
                     err == EWOULDBLOCK
                         ? folder + " は他のプログラムが書き込み中です。しばらくしてからやり直してください"
                         : path + ": " + std::strerror(err));
            return lock;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    auto* entry = new Entry{st.st_dev, st.st_ino, fd, 1};
    Entries().push_back(entry);
    lock.key_ = entry;
    return lock;
}

void FolderLock::Release() {
    if (!key_) return;
    std::lock_guard guard(EntriesMutex());
    if (--key_->holders == 0) {
        Entries().remove(key_);
        ::close(key_->fd);  // closing the file lets the lock go
        delete key_;
    }
    key_ = nullptr;
}

FolderLock::~FolderLock() {
    Release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept : key_(other.key_) {
    other.key_ = nullptr;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        key_ = other.key_;
        other.key_ = nullptr;
    }
    return *this;
}

}  // namespace zazeri
