#include <gtest/gtest.h>

#include <filesystem>

#include "cli/CliRun.h"
#include "core/FileBytes.h"

namespace zazeri::testing {
namespace {

class ClockCommandTest : public ::testing::Test {
  protected:
    void Set(const std::string& key, const std::string& value) {
        const CliResult r = cli.Run({"config", "set", key, value});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    // The stored row of a day of the month file, e.g. "3=6/ 3,...".
    std::string Row(const std::string& file, const std::string& key) const {
        const std::string bytes = FileBytes(folder() + "/" + file);
        const std::size_t at = bytes.find("\n" + key + "=");
        if (at == std::string::npos) return {};
        return bytes.substr(at + 1, bytes.find('\r', at) - at - 1);
    }
    std::string folder() const { return cli.DataHome() + "/Mirevo/Zazeri"; }
    // An entry that wrote nothing: its status, no line on stdout, and why on stderr.
    static void ExpectNothingWritten(const CliResult& r, int status, const std::string& why) {
        EXPECT_EQ(r.status, status) << why;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "zazeri-cli: " + why + "\n");
    }

    CliRun cli;
};

TEST_F(ClockCommandTest, ClockInRoundsSavesAndNeverOverwrites) {
    Set("StartAdjustSelect", "3");  // round up
    Set("StartTime2", "3");         // 15 minutes
    CliResult r = cli.Run({"clock-in", "--at", "2026-06-03 08:47"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "clock-in 2026-06-03 9:00 written to " + folder() + "/202606.dat\n");
    EXPECT_EQ(Row("202606.dat", "3").substr(0, 18), "3=6/ 3,\x90\x85,  , 9:00");

    // A second login of the day writes nothing and says so.
    r = cli.Run({"clock-in", "--at", "2026-06-03 10:02"});
    ExpectNothingWritten(
        r, 3,
        "clock-in 2026-06-03 kept 9:00: a clock-in is never overwritten (nothing written to " + folder() +
            "/202606.dat)");
    EXPECT_EQ(Row("202606.dat", "3").substr(0, 18), "3=6/ 3,\x90\x85,  , 9:00");
}

TEST_F(ClockCommandTest, ClockInTakesTheStandardStartWhenEarly) {
    Set("StartTeijiIn", "1");
    const CliResult r = cli.Run({"clock-in", "--at", "2026-06-03 07:40"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "clock-in 2026-06-03 8:00 written to " + folder() + "/202606.dat\n");
}

TEST_F(ClockCommandTest, ClockOutAfterMidnightGoesToTheDayBeforeAcrossTheMonth) {
    const CliResult r = cli.Run({"clock-out", "--at", "2026-07-01 01:30"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "clock-out 2026-06-30 25:30 written to " + folder() + "/202606.dat\n");
    EXPECT_NE(Row("202606.dat", "30").find(",25:30,"), std::string::npos) << Row("202606.dat", "30");
    EXPECT_FALSE(std::filesystem::exists(folder() + "/202607.dat"));
}

// A restart within the minute of the clock-in writes no 24-hour day; the next real clock-out fills the
// day, and a night shift's clock-out after midnight still lands past 24:00.
TEST_F(ClockCommandTest, AClockOutNotAfterTheClockInWritesNothing) {
    ASSERT_EQ(cli.Run({"clock-in", "--at", "2024-04-03 09:10"}).status, 0);
    const std::string file = folder() + "/202404.dat";
    const std::string stored = FileBytes(file);
    CliResult r = cli.Run({"clock-out", "--at", "2024-04-03 09:10"});
    ExpectNothingWritten(
        r, 3,
        "clock-out 2024-04-03 9:10 is not after the clock-in 9:10; the next clock-out fills the "
        "day (nothing written to " +
            file + ")");
    EXPECT_EQ(FileBytes(file), stored);

    r = cli.Run({"clock-out", "--at", "2024-04-03 18:02"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "clock-out 2024-04-03 18:02 written to " + file + "\n");

    ASSERT_EQ(cli.Run({"clock-in", "--at", "2024-04-04 22:00"}).status, 0);
    r = cli.Run({"clock-out", "--at", "2024-04-05 07:30"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "clock-out 2024-04-04 31:30 written to " + file + "\n");
    EXPECT_NE(Row("202404.dat", "4").find(",22:00,31:30,"), std::string::npos) << Row("202404.dat", "4");
}

TEST_F(ClockCommandTest, EndOverWriteDecidesAboutAFilledClockOut) {
    struct Case {
        const char* overWrite;
        const char* kept;  // the line's ending when the first time stays, nullptr when it is overwritten
    };
    const Case cases[] = {
        {"0", nullptr},
        {"1",
         "kept 18:00: EndOverWrite 1 asks before overwriting, and nobody answers here (nothing written to "},
        {"2", "kept 18:00: EndOverWrite 2 never overwrites a clock-out (nothing written to "},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder() + "/202606.dat");
        Set("EndOverWrite", c.overWrite);
        ASSERT_EQ(cli.Run({"clock-out", "--at", "2026-06-03 18:00"}).status, 0);
        const CliResult r = cli.Run({"clock-out", "--at", "2026-06-03 19:10"});
        const std::string row = Row("202606.dat", "3");
        if (c.kept) {
            ExpectNothingWritten(r, 3,
                                 "clock-out 2026-06-03 " + std::string(c.kept) + folder() + "/202606.dat)");
            EXPECT_NE(row.find(",18:00,"), std::string::npos) << row;
        } else {
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.out, "clock-out 2026-06-03 19:10 written to " + folder() + "/202606.dat\n");
            EXPECT_NE(row.find(",19:10,"), std::string::npos) << row;
        }
    }
}

// A month file laid out under another cut-off day has no row for a day the present one puts in it: the
// entry writes nothing, exits 4 and names the days the file holds.
TEST_F(ClockCommandTest, ADayTheRegisterMonthLacksIsNamedAndExitsFour) {
    Set("SimeDay", "20");
    CliResult r = cli.Run({"clock-in", "--at", "2024-07-25 09:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "clock-in 2024-07-25 9:00 written to " + folder() + "/202408.dat\n");
    const std::string file = folder() + "/202408.dat";
    const std::string stored = FileBytes(file);

    Set("SimeDay", "31");
    for (const char* command : {"clock-in", "clock-out"}) {
        r = cli.Run({command, "--at", "2024-08-25 18:00"});
        ExpectNothingWritten(
            r, 4,
            std::string(command) +
                " 2024-08-25: the register month has no row for this day; its rows run 7/21 … "
                "8/20, laid out under another cut-off day than SimeDay 31 (nothing written to " +
                file + ")");
    }
    EXPECT_EQ(FileBytes(file), stored);
    // A day the file holds is written as before.
    r = cli.Run({"clock-out", "--at", "2024-08-20 18:00"});
    ASSERT_EQ(r.status, 0) << r.err;
}

TEST_F(ClockCommandTest, NamedUserAndBadArguments) {
    CliResult r = cli.Run({"--user", "user 1", "clock-in", "--at", "2026-06-03 09:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(folder() + "/user 1/202606.dat"));

    // Exactly YYYY-MM-DD HH:MM, in the years the month command takes.
    for (const char* at : {"2026-06-31 09:00", "2026-06-03 24:00", "2026-06-03", "2026-06-03 09:00x",
                           "2024-4-3 9:0", "2024-04-03 9:00", " 2024-04-03 09:00", "2024-04-03T09:00",
                           "+024-04-03 09:00", "0001-04-03 09:00", "1989-12-31 09:00", "2091-01-01 09:00"}) {
        r = cli.Run({"clock-out", "--at", at});
        EXPECT_EQ(r.status, 2) << at;
        EXPECT_NE(r.err.find("usage: clock-out"), std::string::npos) << r.err;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("0")) << entry.path();
    for (const char* at : {"1990-01-01 09:00", "2090-12-31 18:00"})
        EXPECT_EQ(cli.Run({"clock-out", "--at", at}).status, 0) << at;
    // Past the cut-off day the last year's entry would go into a register month the register does not have.
    Set("SimeDay", "20");
    r = cli.Run({"clock-out", "--at", "2090-12-25 18:00"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("lies outside 1990"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(folder() + "/209101.dat"));
    EXPECT_EQ(cli.Run({"clock-in", "extra"}).status, 2);
}

}  // namespace
}  // namespace zazeri::testing
