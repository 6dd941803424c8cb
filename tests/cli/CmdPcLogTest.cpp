/*
 * Tests pc-log, which sets the times typed into a June 2025 month file beside the first and last
 * PC use read from a wtmp file. SetUp writes both inputs into the test's own data home, with login
 * records under the current user's name and an empty journal folder, and PcLog adds --utf8 and
 * that folder to each run. The tests pin the TSV and text layouts, the gap, no_clock and no_pc
 * flags and the exit status of --check. A missing source or the PcLog switch at 0 must not stop
 * the command.
 */
#include <gtest/gtest.h>
#include <pwd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PcJuneExample.h"
#include "cli/CliRun.h"
#include "core/MonthFile.h"
#include "core/PcRecordFile.h"
#include "core/RegisterMonth.h"
#include "core/SectionedFile.h"

namespace zazeri::testing {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The login records are written under this name so they belong to the user running the test;
// without a password entry the name is empty.
std::string LoginName() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? entry->pw_name : "";
}

class PcLogCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = cli.DataHome() + "/Mirevo/Zazeri";
        std::filesystem::create_directories(folder);
        MonthRecord june;
        FillMonthDates(june, 2025, 6, 31);
        for (const auto& [day, times] : JuneTypedTimes()) {
            // Rows are indexed from 0, so day d is rows[d - 1].
            june.rows[day - 1].clockIn = times.first;
            june.rows[day - 1].clockOut = times.second;
        }
        SectionedFile file;
        WriteMonthFile(june, file);
        monthFile = folder + "/" + MonthFileName(2025, 6);
        ASSERT_TRUE(file.Save(monthFile, nullptr));
        wtmp = cli.File("wtmp");
        ASSERT_TRUE(JuneLoginRecords(LoginName()).WriteTo(wtmp));
        std::filesystem::create_directories(cli.File("journal"));
    }
    // pc-log with the arguments (its output in UTF-8), on the test's own journal folder (empty unless a test
    // fills it), never the machine's.
    CliResult PcLog(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--utf8", "pc-log"});
        args.insert(args.end(), {"--journal", cli.File("journal")});
        return cli.Run(args);
    }
    // Declared before cli, so the time zone is in place before CliRun is constructed and outlives
    // it.
    JapanTimeZone zone;  // the child inherits it
    CliRun cli;
    std::string folder;
    std::string monthFile;
    std::string wtmp;
};

TEST_F(PcLogCommandTest, TsvHasExactlyTheColumnsAndADayALine) {
    const CliResult r = PcLog({"2025", "6", "--tsv", "--wtmp", wtmp});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    // One header line plus one line for each of June's 30 days gives 31.
    ASSERT_EQ(lines.size(), 31u) << r.out;
    EXPECT_EQ(lines[0], "date\tclock_in\tclock_out\tpc_first\tpc_last\tgap_in\tgap_out\tflag");
    EXPECT_EQ(lines[1], "2025/06/01\t\t\t\t\t\t\t");
    // gap_in is clock-in minus first use, 8:30 - 8:12 = 0:18, and gap_out is last use minus
    // clock-out, 18:05 - 18:00 = 0:05; both pass the default threshold, so the flag is ok.
    EXPECT_EQ(lines[2], "2025/06/02\t8:30\t18:00\t8:12\t18:05\t0:18\t0:05\tok");
    EXPECT_EQ(lines[3], "2025/06/03\t9:00\t18:00\t8:00\t21:40\t1:00\t3:40\tgap");
    // With the default threshold a gap of 0:45 is flagged, while the 0:18 of the 2nd is not.
    EXPECT_EQ(lines[4], "2025/06/04\t9:00\t19:00\t9:00\t19:45\t0:00\t0:45\tgap");
    EXPECT_EQ(lines[5], "2025/06/05\t9:00\t25:00\t8:50\t25:10\t0:10\t0:10\tok");
    EXPECT_EQ(lines[6], "2025/06/06\t\t\t\t\t\t\t");
    // PC use on a day with no typed times is flagged no_clock; typed times with no PC use, as on
    // the 9th, are flagged no_pc.
    EXPECT_EQ(lines[7], "2025/06/07\t\t\t10:00\t12:00\t\t\tno_clock");
    EXPECT_EQ(lines[9], "2025/06/09\t9:00\t18:00\t\t\t\t\tno_pc");
}

TEST_F(PcLogCommandTest, CheckExitsOneOnAGapTwoOnBadInput) {
    EXPECT_EQ(PcLog({"2025", "6", "--check", "--wtmp", wtmp}).status, 1);
    // A wider threshold clears the gaps of the 3rd (3:40) and 4th (0:45) but not the Saturday's no_clock.
    ASSERT_EQ(cli.Run({"config", "set", "PcLogGap", "4:00"}).status, 0);
    const CliResult wide = PcLog({"2025", "6", "--tsv", "--wtmp", wtmp});
    EXPECT_NE(wide.out.find("2025/06/03\t9:00\t18:00\t8:00\t21:40\t1:00\t3:40\tok"), std::string::npos);
    EXPECT_EQ(PcLog({"2025", "6", "--check", "--wtmp", wtmp}).status, 1);
    // May has nothing typed and no use: nothing to flag.
    EXPECT_EQ(PcLog({"2025", "5", "--check", "--wtmp", wtmp}).status, 0);
    // These run without the PcLog helper: a missing month, month 13, --wtmp with no path, an
    // unknown option and an extra argument each exit 2.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"pc-log", "2025"},
                                                {"pc-log", "2025", "13"},
                                                {"pc-log", "2025", "6", "--wtmp"},
                                                {"pc-log", "2025", "6", "--nonsense"},
                                                {"pc-log", "2025", "6", "7"}}) {
        const CliResult r = cli.Run(bad);
        EXPECT_EQ(r.status, 2) << bad.back();
        EXPECT_FALSE(r.err.empty());
    }
}

TEST_F(PcLogCommandTest, TheTextTableNamesAnUnreadableSourceAndGoesOn) {
    // An unreadable wtmp is only named on stderr; the command still exits 0 and prints the whole
    // table.
    const CliResult r = PcLog({"2025", "6", "--wtmp", cli.File("no-such-wtmp")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("no-such-wtmp"), std::string::npos) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "date              in    out  PC first  PC last  gap in  gap out  flag");
    // Nothing reached June: no day is flagged.
    EXPECT_EQ(r.out.find("no_pc"), std::string::npos);

    const CliResult table = PcLog({"2025", "6", "--wtmp", wtmp});
    // The text table puts the weekday after the date and right-aligns the times in fixed columns.
    EXPECT_EQ(Lines(table.out)[3], "2025/06/03 火   9:00  18:00      8:00    21:40    1:00     3:40  gap");
}

TEST_F(PcLogCommandTest, SwitchedOffItReadsNothingAndTheMonthFileStaysAsItIs) {
    const std::string before = Contents(monthFile);
    ASSERT_EQ(PcLog({"2025", "6", "--wtmp", wtmp}).status, 0);
    // Running pc-log must leave the month file byte for byte as it was.
    EXPECT_EQ(Contents(monthFile), before);
    ASSERT_EQ(cli.Run({"config", "set", "PcLog", "0"}).status, 0);
    // With PcLog at 0, even --check with a missing wtmp exits 0: nothing is printed, and stderr
    // names the setting rather than the file.
    const CliResult r = PcLog({"2025", "6", "--check", "--wtmp", cli.File("no-such-wtmp")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.find("no-such-wtmp"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("PcLog"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zazeri::testing
