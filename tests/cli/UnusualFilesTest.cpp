// Files that are not what they seem: something else than a regular file where a data or settings file
// belongs, and a data file that does not read as what was written.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "cli/CliRun.h"

namespace zazeri {
namespace {

using testing::CliResult;
using testing::CliRun;

std::string DataFolder(const CliRun& cli) {
    return cli.DataHome() + "/Mirevo/Zazeri";
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in folder that start with prefix.
std::vector<std::string> NamesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

// A bound socket at path; the descriptor is kept open for the test's time.
bool MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    std::strcpy(address.sun_path, path.c_str());
    return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

// A FIFO nobody writes would hold a reader for good, and a device would give bytes without end: wherever a
// data or settings file belongs, such a thing is refused at once and named, and the command fails.
TEST(CliUnusualFiles, OnlyRegularFilesAreReadAsData) {
    struct Place {
        const char* file;  // in the data folder, or the settings folder for .conf
        std::vector<std::string> command;
    };
    const Place places[] = {
        {"202611.dat", {"month", "2026", "11"}},
        {"202611.dat", {"month", "2026", "11", "--save"}},
        {"Vacation.dat", {"leave"}},
        {"Holiday.dat", {"holidays", "2026"}},
        {"Zazeri.conf", {"config", "get", "SimeDay"}},
        {"Zazeri.conf", {"config", "set", "SimeDay", "20"}},
    };
    struct Kind {
        const char* said;
        std::function<bool(const std::string&)> make;
    };
    const Kind kinds[] = {
        {"Not a regular file (a named pipe (FIFO)), not read",
         [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"Not a regular file (a socket), not read", MakeSocket},
        {"Not a regular file (a character device), not read",
         [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }},
    };
    for (const Place& place : places) {
        for (const Kind& kind : kinds) {
            CliRun cli;
            ASSERT_EQ(cli.Run({"config", "set", "SimeDay", "31"}).status, 0);
            std::filesystem::create_directories(DataFolder(cli));
            const std::string name = place.file;
            const std::string path =
                (name.ends_with(".conf") ? cli.ConfigHome() + "/Mirevo/Zazeri" : DataFolder(cli)) + "/" +
                name;
            std::filesystem::remove(path);
            ASSERT_TRUE(kind.make(path)) << path;
            const CliResult r = cli.Run(place.command);
            EXPECT_EQ(r.status, 1) << name << " " << kind.said;
            EXPECT_NE(r.err.find(path + ": " + kind.said), std::string::npos) << r.err;
            // Nothing was put in its place.
            EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << path;
        }
    }
}

// A month file that does not read as one is read for what it yields, and the reading command says so; a
// save keeps the old file beside it, byte for byte and private, before replacing it, and says where. The
// file it writes reads cleanly: the next save keeps nothing more.
TEST(CliUnusualFiles, ADamagedMonthFileIsKeptAsideBeforeASaveReplacesIt) {
    std::mt19937 random(7);
    std::string junk(2 * 1024 * 1024, '\0');
    for (char& c : junk) c = static_cast<char>(random());
    struct Case {
        const char* what;
        std::string bytes;
        const char* said;  // what the reading command says of it
    };
    const Case cases[] = {
        {"binary junk", junk, "NUL bytes"},
        {"text that is no month", "Dear diary,\ntoday I worked late.\n", "2 lines that are no entry"},
        {"a month with a line gone astray",
         "[System]\r\nLastDay=30\r\n\x89PNG\x1a garbage\r\n[DayData]\r\n1=11/01,日,,9:00,18:00,,,,,,,,,,\r\n",
         "1 line that is no entry); read of it: 2 sections, 2 entries"},
        {"entries before any section", "LastDay=30\r\n1=11/01,日,,9:00,18:00,\r\n",
         "2 lines that are no entry"},
    };
    for (const Case& c : cases) {
        CliRun cli;
        ASSERT_EQ(cli.Run({"config", "set", "SimeDay", "31"}).status, 0);
        std::filesystem::create_directories(DataFolder(cli));
        const std::string path = DataFolder(cli) + "/202611.dat";
        WriteBytes(path, c.bytes);
        ::chmod(path.c_str(), 0644);

        CliResult r = cli.Run({"month", "2026", "11"});
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find("zazeri-cli: " + path + " is damaged ("), std::string::npos) << c.what << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << ": " << r.err;
        EXPECT_TRUE(NamesStartingWith(DataFolder(cli), "202611.dat.damaged-").empty()) << c.what;
        EXPECT_EQ(ReadBytes(path), c.bytes) << c.what;

        r = cli.Run({"month", "2026", "11", "--save"});
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.err;
        const std::vector<std::string> kept = NamesStartingWith(DataFolder(cli), "202611.dat.damaged-");
        ASSERT_EQ(kept.size(), 1u) << c.what;
        EXPECT_EQ(kept[0].size(), std::string("202611.dat.damaged-20261117-210000").size()) << kept[0];
        EXPECT_NE(
            r.err.find(path + " did not read cleanly; before it was replaced, the old file was kept as " +
                       kept[0]),
            std::string::npos)
            << r.err;
        const std::string aside = DataFolder(cli) + "/" + kept[0];
        EXPECT_EQ(ReadBytes(aside), c.bytes) << c.what;
        struct stat st {};
        ASSERT_EQ(::stat(aside.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << c.what;
        EXPECT_NE(ReadBytes(path), c.bytes);

        r = cli.Run({"month", "2026", "11", "--save"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "") << c.what;
        EXPECT_EQ(NamesStartingWith(DataFolder(cli), "202611.dat.damaged-").size(), 1u) << c.what;
    }
}

// A month file as the program writes it, with comments and blank lines a user may have added, is no
// damaged file: nothing is said and nothing kept aside.
TEST(CliUnusualFiles, ACleanMonthFileIsNeitherToldNorKept) {
    CliRun cli;
    ASSERT_EQ(cli.Run({"config", "set", "SimeDay", "31"}).status, 0);
    ASSERT_EQ(cli.Run({"month", "2026", "11", "--save"}).status, 0);
    const std::string path = DataFolder(cli) + "/202611.dat";
    WriteBytes(path, "; kept by hand\r\n\r\n" + ReadBytes(path) + "\r\n  \r\n");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"month", "2026", "11"}, {"month", "2026", "11", "--save"}}) {
        const CliResult r = cli.Run(command);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "") << command.size();
    }
    EXPECT_TRUE(NamesStartingWith(DataFolder(cli), "202611.dat.damaged-").empty());
}

}  // namespace
}  // namespace zazeri
