#pragma once
// One writer at a time per folder. zazeri, zazeri-cli and the programs they start each read a file, change
// their copy and write it back whole; two of them at once would lose one another's change. Every such
// read-change-write therefore holds the lock of the file's folder: an advisory flock on the file ".lock"
// inside it, which the system drops by itself when a process ends, however it ends.
//
// Within one process the lock is re-entrant: a save that takes the lock inside a held read-change-write
// passes at once, and the lock is given back when the outermost holder lets go.

#include <chrono>
#include <string>

namespace zazeri {

class FolderLock {
  public:
    // How long a writer waits for another one before it gives up and says so.
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    FolderLock() = default;  // holds nothing
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of folder (created with its parents when missing), waiting up to wait for another
    // process to let go. On failure the result holds nothing and *error (CP932) says why for the user: the
    // folder is busy, or the lock file cannot be made.
    static FolderLock Take(const std::string& folder, std::string* error,
                           std::chrono::milliseconds wait = kDefaultWait);

    bool held() const { return key_ != nullptr; }
    void Release();

    struct Entry;  // one per lock file this process holds

  private:
    Entry* key_ = nullptr;
};

}  // namespace zazeri
