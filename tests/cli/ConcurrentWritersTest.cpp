// Two zazeri-cli processes started at the same moment, each changing the same file: neither change may be
// lost. Every round uses a month (or values) of its own, so a loss in one round cannot hide in the next.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "core/FileBytes.h"
#include "core/FolderLock.h"

namespace zazeri::testing {
namespace {

constexpr int kRounds = 100;

class ConcurrentWritersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first use writes the settings; the rounds below then race only over their own change.
        const CliResult r = cli.Run({"config", "set", "EndOverWrite", "0"});
        ASSERT_EQ(r.status, 0) << r.err;
    }

    std::string folder() const { return cli.DataHome() + "/Mirevo/Zazeri"; }

    // Round r's month: 2001/01, 2001/02, … (the register month with the default cut-off day 31).
    static std::string Month(int round) {
        const int year = 2001 + round / 12, month = round % 12 + 1;
        return std::to_string(year) + "-" + (month < 10 ? "0" : "") + std::to_string(month);
    }
    static std::string At(int round, const char* dayAndTime) { return Month(round) + "-" + dayAndTime; }
    std::string MonthFile(int round) const {
        const std::string m = Month(round);
        return folder() + "/" + m.substr(0, 4) + m.substr(5, 2) + ".dat";
    }

    // Field index (0 date, 1 weekday, 2 mark, 3 clock-in, 4 clock-out) of day row `day` in the month file,
    // without blanks.
    static std::string Field(const std::string& bytes, int day, int index) {
        const std::size_t at = bytes.find("\n" + std::to_string(day) + "=");
        if (at == std::string::npos) return "(no row)";
        std::string row = bytes.substr(at + 1, bytes.find('\r', at) - at - 1);
        row = row.substr(row.find('=') + 1);
        for (int i = 0; i < index; ++i) {
            const std::size_t comma = row.find(',');
            if (comma == std::string::npos) return "(no field)";
            row = row.substr(comma + 1);
        }
        row = row.substr(0, row.find(','));
        std::erase(row, ' ');
        return row;
    }

    static bool HasLine(const std::string& bytes, const std::string& line) {
        return bytes.find("\n" + line + "\r\n") != std::string::npos ||
               bytes.find("\n" + line + "\n") != std::string::npos;
    }

    CliRun cli;
};

TEST_F(ConcurrentWritersTest, TwoClockOutsOfOneMonthKeepBoth) {
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto [a, b] = cli.RunTogether({"clock-out", "--at", At(round, "10 19:00")},
                                            {"clock-out", "--at", At(round, "20 19:30")});
        ASSERT_EQ(a.status, 0) << a.err;
        ASSERT_EQ(b.status, 0) << b.err;
        const std::string bytes = FileBytes(MonthFile(round));
        if (Field(bytes, 10, 4) != "19:00" || Field(bytes, 20, 4) != "19:30") ++lost;
    }
    EXPECT_EQ(lost, 0) << "rounds that lost a clock-out, of " << kRounds;
}

TEST_F(ConcurrentWritersTest, MonthSaveBesideAClockInKeepsTheClockIn) {
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string m = Month(round);
        const auto [a, b] = cli.RunTogether({"clock-in", "--at", At(round, "05 09:00")},
                                            {"month", m.substr(0, 4), m.substr(5, 2), "--save"});
        ASSERT_EQ(a.status, 0) << a.err;
        ASSERT_EQ(b.status, 0) << b.err;
        if (Field(FileBytes(MonthFile(round)), 5, 3) != "9:00") ++lost;
    }
    EXPECT_EQ(lost, 0) << "rounds that lost the clock-in, of " << kRounds;
}

TEST_F(ConcurrentWritersTest, TwoConfigSetsOfDifferentKeysKeepBoth) {
    int lost = 0;
    const std::string settingsFile = cli.ConfigHome() + "/Mirevo/Zazeri/Zazeri.conf";
    for (int round = 0; round < kRounds; ++round) {
        const std::string first = std::to_string(100000 + round), second = std::to_string(200000 + round);
        const auto [a, b] =
            cli.RunTogether({"config", "set", "Kin01", first}, {"config", "set", "Kin02", second});
        ASSERT_EQ(a.status, 0) << a.err;
        ASSERT_EQ(b.status, 0) << b.err;
        const std::string bytes = FileBytes(settingsFile);
        if (!HasLine(bytes, "Kin01=" + first) || !HasLine(bytes, "Kin02=" + second)) ++lost;
    }
    EXPECT_EQ(lost, 0) << "rounds that lost a key, of " << kRounds;
}

// EndOverWrite 2: the clock-out that comes second finds the first one's and keeps it.
TEST_F(ConcurrentWritersTest, NeverOverwriteLetsExactlyOneOfTwoClockOutsWrite) {
    ASSERT_EQ(cli.Run({"config", "set", "EndOverWrite", "2"}).status, 0);
    int wrong = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto [a, b] = cli.RunTogether({"clock-out", "--at", At(round, "10 19:00")},
                                            {"clock-out", "--at", At(round, "10 19:30")});
        // The one that wrote exits 0, the one that kept the other's time 3.
        const bool aWrote =
            a.status == 0 && a.out.starts_with("clock-out " + At(round, "10 19:00 written to "));
        const bool bWrote =
            b.status == 0 && b.out.starts_with("clock-out " + At(round, "10 19:30 written to "));
        const std::string stored = Field(FileBytes(MonthFile(round)), 10, 4);
        const auto kept = [](const CliResult& r, const char* time) {
            return r.status == 3 && r.out.empty() &&
                   r.err.find(std::string(" kept ") + time + ":") != std::string::npos;
        };
        const bool right = aWrote != bWrote && (aWrote ? stored == "19:00" && kept(b, "19:00")
                                                       : stored == "19:30" && kept(a, "19:30"));
        if (!right) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "rounds where both or neither wrote, of " << kRounds;
}

// A writer that cannot have the lock gives up after a while and says so, rather than writing unlocked.
TEST_F(ConcurrentWritersTest, AWriterThatFindsTheFolderBusyWritesNothing) {
    const std::string settingsFile = cli.ConfigHome() + "/Mirevo/Zazeri/Zazeri.conf";
    const std::string settings = FileBytes(settingsFile);
    std::string error;
    const FolderLock dataLock = FolderLock::Take(folder(), &error);
    const FolderLock settingsLock = FolderLock::Take(cli.ConfigHome() + "/Mirevo/Zazeri", &error);
    ASSERT_TRUE(dataLock.held() && settingsLock.held()) << error;

    const auto [clockIn, configSet] =
        cli.RunTogether({"clock-in", "--at", "2024-04-03 09:00"}, {"config", "set", "Kin01", "1"});
    EXPECT_EQ(clockIn.status, 1);
    EXPECT_TRUE(clockIn.err.starts_with("zazeri-cli: " + folder())) << clockIn.err;
    EXPECT_NE(clockIn.err.find("は他のプログラムが書き込み中です"), std::string::npos) << clockIn.err;
    EXPECT_EQ(configSet.status, 1);
    EXPECT_NE(configSet.err.find("は他のプログラムが書き込み中です"), std::string::npos) << configSet.err;
    EXPECT_FALSE(std::filesystem::exists(folder() + "/202404.dat"));
    EXPECT_EQ(FileBytes(settingsFile), settings);
}

}  // namespace
}  // namespace zazeri::testing
