#include "core/DataFile.h"

#include <sys/stat.h>

#include "core/AtomicFile.h"
#include "core/Cp932.h"

namespace zazeri {

bool LoadDataFile(const std::string& path, SectionedFile& file, bool* present, std::string* error) {
    std::string bytes;
    std::string reason;
    bool exists = false;
    if (!ReadFileIfPresent(path, &bytes, &exists, &reason)) {
        file = SectionedFile();
        if (present) *present = true;
        if (error) *error = Utf8ToCp932(reason);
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
    if (file.Save(path, nullptr)) return true;
    if (error) *error = Utf8ToCp932(path) + Cp932Literal(" に書き込めません");
    return false;
}

}  // namespace zazeri
