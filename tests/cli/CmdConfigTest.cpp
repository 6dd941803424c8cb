#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "cli/CliRun.h"
#include "core/KeyStore.h"

namespace zazeri {
namespace {

using testing::CliResult;
using testing::CliRun;

std::string ConfigDir(const CliRun& cli) {
    return cli.ConfigHome() + "/Mirevo/Zazeri";
}

// A user is made by a command that writes; it starts from the first-run values.
TEST(CliConfig, SetCreatesANewUserWithTheFirstRunValues) {
    CliRun cli;
    ASSERT_EQ(cli.Run({"--user", "night", "config", "set", "AutoCalc", "1"}).status, 0);
    const auto result = cli.Run({"--user", "night", "--utf8", "config", "list"});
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

// What the settings dialog would store is stored in its form (the boundaries of each range are inside),
// and survives a reload.
TEST(CliConfig, ASetValueSurvivesAReloadInTheFormThePagesStore) {
    CliRun cli;
    struct Case {
        const char* key;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"SimeDay", "1", "1\n"},
        {"SimeDay", "31", "31\n"},
        {"SimeDay", " 15 ", "15\n"},
        {"EndOverWrite", "0", "0\n"},
        {"EndOverWrite", "2", "2\n"},
        {"StartTime2", "6", "6\n"},
        {"ClickAutoSelect", "1", "1\n"},
        {"GridLineSelect", "0", "0\n"},
        {"YukyuMonth", "0", "0\n"},
        {"YukyuMonth", "12", "12\n"},
        {"PrintMemo", "10", "10\n"},
        {"SyukeiMonth", "12", "12\n"},
        {"TitleFontSize", "6", "6\n"},
        {"DateFontSize", "72", "72\n"},
        {"ListFontStyle", "15", "15\n"},
        {"FlexTime", "0", "0\n"},
        {"Kin02", "25,000", "25000\n"},
        {"Kin10", "-3000", "-3000\n"},
        {"Kin07", "0", "0\n"},
        {"CellColor3", "16777215", "16777215\n"},
        {"CellColor3", "0x80000005", "-2147483643\n"},
        {"HanDayAM", "-0.5", "-0.5\n"},
        {"HanDayPM", "0", "0.0\n"},
        {"YukyuMokuZan", "-3", "-3.0\n"},
        {"PageLeftMargin", "12.5", "12.5\n"},
        // Time pairs in the form 登 録 stores them: a zero side of a set pair shows " 0:00", both empty ",".
        {"Time11", "9:00,18:00", " 9:00,18:00\n"},
        {"Time11", "830,1730", " 8:30,17:30\n"},
        {"Time16", "25:00,", "25:00, 0:00\n"},
        {"Time01", ",", ",\n"},
        {"Time01", "0:00,0:00", ",\n"},
        {"Time02", "-99:59,99:59", "-99:59,99:59\n"},
        {"Time17", "-8:00,", "-8:00, 0:00\n"},
        {"Time17", "0:00,", ",\n"},
        // A standard work time of a whole day is still a day's work; the minimum overtime beside it is not
        // one.
        {"Time13", "24:00,", "24:00, 0:00\n"},
        {"Time13", " 8:00,30:00", " 8:00,30:00\n"},
        // The late-night end past the next midnight is taken back into its day.
        {"Time12", "22:00,29:30", "22:00, 5:30\n"},
        {"SimeDay", "20", "20\n"},
        {"flextime", "1", "1\n"},
        {"Time11", " 9:00,18:00", " 9:00,18:00\n"},
        {"Time19", "12:00,13:30", "12:00,13:30\n"},
        {"UseMemo01", "通院 ", "通院 \n"},
        {"MokuhyoBasShow", "1", "1\n"},
        {"SyukeiMonth", "4", "4\n"},
        {"YearPrintGraph", "1", "1\n"},
        // A rate beyond 60 hours may be set back to empty: the ordinary rate again.
        {"Kin60Zan", "2,000", "2000\n"},
        {"Kin60SZan", "", "\n"},
        {"IntervalTime", "9:30", " 9:30\n"},
        {"IntervalTime", "0:00", " 0:00\n"},
    };
    for (const auto& c : cases) {
        const auto set = cli.Run({"config", "set", c.key, c.value});
        ASSERT_EQ(set.status, 0) << c.key << " " << c.value << ": " << set.err;
        const auto get = cli.Run({"--utf8", "config", "get", c.key});
        EXPECT_EQ(get.status, 0);
        EXPECT_EQ(get.out, c.shown) << c.key << " " << c.value;
    }
    // Every earlier change is still there after the last save.
    const auto list = cli.Run({"config", "list"});
    EXPECT_NE(list.out.find("SimeDay=20\n"), std::string::npos);
    EXPECT_NE(list.out.find("Kin02=25000\n"), std::string::npos);
    EXPECT_NE(list.out.find("Time12=22:00, 5:30\n"), std::string::npos);
    EXPECT_NE(list.out.find("Kin01=200000\n"), std::string::npos);
}

// What a page of the settings dialog would not store (it brings the value into range, turns it round or
// drops it) is refused: exit 2, a message naming the range, and the stored value stays.
TEST(CliConfig, ValuesThePagesWouldNotKeepAreRefusedWithTheirRange) {
    CliRun cli;
    ASSERT_EQ(cli.Run({"config", "list"}).status, 0);
    const std::string before = cli.Run({"config", "list"}).out;
    struct Case {
        const char* key;
        const char* value;
        const char* range;  // what the message must say
    };
    const Case cases[] = {
        {"SimeDay", "0", "SimeDay takes 1 … 31 (残業締日); not \"0\""},
        {"Kin60Zan", "-1", "0 … 2147483647, or nothing for the ordinary rate"},
        {"IntervalTime", "25:00", "0:00 … 24:00"},
        {"SimeDay", "-5", "1 … 31"},
        {"SimeDay", "32", "1 … 31"},
        {"SimeDay", "2147483647", "1 … 31"},
        {"SimeDay", "99999999999", "1 … 31"},
        {"SimeDay", "twenty", "1 … 31"},
        {"SimeDay", "", "1 … 31"},
        {"EndOverWrite", "7", "0 … 2"},
        {"EndOverWrite", "-1", "2 退社時刻を上書きしない"},
        {"StartAdjustSelect", "4", "0 … 3"},
        {"StartTime2", "7", "0 … 6"},
        {"StartAutoIn", "3", "1 完全自動"},
        {"StartTeijiIn", "3", "0 … 2"},
        {"ClickAutoSelect", "2", "0 … 1"},
        {"GridLineSelect", "3", "0 … 2"},
        {"PrintForm", "2", "0 … 1"},
        {"IconSelect", "2", "0 … 1"},
        {"YearPrintMuki", "2", "0 縦, 1 横"},
        {"PagePosition", "3", "0 左寄せ, 1 中央, 2 右寄せ"},
        {"StartTime", "5", "0 … 4"},
        {"YukyuMonth", "13", "0 … 12 (有給開始月)"},
        {"YukyuMonth", "-1", "0 … 12"},
        {"PrintMemo", "9", "10 or more"},
        {"SyukeiMonth", "0", "1 … 12"},
        {"TitleFontSize", "5", "6 … 72"},
        {"TitleFontSize", "73", "6 … 72"},
        {"NameFontStyle", "16", "0 … 15"},
        {"FlexTime", "7", "0 or 1"},
        {"SeijinDay", "-1", "0 or 1"},
        {"Kin01", "12x", "a whole amount of yen"},
        {"Kin01", "99999999999", "a whole amount of yen"},
        {"CellColor0", "16777216", "a colour 0 … 16777215"},
        {"CellColor0", "-1", "a colour 0 … 16777215"},
        {"HanDayAM", "0.5", "0.0 or less (午前半休)"},
        {"HanDayAM", "-0.25", "one decimal at most"},
        {"HanDayPM", "half", "0.0 or less"},
        {"YukyuMokuZan", "1e3", "one decimal at most"},
        {"PageTopMargin", "-12.3", "0.0 or more"},
        {"Time11", "99:99,17:00", "within -99:59 … 99:59; not \"99:99,17:00\""},
        {"Time11", "abc", "FIRST,SECOND"},
        {"Time11", "9:00", "FIRST,SECOND"},
        {"Time11", "9:00,abc", "[-]H:MM"},
        {"Time11", "8:5,17:00", "[-]H:MM"},
        {"Time11", "100:00,", "-99:59 … 99:59"},
        {"Time11", "9:00,17:00,18:00", "[-]H:MM"},
        {"Time17", "8:00,", "-99:59 … 0:00"},
        // A standard work time longer than a day is most likely a typo; the dialog stores it only when asked.
        {"Time13", "30:00, 0:00", "標準勤務時間 (終日), a day's work: up to 24:00"},
        {"Time14", "24:01,", "標準勤務時間 (午前半休)"},
        {"Time15", "99:59,", "標準勤務時間 (午後半休)"},
        {"Time22", "25:00,", "標準勤務時間 (半ドン)"},
        {"ZazeriTitle", "two\nlines", "one line of text"},
        {"UseMemo02", "tab\there", "one line of text"},
        // A control character is part of no value: the readers of numbers would trim it away unseen.
        {"Kin60Zan", "\x01", "a control character is part of no value; not \"\\x01\""},
        {"SimeDay", "2\x1b", "control character"},
        {"Time11",
         "8:00,\x7f"
         "17:00",
         "control character"},
        {"IntervalTime", "\t11:00", "control character"},
        {"ZazeriTitle", "bell\a", "control character"},
    };
    for (const Case& c : cases) {
        const CliResult r = cli.Run({"config", "set", c.key, c.value});
        EXPECT_EQ(r.status, 2) << c.key << " " << c.value;
        EXPECT_NE(r.err.find(c.range), std::string::npos) << c.key << " " << c.value << ": " << r.err;
        EXPECT_TRUE(r.err.starts_with("zazeri-cli: " + std::string(c.key) + " ")) << r.err;
    }
    EXPECT_EQ(cli.Run({"config", "list"}).out, before);
    // A refused value of a first use writes nothing at all.
    CliRun fresh;
    EXPECT_EQ(fresh.Run({"config", "set", "SimeDay", "0"}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(fresh.ConfigHome()));
    EXPECT_FALSE(std::filesystem::exists(fresh.DataHome()));
}

// The dialog offers the password skip and the minimising only with an automatic clock-in, and its print
// layout dialog never puts two texts of a header or footer line at one place.
TEST(CliConfig, WhatAnotherSettingForbidsIsRefusedToo) {
    CliRun cli;
    const auto set = [&](const char* key, const char* value) {
        return cli.Run({"config", "set", key, value});
    };
    CliResult r = set("StartPassSkip", "1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("StartPassSkip can be 1 only while StartAutoIn is 1 (完全自動) or 2"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(set("StartAutoMinimize", "1").status, 2);
    ASSERT_EQ(set("StartAutoIn", "1").status, 0);
    ASSERT_EQ(set("StartPassSkip", "1").status, 0);
    ASSERT_EQ(set("StartAutoMinimize", "1").status, 0);
    // Back to しない, the page turns both off.
    r = set("StartAutoIn", "0");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("also turned off StartPassSkip StartAutoMinimize"), std::string::npos) << r.err;
    EXPECT_EQ(cli.Run({"config", "get", "StartPassSkip"}).out, "0\n");
    EXPECT_EQ(cli.Run({"config", "get", "StartAutoMinimize"}).out, "0\n");

    // Name 0 and month 2 by default; page 1, date 2.
    ASSERT_EQ(set("PrintName", "1").status, 0);
    r = set("NamePosition", "2");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("[所属と氏名]と[一覧表年月]の印刷位置を同じ設定にする事はできません。"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(set("MonthPosition", "0").status, 2);
    ASSERT_EQ(set("PrintName", "0").status, 0);
    EXPECT_EQ(set("NamePosition", "2").status, 0);  // a name that is not printed takes no place
    // The page number and the date clash only while both are printed.
    EXPECT_EQ(set("PagePosition", "2").status, 0);
    ASSERT_EQ(set("PagePosition", "1").status, 0);
    ASSERT_EQ(set("PrintPage", "1").status, 0);
    ASSERT_EQ(set("PrintDate", "1").status, 0);
    r = set("DatePosition", "1");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("[ﾍﾟｰｼﾞ数]と[印刷日付]の印刷位置を同じ設定にする事はできません。"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(cli.Run({"config", "get", "DatePosition"}).out, "2\n");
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
