// zazeri-cli config against settings files as a user may find them: values that clash, values out of
// range, a file that is a symbolic link.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/CliRun.h"
#include "core/KeyStore.h"

namespace zazeri {
namespace {

using testing::CliResult;
using testing::CliRun;

using Values = std::vector<std::pair<const char*, const char*>>;

std::string KeyFile(const CliRun& cli) {
    return cli.ConfigHome() + "/Mirevo/Zazeri/Zazeri.conf";
}

// A user whose settings file holds values (System section) as if edited by hand.
void EditByHand(const CliRun& cli, const Values& values) {
    SettingsKey key;
    ASSERT_TRUE(key.Open(KeyFile(cli), nullptr));
    for (const auto& [name, value] : values) key.Set("System", name, value);
    ASSERT_TRUE(key.Save(nullptr));
}

std::string Stored(const CliRun& cli, const char* name) {
    SettingsKey key;
    EXPECT_TRUE(key.Open(KeyFile(cli), nullptr));
    return key.Get("System", name).value_or("(missing)");
}

// Switching a text on is refused where it would put two texts of a line at one place, as the layout dialog
// refuses it; a clash already on disk blocks only the pair it is in, and a set that settles it is taken.
TEST(CliConfigOnDisk, EveryPlaceClashIsRefusedAndNoStoredClashBlocksOtherKeys) {
    const Values nameMonthSame = {{"NamePosition", "1"}, {"MonthPosition", "1"}};
    const Values pageDateSame = {{"PagePosition", "2"}, {"DatePosition", "2"}};
    struct Case {
        const char* what;
        Values onDisk;
        const char* key;
        const char* value;
        int status;
    };
    const auto with = [](Values values, Values more) {
        values.insert(values.end(), more.begin(), more.end());
        return values;
    };
    const Case cases[] = {
        {"name switched on at the month's place", with(nameMonthSame, {{"PrintName", "0"}}), "PrintName", "1",
         2},
        {"page switched on at the date's place", with(pageDateSame, {{"PrintPage", "0"}, {"PrintDate", "1"}}),
         "PrintPage", "1", 2},
        {"date switched on at the page's place", with(pageDateSame, {{"PrintPage", "1"}, {"PrintDate", "0"}}),
         "PrintDate", "1", 2},
        {"date on while the page is off", with(pageDateSame, {{"PrintPage", "0"}, {"PrintDate", "0"}}),
         "PrintDate", "1", 0},
        {"name on at its own place",
         {{"NamePosition", "0"}, {"MonthPosition", "2"}, {"PrintName", "0"}},
         "PrintName",
         "1",
         0},
        // A clash stored by hand in the name and month pair.
        {"title beside a stored clash", with(nameMonthSame, {{"PrintName", "1"}}), "TitlePosition", "2", 0},
        {"the other pair beside a stored clash", with(nameMonthSame, {{"PrintName", "1"}}), "PagePosition",
         "0", 0},
        {"the clash moved apart", with(nameMonthSame, {{"PrintName", "1"}}), "NamePosition", "0", 0},
        {"the clash switched off", with(nameMonthSame, {{"PrintName", "1"}}), "PrintName", "0", 0},
        {"the clash kept", with(nameMonthSame, {{"PrintName", "1"}}), "MonthPosition", "1", 2},
        // A clash stored by hand in the page and date pair.
        {"month beside a stored clash", with(pageDateSame, {{"PrintPage", "1"}, {"PrintDate", "1"}}),
         "MonthPosition", "0", 0},
        {"the date moved apart", with(pageDateSame, {{"PrintPage", "1"}, {"PrintDate", "1"}}), "DatePosition",
         "0", 0},
    };
    for (const Case& c : cases) {
        CliRun cli;
        ASSERT_EQ(cli.Run({"config", "set", "SimeDay", "31"}).status, 0);
        EditByHand(cli, c.onDisk);
        const std::string before = Stored(cli, c.key);
        const CliResult r = cli.Run({"config", "set", c.key, c.value});
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
        EXPECT_EQ(Stored(cli, c.key), c.status == 0 ? c.value : before) << c.what;
        const bool toldClash = r.err.find("の印刷位置を同じ設定にする事はできません。") != std::string::npos;
        EXPECT_EQ(toldClash, c.status != 0) << r.err;
    }
}

// Values out of range on disk are read as the nearest value in range and said once on stderr; the next set
// of any key writes the value used, after which nothing more is said.
TEST(CliConfigOnDisk, ValuesOutOfRangeAreReadInRangeAndSaidOnce) {
    CliRun cli;
    ASSERT_EQ(cli.Run({"config", "set", "SimeDay", "31"}).status, 0);
    EditByHand(cli, {{"SimeDay", "45"}, {"KyoteiStartMonth", "13"}, {"StartAutoIn", "7"}});
    const std::string told =
        "zazeri-cli: Zazeri.conf: SimeDay 45 is out of 1 … 31; 31 is used\n"
        "zazeri-cli: Zazeri.conf: StartAutoIn 7 is out of 0 … 2; 2 is used\n"
        "zazeri-cli: Zazeri.conf: KyoteiStartMonth 13 is out of 1 … 12; 12 is used\n";
    CliResult r = cli.Run({"config", "get", "SimeDay"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "31\n");
    EXPECT_EQ(r.err, told);
    // The limits say which month their agreement year starts with.
    r = cli.Run({"limits", "2026"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, told);
    EXPECT_EQ(Stored(cli, "KyoteiStartMonth"), "13");  // reading writes nothing

    r = cli.Run({"config", "set", "FlexTime", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, told);
    EXPECT_EQ(Stored(cli, "SimeDay"), "31");
    EXPECT_EQ(Stored(cli, "StartAutoIn"), "2");
    EXPECT_EQ(Stored(cli, "KyoteiStartMonth"), "12");
    r = cli.Run({"config", "list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

// A settings file that is a symbolic link is replaced by a regular file private to the user, whatever the
// link's target allows; the target is left as it was.
TEST(CliConfigOnDisk, ASettingsFileThatIsALinkBecomesAPrivateFile) {
    CliRun cli;
    ASSERT_EQ(cli.Run({"config", "set", "SimeDay", "25"}).status, 0);
    const std::string target = cli.File("shared-settings.conf");
    std::filesystem::rename(KeyFile(cli), target);
    ::chmod(target.c_str(), 0644);
    std::filesystem::create_symlink(target, KeyFile(cli));
    std::ifstream in(target, std::ios::binary);
    const std::string targetBytes((std::istreambuf_iterator<char>(in)), {});

    const CliResult r = cli.Run({"config", "set", "SimeDay", "20"});
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::lstat(KeyFile(cli).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(Stored(cli, "SimeDay"), "20");
    std::ifstream again(target, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), targetBytes);
}

}  // namespace
}  // namespace zazeri
