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

    CliRun cli;
};

TEST_F(ClockCommandTest, ClockInRoundsSavesAndNeverOverwrites) {
    Set("StartAdjustSelect", "3");  // round up
    Set("StartTime2", "3");         // 15 minutes
    CliResult r = cli.Run({"clock-in", "--at", "2026-06-03 08:47"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "clock-in 2026-06-03 9:00 written to " + folder() + "/202606.dat\n");
    EXPECT_EQ(Row("202606.dat", "3").substr(0, 18), "3=6/ 3,\x90\x85,  , 9:00");

    r = cli.Run({"clock-in", "--at", "2026-06-03 10:02"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "clock-in 2026-06-03 kept 9:00 (nothing written to " + folder() + "/202606.dat)\n");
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

TEST_F(ClockCommandTest, EndOverWriteDecidesAboutAFilledClockOut) {
    struct Case {
        const char* overWrite;
        const char* kept;  // the line's ending when the first time stays, nullptr when it is overwritten
    };
    const Case cases[] = {
        {"0", nullptr},
        {"1", "kept 18:00 (EndOverWrite asks before overwriting; nothing written to "},
        {"2", "kept 18:00 (nothing written to "},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder() + "/202606.dat");
        Set("EndOverWrite", c.overWrite);
        ASSERT_EQ(cli.Run({"clock-out", "--at", "2026-06-03 18:00"}).status, 0);
        const CliResult r = cli.Run({"clock-out", "--at", "2026-06-03 19:10"});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string row = Row("202606.dat", "3");
        if (c.kept) {
            EXPECT_EQ(r.out, "clock-out 2026-06-03 " + std::string(c.kept) + folder() + "/202606.dat)\n");
            EXPECT_NE(row.find(",18:00,"), std::string::npos) << row;
        } else {
            EXPECT_EQ(r.out, "clock-out 2026-06-03 19:10 written to " + folder() + "/202606.dat\n");
            EXPECT_NE(row.find(",19:10,"), std::string::npos) << row;
        }
    }
}

TEST_F(ClockCommandTest, NamedUserAndBadArguments) {
    CliResult r = cli.Run({"--user", "user 1", "clock-in", "--at", "2026-06-03 09:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(folder() + "/user 1/202606.dat"));

    for (const char* at : {"2026-06-31 09:00", "2026-06-03 24:00", "2026-06-03", "2026-06-03 09:00x"}) {
        r = cli.Run({"clock-out", "--at", at});
        EXPECT_EQ(r.status, 2) << at;
        EXPECT_NE(r.err.find("usage: clock-out"), std::string::npos) << r.err;
    }
    EXPECT_EQ(cli.Run({"clock-in", "extra"}).status, 2);
}

}  // namespace
}  // namespace zazeri::testing
