/*
 * Tests reading one user's events from a file of login records. The reader must return the boots,
 * the shutdowns and the user's own logins and logouts, in file order, each session tagged "tty:"
 * plus its line. The last test compares against the system's last command. Both readings are
 * turned into sessions in minutes, where a login ends at its logout or else at the next boot or
 * shutdown.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "LoginRecordFixture.h"
#include "core/LoginRecords.h"
#include "core/TempFolder.h"

namespace zazeri {
namespace {

using testing::JapanTime;
using testing::JapanTimeZone;
using testing::LoginRecordWriter;
using testing::TempFolder;

// Boots and shutdowns, the user's sessions (one across midnight, two in a day, one cut by a crash, one
// still open) and another user's session on a line the user uses later.
LoginRecordWriter SampleRecords() {
    LoginRecordWriter records;
    records.Boot(JapanTime(2025, 6, 2, 7, 55))
        .Session("alice", "tty2", JapanTime(2025, 6, 2, 8, 12), JapanTime(2025, 6, 2, 18, 5))
        .Session("bob", "pts/0", JapanTime(2025, 6, 2, 19, 0), JapanTime(2025, 6, 2, 19, 30))
        .Session("alice", "tty2", JapanTime(2025, 6, 3, 8, 50), JapanTime(2025, 6, 4, 1, 10))
        .Shutdown(JapanTime(2025, 6, 4, 1, 12))
        .Boot(JapanTime(2025, 6, 4, 8, 55))
        .Session("alice", "tty2", JapanTime(2025, 6, 4, 9, 0), JapanTime(2025, 6, 4, 12, 0))
        .Session("alice", "pts/0", JapanTime(2025, 6, 4, 13, 0), JapanTime(2025, 6, 4, 19, 45))
        .Login("alice", "tty2", JapanTime(2025, 6, 5, 8, 30))
        .Boot(JapanTime(2025, 6, 5, 12, 0))
        .Login("alice", "tty2", JapanTime(2025, 6, 5, 12, 5));
    return records;
}

TEST(LoginRecordsTest, ReadsBootsShutdownsAndTheUsersSessionsOnly) {
    TempFolder folder;
    ASSERT_TRUE(SampleRecords().WriteTo(folder.File("wtmp")));
    std::vector<PcEvent> events;
    std::string error;
    ASSERT_TRUE(ReadLoginRecords(folder.File("wtmp"), "alice", &events, &error)) << error;
    using K = PcEventKind;
    // Bob's session is absent. The June 5 login at 8:30 gets no logout event; ending it at the
    // noon boot is left to whoever pairs the events.
    const std::vector<PcEvent> expected = {
        {JapanTime(2025, 6, 2, 7, 55), K::kBoot, ""},
        {JapanTime(2025, 6, 2, 8, 12), K::kLogin, "tty:tty2"},
        {JapanTime(2025, 6, 2, 18, 5), K::kLogout, "tty:tty2"},
        {JapanTime(2025, 6, 3, 8, 50), K::kLogin, "tty:tty2"},
        {JapanTime(2025, 6, 4, 1, 10), K::kLogout, "tty:tty2"},
        {JapanTime(2025, 6, 4, 1, 12), K::kShutdown, ""},
        {JapanTime(2025, 6, 4, 8, 55), K::kBoot, ""},
        {JapanTime(2025, 6, 4, 9, 0), K::kLogin, "tty:tty2"},
        {JapanTime(2025, 6, 4, 12, 0), K::kLogout, "tty:tty2"},
        {JapanTime(2025, 6, 4, 13, 0), K::kLogin, "tty:pts/0"},
        {JapanTime(2025, 6, 4, 19, 45), K::kLogout, "tty:pts/0"},
        {JapanTime(2025, 6, 5, 8, 30), K::kLogin, "tty:tty2"},
        {JapanTime(2025, 6, 5, 12, 0), K::kBoot, ""},
        {JapanTime(2025, 6, 5, 12, 5), K::kLogin, "tty:tty2"},
    };
    EXPECT_EQ(events, expected);
}

TEST(LoginRecordsTest, AnUnreadableFileIsNamedAndATornLastRecordIsIgnored) {
    TempFolder folder;
    std::vector<PcEvent> events;
    std::string error;
    EXPECT_FALSE(ReadLoginRecords(folder.File("missing"), "alice", &events, &error));
    EXPECT_NE(error.find(folder.File("missing")), std::string::npos) << error;
    // A path that names a folder fails too, even though it exists.
    EXPECT_FALSE(ReadLoginRecords(folder.path(), "alice", &events, &error));  // a folder

    LoginRecordWriter records;
    records.Boot(JapanTime(2025, 6, 2, 7, 55)).Login("alice", "tty2", JapanTime(2025, 6, 2, 8, 12));
    ASSERT_TRUE(records.WriteTo(folder.File("wtmp")));
    // The appended bytes leave a partial record at the end. The reader still succeeds and returns
    // just the boot and the login written before it.
    std::ofstream(folder.File("wtmp"), std::ios::app) << "torn";
    events.clear();
    ASSERT_TRUE(ReadLoginRecords(folder.File("wtmp"), "alice", &events, &error)) << error;
    EXPECT_EQ(events.size(), 2u);
}

// The sessions as `last -f` reads the same file: start and end in minutes since the epoch, a crash ending
// at the duration last gives it; still open sessions end at -1.
struct Session {
    std::int64_t start;
    std::int64_t end;
    bool operator==(const Session&) const = default;
};

std::vector<Session> SessionsOfLast(const std::string& path) {
    // TZ=JST-9 makes last print times at +09:00, the offset the regex requires. The path is
    // single-quoted for the shell, and stderr is dropped so that only session lines reach the
    // output.
    const std::string command = "TZ=JST-9 last -f '" + path + "' --time-format iso alice 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ::pclose(pipe);
    // Captures the start to the minute, then one of three endings: "- ... (D+HH:MM)", a duration
    // with optional days, or a "gone" or "still" line, which has no end.
    const std::regex line(
        R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):\d\d\+09:00 +(- .*?\((\d+\+)?(\d\d):(\d\d)\)|gone.*|still.*))");
    std::vector<Session> sessions;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const std::int64_t start =
            JapanTime(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])) /
            60;
        std::int64_t end = -1;
        // The end is the start plus the duration. E.g. a session that starts at 08:50 and shows
        // "(16:20)" ends 16×60+20 = 980 minutes later; "(1+01:10)" would add a further 1440 for
        // the day.
        if (m[8].matched)
            end =
                start + (m[7].matched ? std::stoi(m[7]) * 1440 : 0) + std::stoi(m[8]) * 60 + std::stoi(m[9]);
        // last lists sessions newest first, so inserting at the front yields the oldest first, the
        // order of the events.
        sessions.insert(sessions.begin(), {start, end});
    }
    return sessions;
}

// Our reading of the same file: a login to its logout, or to the next boot or shutdown.
std::vector<Session> SessionsOfEvents(const std::vector<PcEvent>& events) {
    std::vector<Session> sessions;
    // Each open login is kept as its session name and its index into sessions, so a later event
    // can find it and set its end.
    std::vector<std::pair<std::string, std::size_t>> open;
    for (const PcEvent& event : events) {
        if (event.kind == PcEventKind::kLogin) {
            open.emplace_back(event.session, sessions.size());
            sessions.push_back({event.time / 60, -1});
        } else if (event.kind == PcEventKind::kLogout || event.kind == PcEventKind::kBoot ||
                   event.kind == PcEventKind::kShutdown) {
            for (auto it = open.begin(); it != open.end();) {
                // A logout closes only the logins of its own session; a boot or shutdown closes
                // every open login, as the noon boot on June 5 ends the 8:30 login.
                if (event.kind != PcEventKind::kLogout || it->first == event.session) {
                    sessions[it->second].end = event.time / 60;
                    it = open.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    return sessions;
}

TEST(LoginRecordsTest, SessionsAgreeWithLast) {
    if (std::system("last --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "last is not installed";
    JapanTimeZone zone;
    TempFolder folder;
    ASSERT_TRUE(SampleRecords().WriteTo(folder.File("wtmp")));
    std::vector<PcEvent> events;
    std::string error;
    ASSERT_TRUE(ReadLoginRecords(folder.File("wtmp"), "alice", &events, &error)) << error;
    const std::vector<Session> ours = SessionsOfEvents(events);
    // The sample has six logins: June 2 at 8:12, June 3 at 8:50, June 4 at 9:00 and 13:00, and
    // June 5 at 8:30 and 12:05. The last is still open, so its end is -1.
    EXPECT_EQ(ours.size(), 6u);
    EXPECT_EQ(ours, SessionsOfLast(folder.File("wtmp")));
}

}  // namespace
}  // namespace zazeri
