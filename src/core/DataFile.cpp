#include "core/DataFile.h"

#include <sys/stat.h>

#include "core/AtomicFile.h"
#include "core/Cp932.h"

namespace zazeri {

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
    std::string reason;
    if (file.Save(path, &reason)) return true;
    // The system's reason (a full disk, no permission) tells the user what to do about it; the file name
    // is not said twice.
    const std::string shownPath = Utf8ToCp932(path);
    const std::string named = shownPath + ": ";
    if (reason.starts_with(named)) reason.erase(0, named.size());
    if (error) *error = shownPath + Cp932Literal(" に書き込めません") + " (" + reason + ")";
    return false;
}

}  // namespace zazeri
