#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "core/AtomicFile.h"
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

}  // namespace
}  // namespace zazeri
