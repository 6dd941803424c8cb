/*
 * Tests for the per-month PC event log: events are appended to a text file named after the month
 * they fall in, and read back by time range across those files. Each test keeps a JapanTimeZone
 * object for its whole body, so the month and the "+0900" text in the expected lines follow that
 * zone. The tests also check that appending never rewrites lines already in the file, and that a
 * write that cannot happen returns false with a message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "LoginRecordFixture.h"
#include "core/PcRecordFile.h"
#include "core/TempFolder.h"

namespace zazeri {
namespace {

using testing::JapanTime;
using testing::JapanTimeZone;
using testing::TempFolder;

// Reads the file in binary so line ends compare byte for byte.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PcRecordFileTest, EventsAreAppendedToTheirLocalMonthsFileAndReadBack) {
    JapanTimeZone zone;
    TempFolder folder;
    std::string error;
    const std::vector<PcEvent> written = {
        {JapanTime(2025, 5, 31, 23, 59, 30), PcEventKind::kLock, ""},  // 14:59 UTC: still May here
        {JapanTime(2025, 6, 1, 0, 10), PcEventKind::kUnlock, ""},      // May in UTC, June here
        {JapanTime(2025, 6, 3, 12, 1), PcEventKind::kSuspend, ""},
        {JapanTime(2025, 6, 3, 12, 40), PcEventKind::kResume, ""},
    };
    // The first event falls on 31 May local time, so it goes to another file; the June file should
    // hold only the other three.
    for (const PcEvent& event : written) ASSERT_TRUE(AppendPcRecord(folder.path(), event, &error)) << error;

    const std::string june = folder.File("PcRecord-2025-06.txt");
    EXPECT_EQ(Contents(june), std::to_string(written[1].time) + "\t2025-06-01 00:10:00 +0900\tunlock\n" +
                                  std::to_string(written[2].time) + "\t2025-06-03 12:01:00 +0900\tsuspend\n" +
                                  std::to_string(written[3].time) + "\t2025-06-03 12:40:00 +0900\tresume\n");
    struct stat info {};
    ASSERT_EQ(::stat(june.c_str(), &info), 0);
    // The month's file is created readable and writable by its owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    std::vector<PcEvent> read;
    // The range spans both month files. The last event lies exactly on the end time and is still
    // returned, so the end is inclusive.
    ASSERT_TRUE(ReadPcRecords(folder.path(), written.front().time, written.back().time, &read, &error))
        << error;
    EXPECT_EQ(read, written);
    read.clear();
    ASSERT_TRUE(ReadPcRecords(folder.path(), JapanTime(2025, 6, 1, 0, 0), JapanTime(2025, 6, 3, 12, 30),
                              &read, &error));
    EXPECT_EQ(read, std::vector<PcEvent>(written.begin() + 1, written.begin() + 3));
}

TEST(PcRecordFileTest, LinesThatDoNotReadAreSkippedAndNothingIsRewritten) {
    JapanTimeZone zone;
    TempFolder folder;
    const std::string path = folder.File("PcRecord-2025-06.txt");
    const std::string before =
        "garbage\n1748905925\tx\tnot-a-kind\n12x\t-\tlock\n1748905925\t-\tlock";  // torn end
    std::ofstream(path, std::ios::binary) << before;
    std::string error;
    const PcEvent added{JapanTime(2025, 6, 3, 18, 0), PcEventKind::kShutdown, ""};
    ASSERT_TRUE(AppendPcRecord(folder.path(), added, &error)) << error;
    // The old bytes must stay exactly as they were. Only new text may follow them.
    EXPECT_EQ(Contents(path).substr(0, before.size()), before);

    std::vector<PcEvent> read;
    ASSERT_TRUE(ReadPcRecords(folder.path(), JapanTime(2025, 6, 1, 0, 0), JapanTime(2025, 7, 1, 0, 0), &read,
                              &error));
    // The last line had lost its line end; the appended line starts on a line of its own.
    const std::vector<PcEvent> expected = {{1748905925, PcEventKind::kLock, ""}, added};
    EXPECT_EQ(read, expected);
}

TEST(PcRecordFileTest, AnEventThatCannotBeWrittenIsAFailure) {
    JapanTimeZone zone;
    TempFolder folder;
    const PcEvent event{JapanTime(2025, 6, 3, 8, 0), PcEventKind::kLock, ""};
    std::string error;
    std::ofstream(folder.File("plain")) << "a file, not a folder";
    // A regular file given as the folder must fail and fill in the error.
    EXPECT_FALSE(AppendPcRecord(folder.File("plain"), event, &error));
    EXPECT_FALSE(error.empty());
    // The month's file is a folder (or anything else that cannot be opened for writing).
    ASSERT_EQ(::mkdir(folder.File("PcRecord-2025-06.txt").c_str(), 0700), 0);
    error.clear();
    EXPECT_FALSE(AppendPcRecord(folder.path(), event, &error));
    // The message names the month's file that could not be opened.
    EXPECT_NE(error.find("PcRecord-2025-06.txt"), std::string::npos) << error;
}

}  // namespace
}  // namespace zazeri
