#include <gtest/gtest.h>

#include <filesystem>

#include "cli/CliRun.h"
#include "core/Cp932.h"

namespace zazeri {
namespace {

using testing::CliRun;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CliHolidays, ListsTheYearAndWritesTheBuiltInTable) {
    CliRun cli;
    const auto result = cli.Run({"--utf8", "holidays", "2003"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "2003/07/21\t○\t海の日\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "2003/09/15\t○\t敬老の日\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "2003/01/13\t○\t成人の日\n"));
    EXPECT_TRUE(Has(result.out, "2003/11/24\t○\t\n"));  // Monday after 勤労感謝の日 on a Sunday
    EXPECT_TRUE(result.out.starts_with("2003/01/01\t○\t元旦\n"));
    EXPECT_FALSE(Has(result.out, "2003/01/05"));  // an ordinary Sunday
    EXPECT_TRUE(std::filesystem::exists(cli.DataHome() + "/Mirevo/Zazeri/Holiday.dat"));

    const auto cp932 = cli.Run({"holidays", "2003"});
    ASSERT_EQ(cp932.status, 0) << cp932.err;
    EXPECT_EQ(cp932.out, Utf8ToCp932(result.out));
}

TEST(CliHolidays, FollowsTheUsersSwitchesAndTable) {
    CliRun cli;
    ASSERT_EQ(cli.Run({"--user", "night", "config", "set", "SpringDay", "0"}).status, 0);
    auto result = cli.Run({"--user", "night", "--utf8", "holidays", "2002"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "2002/03/21\t\t春分の日\n")) << result.out;
    EXPECT_FALSE(Has(result.out, "2002/07/15"));  // 海の日 only from 2003
    EXPECT_TRUE(std::filesystem::exists(cli.DataHome() + "/Mirevo/Zazeri/night/Holiday.dat"));

    result = cli.Run({"--utf8", "holidays", "2002"});  // the default user keeps the switch on
    EXPECT_TRUE(Has(result.out, "2002/03/21\t○\t春分の日\n")) << result.out;

    // The user's own table: a company holiday, and an old fixed 海の日 that the rules replace.
    std::filesystem::copy_file(std::string(ZAZERI_TEST_DATA) + "/Holiday_old.dat",
                               cli.DataHome() + "/Mirevo/Zazeri/night/Holiday.dat",
                               std::filesystem::copy_options::overwrite_existing);
    result = cli.Run({"--user", "night", "--utf8", "holidays", "2003"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "2003/08/14\t○\t夏季休暇\n")) << result.out;
    EXPECT_TRUE(Has(result.out, "2003/12/31\t\t大晦日\n")) << result.out;
    EXPECT_FALSE(Has(result.out, "2003/07/20"));
    EXPECT_TRUE(Has(result.out, "2003/07/21\t○\t海の日\n"));
}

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
    const std::string blocker = cli.File("not-a-folder");
    std::FILE* file = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    const auto result = cli.Run({"--data-dir", blocker + "/data", "holidays", "2003"});
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(result.err.empty());
}

}  // namespace
}  // namespace zazeri
