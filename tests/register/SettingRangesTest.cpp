#include <gtest/gtest.h>

#include "core/KeyStore.h"
#include "core/SettingsStore.h"
#include "core/TempFolder.h"
#include "core/UserRoot.h"
#include "register/SettingRanges.h"

namespace zazeri {
namespace {

// What the program itself stores for a new user, and every default, can be set again: a range narrower
// than the values in use would refuse a user's own settings.
TEST(SettingRanges, EveryValueOfANewUserAndEveryDefaultIsAccepted) {
    const SettingsRecord fresh = NewUserSettings();
    for (const SettingKey& key : SettingKeys()) {
        if (key.kind == SettingKind::kPassword) continue;
        std::string stored;
        std::string problem;
        EXPECT_TRUE(CheckSettingValue(key, key.get(fresh), &stored, &problem)) << problem;
        EXPECT_EQ(SettingValueConflict(key, stored, fresh), "") << key.name;
        // The older unit indexes default to -1, which only marks them as to be derived when loaded.
        if (key.name.ends_with("Time2")) continue;
        EXPECT_TRUE(CheckSettingValue(key, key.defaultText, &stored, &problem)) << problem;
    }
}

// A checked value reads back as what was stored: the form the pages store is one the record keeps.
TEST(SettingRanges, AStoredFormReadsBackUnchanged) {
    SettingsRecord record = NewUserSettings();
    const std::pair<const char*, const char*> values[] = {
        {"SimeDay", "29"},         {"Kin01", "1,234,567"},   {"HanDayAM", "-1"},     {"PageLeftMargin", "7"},
        {"Time12", "21:30,30:15"}, {"Time20", "7:05,-0:30"}, {"CellColor8", "0xFF"}, {"PrivateName", "山田"},
    };
    for (const auto& [name, value] : values) {
        const SettingKey* key = FindSettingKey(name);
        ASSERT_NE(key, nullptr) << name;
        std::string stored;
        std::string problem;
        ASSERT_TRUE(CheckSettingValue(*key, value, &stored, &problem)) << problem;
        SetCheckedValue(*key, stored, record);
        EXPECT_EQ(key->get(record), stored) << name;
        std::string again;
        ASSERT_TRUE(CheckSettingValue(*key, stored, &again, &problem)) << problem;
        EXPECT_EQ(again, stored) << name;
    }
}

// The rates beyond 60 hours may be left empty (the ordinary rate); the rest interval is one time of a day
// at most, 0:00 turning the check off.
TEST(SettingRanges, RatesBeyondSixtyHoursAndTheRestInterval) {
    struct Case {
        const char* key;
        const char* value;
        const char* stored;  // nullptr: refused
    };
    const Case cases[] = {
        {"Kin60Zan", "1,800", "1800"},
        {"Kin60Zan", "", ""},
        {"Kin60SZan", "  ", ""},
        {"Kin60SZan", "0", "0"},
        {"Kin60Zan", "-1", nullptr},
        {"Kin60Zan", "12a", nullptr},
        {"IntervalTime", "11:00", "11:00"},
        {"IntervalTime", "9:30", " 9:30"},
        {"IntervalTime", "0:00", " 0:00"},
        {"IntervalTime", "0", " 0:00"},
        {"IntervalTime", "24:00", "24:00"},
        {"IntervalTime", "24:01", nullptr},
        {"IntervalTime", "-1:00", nullptr},
        {"IntervalTime", "", nullptr},
        {"IntervalTime", "11:60", nullptr},
    };
    for (const Case& c : cases) {
        const SettingKey* key = FindSettingKey(c.key);
        ASSERT_NE(key, nullptr) << c.key;
        std::string stored;
        std::string problem;
        const bool accepted = CheckSettingValue(*key, c.value, &stored, &problem);
        EXPECT_EQ(accepted, c.stored != nullptr) << c.key << " " << c.value << " " << problem;
        if (accepted && c.stored) {
            EXPECT_EQ(stored, c.stored) << c.key << " " << c.value;
        }
        if (!accepted) {
            EXPECT_NE(problem.find(c.key), std::string::npos) << problem;
        }
    }
}

TEST(SettingRanges, TwoTextsOfALineNeverShareAPlaceWhileBothArePrinted) {
    struct Case {
        PrintPlaces places;
        PlaceClash clash;
    };
    const Case cases[] = {
        {{0, 2, 1, 2, true, true, true}, PlaceClash::kNone},
        {{2, 2, 1, 2, true, true, true}, PlaceClash::kNameMonth},
        {{2, 2, 1, 2, false, true, true}, PlaceClash::kNone},
        {{0, 2, 2, 2, true, true, true}, PlaceClash::kPageDate},
        {{0, 2, 2, 2, true, false, true}, PlaceClash::kNone},
        {{0, 2, 2, 2, true, true, false}, PlaceClash::kNone},
        // Both pairs: the name and the year-month are told.
        {{1, 1, 0, 0, true, true, true}, PlaceClash::kNameMonth},
        // Two boxes that select nothing stand at the same place.
        {{-1, -1, 0, 1, true, true, true}, PlaceClash::kNameMonth},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintPlaceClash(c.places), c.clash)
            << c.places.name << c.places.month << c.places.page << c.places.date;
    }
    EXPECT_STREQ(PlaceClashMessage(PlaceClash::kNone), "");
}

// A value out of range on disk is read as the nearest one in range, or the default where none is nearest,
// and said once; the next save writes the value used, and a file in range is read unchanged and untold.
TEST(SettingRanges, ValuesOutOfRangeOnDiskAreReadAsTheNearestInRange) {
    struct Case {
        const char* key;
        const char* onDisk;
        const char* used;
        const char* told;
    };
    const Case cases[] = {
        {"SimeDay", "45", "31", "SimeDay 45 is out of 1 … 31; 31 is used"},
        {"SimeDay", "0", "1", "SimeDay 0 is out of 1 … 31; 1 is used"},
        {"StartAutoIn", "7", "2", "StartAutoIn 7 is out of 0 … 2; 2 is used"},
        {"EndAutoIn", "-3", "0", "EndAutoIn -3 is out of 0 … 2; 0 is used"},
        {"TitleFontSize", "500", "72", "TitleFontSize 500 is out of 6 … 72; 72 is used"},
        {"ListFontSize", "1", "6", "ListFontSize 1 is out of 6 … 72; 6 is used"},
        {"PrintMemo", "3", "10", "PrintMemo 3 is not 10 or more; 10 is used"},
        {"KyoteiStartMonth", "13", "12", "KyoteiStartMonth 13 is out of 1 … 12; 12 is used"},
        {"KyoteiStartMonth", "0", "1", "KyoteiStartMonth 0 is out of 1 … 12; 1 is used"},
        {"KyoteiWarnPercent", "250", "100", "KyoteiWarnPercent 250 is out of 1 … 100; 100 is used"},
        {"KyoteiMonthLimit", "0:30", "1:00", "KyoteiMonthLimit 0:30 is out of 1:00 … "},
        {"KyoteiMonthLimit", "soon", "45:00", "KyoteiMonthLimit soon is out of 1:00 … "},
        {"IntervalTime", "30:00", "24:00", "IntervalTime 30:00 is out of 0:00 … 24:00; 24:00 is used"},
        {"CellColor3", "0x7F000000", "", "CellColor3 2130706432 is not a colour"},
        {"Kin60Zan", "-100", "0", "Kin60Zan -100 is not 0 or more; 0 is used"},
        {"HanDayAM", "0.5", "0.0", "HanDayAM 0.5 is not 0.0 or less; 0.0 is used"},
        {"PageTopMargin", "-3.0", "0.0", "PageTopMargin -3.0 is not 0.0 or more; 0.0 is used"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        const StorePaths paths{folder.File("config"), folder.File("data"), "/home/me"};
        const SettingKey& key = *FindSettingKey(c.key);
        SettingsKey file;
        ASSERT_TRUE(file.Open(UserKeyFile(paths, ""), nullptr));
        file.Set("System", "SimeDay", "20");
        file.Set(key.section, key.name, c.onDisk);
        ASSERT_TRUE(file.Save(nullptr));

        SettingsStore store(paths, "");
        store.HoldValuesIn(SettingsPageRanges());
        std::string error;
        ASSERT_TRUE(store.Load(&error)) << error;
        const std::string used = *c.used ? c.used : key.defaultText;
        EXPECT_EQ(key.get(store.record()), used) << c.key;
        ASSERT_EQ(store.outOfRange().size(), 1u) << c.key;
        EXPECT_TRUE(store.outOfRange()[0].told.starts_with(std::string("Zazeri.conf: ") + c.told))
            << store.outOfRange()[0].told;
        // What the page makes of the value used is that value: the settings dialog writes nothing out of
        // range, and what it writes is what was read.
        std::string stored;
        std::string problem;
        EXPECT_TRUE(CheckSettingValue(key, used, &stored, &problem)) << problem;

        // A save for any other reason writes the value used.
        store.record().privateName = "x";
        ASSERT_TRUE(store.Save(&error)) << error;
        ASSERT_TRUE(file.Open(UserKeyFile(paths, ""), nullptr));
        EXPECT_EQ(file.Get(key.section, key.name), used) << c.key;
        ASSERT_TRUE(store.Load(&error));
        EXPECT_TRUE(store.outOfRange().empty()) << c.key;
    }
}

TEST(SettingRanges, NothingOfANewUserOrADefaultRecordIsOutOfRange) {
    for (SettingsRecord record : {NewUserSettings(), SettingsRecord()}) {
        const SettingsRecord before = record;
        EXPECT_TRUE(SettingsPageRanges().BringIntoRange(record).empty());
        for (const SettingKey& key : SettingKeys()) EXPECT_EQ(key.get(record), key.get(before)) << key.name;
    }
}

}  // namespace
}  // namespace zazeri
