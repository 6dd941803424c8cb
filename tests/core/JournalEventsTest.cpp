/*
 * Tests reading one user's logins, logouts, sleeps and shutdown from a journal folder within a
 * time window. The fixture builds two journal files, and the second holds entries that fall
 * between the first's, so the reader must merge the files in time order. The fixture also adds
 * entries that must be dropped: another user's session, sessions outside the window and an
 * unrelated message. The tests are skipped where systemd-journal-remote is not installed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "JournalFixture.h"
#include "LoginRecordFixture.h"
#include "core/JournalEvents.h"
#include "core/TempFolder.h"

namespace zazeri {
namespace {

using namespace zazeri::testing;
using K = PcEventKind;

// The Japan-time instant of a day, hour and minute in June 2025; every entry and window bound in
// these tests uses it.
std::int64_t June(int d, int h, int m) {
    return JapanTime(2025, 6, d, h, m);
}

// The fields of a session entry. The reader reports the session id as "journal:" plus the id, and
// it filters on the user id.
std::string Session(const char* id, const char* uid) {
    return std::string("SESSION_ID=") + id + "\nUSER_ID=" + uid + "\nMESSAGE=session " + id + "\n";
}

class JournalEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveJournalRemote()) GTEST_SKIP() << "systemd-journal-remote is not installed";
        std::string exported = JournalEntry(June(1, 9, 0), kSessionStart, Session("1", "1000"));
        exported += JournalEntry(June(3, 8, 0), kSessionStart, Session("2", "1000"));
        exported += JournalEntry(June(3, 8, 1), "", "MESSAGE=something else entirely\n");
        exported += JournalEntry(June(3, 8, 2), kSessionStart, Session("3", "1001"));  // another user
        exported += JournalEntry(June(3, 12, 1), kSleepStart, "MESSAGE=Entering sleep state 'suspend'...\n");
        exported += JournalEntry(June(3, 12, 40), kSleepStop, "MESSAGE=System returned from sleep state.\n");
        exported += JournalEntry(June(3, 21, 40), kSessionStop, Session("2", "1000"));
        exported += JournalEntry(June(3, 21, 41), kShutdown, "MESSAGE=System is powering down.\n");
        // A second file, as a journal holds many: the reader merges them in time order.
        ASSERT_TRUE(MakeJournal(folder.path(), "a", exported));
        ASSERT_TRUE(MakeJournal(folder.path(), "b",
                                JournalEntry(June(3, 10, 0), kSleepStart) +
                                    JournalEntry(June(3, 10, 5), kSleepStop) +
                                    JournalEntry(June(9, 9, 0), kSessionStart, Session("9", "1000"))));
    }
    TempFolder folder;
};

TEST_F(JournalEventsTest, ReadsTheUsersSessionsSleepAndShutdownWithinTheTimes) {
    std::vector<PcEvent> events;
    std::string error;
    // The window runs from June 2 to June 4. That leaves out session 1 on June 1 and session 9 on
    // June 9, while file b's sleep at 10:00 falls between file a's entries.
    ASSERT_TRUE(ReadJournalEvents(folder.path(), 1000, June(2, 0, 0), June(4, 0, 0), &events, &error))
        << error;
    const std::vector<PcEvent> expected = {
        {June(3, 8, 0), K::kLogin, "journal:2"}, {June(3, 10, 0), K::kSuspend, ""},
        {June(3, 10, 5), K::kResume, ""},        {June(3, 12, 1), K::kSuspend, ""},
        {June(3, 12, 40), K::kResume, ""},       {June(3, 21, 40), K::kLogout, "journal:2"},
        {June(3, 21, 41), K::kShutdown, ""},
    };
    EXPECT_EQ(events, expected);
}

TEST_F(JournalEventsTest, AFolderThatCannotBeOpenedIsAnError) {
    std::vector<PcEvent> events;
    std::string error;
    EXPECT_FALSE(
        ReadJournalEvents(folder.File("missing"), 1000, June(2, 0, 0), June(4, 0, 0), &events, &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zazeri
