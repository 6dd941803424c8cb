/*
 * Runs the holidays command end to end, each test in its own CliRun sandbox, and checks its exit
 * status, its listing and the holiday table it leaves under the data folder. Each listed row is a
 * date, a tab, a mark column, a tab and a name. In these tests the mark is ○ or empty, and a
 * holiday loses its ○ when the user's switch for it is set to 0 by the config command. Output is
 * UTF-8 with --utf8 and CP932 bytes without it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/CliRun.h"
#include "core/Cp932.h"

namespace zazeri {
namespace {

using testing::CliRun;

// Substring test, so a row can be checked without pinning the rest of the listing.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CliHolidays, ListsTheYearAndWritesATableWithoutNationalHolidays) {
    CliRun cli;
    const auto result = cli.Run({"--utf8", "holidays", "2003"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "2003/07/21\t○\t海の日\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "2003/09/15\t○\t敬老の日\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "2003/01/13\t○\t成人の日\n"));
    EXPECT_TRUE(Has(result.out, "2003/11/24\t○\t振替休日\n"));  // 勤労感謝の日 was a Sunday
    EXPECT_TRUE(result.out.starts_with("2003/01/01\t○\t元日\n"));
    EXPECT_FALSE(Has(result.out, "2003/01/05"));  // an ordinary Sunday
    // Listing a year also writes the table under the default data folder.
    const std::string table = cli.DataHome() + "/Mirevo/Zazeri/Holiday.dat";
    ASSERT_TRUE(std::filesystem::exists(table));
    // Opened in binary so the CRLF line ends survive and the search for "\r\n366=" below can match
    // them.
    std::ifstream in(table, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(Has(bytes, "\r\n366=")) << bytes.size();
    EXPECT_FALSE(Has(bytes, Utf8ToCp932("○")));  // the national holidays come from the calendar

    // Without --utf8 the listing is byte for byte the CP932 conversion of the UTF-8 one.
    const auto cp932 = cli.Run({"holidays", "2003"});
    ASSERT_EQ(cp932.status, 0) << cp932.err;
    EXPECT_EQ(cp932.out, Utf8ToCp932(result.out));
}

TEST(CliHolidays, TheYearOfTheAccessionAsPublished) {
    CliRun cli;
    const auto result = cli.Run({"--utf8", "holidays", "2019"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Whole-output equality, so no extra or missing row passes; 04/30 and 05/02 are the days that
    // fall between two holidays.
    EXPECT_EQ(result.out,
              "2019/01/01\t○\t元日\n"
              "2019/01/14\t○\t成人の日\n"
              "2019/02/11\t○\t建国記念の日\n"
              "2019/03/21\t○\t春分の日\n"
              "2019/04/29\t○\t昭和の日\n"
              "2019/04/30\t○\t国民の休日\n"
              "2019/05/01\t○\t天皇の即位の日\n"
              "2019/05/02\t○\t国民の休日\n"
              "2019/05/03\t○\t憲法記念日\n"
              "2019/05/04\t○\tみどりの日\n"
              "2019/05/05\t○\tこどもの日\n"
              "2019/05/06\t○\t振替休日\n"
              "2019/07/15\t○\t海の日\n"
              "2019/08/11\t○\t山の日\n"
              "2019/08/12\t○\t振替休日\n"
              "2019/09/16\t○\t敬老の日\n"
              "2019/09/23\t○\t秋分の日\n"
              "2019/10/14\t○\t体育の日\n"
              "2019/10/22\t○\t即位礼正殿の儀の行われる日\n"
              "2019/11/03\t○\t文化の日\n"
              "2019/11/04\t○\t振替休日\n"
              "2019/11/23\t○\t勤労感謝の日\n");
}

TEST(CliHolidays, FollowsTheUsersSwitchesAndTable) {
    CliRun cli;
    // Three switches are turned off for user night only; the default user keeps its own settings.
    for (const char* off : {"OldManDay", "CultureDay", "SubstituteDay"})
        ASSERT_EQ(cli.Run({"--user", "night", "config", "set", off, "0"}).status, 0) << off;
    const auto list = cli.Run({"--user", "night", "config", "list"});
    // The leading newline makes the match a whole key at the start of a line.
    EXPECT_TRUE(Has(list.out, "\nCultureDay=0\n")) << list.out;
    EXPECT_TRUE(Has(list.out, "\nMountainDay=1\n")) << list.out;
    auto result = cli.Run({"--user", "night", "--utf8", "holidays", "2026"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The day stays listed by name, only its mark column is empty.
    EXPECT_TRUE(Has(result.out, "2026/09/21\t\t敬老の日\n")) << result.out;
    EXPECT_FALSE(Has(result.out, "2026/09/22"));  // no day between two holidays without it
    EXPECT_TRUE(Has(result.out, "2026/11/03\t\t文化の日\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "2026/05/06\t\t振替休日\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "2026/08/11\t○\t山の日\n")) << result.out;
    // A non-default user gets its own table in a subfolder named after the user.
    EXPECT_TRUE(std::filesystem::exists(cli.DataHome() + "/Mirevo/Zazeri/night/Holiday.dat"));

    result = cli.Run({"--utf8", "holidays", "2026"});  // the default user keeps the switch on
    EXPECT_TRUE(Has(result.out, "2026/09/21\t○\t敬老の日\n2026/09/22\t○\t国民の休日\n")) << result.out;

    // An old table: its nine national rows and moving Mondays give way to the law, its company days stay.
    std::filesystem::copy_file(std::string(ZAZERI_TEST_DATA) + "/Holiday_old.dat",
                               cli.DataHome() + "/Mirevo/Zazeri/night/Holiday.dat",
                               std::filesystem::copy_options::overwrite_existing);
    // Same year again, now read through the old table copied over the user's table.
    result = cli.Run({"--user", "night", "--utf8", "holidays", "2026"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("2026/01/01\t○\t元日\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "2026/02/23\t○\t天皇誕生日\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "2026/04/29\t○\t昭和の日\n"));
    EXPECT_TRUE(Has(result.out, "2026/05/04\t○\tみどりの日\n"));
    EXPECT_TRUE(Has(result.out, "2026/08/14\t○\t夏季休暇\n"));
    // A row from the old table that is listed without ○.
    EXPECT_TRUE(Has(result.out, "2026/12/31\t\t大晦日\n"));
    EXPECT_FALSE(Has(result.out, "2026/12/23"));
    EXPECT_FALSE(Has(result.out, "2026/01/15"));  // the old rows of the moving Mondays
    EXPECT_FALSE(Has(result.out, "2026/09/15"));
}

// Each malformed argument list exits 2 and prints nothing on standard output.
TEST(CliHolidays, BadArgumentsAndUnwritableFolders) {
    CliRun cli;
    for (const std::vector<std::string>& args : {std::vector<std::string>{"holidays"},
                                                 {"holidays", "abc"},
                                                 {"holidays", "2003", "2004"},
                                                 {"holidays", "-1"}}) {
        const auto result = cli.Run(args);
        EXPECT_EQ(result.status, 2) << args.size();
        EXPECT_TRUE(result.out.empty());
    }
    // A plain file used as a folder in the data path, so the data folder cannot be created.
    const std::string blocker = cli.File("not-a-folder");
    std::FILE* file = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    const auto result = cli.Run({"--data-dir", blocker + "/data", "holidays", "2003"});
    // Exit 1 marks a failed write, apart from the 2 of a usage error.
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(result.err.empty());
}

}  // namespace
}  // namespace zazeri
