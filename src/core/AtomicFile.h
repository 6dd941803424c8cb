#pragma once
// Whole-file reads and crash-safe whole-file writes. Every file the program writes goes through
// WriteFileAtomic, so a crash or power loss at any moment leaves either the old or the new file.

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zazeri {

// Who may read a file that a write creates (a replaced file keeps its permissions). The program's data and
// settings files are the user's alone; a file the user names for an export (a CSV, a PDF report) gets the
// permissions any program gives a new file, as the umask allows.
enum class NewFileAccess {
    kPrivate,  // 0600
    kByUmask,  // 0666 less the umask
};

// Writes bytes to a temporary file (".zazeri-<name>.XXXXXX") in the folder of path, flushes it to disk,
// renames it over path and flushes the folder. On failure the old file is untouched, the temporary is removed
// and *error (when given) holds the platform's message with the file name, in CP932 like every engine text,
// ready to be shown to the user. Every function here reports its errors that way.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error,
                     NewFileAccess access = NewFileAccess::kPrivate);

// The process's umask, read without changing it.
mode_t CurrentUmask();

// Removes from folder the temporaries of saves that never finished (a writer killed or crashed mid-write),
// which would otherwise stay for good: only names this program makes (".zazeri-", a file name, a dot and
// six letters or digits), only regular files of owner, and only when no save is writing them. For the
// program's own folders (data and settings) only, never one a user picked for an export.
void RemoveAbandonedTemps(const std::string& folder, uid_t owner = ::geteuid());

// Reads the whole file. A missing file is success with *present false and *bytes empty.
bool ReadFileIfPresent(const std::string& path, std::string* bytes, bool* present, std::string* error);

// Reads the whole file; a missing file is an error.
bool ReadWholeFile(const std::string& path, std::string* bytes, std::string* error);

// What tells one version of a file from the next: every write replaces the file by another one (a new
// inode), and its time and size go with it. A missing file has an identity too.
struct FileIdentity {
    bool present = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileIdentity&) const = default;
};
FileIdentity FileIdentityOf(const std::string& path);

// The folder part of a path ("." when it has none).
std::string FolderOfPath(const std::string& path);

// Creates the folder and any missing parents (mode 0700 for new ones).
bool MakeFolders(const std::string& path, std::string* error);

}  // namespace zazeri
