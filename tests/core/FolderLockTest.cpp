#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "core/Cp932.h"
#include "core/FolderLock.h"
#include "core/TempFolder.h"

namespace zazeri {
namespace {

using std::chrono::milliseconds;

// A second process that tries the folder's lock file itself, as another program would, and holds it until
// it is killed.
class OtherHolder {
  public:
    explicit OtherHolder(const std::string& folder) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open((folder + "/.lock").c_str(), O_RDWR | O_CREAT, 0600);
            const char held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? '1' : '0';
            (void)!::write(ready[1], &held, 1);
            for (;;) ::pause();
        }
        char held = '0';
        (void)!::read(ready[0], &held, 1);
        held_ = held == '1';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherHolder() { Kill(); }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool held() const { return held_; }

  private:
    pid_t pid_ = -1;
    bool held_ = false;
};

TEST(FolderLock, AnotherProcessWaitsAndIsToldWhy) {
    testing::TempFolder folder;
    OtherHolder other(folder.path());
    ASSERT_TRUE(other.held());

    std::string error;
    const FolderLock refused = FolderLock::Take(folder.path(), &error, milliseconds(100));
    EXPECT_FALSE(refused.held());
    EXPECT_NE(Cp932ToUtf8(error).find("他のプログラムが書き込み中"), std::string::npos) << Cp932ToUtf8(error);

    // The system lets go of a killed holder's lock.
    other.Kill();
    EXPECT_TRUE(FolderLock::Take(folder.path(), &error, milliseconds(100)).held()) << error;
}

TEST(FolderLock, IsReentrantWithinTheProcessAndFreedByTheOutermostHolder) {
    testing::TempFolder folder;
    const std::string sub = folder.File("named user");  // made on the way
    std::string error;
    FolderLock outer = FolderLock::Take(sub, &error);
    ASSERT_TRUE(outer.held()) << error;
    {
        // Spelled differently, still the same lock file.
        const FolderLock inner = FolderLock::Take(sub + "/", &error, milliseconds(0));
        EXPECT_TRUE(inner.held()) << error;
    }
    // The inner holder's end does not free it for other processes.
    {
        OtherHolder other(sub);
        EXPECT_FALSE(other.held());
    }
    FolderLock moved = std::move(outer);
    EXPECT_FALSE(outer.held());
    moved.Release();
    OtherHolder other(sub);
    EXPECT_TRUE(other.held());
}

TEST(FolderLock, AFolderThatCannotBeMadeIsAnError) {
    testing::TempFolder folder;
    ASSERT_EQ(::close(::open(folder.File("plain").c_str(), O_WRONLY | O_CREAT, 0600)), 0);
    std::string error;
    EXPECT_FALSE(FolderLock::Take(folder.File("plain/sub"), &error).held());
    EXPECT_NE(error.find("plain"), std::string::npos);
}

// In a folder this user may read but not write, and that has no lock file yet, the lock cannot be had; the
// reason is that the file could not be made, not that it is missing. Root may write anywhere, so as root the
// attempt runs in a child that has become nobody.
TEST(FolderLock, AFolderWithoutLockThatCannotBeWrittenSaysTheLockCouldNotBeMade) {
    testing::TempFolder folder;
    const std::string readOnly = folder.File("ro");
    ASSERT_EQ(::mkdir(readOnly.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(2);
        std::string error;
        const bool held = FolderLock::Take(readOnly, &error, std::chrono::milliseconds(0)).held();
        [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], error.data(), error.size());
        ::_exit(held ? 1 : 0);
    }
    ::close(pipeEnds[1]);
    std::string error;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        error.append(buffer, std::size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the lock was taken, or the child could not become nobody";
    EXPECT_EQ(error, readOnly + "/.lock: " + std::strerror(EACCES));
}

}  // namespace
}  // namespace zazeri
