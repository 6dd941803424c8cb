#pragma once
// Reading and writing the register's data files (month files, Holiday.dat, Vacation.dat) as a whole, with
// the messages the program shows when that fails. Messages are CP932, like every engine text.

#include <string>
#include <vector>

#include "core/FolderLock.h"
#include "core/SectionedFile.h"

namespace zazeri {

// Reads the data file at path into file. A missing file gives an empty file and *present false. false and
// the platform's message when the file exists but cannot be read. A file that reads with faults (see
// SectionedFile::Faults) is read for what it yields, and a notice names it and what was read of it.
bool LoadDataFile(const std::string& path, SectionedFile& file, bool* present, std::string* error);

// Writes file to path atomically. On failure the old file stays and *error holds "<path> に書き込めません"
// followed by the system's reason in parentheses: "(No space left on device)". When file was read from a
// file with faults, the old file is first kept beside it as "<name>.damaged-YYYYMMDD-HHMMSS" (mode 0600),
// and a notice says so: a file that was not what it seemed is never replaced unsaid.
bool SaveDataFile(const SectionedFile& file, const std::string& path, std::string* error);

// What the reads and writes of data files had to tell besides success or failure (CP932 texts, each told
// once in a process, in the order they came): the programs take them after their work and tell the user,
// the command line on stderr, the windows in a message.
std::vector<std::string> TakeDataFileNotices();

// Takes the lock of the folder of a data file into *lock, which every read-change-write of the files in it
// holds. A folder that does not exist needs none, as nothing can be written there: true with *lock empty.
bool LockDataFolder(const std::string& path, FolderLock* lock, std::string* error);

// Rewrites a data file in place: its other sections and keys are kept, update(file) makes the changes.
// A file that exists but cannot be read is not replaced. The folder's lock is held throughout.
template <typename Update>
bool UpdateDataFile(const std::string& path, std::string* error, Update update) {
    FolderLock lock;
    if (!LockDataFolder(path, &lock, error)) return false;
    SectionedFile file;
    bool present = false;
    if (!LoadDataFile(path, file, &present, error)) return false;
    update(file);
    return SaveDataFile(file, path, error);
}

}  // namespace zazeri
