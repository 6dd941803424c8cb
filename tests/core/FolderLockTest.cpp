#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace
}  // namespace zazeri
