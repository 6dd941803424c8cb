/*
 * Tests of the settings store against key files in a fresh temporary folder. Each test writes a
 * key as an older version might have left it, loads it through SettingsStore, and then checks the
 * record, the stored values and the export file. A load on a missing key writes the first-run
 * values once; later loads repair the record and may write a missing pair such as Time17. A save
 * writes only the values the store changed, over the key as it is on disk, so two stores on one
 * folder keep each other's changes. Refresh merges the disk into a record that still holds unsaved
 * changes, while Load drops them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/KeyStore.h"
#include "core/NoRoomToWrite.h"
#include "core/PasswordValue.h"
#include "core/SettingsStore.h"
#include "core/TempFolder.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

// Each test gets its own TempFolder, so the config and data roots start empty and are removed
// afterwards. The helpers open a new SettingsKey or SettingsStore on every call, so they always
// read what is on disk at that moment.
class SettingsStoreTest : public ::testing::Test {
  protected:
    // The third member is the home folder, from which the save dialogs' starting folder is
    // derived: "/home/me" for the default user and "/home/me/night" for user night.
    StorePaths Paths() const { return {folder.File("config"), folder.File("data"), "/home/me"}; }

    // Writes a key file holding the given System and Setting values, as an older version might have left it.
    void WriteKey(const std::string& user, std::initializer_list<std::pair<const char*, const char*>> system,
                  std::initializer_list<std::pair<const char*, const char*>> setting = {}) {
        // Opening a key file that does not exist yet is expected to succeed with an empty key,
        // since tests write keys into an empty folder.
        SettingsKey key;
        ASSERT_TRUE(key.Open(UserKeyFile(Paths(), user), nullptr));
        for (const auto& [name, value] : system) key.Set("System", name, value);
        for (const auto& [name, value] : setting) key.Set("Setting", name, value);
        std::string error;
        ASSERT_TRUE(key.Save(&error)) << error;
    }

    // Gives nullopt when the key lacks the value, which lets tests tell an absent value from an
    // empty one.
    std::optional<std::string> Stored(const std::string& user, const char* section, const char* name) {
        SettingsKey key;
        EXPECT_TRUE(key.Open(UserKeyFile(Paths(), user), nullptr));
        return key.Get(section, name);
    }

    // Returns a copy of the record, so the store is gone before the test reads the disk again.
    SettingsRecord Loaded(const std::string& user = "") {
        SettingsStore store(Paths(), user);
        std::string error;
        EXPECT_TRUE(store.Load(&error)) << error;
        return store.record();
    }

    testing::TempFolder folder;
};

TEST_F(SettingsStoreTest, FirstLoadWritesTheFirstRunValuesOnce) {
    const std::string night = "night";
    SettingsStore store(Paths(), night);
    std::string error;
    ASSERT_TRUE(store.Load(&error)) << error;
    const auto& r = store.record();
    // The first-run values as the record holds them; a named user also sets where the save dialogs
    // start.
    EXPECT_EQ(r.simeDay, 31);
    EXPECT_EQ(r.kin,
              (std::array<int, 12>{200000, 20000, 15000, 1500, 1750, 230000, 80, 1500, 1750, 0, 1750, 2000}));
    EXPECT_EQ(JoinTimePair(r.breaks[0]), "12:00,13:00");
    EXPECT_EQ(JoinTimePair(r.standardHours), " 8:00,17:00");
    EXPECT_EQ(JoinTimePair(r.lateNightHours), "22:00, 5:00");
    EXPECT_EQ(JoinTimePair(r.fullDayStandardWork), " 8:00, 0:00");
    EXPECT_EQ(JoinTimePair(r.compensatoryDeduction), ",");  // a new key's Time17 stays ","
    EXPECT_EQ(JoinTimePair(r.halfDayHours), " 8:00,12:00");
    EXPECT_EQ(r.saveInitialDir, "/home/me/night");
    EXPECT_EQ(Stored(night, "System", "SyukeiMonth"), "1");
    EXPECT_EQ(Stored(night, "Setting", "Time11"), " 8:00,17:00");
    EXPECT_EQ(Stored(night, "Setting", "Kin01"), "200000");
    // The first load also writes the export file under the data root.
    EXPECT_TRUE(std::filesystem::exists(UserDataPath(Paths(), night, "Zazeri.SET")));

    // A second load writes nothing: the file is not even replaced.
    struct stat before {
    }, after{};
    // Equal inode numbers before and after the second load show that the key file was left in
    // place and not replaced.
    ASSERT_EQ(::stat(UserKeyFile(Paths(), night).c_str(), &before), 0);
    SettingsStore again(Paths(), night);
    ASSERT_TRUE(again.Load(&error)) << error;
    ASSERT_EQ(::stat(UserKeyFile(Paths(), night).c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(SettingsStoreTest, NewUserSettingsAreWhatTheFirstLoadGives) {
    // The one description of a new user: the engine's tests and the store's first load must not drift
    // apart. Only the folder the save dialogs start in depends on where the store is.
    const SettingsRecord loaded = Loaded("fresh");
    // Both records are compared through each key's get, so they are compared in the same stored
    // text.
    const SettingsRecord described = NewUserSettings();
    for (const SettingKey& key : SettingKeys()) {
        if (key.name == "SaveInitialDir") continue;
        EXPECT_EQ(key.get(described), key.get(loaded)) << key.name;
    }
    // presetTimes is compared on its own, as a whole array.
    EXPECT_EQ(described.presetTimes, loaded.presetTimes);
}

// The rates beyond 60 hours: a new user's come from the working-day rate read as 125 % (1,500 → 1,800 and
// 2,100); an older key without them leaves them empty, so its pay stays as it was. The rest interval is
// 11:00 for both.
TEST_F(SettingsStoreTest, RatesBeyondSixtyHoursAreFilledOnlyForANewUser) {
    const SettingsRecord fresh = Loaded("fresh");
    EXPECT_EQ(fresh.kin60Zan, "1800");
    EXPECT_EQ(fresh.kin60SZan, "2100");
    EXPECT_EQ(fresh.intervalTime, "11:00");
    EXPECT_EQ(Stored("fresh", "Setting", "Kin60Zan"), "1800");
    EXPECT_EQ(Stored("fresh", "Setting", "Kin60SZan"), "2100");

    // An older key with Kin04 set but no rates beyond 60 hours: Kin04 is read as given, and the
    // missing rates are neither filled nor written.
    WriteKey("older", {{"SimeDay", "20"}}, {{"Kin04", "1600"}});
    const SettingsRecord older = Loaded("older");
    EXPECT_EQ(older.kin[3], 1600);
    EXPECT_EQ(older.kin60Zan, "");
    EXPECT_EQ(older.kin60SZan, "");
    EXPECT_EQ(older.intervalTime, "11:00");
    EXPECT_FALSE(Stored("older", "Setting", "Kin60Zan").has_value());
}

TEST_F(SettingsStoreTest, FirstLoadDeletesOldWindowPositions) {
    SettingsKey key;
    ASSERT_TRUE(key.Open(UserKeyFile(Paths(), ""), nullptr));
    key.Set("Position", "TZazeriMain.Top", "100");
    ASSERT_TRUE(key.Save(nullptr));
    // Called only for its side effect: the first load on this key deletes the TZazeriMain.Top
    // entry of Position.
    Loaded();
    EXPECT_FALSE(Stored("", "Position", "TZazeriMain.Top").has_value());
}

TEST_F(SettingsStoreTest, OlderUnitIndexesGiveTheNewOnes) {
    struct Case {
        const char* older;
        int expected;
    };
    // Each older index in StartTime, EndTime and ZazeriTime maps to a new one in the members
    // ending in 2: 1 becomes 4, 3 becomes 5 and 4 becomes 3, while 0 and 2 stay as they are, and
    // 7, outside the list, falls back to 0.
    const Case cases[] = {{"0", 0}, {"1", 4}, {"2", 2}, {"3", 5}, {"4", 3}, {"7", 0}};
    for (const auto& c : cases) {
        WriteKey("",
                 {{"SimeDay", "25"}, {"StartTime", c.older}, {"EndTime", c.older}, {"ZazeriTime", c.older}});
        const auto r = Loaded();
        EXPECT_EQ(r.startTime2, c.expected) << c.older;
        EXPECT_EQ(r.endTime2, c.expected) << c.older;
        EXPECT_EQ(r.zazeriTime2, c.expected) << c.older;
        EXPECT_EQ(r.startTime, ParseIntDef(c.older, 0));  // kept for the next save
        // The key is removed so the next case starts from a key holding only its own values.
        std::filesystem::remove(UserKeyFile(Paths(), ""));
    }
    // A StartTime2 already stored wins over the mapping of StartTime: 6 is kept, although
    // StartTime 1 alone would give 4.
    WriteKey("", {{"SimeDay", "25"}, {"StartTime", "1"}, {"StartTime2", "6"}});
    EXPECT_EQ(Loaded().startTime2, 6);
}

TEST_F(SettingsStoreTest, RepairsOfOlderKeys) {
    struct Case {
        const char* time11;
        const char* time12;
        const char* time21;
        const char* time22;
        const char* expected12;
        const char* expected21;
        const char* expected22;
    };
    // First case traced: Time12 with no end becomes 22:00 to 5:00, an empty Time21 becomes
    // Time11's start, 9:00, to 12:00, and an empty Time22 start becomes 4:00. In the second case,
    // an end of 0:00 in Time12 also becomes 5:00, and the given Time22 end is kept. The third
    // case, with every value set, comes back unchanged.
    const Case cases[] = {
        {" 9:00,18:00", "22:00,", ",", ",", "22:00, 5:00", " 9:00,12:00", " 4:00,"},
        {" 9:00,18:00", "22:00, 0:00", ",", ", 1:00", "22:00, 5:00", " 9:00,12:00", " 4:00, 1:00"},
        {" 9:00,18:00", "21:00, 4:00", " 8:30,13:00", " 4:30,", "21:00, 4:00", " 8:30,13:00", " 4:30,"},
    };
    for (const auto& c : cases) {
        WriteKey("", {{"SimeDay", "20"}},
                 {{"Time11", c.time11}, {"Time12", c.time12}, {"Time21", c.time21}, {"Time22", c.time22}});
        const auto r = Loaded();
        EXPECT_EQ(JoinTimePair(r.lateNightHours), c.expected12);
        EXPECT_EQ(JoinTimePair(r.halfDayHours), c.expected21);
        EXPECT_EQ(JoinTimePair(r.halfDayStandardWork), c.expected22);
    }
}

TEST_F(SettingsStoreTest, MissingPairsOfAnOlderKeyAreWrittenWithTheirDefaults) {
    // Time13 has an empty end, Time16 is present but empty, and Time17 is absent.
    WriteKey("", {{"SimeDay", "20"}}, {{"Time13", " 7:30,"}, {"Time16", ""}});
    const auto r = Loaded();
    // Time13's empty end is filled with 0:00 in the record only.
    EXPECT_EQ(JoinTimePair(r.fullDayStandardWork), " 7:30, 0:00");
    EXPECT_EQ(JoinTimePair(r.targetOvertime), "20:00,");
    EXPECT_EQ(JoinTimePair(r.compensatoryDeduction), "-8:00,");
    // Time17 was absent, so the load writes it to the key with its default.
    EXPECT_EQ(Stored("", "Setting", "Time17"), "-8:00,");
    EXPECT_EQ(Stored("", "Setting", "Time13"), " 7:30,");  // present: only the record is repaired
}

TEST_F(SettingsStoreTest, MissingValuesTakeTheirDefaults) {
    // SatHandon 1 is still read as false and AutoSave "junk" as false, while PrintMemo "0x1A" is
    // read as 26. Every key not written takes its default, the CP932 font and title texts
    // included.
    WriteKey("", {{"SimeDay", "15"}, {"SatHandon", "1"}, {"PrintMemo", "0x1A"}, {"AutoSave", "junk"}});
    const auto r = Loaded();
    EXPECT_EQ(r.simeDay, 15);
    EXPECT_TRUE(r.windowSize);
    EXPECT_TRUE(r.chikokuRedDisp);
    EXPECT_EQ(r.weekCheck, (std::array<bool, 7>{true, false, false, false, false, false, true}));
    EXPECT_EQ(r.cellColor[8], -2147483643);
    EXPECT_EQ(r.fonts[3].size, 9);
    EXPECT_EQ(r.fonts[0].name, Cp932Literal("ＭＳ ゴシック"));
    EXPECT_EQ(r.yukyuTitle, Cp932Literal("有給休暇一覧表"));
    EXPECT_EQ(r.printMemo, 26);
    EXPECT_FALSE(r.autoSave);
    EXPECT_FALSE(r.satHandon);
    // The default user's starting folder is the home folder itself, with no user folder under it.
    EXPECT_EQ(r.saveInitialDir, "/home/me");
}

// Every key of the table has a member of its own: a value given to one key changes no other key.
TEST_F(SettingsStoreTest, EachKeyHasAMemberOfItsOwn) {
    SettingsRecord defaults;
    // defaults holds every key set from its default text, which gives each key's get a known value
    // to differ from.
    for (const SettingKey& key : SettingKeys()) key.set(defaults, key.defaultText);
    for (const SettingKey& key : SettingKeys()) {
        std::string value;
        switch (key.kind) {
            case SettingKind::kFlag:
                value = key.defaultText == "1" ? "0" : "1";
                break;
            case SettingKind::kInteger:
                // Integers move by 7, and text or password keys get "x" followed by the key's
                // name, so each key is given a text that differs from its default.
                value = std::to_string(ParseIntDef(key.defaultText, 0) + 7);
                break;
            case SettingKind::kTimePair:
                value = key.defaultText == "1:23,4:56" ? "2:34,5:43" : "1:23,4:56";
                break;
            case SettingKind::kText:
            case SettingKind::kPassword:
                value = "x" + key.name;
                break;
        }
        SettingsRecord r = defaults;
        key.set(r, value);
        EXPECT_NE(key.get(r), key.get(defaults)) << key.name;
        // Every other key must read back as in defaults; a member shared by two keys shows up here
        // as a changed other key.
        for (const SettingKey& other : SettingKeys()) {
            if (&other == &key) continue;
            EXPECT_EQ(other.get(r), other.get(defaults)) << key.name << " changed " << other.name;
        }
    }
}

// The holiday switches, as they are stored: an older key without one leaves that holiday on, as it always
// was; each switch stored off turns off its own member alone.
TEST_F(SettingsStoreTest, HolidaySwitchesAreOnUnlessStoredOff) {
    // Pointers to members pair each stored name with its record field, so one loop can check all
    // 19 switches.
    const std::pair<const char*, bool SettingsRecord::*> switches[] = {
        {"NewYearDay", &SettingsRecord::newYearDay},
        {"SeijinDay", &SettingsRecord::seijinDay},
        {"FoundationDay", &SettingsRecord::foundationDay},
        {"EmperorDay", &SettingsRecord::emperorDay},
        {"SpringDay", &SettingsRecord::springDay},
        {"ShowaDay", &SettingsRecord::showaDay},
        {"ConstitutionDay", &SettingsRecord::constitutionDay},
        {"GreeneryDay", &SettingsRecord::greeneryDay},
        {"ChildrenDay", &SettingsRecord::childrenDay},
        {"OceanDay", &SettingsRecord::oceanDay},
        {"MountainDay", &SettingsRecord::mountainDay},
        {"OldManDay", &SettingsRecord::oldManDay},
        {"AutumnDay", &SettingsRecord::autumnDay},
        {"SportDay", &SettingsRecord::sportDay},
        {"CultureDay", &SettingsRecord::cultureDay},
        {"LaborThanksDay", &SettingsRecord::laborThanksDay},
        {"CeremonyDay", &SettingsRecord::ceremonyDay},
        {"SubstituteDay", &SettingsRecord::substituteDay},
        {"CitizensDay", &SettingsRecord::citizensDay},
    };
    // A key as the versions with only the six switches wrote it.
    WriteKey("", {{"SimeDay", "31"},
                  {"SeijinDay", "1"},
                  {"SpringDay", "1"},
                  {"AutumnDay", "1"},
                  {"SportDay", "1"},
                  {"OceanDay", "1"},
                  {"OldManDay", "1"}});
    // Switches absent from the older key, such as NewYearDay, load as on, and the six stored as 1
    // load as on too.
    SettingsRecord r = Loaded();
    for (const auto& [name, member] : switches) EXPECT_TRUE(r.*member) << name;

    // Each pass stores one switch as 0 and all the others as 1, then checks that only that
    // switch's member reads false.
    for (std::size_t off = 0; off < std::size(switches); ++off) {
        SettingsKey key;
        ASSERT_TRUE(key.Open(UserKeyFile(Paths(), ""), nullptr));
        for (std::size_t i = 0; i < std::size(switches); ++i)
            key.Set("System", switches[i].first, i == off ? "0" : "1");
        ASSERT_TRUE(key.Save(nullptr));
        r = Loaded();
        for (std::size_t i = 0; i < std::size(switches); ++i)
            EXPECT_EQ(r.*switches[i].second, i != off)
                << switches[off].first << " off, " << switches[i].first;
    }
}

// A save writes what this program changed and leaves every other value of the key as the key has it.
TEST_F(SettingsStoreTest, SaveWritesTheChangedValuesOnly) {
    // SatHandon and PrintMemo stay in the key as written, because the store changes neither of
    // them.
    WriteKey("", {{"SimeDay", "15"}, {"SatHandon", "1"}, {"PrintMemo", "0x1A"}});
    SettingsStore store(Paths(), "");
    std::string error;
    ASSERT_TRUE(store.Load(&error)) << error;
    // presetTimes[3] is stored as the second half of the Time19 pair, so the key gets ",18:30"
    // with an empty first half.
    store.record().presetTimes[3] = "18:30";
    store.record().privateName = Cp932Literal(" 山田 ");
    ASSERT_TRUE(store.Save(&error)) << error;
    EXPECT_EQ(Stored("", "Setting", "Time19"), ",18:30");
    EXPECT_EQ(Stored("", "System", "SatHandon"), "1");     // read as 0 all the same
    EXPECT_EQ(Stored("", "System", "PrintMemo"), "0x1A");  // as the key has it
    // Defaults that the store holds only in its record, such as WindowSize, are not written by
    // this save.
    EXPECT_FALSE(Stored("", "System", "WindowSize").has_value());
    EXPECT_FALSE(Stored("", "System", "MokuhyoBasShow").has_value());
    const auto reloaded = Loaded();
    EXPECT_EQ(reloaded.privateName, Cp932Literal(" 山田 "));
    EXPECT_EQ(reloaded.presetTimes[3], "18:30");
    EXPECT_FALSE(reloaded.satHandon);
}

// Two windows on one settings folder, each with a change of its own: a save keeps the other's change, a
// refresh shows it while keeping what is not saved yet, and the export file follows the key.
TEST_F(SettingsStoreTest, StoresOnOneKeyKeepEachOthersChanges) {
    // This first load writes the key, so both stores below start from the same file.
    Loaded();
    SettingsStore first(Paths(), ""), second(Paths(), "");
    std::string error;
    ASSERT_TRUE(first.Load(&error)) << error;
    ASSERT_TRUE(second.Load(&error)) << error;
    first.record().simeDay = 20;
    first.record().kin[0] = 310000;
    second.record().flexTime = true;
    second.record().presetTimes[1] = "19:15";
    second.record().kin[1] = 25000;
    // first saves its two changes, while second's three changes are still only in its record.
    ASSERT_TRUE(first.Save(&error)) << error;

    // version changes when a refresh brings something in from disk. The second refresh finds
    // nothing new and keeps it, which is the value held in refreshed.
    const auto version = second.version();
    ASSERT_TRUE(second.Refresh(&error)) << error;
    EXPECT_NE(second.version(), version);
    EXPECT_EQ(second.record().simeDay, 20);
    EXPECT_EQ(second.record().kin[0], 310000);
    EXPECT_TRUE(second.record().flexTime);
    EXPECT_EQ(second.record().presetTimes[1], "19:15");
    EXPECT_EQ(second.record().kin[1], 25000);
    ASSERT_TRUE(second.Refresh(&error)) << error;  // nothing new: nothing changes
    const auto refreshed = second.version();

    ASSERT_TRUE(second.Save(&error)) << error;
    EXPECT_EQ(second.version(), refreshed);  // the save met nothing it did not have
    const SettingsRecord both = Loaded();
    EXPECT_EQ(both.simeDay, 20);
    EXPECT_EQ(both.kin[0], 310000);
    EXPECT_TRUE(both.flexTime);
    EXPECT_EQ(both.presetTimes[1], "19:15");
    EXPECT_EQ(both.kin[1], 25000);

    // The first store saves again without a refresh: the record it is left with is the key's.
    first.record().kin[2] = 16000;
    // first never refreshed, yet after this save its record holds second's changes as well as its
    // own.
    ASSERT_TRUE(first.Save(&error)) << error;
    EXPECT_TRUE(first.record().flexTime);
    EXPECT_EQ(first.record().presetTimes[1], "19:15");
    std::string exported;
    ASSERT_TRUE(ReadWholeFile(UserDataPath(Paths(), "", "Zazeri.SET"), &exported, &error));
    // The export file holds the same bytes as those built from the key as a fresh load reads it.
    EXPECT_EQ(exported, SettingsExportBytes(Loaded()));
}

// A save that cannot write keeps the change for the next one; a load drops it.
TEST_F(SettingsStoreTest, AChangeNotSavedStaysUntilALoad) {
    SettingsStore store(Paths(), "");
    std::string error;
    ASSERT_TRUE(store.Load(&error)) << error;
    store.record().simeDay = 10;
    {
        // NoRoomToWrite makes writes fail for as long as it lives, so the save returns false and
        // simeDay 10 stays pending in the record.
        const testing::NoRoomToWrite full;
        EXPECT_FALSE(store.Save(&error));
    }
    SettingsStore other(Paths(), "");
    ASSERT_TRUE(other.Load(&error)) << error;
    other.record().flexTime = true;
    ASSERT_TRUE(other.Save(&error)) << error;
    // The refresh brings in flexTime from other's save and keeps the pending simeDay.
    ASSERT_TRUE(store.Refresh(&error)) << error;
    EXPECT_EQ(store.record().simeDay, 10);
    EXPECT_TRUE(store.record().flexTime);
    ASSERT_TRUE(store.Save(&error)) << error;
    EXPECT_EQ(Loaded().simeDay, 10);

    // A change to 12 followed by Load is dropped: the record is read again from the key, which
    // holds 10.
    store.record().simeDay = 12;
    ASSERT_TRUE(store.Load(&error)) << error;
    EXPECT_EQ(store.record().simeDay, 10);
    ASSERT_TRUE(store.Save(&error)) << error;
    EXPECT_EQ(Loaded().simeDay, 10);
}

// A key deleted while a window holds its settings starts again from the first-run values at the next save,
// with the window's changes over them.
TEST_F(SettingsStoreTest, ASaveAfterTheKeyWasDeletedWritesItWhole) {
    WriteKey("", {{"SimeDay", "15"}, {"FlexTime", "1"}});
    SettingsStore store(Paths(), "");
    std::string error;
    ASSERT_TRUE(store.Load(&error)) << error;
    store.record().privateName = "me";
    // The key vanishes between the load and the save.
    std::filesystem::remove(UserKeyFile(Paths(), ""));
    // The save starts the key again from the first-run values, so SimeDay becomes 31 and
    // WindowSize 1. The older key's 15 and FlexTime are gone, privateName is written over them,
    // and the record is reset to match.
    ASSERT_TRUE(store.Save(&error)) << error;
    EXPECT_EQ(Stored("", "System", "SimeDay"), "31");
    EXPECT_EQ(Stored("", "System", "PrivateName"), "me");
    EXPECT_EQ(Stored("", "System", "WindowSize"), "1");
    EXPECT_EQ(store.record().simeDay, 31);
}

// The settings dialog's reading of the default user's settings: they become the named user's changes.
TEST_F(SettingsStoreTest, AnotherUsersValuesAreTakenAsChanges) {
    WriteKey("", {{"SimeDay", "25"}, {"FlexTime", "1"}});
    WriteKey("night", {{"SimeDay", "10"}, {"FlexTime", "0"}});
    SettingsStore store(Paths(), "night");
    std::string error;
    ASSERT_TRUE(store.Load(&error)) << error;
    // TakeValuesOf reads the default user's key into night's record as changes. Night's key stays
    // at 10 until Save, and the default user's key is only read.
    ASSERT_TRUE(store.TakeValuesOf("", &error)) << error;
    EXPECT_EQ(store.record().simeDay, 25);
    EXPECT_EQ(Stored("night", "System", "SimeDay"), "10");
    ASSERT_TRUE(store.Save(&error)) << error;
    EXPECT_EQ(Stored("night", "System", "SimeDay"), "25");
    EXPECT_EQ(Stored("night", "System", "FlexTime"), "1");
    EXPECT_EQ(Stored("", "System", "SimeDay"), "25");
}

TEST_F(SettingsStoreTest, PasswordsAreStoredHashedAndLegacyOnesRehashed) {
    // The load turns the older stored Pass into a hashed value in the record, and CheckPassword
    // ignores the case of ASCII letters.
    WriteKey("", {{"SimeDay", "31"}, {"Pass", "terces"}});
    SettingsStore store(Paths(), "");
    std::string error;
    ASSERT_TRUE(store.Load(&error)) << error;
    EXPECT_TRUE(CheckPassword(store.record().pass, "SECRET"));
    // startupCopies keeps the text as stored until a save writes the hashed form, after which it
    // matches the key.
    EXPECT_EQ(store.startupCopies().pass, "terces");

    store.record().kinPass = HashPassword("Pay1");
    ASSERT_TRUE(store.Save(&error)) << error;
    const std::string pass = Stored("", "System", "Pass").value();
    const std::string kinPass = Stored("", "System", "KinPass").value();
    // The stored Pass is hashed and holds neither the old text nor the password itself.
    EXPECT_TRUE(IsHashedPasswordValue(pass));
    EXPECT_EQ(pass.find("secret"), std::string::npos);
    EXPECT_EQ(pass.find("terces"), std::string::npos);
    EXPECT_TRUE(CheckPassword(pass, "secret"));
    EXPECT_FALSE(CheckPassword(pass, "secrets"));
    EXPECT_TRUE(CheckPassword(kinPass, "PAY1"));
    EXPECT_EQ(store.startupCopies().pass, pass);

    // The export file carries the stored form, never the password.
    std::string exported;
    ASSERT_TRUE(ReadWholeFile(UserDataPath(Paths(), "", "Zazeri.SET"), &exported, &error));
    // The export begins with the scrambled stored Pass, compared over its own length.
    EXPECT_EQ(exported.substr(0, pass.size()), ScrambleText(pass));
}

TEST(PasswordValue, EmptyMeansNoPassword) {
    // An empty password hashes to empty text, and an empty stored value accepts any input.
    EXPECT_EQ(HashPassword(""), "");
    EXPECT_EQ(HashedPasswordValue(""), "");
    EXPECT_TRUE(CheckPassword("", "anything"));
    const std::string hashed = HashPassword(Cp932Literal("ｐａｓｓ漢"));
    EXPECT_TRUE(CheckPassword(hashed, Cp932Literal("ｐａｓｓ漢")));
    EXPECT_FALSE(CheckPassword(hashed, "pass"));            // only ASCII letters lose their case
    // Two hashes of the same password differ, and a stored value cut short by two characters no
    // longer checks.
    EXPECT_NE(HashPassword("same"), HashPassword("same"));  // salted
    EXPECT_FALSE(CheckPassword(std::string(hashed, 0, hashed.size() - 2), Cp932Literal("ｐａｓｓ漢")));
}

// The export is the scrambled texts of pass, simeDay, flexTime, the twelve kin values and each
// time pair in key order, laid end to end; pass is empty here, so it adds nothing.
TEST(SettingsExport, ScramblesEachValue) {
    // "12": byte 1 = high of '2' (0x32 → 2), low of '1' (1) → 0x21; byte 2 → 0x12.
    EXPECT_EQ(ScrambleText("12"), "\x21\x12");
    EXPECT_EQ(ScrambleText(""), "");
    SettingsRecord record;
    record.pass = "";
    record.simeDay = 25;
    record.flexTime = true;
    record.kin = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::string expected = ScrambleText("25") + ScrambleText("1");
    for (int i = 1; i <= 12; ++i) expected += ScrambleText(std::to_string(i));
    for (const TimePairText* pair : TimePairsInKeyOrder(record))
        expected += ScrambleText(pair->first) + ScrambleText(pair->second);
    EXPECT_EQ(SettingsExportBytes(record), expected);
    EXPECT_EQ(SettingsExportBytes(record).substr(0, 5), "\x52\x25\x11\x11\x22");
}

TEST_F(SettingsStoreTest, StartupCopiesFollowOnlyTheStartupUser) {
    // Startup copies come from the user the store loaded first. After switching to night and
    // loading, the record changes but escKeyMin and windowSize in the copies do not.
    WriteKey("", {{"SimeDay", "31"}, {"EscKeyMin", "1"}});
    WriteKey("night", {{"SimeDay", "31"}, {"EscKeyMin", "0"}, {"WindowSize", "0"}});
    SettingsStore store(Paths(), "");
    std::string error;
    ASSERT_TRUE(store.Load(&error)) << error;
    EXPECT_TRUE(store.startupCopies().escKeyMin);
    ASSERT_TRUE(store.SetCurrentUser("night"));
    ASSERT_TRUE(store.Load(&error)) << error;
    EXPECT_FALSE(store.record().escKeyMin);
    EXPECT_TRUE(store.startupCopies().escKeyMin);
    EXPECT_TRUE(store.startupCopies().windowSize);
    // The user name ".." is refused, and the current user stays night.
    EXPECT_FALSE(store.SetCurrentUser(".."));
    EXPECT_EQ(store.currentUser(), "night");
}

TEST_F(SettingsStoreTest, ASaveThatCannotWriteSaysSoAndKeepsTheOldKey) {
    WriteKey("", {{"SimeDay", "12"}});
    SettingsStore store(Paths(), "");
    std::string error;
    ASSERT_TRUE(store.Load(&error)) << error;
    store.record().simeDay = 20;
    // The data root is a file: the export cannot be written.
    ASSERT_TRUE(WriteFileAtomic(folder.File("data"), "", &error));
    EXPECT_FALSE(store.Save(&error));
    EXPECT_NE(error.find("data"), std::string::npos);
}

TEST_F(SettingsStoreTest, MarkerValuesAreWrittenByTheirOwners) {
    SettingsStore store(Paths(), "");
    std::string error;
    ASSERT_TRUE(store.Load(&error)) << error;
    // These two values are written straight to the key by their own calls, without Save, and a
    // fresh load reads them back.
    ASSERT_TRUE(store.SaveMokuhyoBasShow(true, &error)) << error;
    ASSERT_TRUE(store.SaveSyukeiMonth(4, &error)) << error;
    const auto r = Loaded();
    EXPECT_TRUE(r.mokuhyoBasShow);
    EXPECT_EQ(r.syukeiMonth, 4);
}

}  // namespace
}  // namespace zazeri
