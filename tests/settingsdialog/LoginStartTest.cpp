#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/TempFolder.h"
#include "settingsdialog/LoginStart.h"

namespace zazeri {
namespace {

std::string ExecLine(const std::string& text) {
    const std::size_t at = text.find("\nExec=");
    if (at == std::string::npos) return "";
    return text.substr(at + 6, text.find('\n', at + 1) - at - 6);
}

TEST(LoginStart, TheEntryLiesInTheAutostartFolderOfTheConfigHome) {
    EXPECT_EQ(LoginStartEntryPath("/home/me/.config"), "/home/me/.config/autostart/zazeri.desktop");
}

// Turned on is: the file is there, and the desktop has not switched it off in it.
TEST(LoginStart, AnEntrySwitchedOffByTheDesktopCountsAsOff) {
    testing::TempFolder folder;
    const std::string path = LoginStartEntryPath(folder.path());
    EXPECT_FALSE(LoginStartIsOn(path));
    struct Case {
        const char* lines;
        bool on;
    };
    const Case cases[] = {
        {"[Desktop Entry]\nExec=zazeri\n", true},
        {"[Desktop Entry]\r\nExec=zazeri\r\nHidden=false\r\n", true},
        {"[Desktop Entry]\nExec=zazeri\nHidden=true\n", false},
        {"[Desktop Entry]\nHidden = true\r\n", false},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n", true},
    };
    ASSERT_TRUE(MakeFolders(folder.File("autostart"), nullptr));
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileAtomic(path, c.lines, nullptr));
        EXPECT_EQ(LoginStartIsOn(path), c.on) << c.lines;
    }
}

// Each argument is one word of the Exec line, whatever it holds, as the desktop entry format quotes it.
TEST(LoginStart, ExecQuotesWhatTheDesktopWouldSplitOrExpand) {
    struct Case {
        const char* program;
        std::vector<std::string> args;
        const char* exec;
    };
    const Case cases[] = {
        {"/usr/bin/zazeri", {}, "/usr/bin/zazeri"},
        {"/usr/bin/zazeri", {"/U:山田"}, "/usr/bin/zazeri /U:山田"},
        {"/home/a b/zazeri", {"/U:user 1"}, R"("/home/a b/zazeri" "/U:user 1")"},
        // Inside quotes '"', '`', '$' and '\' take a backslash, which the string value doubles again.
        {"/opt/zazeri", {"/U:$x"}, R"(/opt/zazeri "/U:\\$x")"},
        {"/opt/zazeri", {R"(/U:a"b\c)"}, R"(/opt/zazeri "/U:a\\"b\\\\c")"},
        {"/opt/50%/zazeri", {}, "/opt/50%%/zazeri"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExecLine(LoginStartEntryText(c.program, c.args)), c.exec) << c.exec;

    // The whole entry is one the desktop takes.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) return;
    testing::TempFolder folder;
    std::ofstream(folder.File("zazeri.desktop")) << LoginStartEntryText("/home/a b/zazeri", {"/U:$x"});
    EXPECT_EQ(std::system(("desktop-file-validate " + folder.File("zazeri.desktop")).c_str()), 0);
}

TEST(LoginStart, OnWritesTheEntryAndOffRemovesIt) {
    testing::TempFolder folder;
    const std::string path = LoginStartEntryPath(folder.File("config"));
    const std::string text = LoginStartEntryText("/usr/bin/zazeri", {});
    std::string error;
    ASSERT_TRUE(SetLoginStart(path, true, text, &error)) << error;
    EXPECT_TRUE(LoginStartIsOn(path));
    std::string written;
    ASSERT_TRUE(ReadWholeFile(path, &written, nullptr));
    EXPECT_EQ(written, text);
    ASSERT_TRUE(SetLoginStart(path, false, text, &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
    // Off when it is off already.
    EXPECT_TRUE(SetLoginStart(path, false, text, &error)) << error;
}

// A folder that cannot take the entry: a clear message naming the file, and nothing half-written. (Made so
// that root cannot write either: a file where the folder should be, a folder where the entry should be.)
TEST(LoginStart, AFolderThatCannotBeWrittenLeavesTheEntryAsItWas) {
    testing::TempFolder folder;
    std::ofstream(folder.File("autostart")) << "not a folder";
    const std::string path = LoginStartEntryPath(folder.path());
    std::string error;
    EXPECT_FALSE(SetLoginStart(path, true, "[Desktop Entry]\n", &error));
    EXPECT_NE(Cp932ToUtf8(error).find(folder.File("autostart")), std::string::npos) << error;

    testing::TempFolder other;
    const std::string blocked = LoginStartEntryPath(other.path());
    std::filesystem::create_directories(blocked + "/inside");
    error.clear();
    EXPECT_FALSE(SetLoginStart(blocked, false, "", &error));
    EXPECT_NE(Cp932ToUtf8(error).find(blocked), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::exists(blocked + "/inside"));

    if (::geteuid() == 0) return;  // root writes into a read-only folder
    testing::TempFolder readOnly;
    const std::string entry = LoginStartEntryPath(readOnly.path());
    ASSERT_TRUE(SetLoginStart(entry, true, "[Desktop Entry]\nExec=old\n", &error)) << error;
    ASSERT_EQ(::chmod(readOnly.File("autostart").c_str(), 0500), 0);
    EXPECT_FALSE(SetLoginStart(entry, true, "[Desktop Entry]\nExec=new\n", &error));
    EXPECT_FALSE(SetLoginStart(entry, false, "", &error));
    std::string kept;
    EXPECT_TRUE(ReadWholeFile(entry, &kept, nullptr));
    EXPECT_EQ(kept, "[Desktop Entry]\nExec=old\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(readOnly.File("autostart")), {}), 1);
    ::chmod(readOnly.File("autostart").c_str(), 0700);
}

}  // namespace
}  // namespace zazeri
