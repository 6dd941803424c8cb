#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zazeri
