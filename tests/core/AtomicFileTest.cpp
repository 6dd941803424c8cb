#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/SectionedFile.h"
#include "core/TempFolder.h"

namespace zazeri {
namespace {

TEST(AtomicFile, WritesAndReadsBack) {
    testing::TempFolder folder;
    const std::string path = folder.File("200203.dat");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "first", &error)) << error;
    ASSERT_TRUE(WriteFileAtomic(path, std::string("second\0bytes", 12), &error)) << error;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, &bytes, &error)) << error;
    EXPECT_EQ(bytes, std::string("second\0bytes", 12));
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(AtomicFile, AMissingFileIsReportedAsMissing) {
    testing::TempFolder folder;
    std::string bytes = "stale", error;
    bool present = true;
    EXPECT_TRUE(ReadFileIfPresent(folder.File("none"), &bytes, &present, &error));
    EXPECT_FALSE(present);
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ReadWholeFile(folder.File("none"), &bytes, &error));
    EXPECT_NE(error.find("none"), std::string::npos);
}

// Paths are UTF-8 on disk, but a message is shown as an engine text: every error names the path in CP932,
// so that a Japanese file name reads as itself and not as mojibake.
TEST(AtomicFile, ErrorsNameTheirPathInTheEngineEncoding) {
    testing::TempFolder folder;
    ASSERT_EQ(::close(::open(folder.File("ファイル").c_str(), O_WRONLY | O_CREAT, 0600)), 0);
    const std::string missing = folder.File("無い所/2026年12月.csv");
    const std::string underAFile = folder.File("ファイル/太郎");
    std::string bytes, error;
    const struct {
        const char* what;
        std::function<bool()> fails;
        std::string path;
        int err;
    } cases[] = {
        {"write", [&] { return !WriteFileAtomic(missing, "x", &error); }, missing, ENOENT},
        {"read", [&] { return !ReadWholeFile(missing, &bytes, &error); }, missing, ENOENT},
        {"folders", [&] { return !MakeFolders(underAFile, &error); }, underAFile, ENOTDIR},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_TRUE(c.fails()) << c.what;
        EXPECT_EQ(Cp932ToUtf8(error), c.path + ": " + std::strerror(c.err)) << c.what;
    }
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFile) {
    testing::TempFolder folder;
    const std::string path = folder.File("Vacation.dat");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", &error)) << error;
    // A target that is a non-empty folder cannot be replaced: the write fails and says so.
    std::filesystem::create_directories(folder.File("busy/inner"));
    EXPECT_FALSE(WriteFileAtomic(folder.File("busy"), "new", &error));
    EXPECT_NE(error.find("busy"), std::string::npos);
    // A folder that does not exist: nothing is written.
    EXPECT_FALSE(WriteFileAtomic(folder.File("missing/Vacation.dat"), "new", &error));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, &bytes, &error));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(AtomicFile, AReplacedFileKeepsItsPermissions) {
    testing::TempFolder folder;
    const std::string path = folder.File("Holiday.dat");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", &error)) << error;
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomic(path, "new", &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A data file is the user's alone whatever the umask; an export the user names gets what the umask allows,
// as from any other program. The umask is read, not changed.
TEST(AtomicFile, ANewFileIsPrivateOrFollowsTheUmask) {
    testing::TempFolder folder;
    struct Case {
        mode_t umask;
        NewFileAccess access;
        mode_t mode;
    };
    const Case cases[] = {
        {022, NewFileAccess::kPrivate, 0600}, {022, NewFileAccess::kByUmask, 0644},
        {027, NewFileAccess::kByUmask, 0640}, {077, NewFileAccess::kByUmask, 0600},
        {002, NewFileAccess::kByUmask, 0664},
    };
    const mode_t saved = ::umask(022);
    int n = 0;
    for (const Case& c : cases) {
        ::umask(c.umask);
        EXPECT_EQ(CurrentUmask(), c.umask);
        EXPECT_EQ(CurrentUmask(), c.umask);  // reading it twice: the first read changed nothing
        const std::string path = folder.File("export" + std::to_string(n++) + ".csv");
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(path, "a,b\r\n", &error, c.access)) << error;
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.mode) << std::oct << c.umask;
    }
    ::umask(saved);
}

TEST(AtomicFile, MakeFoldersCreatesParentsAndRefusesAFile) {
    testing::TempFolder folder;
    std::string error;
    EXPECT_TRUE(MakeFolders(folder.File("a/b/c"), &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("a/b/c")));
    EXPECT_TRUE(MakeFolders(folder.File("a/b/c"), &error)) << error;
    ASSERT_TRUE(WriteFileAtomic(folder.File("a/file"), "x", &error));
    EXPECT_FALSE(MakeFolders(folder.File("a/file"), &error));
}

// The content of version n of the file: big enough that a torn write would show.
std::string Version(int n) {
    SectionedFile file;
    for (int key = 1; key <= 400; ++key) {
        file.Write("DayData", std::to_string(key),
                   std::to_string(n) + ",0123456789012345678901234567890123456789,");
    }
    file.Write("System", "Version", std::to_string(n));
    return file.Serialise();
}

// A child that saves version after version is killed at a random moment; whatever moment that was, the file
// is one complete version.
TEST(AtomicFile, AKilledWriterAlwaysLeavesACompleteFile) {
    testing::TempFolder folder;
    const std::string path = folder.File("200401.dat");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, Version(0), &error)) << error;
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 1;; ++n) {
                if (!WriteFileAtomic(path, Version(n), nullptr)) ::_exit(3);
            }
        }
        ::usleep(static_cast<useconds_t>(random() % 40000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

        SectionedFile file;
        ASSERT_TRUE(file.Load(path, &error)) << error;
        const std::string version = file.Read("System", "Version", "");
        ASSERT_FALSE(version.empty()) << "round " << round;
        EXPECT_EQ(file.Serialise(), Version(std::stoi(version))) << "round " << round;
    }
}

