// Each settings key that another program changed in the key's file while this store had it loaded, and
// that this store never changed: a save here writes its own change over the file as it is then, and the
// other program's value stays, in the file and in the record. One row per key of the record.

#include <gtest/gtest.h>

#include <string>

#include "core/KeyStore.h"
#include "core/PasswordValue.h"
#include "core/SettingsStore.h"
#include "core/TempFolder.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

// Another stored text of key than now, of the key's kind.
std::string OtherValue(const SettingKey& key, const std::string& now) {
    switch (key.kind) {
        case SettingKind::kFlag:
            return now == "1" ? "0" : "1";
        case SettingKind::kInteger: {
            const int value = ParseIntDef(now, 0);
            return std::to_string(value > 0 ? value - 1 : value + 1);
        }
        case SettingKind::kTimePair:
            return now == " 1:23, 4:56" ? " 2:34, 5:43" : " 1:23, 4:56";
        case SettingKind::kText:
            return "other " + key.name;
        case SettingKind::kPassword:
            return HashPassword("other");
    }
    return {};
}

class SettingsChangedOnDiskTest : public ::testing::TestWithParam<SettingKey> {
  protected:
    StorePaths Paths() const { return {folder.File("config"), folder.File("data"), "/home/me"}; }
    std::string KeyFile() const { return UserKeyFile(Paths(), ""); }

    std::optional<std::string> Stored(const SettingKey& key) const {
        SettingsKey file;
        EXPECT_TRUE(file.Open(KeyFile(), nullptr));
        return file.Get(key.section, key.name);
    }

    testing::TempFolder folder;
};

TEST_P(SettingsChangedOnDiskTest, KeepsTheOtherProgramsValue) {
    const SettingKey& key = GetParam();
    std::string error;
    SettingsStore mine(Paths(), "");
    ASSERT_TRUE(mine.Load(&error)) << error;  // the first use writes every key

    // Another program writes this key alone.
    const std::optional<std::string> before = Stored(key);
    const std::string theirs = OtherValue(key, before.value_or(key.get(mine.record())));
    ASSERT_NE(before, theirs);
    {
        SettingsKey file;
        ASSERT_TRUE(file.Open(KeyFile(), &error)) << error;
        file.Set(key.section, key.name, theirs);
        ASSERT_TRUE(file.Save(&error)) << error;
    }
    // The value as a program reads it (some older keys read alike whatever they hold).
    SettingsStore reader(Paths(), "");
    ASSERT_TRUE(reader.Load(&error)) << error;
    const std::string theirsRead = key.get(reader.record());

    // Here another key is changed and the settings saved.
    const SettingKey& own = *FindSettingKey(key.name == "Kin01" ? "Kin02" : "Kin01");
    own.set(mine.record(), "123456");
    ASSERT_TRUE(mine.Save(&error)) << error;

    EXPECT_EQ(Stored(key), theirs);
    EXPECT_EQ(key.get(mine.record()), theirsRead);
    EXPECT_EQ(Stored(own), "123456");
}

INSTANTIATE_TEST_SUITE_P(Keys, SettingsChangedOnDiskTest, ::testing::ValuesIn(SettingKeys()),
                         [](const ::testing::TestParamInfo<SettingKey>& info) { return info.param.name; });

}  // namespace
}  // namespace zazeri
