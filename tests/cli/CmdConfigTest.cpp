#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "cli/CliRun.h"
#include "core/KeyStore.h"

namespace zazeri {
namespace {

using testing::CliRun;

std::string ConfigDir(const CliRun& cli) {
    return cli.ConfigHome() + "/Mirevo/Zazeri";
}

TEST(CliConfig, ListCreatesANewUserWithTheFirstRunValues) {
    CliRun cli;
    const auto result = cli.Run({"--user", "night", "config", "list"});
    ASSERT_EQ(result.status, 0) << result.err;
    for (const char* line :
         {"SimeDay=31\n", "Kin01=200000\n", "Kin07=80\n", "Time01=12:00,13:00\n", "Time11= 8:00,17:00\n",
          "Time12=22:00, 5:00\n", "Time17=,\n", "WindowSize=1\n", "ZazeriTitle=残業時間一覧表\n", "Pass=\n",
          "SyukeiMonth=1\n", "YearPrintGraph=0\n"}) {
        EXPECT_NE(result.out.find(line), std::string::npos) << line;
    }
    EXPECT_TRUE(std::filesystem::exists(ConfigDir(cli) + "/User/night.conf"));
    EXPECT_FALSE(std::filesystem::exists(ConfigDir(cli) + "/Zazeri.conf"));
    EXPECT_TRUE(std::filesystem::exists(cli.DataHome() + "/Mirevo/Zazeri/night/Zazeri.SET"));
}

TEST(CliConfig, ASetValueSurvivesAReload) {
    CliRun cli;
    struct Case {
        const char* key;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"SimeDay", "20", "20\n"},
        {"flextime", "1", "1\n"},
        {"Time11", " 9:00,18:00", " 9:00,18:00\n"},
        {"Time19", "12:00,13:30", "12:00,13:30\n"},
        {"UseMemo01", "通院 ", "通院 \n"},
        {"MokuhyoBasShow", "1", "1\n"},
        {"SyukeiMonth", "4", "4\n"},
        {"YearPrintGraph", "1", "1\n"},
    };
    for (const auto& c : cases) {
        const auto set = cli.Run({"config", "set", c.key, c.value});
        ASSERT_EQ(set.status, 0) << c.key << ": " << set.err;
        const auto get = cli.Run({"config", "get", c.key});
        EXPECT_EQ(get.status, 0);
        EXPECT_EQ(get.out, c.shown) << c.key;
    }
    // Every earlier change is still there after the last save.
    const auto list = cli.Run({"config", "list"});
    EXPECT_NE(list.out.find("SimeDay=20\n"), std::string::npos);
    EXPECT_NE(list.out.find("Kin01=200000\n"), std::string::npos);
}

TEST(CliConfig, DataDirOverridesTheDataRoot) {
    CliRun cli;
    const std::string dataDir = cli.File("elsewhere");
    const auto result = cli.Run({"--data-dir", dataDir, "--user", "day", "config", "set", "Kin01", "250000"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/day/Zazeri.SET"));
    EXPECT_FALSE(std::filesystem::exists(cli.DataHome()));
}

TEST(CliConfig, BadArgumentsExitWithTwoAndAMessage) {
    CliRun cli;
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"nonsense"},
        {"--bogus", "config", "list"},
        {"--user"},
        {"config"},
        {"config", "get"},
        {"config", "get", "NoSuchKey"},
        {"config", "set", "SimeDay"},
        {"config", "set", "SimeDay", "twenty"},
        {"config", "set", "Pass", "secret"},
        {"config", "set", "kinpass", "secret"},
        {"--user", "..", "config", "list"},
        {"--user", "a/b", "config", "list"},
        // Blanks only, or longer than the user's settings file name can be.
        {"--user", " ", "config", "list"},
        {"--user", "\xE3\x80\x80 ", "config", "list"},
        {"--user", std::string(240, 'a'), "config", "list"},
    };
    for (const auto& args : cases) {
        const auto result = cli.Run(args);
        std::string joined;
        for (const auto& arg : args) joined += arg + " ";
        EXPECT_EQ(result.status, 2) << joined;
        EXPECT_FALSE(result.err.empty()) << joined;
    }
    // None of them created anything.
    EXPECT_FALSE(std::filesystem::exists(cli.ConfigHome()));
    EXPECT_FALSE(std::filesystem::exists(cli.DataHome()));
}

TEST(CliConfig, PasswordsAreNeverShown) {
    CliRun cli;
    ASSERT_EQ(cli.Run({"config", "list"}).status, 0);
    // A value left by an earlier version: the password's characters in reverse order.
    SettingsKey key;
    ASSERT_TRUE(key.Open(ConfigDir(cli) + "/Zazeri.conf", nullptr));
    key.Set("System", "KinPass", "terces");
    ASSERT_TRUE(key.Save(nullptr));
    const auto get = cli.Run({"config", "get", "KinPass"});
    EXPECT_EQ(get.out, "(set)\n");
    ASSERT_EQ(cli.Run({"config", "set", "AutoCalc", "1"}).status, 0);
    // The save wrote it in the hashed form.
    ASSERT_TRUE(key.Open(ConfigDir(cli) + "/Zazeri.conf", nullptr));
    EXPECT_NE(key.Get("System", "KinPass").value_or("terces"), "terces");
    EXPECT_FALSE(key.Get("System", "KinPass").value_or("").empty());
    const auto list = cli.Run({"config", "list"});
    EXPECT_EQ(list.out.find("terces"), std::string::npos);
    EXPECT_NE(list.out.find("KinPass=(set)\n"), std::string::npos);
}

TEST(CliConfig, UserNamesUpToTheLongestFileNameWork) {
    CliRun cli;
    const std::string longest(239, 'a');
    ASSERT_EQ(cli.Run({"--user", longest, "config", "set", "SimeDay", "20"}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(ConfigDir(cli) + "/User/" + longest + ".conf"));
    // An empty name is the default user.
    const auto result = cli.Run({"--user", "", "config", "get", "SimeDay"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "31\n");
}

// When only the export file fails, the user learns that the setting itself is stored.
TEST(CliConfig, AFailedExportFileSaysTheSettingIsStored) {
    CliRun cli;
    ASSERT_EQ(cli.Run({"config", "set", "SimeDay", "25"}).status, 0);
    const std::string exportFile = cli.DataHome() + "/Mirevo/Zazeri/Zazeri.SET";
    std::filesystem::remove(exportFile);
    std::filesystem::create_directories(exportFile + "/in-the-way");
    for (const auto& [key, value] : {std::pair{"SimeDay", "20"}, std::pair{"MokuhyoBasShow", "0"}}) {
        const auto result = cli.Run({"config", "set", key, value});
        EXPECT_EQ(result.status, 1) << key;
        EXPECT_EQ(result.err, "zazeri-cli: " + std::string(key) +
                                  " is stored, but the export file Zazeri.SET is not: " + exportFile +
                                  ": Is a directory\n");
        EXPECT_EQ(cli.Run({"config", "get", key}).out, value + std::string("\n")) << key;
    }
}

TEST(CliConfig, AnUnwritableKeyExitsWithOne) {
    CliRun cli;
    // The config folder is a file: nothing can be written there.
    std::filesystem::create_directories(cli.ConfigHome());
    FILE* f = std::fopen((cli.ConfigHome() + "/Mirevo").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const auto result = cli.Run({"config", "set", "SimeDay", "20"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Mirevo"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace zazeri