int stuckNotify = -1;

// Runs inside the write that crossed the file size limit: tells the parent, then waits to be killed.
void StopMidWrite(int) {
    const char byte = 1;
    if (::write(stuckNotify, &byte, 1) < 0) ::_exit(4);
    for (;;) ::pause();
}

// A child whose save of path stops in the middle of writing its temporary (a file size limit is hit) and
// stays there, its save in flight, until it is killed. Returns once the child is stuck.
pid_t StartStuckWriter(const std::string& path) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        stuckNotify = pipeFds[1];
        struct sigaction action {};
        action.sa_handler = StopMidWrite;
        ::sigaction(SIGXFSZ, &action, nullptr);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        WriteFileAtomic(path, std::string(65536, 'x'), nullptr);
        ::_exit(3);  // not reached: the limit stops the write
    }
    ::close(pipeFds[1]);
    char byte = 0;
    const bool stuck = ::read(pipeFds[0], &byte, 1) == 1;
    ::close(pipeFds[0]);
    return stuck ? child : -1;
}

// A stuck writer, killed at the latest when the test ends however it ends.
struct StuckWriter {
    explicit StuckWriter(const std::string& path) : pid(StartStuckWriter(path)) {}
    ~StuckWriter() { Kill(); }
    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
    pid_t pid;
};

// The names in the folder, sorted.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Without(std::vector<std::string> names, const std::string& name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    return names;
}

// The one name in names that starts with prefix ("" when there is none or more than one).
std::string OneStartingWith(const std::vector<std::string>& names, const std::string& prefix) {
    std::vector<std::string> found;
    std::copy_if(names.begin(), names.end(), std::back_inserter(found),
                 [&](const std::string& name) { return name.starts_with(prefix); });
    return found.size() == 1 ? found[0] : std::string();
}

// Files of other programs and people that look like temporaries, an earlier version's among them: no
// clean-up ever takes them.
const char* const kNotOurs[] = {
    "thesis.odt.tmp-a1B2c3", "backup.tmp-202412",     "Holiday.dat.tmp-Ab12yZ",   ".zazeri-notes",
    ".zazeri-notes.ab.cde",  ".zazeri-notes.abcdefg", "zazeri-200401.dat.Ab12yZ", ".zazeri-.Ab12yZ"};

// The clean-up of a folder of ours removes what killed saves of ours left there, in whatever file they were
// writing, but never the temporary of a save still in flight in another process, and nothing else.
TEST(AtomicFile, CleaningRemovesOnlyOurOwnAbandonedTemporaries) {
    testing::TempFolder folder;
    const std::string path = folder.File("202406.dat");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "old", &error)) << error;
    for (const char* name : kNotOurs) std::ofstream(folder.File(name)) << "theirs";

    StuckWriter inFlight(folder.File("Zazeri.SET"));
    ASSERT_GT(inFlight.pid, 0);
    StuckWriter killed(path);
    ASSERT_GT(killed.pid, 0);
    killed.Kill();
    const std::vector<std::string> before = Names(folder.path());
    const std::string live = OneStartingWith(before, ".zazeri-Zazeri.SET.");
    const std::string left = OneStartingWith(before, ".zazeri-202406.dat.");
    ASSERT_FALSE(live.empty());
    ASSERT_FALSE(left.empty());

    // A save cleans nothing by itself: it may be writing to a folder a user picked.
    ASSERT_TRUE(WriteFileAtomic(path, "new", &error)) << error;
    EXPECT_EQ(Names(folder.path()), before);

    // Only the user's own temporaries go.
    RemoveAbandonedTemps(folder.path(), ::geteuid() + 1);
    EXPECT_EQ(Names(folder.path()), before);

    RemoveAbandonedTemps(folder.path());
    EXPECT_EQ(Names(folder.path()), Without(before, left)) << "the save in flight keeps its temporary";

    inFlight.Kill();
    RemoveAbandonedTemps(folder.path());
    EXPECT_EQ(Names(folder.path()), Without(Without(before, left), live));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, &bytes, &error));
    EXPECT_EQ(bytes, "new");
    EXPECT_FALSE(std::filesystem::exists(folder.File("Zazeri.SET")));
}

// Run as root in a shared folder, another user's file of our pattern stays.
TEST(AtomicFile, CleaningLeavesAnotherUsersTemporary) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    testing::TempFolder folder;
    for (const char* name : {".zazeri-upload.bin.Ab12yZ", "upload.bin.tmp-Ab12yZ"}) {
        const std::string theirs = folder.File(name);
        std::ofstream(theirs) << "theirs";
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    }
    RemoveAbandonedTemps(folder.path());
    EXPECT_EQ(Names(folder.path()),
              (std::vector<std::string>{".zazeri-upload.bin.Ab12yZ", "upload.bin.tmp-Ab12yZ"}));
}

// A temporary's name stays one name a folder can hold, however long the file's own name is.
TEST(AtomicFile, AFileOfTheLongestNameIsWritten) {
    testing::TempFolder folder;
    const std::string path = folder.File(std::string(255, 'n'));
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "bytes", &error)) << error;
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{std::string(255, 'n')});
}

}  // namespace
}  // namespace zazeri
