/*
 * Runs the month and pay commands through CliRun against a copied April 2024 month file and
 * compares their output with stored fixtures. SetUp copies that file into the default user's data
 * folder before each test, so every test starts from the same bytes. month must print the
 * recalculated CSV without writing anything, write only under --save, and reproduce the same CSV
 * when the saved file is loaded again. Arguments that fail validation exit 2 with nothing on
 * stdout, while a holiday table that cannot be read exits 1.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/CliRun.h"
#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/FileBytes.h"

namespace zazeri::testing {
namespace {

// The saved month file holds CP932 text, so UTF-8 literals go through Cp932Literal before they are
// searched for in its bytes.
std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

class MonthCommandTest : public ::testing::Test {
  protected:
    // A hand-written April 2024 (sloppy clock texts, a leave day with a comma in its memo) in the default
    // user's data folder.
    void SetUp() override {
        folder = cli.DataHome() + "/Mirevo/Zazeri";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::string(ZAZERI_TEST_DATA) + "/202404.dat", folder + "/202404.dat");
    }
    CliRun cli;
    std::string folder;
};

TEST_F(MonthCommandTest, MonthPrintsTheRecalculatedCsvAndSaveKeepsIt) {
    const std::string expected = FileBytes(std::string(ZAZERI_TEST_DATA) + "/202404.csv");
    CliResult r = cli.Run({"month", "2024", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
    // Without --save nothing is written.
    EXPECT_EQ(FileBytes(folder + "/202404.dat"), FileBytes(std::string(ZAZERI_TEST_DATA) + "/202404.dat"));

    r = cli.Run({"month", "2024", "4", "--save"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
    const std::string saved = FileBytes(folder + "/202404.dat");
    // The saved row has fixed-width clock fields, a CRLF ending and a CP932 weekday, so the search
    // string is built from the same bytes.
    EXPECT_NE(saved.find("1=4/ 1," + J("月") + ",  , 9:00,19:30, 2:30,,,,,, 9:30,,,\r\n"), std::string::npos);
    EXPECT_NE(saved.find("ZazeriTime=7:30\r\n"), std::string::npos);

    // Reloaded, the saved month gives the same CSV.
    r = cli.Run({"month", "2024", "4"});
    EXPECT_EQ(r.out, expected);
}

TEST_F(MonthCommandTest, ANewMonthIsBuiltWithItsHolidays) {
    // --utf8 lets the UTF-8 literals below match; no May file exists, so the month is built from
    // scratch, and without --save none is written.
    const CliResult r = cli.Run({"--utf8", "month", "2024", "5"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("2024/5/3,金,休日,,,,,,,憲法記念日\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("2024/5/31,金,,"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder + "/202405.dat"));
}

TEST_F(MonthCommandTest, PayShowsTheWindowsFields) {
    const CliResult r = cli.Run({"--utf8", "pay", "2024", "4"});
    ASSERT_EQ(r.status, 0) << r.err;
    // 7:30 × 1,500 + 1:30 × 1,750 = 13,875; gross 248,875; take-home 199,100; the take-home target
    // still needs round(30,900 × 6000 / 1500 / 80) = 1545 minutes.
    EXPECT_NE(r.out.find("残業手当\t13,875\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("支給合計\t248,875\n"), std::string::npos);
    EXPECT_NE(r.out.find("手取金額\t199,100\n"), std::string::npos);
    // The 1545 minutes still needed print as 25:45, with a minus sign because the target is not
    // reached.
    EXPECT_NE(r.out.find("目標まで\t-25:45\n"), std::string::npos);
    EXPECT_NE(r.out.find("平日普通\t  7:30\n"), std::string::npos);
    EXPECT_NE(r.out.find("基本給\t200,000\n"), std::string::npos);
    // A new user's rates beyond 60 hours, and no hour beyond them in this month.
    EXPECT_NE(r.out.find("60h超普通\t1,800\n"), std::string::npos);
    EXPECT_NE(r.out.find("60h超深夜\t2,100\n"), std::string::npos);
    EXPECT_NE(r.out.find("60h超普通\t  0:00\n"), std::string::npos);
    EXPECT_NE(r.out.find("うち60h超\t0\n"), std::string::npos);
}

TEST_F(MonthCommandTest, BadArgumentsAndUnwritableFolders) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"month", "2024"},
                                               {"month", "1989", "4"},
                                               {"month", "2024", "13"},
                                               {"month", "2024", "0"},
                                               {"month", "2024", "+4"},
                                               {"month", "2024", " 4"},
                                               {"month", "2024", "4", "--x"},
                                               {"pay", "abc", "4"},
                                               {"pay", "2024", "13"},
                                               {"pay", "2091", "1"}}) {
        const CliResult r = cli.Run(args);
        // Every refused argument, including a sign or a leading blank before the month and an
        // unknown option, exits 2 with a message and no output.
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_FALSE(r.err.empty());
        EXPECT_EQ(r.out, "");
    }
    const CliResult r13 = cli.Run({"pay", "2024", "13"});
    // The loop only checks that stderr is non-empty; this pins the exact wording for one case,
    // with the program name first and the rejected text quoted.
    EXPECT_EQ(r13.err, "zazeri-cli: MONTH must be 1 … 12, not \"13\"\n");
    std::filesystem::remove(folder + "/Holiday.dat");
    // A directory in place of the table makes its read fail, which exits 1 rather than the 2 used
    // for bad arguments.
    std::filesystem::create_directories(folder + "/Holiday.dat");  // a holiday table that cannot be read
    const CliResult r = cli.Run({"month", "2024", "4"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.err.empty());
}

}  // namespace
}  // namespace zazeri::testing
