/*
 * Checks that the functions that turn a SettingsRecord into pay, rest-interval, CSV, holiday and
 * month settings copy each field into the right place and read each text value in the expected
 * way. The boolean switches are checked by handing ExpectEachFlagAlone a table of record-flag and
 * result-flag member pointers together with the converting function. The other values are set by
 * hand and read back through the same converters. The month context is read from a loaded
 * SettingsStore rather than from a bare record.
 */
#include <gtest/gtest.h>

#include "core/EachFlagAlone.h"
#include "core/TempFolder.h"
#include "register/SettingsRules.h"

namespace zazeri {
namespace {

// Every pay setting and the time pairs beside the target carry values of their own, so a setting read from
// its neighbour shows.
TEST(SettingsRules, PaySettingsTakeEachAmountAndTheTargetTime) {
    SettingsRecord r;
    // kin[i] is 1000*(i+1)+i, so index 0 holds 1000 and index 11 holds 12011; Kin(n) counts from
    // 1, so Kin(1) must give 1000, and an index off by one would give a different number.
    for (int i = 0; i < 12; ++i) r.kin[i] = 1000 * (i + 1) + i;
    // The three time pairs start at 15:00, 16:00 and 17:00, so a target time taken from the wrong
    // pair would not equal "16:00".
    r.afternoonLeaveStandardWork = {"15:00", "15:30"};
    r.targetOvertime = {"16:00", "16:30"};
    r.compensatoryDeduction = {"17:00", "17:30"};
    const PaySettings p = PaySettingsOf(r);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(p.Kin(n), 1000 * n + n - 1) << n;
    EXPECT_EQ(p.targetTime, "16:00");

    using Flag = bool SettingsRecord::*;
    using PayFlag = bool PaySettings::*;
    // Each entry pairs a SettingsRecord switch with the PaySettings switch that PaySettingsOf
    // should fill from it.
    const std::pair<Flag, PayFlag> flags[] = {
        {&SettingsRecord::mokuhyoTime, &PaySettings::targetIsTime},
        {&SettingsRecord::hankyu05, &PaySettings::halfDayLeaveAsHalf},
        {&SettingsRecord::flexTime, &PaySettings::flexTime},
    };
    testing::ExpectEachFlagAlone(flags, PaySettingsOf);
}

TEST(SettingsRules, RatesBeyondSixtyHoursAreEmptyUnlessANumberIsStored) {
    SettingsRecord r;
    const struct {
        const char* normal;
        const char* lateNight;
        // Index 0 of beyond60Rate holds the normal rate and index 1 the late-night rate; an empty
        // or non-numeric text gives nullopt, while "0" is a stored number and gives 0.
        std::optional<std::int32_t> normalRate, lateNightRate;
    } cases[] = {
        {"", "", std::nullopt, std::nullopt}, {"1800", "", 1800, std::nullopt},
        {"", "2100", std::nullopt, 2100},     {"1801", "2102", 1801, 2102},
        {"junk", "0", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        r.kin60Zan = c.normal;
        r.kin60SZan = c.lateNight;
        const PaySettings p = PaySettingsOf(r);
        EXPECT_EQ(p.beyond60Rate[0], c.normalRate) << c.normal;
        EXPECT_EQ(p.beyond60Rate[1], c.lateNightRate) << c.lateNight;
    }
}

TEST(SettingsRules, RestIntervalIsHeldWithinADay) {
    SettingsRecord r;
    // Times become minutes held within 0 … 1440: " 9:30" is 9*60+30 = 570, "30:00" would be 1800
    // and is held at 1440, and "-3:00" and "" both give 0.
    const std::pair<const char*, MinuteCount> cases[] = {{"11:00", 660}, {" 0:00", 0},    {"", 0},
                                                         {"-3:00", 0},   {"30:00", 1440}, {" 9:30", 570}};
    for (const auto& [text, minutes] : cases) {
        r.intervalTime = text;
        EXPECT_EQ(RestIntervalOf(r), minutes) << text;
    }
    // A default-constructed record gives 660 minutes, which is 11:00.
    EXPECT_EQ(RestIntervalOf(SettingsRecord{}), 660);
}

TEST(SettingsRules, CsvOptionsTakeEachFlagAndThePersonalInformation) {
    using Flag = bool SettingsRecord::*;
    using OptionFlag = bool MonthCsvOptions::*;
    const std::pair<Flag, OptionFlag> flags[] = {
        {&SettingsRecord::csvPrivateInfoAdd, &MonthCsvOptions::privateInfoAdd},
        {&SettingsRecord::csvMonthAdd, &MonthCsvOptions::monthAdd},
        {&SettingsRecord::printTime, &MonthCsvOptions::printTime},
    };
    testing::ExpectEachFlagAlone(flags, MonthCsvOptionsOf);

    SettingsRecord r;
    r.csvPrivateInfo = "info";
    // csvFileName is set as well, so that privateInfo taken from the wrong text field would not
    // read "info".
    r.csvFileName = "name";
    EXPECT_EQ(MonthCsvOptionsOf(r).privateInfo, "info");
}

TEST(SettingsRules, HolidaySettingsTakeEachHolidaySwitchAndTheWeeklyDaysOff) {
    using Flag = bool SettingsRecord::*;
    using HolidayFlag = bool HolidaySettings::*;
    const std::pair<Flag, HolidayFlag> flags[] = {
        {&SettingsRecord::newYearDay, &HolidaySettings::newYearsDay},
        {&SettingsRecord::seijinDay, &HolidaySettings::comingOfAgeDay},
        {&SettingsRecord::foundationDay, &HolidaySettings::foundationDay},
        {&SettingsRecord::emperorDay, &HolidaySettings::emperorsBirthday},
        {&SettingsRecord::springDay, &HolidaySettings::vernalEquinoxDay},
        {&SettingsRecord::showaDay, &HolidaySettings::showaDay},
        {&SettingsRecord::constitutionDay, &HolidaySettings::constitutionDay},
        {&SettingsRecord::greeneryDay, &HolidaySettings::greeneryDay},
        {&SettingsRecord::childrenDay, &HolidaySettings::childrensDay},
        {&SettingsRecord::oceanDay, &HolidaySettings::marineDay},
        {&SettingsRecord::mountainDay, &HolidaySettings::mountainDay},
        {&SettingsRecord::oldManDay, &HolidaySettings::respectForTheAgedDay},
        {&SettingsRecord::autumnDay, &HolidaySettings::autumnalEquinoxDay},
        {&SettingsRecord::sportDay, &HolidaySettings::sportsDay},
        {&SettingsRecord::cultureDay, &HolidaySettings::cultureDay},
        {&SettingsRecord::laborThanksDay, &HolidaySettings::labourThanksgivingDay},
        {&SettingsRecord::ceremonyDay, &HolidaySettings::imperialCeremonyDay},
        {&SettingsRecord::substituteDay, &HolidaySettings::substituteHoliday},
        {&SettingsRecord::citizensDay, &HolidaySettings::citizensHoliday},
    };
    testing::ExpectEachFlagAlone(flags, HolidaySettingsOf);

    SettingsRecord r;
    // The seven weekday switches are expected to pass through unchanged as weeklyDaysOff.
    r.weekCheck = {false, true, false, false, true, false, false};
    EXPECT_EQ(HolidaySettingsOf(r).weeklyDaysOff, r.weekCheck);
}

TEST(SettingsRules, MonthContextTakesTheCutOffDayAndEachHalfDayValue) {
    testing::TempFolder folder;
    SettingsStore store({folder.File("config"), folder.File("data"), folder.path()}, "");
    std::string error;
    // The store is loaded before its record is changed, since MonthContextOf reads from the store;
    // the half-day texts "-0.3" and "-0.7" are expected to come back as floats.
    ASSERT_TRUE(store.Load(&error)) << error;
    store.record().simeDay = 20;
    store.record().hanDayAM = "-0.3";
    store.record().hanDayPM = "-0.7";
    MonthContext context;
    ASSERT_TRUE(MonthContextOf(store, &context, &error)) << error;
    EXPECT_EQ(context.cutOffDay, 20);
    EXPECT_FLOAT_EQ(context.morningLeaveDays, -0.3f);
    EXPECT_FLOAT_EQ(context.afternoonLeaveDays, -0.7f);
}

}  // namespace
}  // namespace zazeri
