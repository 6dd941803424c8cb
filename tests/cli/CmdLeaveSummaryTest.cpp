/*
 * Runs the leave and summary commands, which print stored leave and month data as CSV rows ending
 * in CRLF. The fixture gives each test its own CliRun and creates the default data folder, so a
 * ledger can be copied in or month files written with WriteStoredMonth before the command runs.
 * Leave prints numbered ledger rows with a running remainder. Summary prints one row per month of
 * a period, then total, average, maximum and minimum rows. Bad arguments exit 2 with a message; a
 * month file that cannot be read exits 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "cli/CliRun.h"
#include "core/Cp932.h"
#include "summary/MonthFiles.h"

namespace zazeri::testing {
namespace {

// Turns a UTF-8 literal into the CP932 bytes the commands write when --utf8 is not given.
std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

class LeaveSummaryCommandTest : public ::testing::Test {
  protected:
    // The folder has to exist before copy_file can put a ledger into it.
    void SetUp() override {
        folder = cli.DataHome() + "/Mirevo/Zazeri";
        std::filesystem::create_directories(folder);
    }
    CliRun cli;
    std::string folder;
};

TEST_F(LeaveSummaryCommandTest, LeaveWritesTheLedgerAsCsv) {
    std::filesystem::copy_file(std::string(ZAZERI_TEST_DATA) + "/Vacation_typed.dat",
                               folder + "/Vacation.dat");
    // The remainder column runs through the rows: 20 minus 1.0 is 19.0, plus 20.0 is 39.0, minus
    // 0.5 is 38.5.
    CliResult r = cli.Run({"leave"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, J("No,日付,曜日,区分,日数,残数,メモ\r\n"
                       "1,2024/4/1,月,有給,-1.0,19.0,通院\r\n"
                       "2,2024/4/10,水,増加,20.0,39.0,付与\r\n"
                       "3,2024/5/1,水,午前,-0.5,38.5,半日\r\n"));
    // The private information line, from the user's settings.
    ASSERT_EQ(cli.Run({"config", "set", "CSVPrivateInfoAdd", "1"}).status, 0);
    // The text is printed only while CSVPrivateInfoAdd is 1, which is set first.
    ASSERT_EQ(cli.Run({"config", "set", "CSVPrivateInfo", "山田 太郎"}).status, 0);
    r = cli.Run({"--utf8", "leave"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The private text is its own CRLF line in front of the header.
    EXPECT_EQ(r.out.substr(0, r.out.find("No,")), "山田 太郎\r\n");
}

// A missing ledger is not an error: status 0 and the header alone, while an extra argument exits
// 2.
TEST_F(LeaveSummaryCommandTest, LeaveWithoutAFileIsTheHeaderAlone) {
    const CliResult r = cli.Run({"--utf8", "leave"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "No,日付,曜日,区分,日数,残数,メモ\r\n");
    EXPECT_EQ(cli.Run({"leave", "x"}).status, 2);
}

TEST_F(LeaveSummaryCommandTest, SummaryOfAPeriod) {
    WriteStoredMonth(folder, {2024, 4, "19.5", "1.0", "12:30", "1:00", "160:00", {{1, "有"}, {2, "前"}}});
    WriteStoredMonth(folder, {2024, 5, "20.0", "0.0", "8:00", "0:00", "170:00", {{3, "代"}}});
    const CliResult r = cli.Run({"--utf8", "summary", "2024/4", "2024/06"});
    ASSERT_EQ(r.status, 0) << r.err;
    // June has no file, so its row is empty and it is left out of the figures below: normal
    // overtime 12:30 plus 8:00 totals 20:30 and averages 10:15 over two months, and April's
    // overtime total is 12:30 plus 1:00, 13:30.
    EXPECT_EQ(r.out,
              "年月,平日出勤,休日出勤,出勤合計,有給休暇,代休,欠勤,普通残業,深夜残業,残業合計,勤務時間\r\n"
              "2024/4,19,1.0,20,1.5,0.0,0.0,12:30,1:00,13:30,160:00\r\n"
              "2024/5,20,0.0,20,0.0,1.0,0.0,8:00,0:00,8:00,170:00\r\n"
              "2024/6,,,,,,,,,,\r\n"
              "合計,39,1.0,40,1.5,1.0,0.0,20:30,1:00,21:30,330:00\r\n"
              "平均,19.3,0.5,  20,0.8,0.5,0.0,10:15,0:30,10:45,165:00\r\n"
              "最高,19,1.0,  20,1.5,1.0,0.0,12:30,1:00,13:30,170:00\r\n"
              "最低,20,0.0,  20,0.0,0.0,0.0,8:00,0:00,8:00,160:00\r\n");
    // Without --utf8 the bytes are CP932.
    EXPECT_EQ(cli.Run({"summary", "2024/4", "2024/06"}).out, J(r.out));
}

TEST_F(LeaveSummaryCommandTest, SummaryAllSpansTheMonthsWithData) {
    WriteStoredMonth(folder, {2019, 10, "18.0", "0.0", "1:00"});
    WriteStoredMonth(folder, {2024, 9, "18.0", "0.0", "2:00"});
    // CSVMonthAdd puts the period as the first line; PrintTime switches times to decimal hours, so
    // 1:00 shows as 1.00.
    ASSERT_EQ(cli.Run({"config", "set", "CSVMonthAdd", "1"}).status, 0);
    ASSERT_EQ(cli.Run({"config", "set", "PrintTime", "1"}).status, 0);
    const CliResult r = cli.Run({"--utf8", "summary", "--all"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find("\r\n")), "2019/10,2024/9");
    EXPECT_NE(r.out.find("\r\n2019/10,18,0.0,18,0.0,0.0,0.0,1.00,0.00,1.00,0.00\r\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\r\n2024/9,18,"), std::string::npos);
    // --all stops at the last month with data, so 2024/10 is never listed.
    EXPECT_EQ(r.out.find("2024/10,"), std::string::npos);
    EXPECT_NE(r.out.find("\r\n合計,36,0.0,36,0.0,0.0,0.0,3.00,0.00,3.00,0.00\r\n"), std::string::npos)
        << r.out;
}

// A month file that cannot be read is named and fails the command, wherever it lies: outside the months
// with data it would otherwise only have narrowed the period without a word.
TEST_F(LeaveSummaryCommandTest, SummaryNamesAMonthFileItCannotRead) {
    WriteStoredMonth(folder, {2024, 9, "18.0", "0.0", "2:00"});
    for (const char* unreadable : {"201903.dat", "202406.dat"}) {
        const std::string path = folder + "/" + unreadable;
        // A folder in place of the month file makes reading it fail with "Is a directory".
        std::filesystem::create_directories(path + "/in-the-way");
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"summary", "--all"}, {"summary", "2019/01", "2024/12"}}) {
            const CliResult r = cli.Run(args);
            EXPECT_EQ(r.status, 1) << unreadable << " " << args[1];
            EXPECT_EQ(r.err, "zazeri-cli: " + path + ": Is a directory\n");
            EXPECT_EQ(r.out, "");
        }
        // Removed so that the next file and the final run see a readable folder again.
        std::filesystem::remove_all(path);
    }
    // With both blockers gone the same command succeeds.
    EXPECT_EQ(cli.Run({"summary", "--all"}).status, 0);
}

// One refused argument list; name becomes the test name suffix in the instantiation below.
struct BadSummaryCase {
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

class SummaryArgumentsTest : public LeaveSummaryCommandTest,
                             public ::testing::WithParamInterface<BadSummaryCase> {};

TEST_P(SummaryArgumentsTest, AreRefused) {
    // Every case runs as "summary" followed by its own arguments.
    std::vector<std::string> args{"summary"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliResult r = cli.Run(args);
    EXPECT_EQ(r.status, 2);
    // The message only has to contain the expected text; nothing may reach standard output.
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryArgumentsTest,
    ::testing::Values(
        BadSummaryCase{"EndBeforeStart", {"2024/4", "2024/3"}, "集計期間の設定が異常です。"},
        BadSummaryCase{"OneMonthOnly", {"2024/4"}, "usage"},
        BadSummaryCase{"DashedMonth", {"2024-4", "2024/6"}, "YYYY/MM"},
        BadSummaryCase{"EndNotAMonth", {"2024/4", "abc"}, "YYYY/MM"},
        BadSummaryCase{"AllWithAMonth", {"--all", "x"}, "YYYY/MM"},
        // A month or year out of range is refused, not brought into it.
        BadSummaryCase{"StartMonth13", {"2024/13", "2024/12"}, "2024/13: MONTH must be 1 … 12, not \"13\""},
        BadSummaryCase{"StartMonth00", {"2024/00", "2024/12"}, "2024/00: MONTH must be 1 … 12"},
        BadSummaryCase{"EndMonth13", {"2024/01", "2024/13"}, "2024/13: MONTH must be 1 … 12"},
        BadSummaryCase{"EndMonthMissing", {"2024/4", "2024/"}, "MONTH must be 1 … 12"},
        BadSummaryCase{"EndMonthSigned", {"2024/4", "2024/+5"}, "MONTH must be 1 … 12"},
        BadSummaryCase{
            "StartYear1989", {"1989/12", "2024/12"}, "1989/12: YEAR must be 1990 … 2090, not \"1989\""},
        BadSummaryCase{"EndYear2091", {"2024/1", "2091/1"}, "YEAR must be 1990 … 2090"},
        BadSummaryCase{"StartYearMissing", {"/4", "2024/5"}, "YEAR must be 1990 … 2090"}),
    [](const ::testing::TestParamInfo<BadSummaryCase>& info) { return std::string(info.param.name); });

// The first and the last month of the register are inside.
TEST_F(LeaveSummaryCommandTest, SummaryTakesTheRegistersFirstAndLastMonths) {
    // The first and last years allowed by the YEAR range above; with no month files each row is
    // empty, hence the ",," after the month.
    for (const auto& [start, end, first, last] :
         {std::tuple{"1990/01", "1990/3", "\r\n1990/1,,", "\r\n1990/3,,"},
          std::tuple{"2090/10", "2090/12", "\r\n2090/10,,", "\r\n2090/12,,"}}) {
        const CliResult r = cli.Run({"summary", start, end});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(first), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(last), std::string::npos) << r.out;
    }
}

}  // namespace
}  // namespace zazeri::testing
