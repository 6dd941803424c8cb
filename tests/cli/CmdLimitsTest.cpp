#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <sstream>

#include "cli/CliRun.h"
#include "register/LimitMonthFiles.h"

namespace zazeri::testing {
namespace {

constexpr MinuteCount H(int hours, int minutes = 0) {
    return hours * 60 + minutes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LimitsCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = cli.DataHome() + "/Mirevo/Zazeri";
        std::filesystem::create_directories(folder);
        // March lies before the agreement year from April 2024 and feeds its averages only.
        WriteLimitMonth(folder, {{2024, 3}, H(90)});
        WriteLimitMonth(folder, {{2024, 4}, H(50), H(20)});
        WriteLimitMonth(folder, {{2024, 5}, H(46)});
        WriteLimitMonth(folder, {{2024, 6}, H(30)});
    }
    CliRun cli;
    std::string folder;
};

TEST_F(LimitsCommandTest, TsvHasExactlyTheColumnsAndOneLinePerMonth) {
    const CliResult r = cli.Run({"limits", "2024", "--tsv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 13u) << r.out;
    EXPECT_EQ(lines[0],
              "month\tovertime\tlegal_holiday_work\ttotal\tavg2\tavg3\tavg4\tavg5\tavg6\tyear_to_date\t"
              "months_over\tlevel");
    EXPECT_EQ(lines[1], "2024/04\t50:00\t20:00\t70:00\t80:00\t53:20\t40:00\t32:00\t26:40\t50:00\t1\twarn");
    EXPECT_EQ(lines[2], "2024/05\t46:00\t0:00\t46:00\t58:00\t68:40\t51:30\t41:12\t34:20\t96:00\t2\twarn");
    EXPECT_EQ(lines[3], "2024/06\t30:00\t0:00\t30:00\t38:00\t48:40\t59:00\t47:12\t39:20\t126:00\t2\tok");
    EXPECT_EQ(lines[12], "2025/03\t0:00\t0:00\t0:00\t0:00\t0:00\t0:00\t0:00\t0:00\t126:00\t2\tok");
    EXPECT_EQ(r.out.back(), '\n');
    // Nothing is over: --check passes, in either form.
    EXPECT_EQ(cli.Run({"limits", "--check", "2024", "--tsv"}).status, 0);
    EXPECT_EQ(cli.Run({"limits", "2024", "--check"}).status, 0);
}

TEST_F(LimitsCommandTest, TextHasALinePerMonthAndASummary) {
    const CliResult r = cli.Run({"limits", "2024"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[0].rfind("month ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("2024/04 ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(" 80:00 "), std::string::npos) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("warn (month)")) << lines[1];
    EXPECT_TRUE(lines[3].ends_with("ok")) << lines[3];
    for (const char* summary :
         {"\nagreement year 2024/04 - 2025/03, special clause on\n",
          "\n  statutory overtime (beyond 8:00 a day, 40:00 a week) 126:00 of 720:00 (ordinary yearly limit "
          "360:00), legal-holiday work 20:00\n",
          "\n  months over 45:00: 2 of 6 allowed\n",
          "\n  highest average 80:00 over 2 months ending 2024/04 (limit 80:00)\n",
          "\n  level warn: 0 months over, 2 at a warning level (80% of a limit)\n"}) {
        EXPECT_NE(r.out.find(summary), std::string::npos) << summary << r.out;
    }
}

// A month at 100:00 of overtime and legal-holiday work is over: --check says so by its exit status; the
// settings decide, and with the checks off nothing is judged.
TEST_F(LimitsCommandTest, CheckExitsOneWhenAMonthIsOver) {
    WriteLimitMonth(folder, {{2024, 7}, H(60), H(40)});
    CliResult r = cli.Run({"limits", "2024", "--tsv", "--check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\n2024/07\t60:00\t40:00\t100:00\t"), std::string::npos) << r.out;
    EXPECT_TRUE(Lines(r.out)[4].ends_with("\tover")) << r.out;
    EXPECT_EQ(cli.Run({"limits", "2024", "--tsv"}).status, 0);

    // A limit past the law's cap is refused, and the refusal names the cap.
    r = cli.Run({"config", "set", "KyoteiTokuMonth", "100:01"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("under 100:00"), std::string::npos) << r.err;
    // Without a special clause 60:00 of overtime passes the monthly limit, and the law's 100:00 still binds
    // a month whose overtime stays within it.
    WriteLimitMonth(folder, {{2024, 9}, H(40), H(60)});
    ASSERT_EQ(cli.Run({"config", "set", "KyoteiTokubetsu", "0"}).status, 0);
    r = cli.Run({"limits", "2024", "--check"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("over (month)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("over (special_month)"), std::string::npos) << r.out;
    // Off is off: no row reads as judged, and --check says on stderr that nothing was.
    ASSERT_EQ(cli.Run({"config", "set", "KyoteiCheck", "0"}).status, 0);
    r = cli.Run({"limits", "2024", "--tsv", "--check"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(Lines(r.out)[4].ends_with("\toff")) << r.out;
    EXPECT_EQ(r.out.find("\tok"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("the checks are off"), std::string::npos) << r.err;
    r = cli.Run({"limits", "2024"});
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("checks off (KyoteiCheck 0)"), std::string::npos) << r.out;
}

// YEAR starts the agreement year in its first month of the agreement; without it, the year holding today.
TEST_F(LimitsCommandTest, TheYearFollowsTheAgreementsFirstMonthAndToday) {
    ASSERT_EQ(cli.Run({"config", "set", "KyoteiStartMonth", "1"}).status, 0);
    CliResult r = cli.Run({"limits", "2025", "--tsv"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1].substr(0, 8), "2025/01\t");
    EXPECT_EQ(lines[12].substr(0, 8), "2025/12\t");

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    r = cli.Run({"limits", "--tsv"});
    ASSERT_EQ(r.status, 0) << r.err;
    lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1].substr(0, 8), std::to_string(local.tm_year + 1900) + "/01\t");
}

TEST_F(LimitsCommandTest, BadInputExitsTwo) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"limits", "1989"},
                                               {"limits", "2091"},
                                               {"limits", "20x4"},
                                               {"limits", "-2024"},
                                               {"limits", "2024", "2025"},
                                               {"limits", "--csv"},
                                               {"limits", "2024/04"}}) {
        const CliResult r = cli.Run(args);
        EXPECT_EQ(r.status, 2) << args[1];
        EXPECT_EQ(r.out, "") << args[1];
        EXPECT_NE(r.err, "") << args[1];
    }
}

// A month file that cannot be read is named, whether it lies in the year or only under its averages, and
// nothing is printed that would count it as zero.
TEST_F(LimitsCommandTest, AnUnreadableMonthIsNamed) {
    for (const char* name : {"202311.dat", "202408.dat"}) {
        std::filesystem::create_directories(folder + "/" + name);
        const CliResult r = cli.Run({"limits", "2024", "--check"});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.out, "") << name;
        EXPECT_NE(r.err.find(std::string(name, 4) + "/" + std::string(name + 4, 2) + ": "), std::string::npos)
            << r.err;
        std::filesystem::remove(folder + "/" + name);
    }
}

}  // namespace
}  // namespace zazeri::testing
