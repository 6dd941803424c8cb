#include "core/DataFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <utility>

#include "core/AtomicFile.h"
#include "core/Cp932.h"

namespace zazeri {
namespace {

struct Notices {
    std::mutex mutex;
    std::vector<std::string> pending;
    std::set<std::string> told;
};

Notices& DataFileNotices() {
    static Notices notices;
    return notices;
}

void Notice(std::string text) {
    Notices& notices = DataFileNotices();
    const std::lock_guard hold(notices.mutex);
    if (notices.told.insert(text).second) notices.pending.push_back(std::move(text));
}

std::string FaultsText(const SectionedFile::Faults& faults) {
    std::string text;
    if (faults.strayLines == 1) text = "1 line that is no entry";
    if (faults.strayLines > 1) text = std::to_string(faults.strayLines) + " lines that are no entry";
    if (faults.nulBytes) text += std::string(text.empty() ? "" : ", ") + "NUL bytes";
    return text;
}

std::string NameOfPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "<path>.damaged-YYYYMMDD-HHMMSS" for the local time now, with "-2", "-3", … where that name is taken.
// The moment names the copy for the user; it is no figure of the register, so it is read here.
std::string KeptAsidePath(const std::string& path, int attempt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = path + ".damaged-" + stamp;
    if (attempt > 1) aside += "-" + std::to_string(attempt);
    return aside;
}

// Gives the file at path a second name beside it, so that the rename of a save leaves the old content
// there whole; where the file system has no hard links, a copy. "" when there is nothing to keep, or with
// *error when it cannot be kept (the save then stops).
std::string KeepAside(const std::string& path, std::string* error) {
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::string aside = KeptAsidePath(path, attempt);
        if (::link(path.c_str(), aside.c_str()) == 0) return aside;
        if (errno == ENOENT) return "";  // nothing there to keep
        if (errno == EEXIST) continue;
        std::string bytes;
        if (errno == EPERM || errno == EXDEV || errno == ENOTSUP || errno == EMLINK) {
            if (::access(aside.c_str(), F_OK) == 0) continue;
            if (ReadWholeFile(path, &bytes, error) && WriteFileAtomic(aside, bytes, error)) return aside;
        } else if (error) {
            *error = Utf8ToCp932(aside + ": " + std::strerror(errno));
        }
        return "";
    }
    if (error) *error = Utf8ToCp932(path + ": " + std::strerror(EEXIST));
    return "";
}

}  // namespace

std::vector<std::string> TakeDataFileNotices() {
    Notices& notices = DataFileNotices();
    const std::lock_guard hold(notices.mutex);
    return std::exchange(notices.pending, {});
}

bool LoadDataFile(const std::string& path, SectionedFile& file, bool* present, std::string* error) {
    std::string bytes;
    bool exists = false;
    if (!ReadFileIfPresent(path, &bytes, &exists, error)) {
        file = SectionedFile();
        if (present) *present = true;
        return false;
    }
    file = SectionedFile::FromBytes(bytes);
    if (present) *present = exists;
    if (file.faults().Any()) {
        Notice(Utf8ToCp932(path + " is damaged (" + FaultsText(file.faults()) +
                           "); read of it: " + std::to_string(file.Sections().size()) + " sections, " +
                           std::to_string(file.EntryCount()) + " entries"));
    }
    return true;
}

bool LockDataFolder(const std::string& path, FolderLock* lock, std::string* error) {
    const std::string folder = FolderOfPath(path);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
    *lock = FolderLock::Take(folder, error);
    return lock->held();
}

bool SaveDataFile(const SectionedFile& file, const std::string& path, std::string* error) {
    // The data folder is the program's own: what its killed saves left there goes with the next save.
    RemoveAbandonedTemps(FolderOfPath(path));
    std::string aside;
    if (file.faults().Any()) {
        std::string why;
        aside = KeepAside(path, &why);
        if (aside.empty() && !why.empty()) {
            if (error) *error = Utf8ToCp932(path) + Cp932Literal(" に書き込めません") + " (" + why + ")";
            return false;
        }
    }
    // What no writer wrote is not written again: the next read is a clean one.
    SectionedFile clean;
    if (file.faults().Any()) {
        clean = file;
        clean.DropFaults();
    }
    std::string reason;
    if ((file.faults().Any() ? clean : file).Save(path, &reason)) {
        if (aside.empty()) return true;
        // Only its new name is left now: private, whatever the file was before.
        ::chmod(aside.c_str(), 0600);
        Notice(Utf8ToCp932(path + " did not read cleanly; before it was replaced, the old file was kept as " +
                           NameOfPath(aside)));
        return true;
    }
    if (!aside.empty()) ::unlink(aside.c_str());
    // The system's reason (a full disk, no permission) tells the user what to do about it; the file name
    // is not said twice.
    const std::string shownPath = Utf8ToCp932(path);
    const std::string named = shownPath + ": ";
    if (reason.starts_with(named)) reason.erase(0, named.size());
    if (error) *error = shownPath + Cp932Literal(" に書き込めません") + " (" + reason + ")";
    return false;
}

}  // namespace zazeri
