/*
 * Tests WorkRulesOf, which reads a SettingsRecord's named text fields and options into WorkRules.
 * It checks four things: parsed values, that each rule takes its own key, that each flag sets only
 * its matching rule, and the defaults. Time text becomes signed minutes, and leave-day text
 * becomes floats.
 */
#include <gtest/gtest.h>

#include "core/EachFlagAlone.h"
#include "rules/WorkRules.h"

namespace zazeri {
namespace {

TEST(WorkRulesOf, TakesTheRulesOfTheRecord) {
    SettingsRecord settings;
    settings.breaks[0] = {"12:00", "13:00"};
    settings.standardHours = {" 9:00", "18:00"};
    // "-7:30" reads as -450 minutes.
    settings.compensatoryDeduction = {"-7:30", ""};
    settings.flexTime = true;
    settings.zazeriTime2 = 3;
    settings.hanDayAM = "-0.4";
    const WorkRules rules = WorkRulesOf(settings);
    EXPECT_EQ(rules.standardStart, 540);
    EXPECT_EQ(rules.standardEnd, 1080);
    EXPECT_EQ(rules.compensatoryDeduction, -450);
    EXPECT_EQ(rules.breaks[0], (BreakPeriod{720, 780}));
    EXPECT_TRUE(rules.flexTime);
    EXPECT_EQ(rules.overtimeUnit, 3);
    EXPECT_FLOAT_EQ(rules.morningLeaveDays, -0.4f);
}

// Every time pair and every setting carries a value of its own, so a rule read from its neighbour shows.
TEST(WorkRulesOf, EachRuleComesFromItsOwnSetting) {
    SettingsRecord settings;
    // Key TimeNN holds NN:01 and NN:02.
    const auto pairs = TimePairsInKeyOrder(settings);
    for (int i = 0; i < kTimePairCount; ++i)
        *pairs[i] = {std::to_string(i + 1) + ":01", std::to_string(i + 1) + ":02"};
    // The rounding settings take distinct values, except that zazeriAdjustSelect shares 2 with
    // startTime2. Each value must reach its own rule field, for example zazeriAdjustSelect into
    // overtimeRounding and zazeriTime2 into overtimeUnit.
    settings.startAdjustSelect = 1;
    settings.startTime2 = 2;
    settings.endAdjustSelect = 3;
    settings.endTime2 = 4;
    settings.zazeriAdjustSelect = 2;
    settings.zazeriTime2 = 6;
    settings.hanDayAM = "-0.3";
    settings.hanDayPM = "-0.7";
    const WorkRules rules = WorkRulesOf(settings);
    // first(k) is the minutes of "k:01", and second(k) those of "k:02".
    const auto first = [](int key) { return key * 60 + 1; };
    const auto second = [](int key) { return key * 60 + 2; };
    for (int i = 0; i < kBreakCount; ++i)
        EXPECT_EQ(rules.breaks[i], (BreakPeriod{first(i + 1), second(i + 1)}));
    EXPECT_EQ(rules.standardStart, first(11));
    EXPECT_EQ(rules.standardEnd, second(11));
    EXPECT_EQ(rules.lateNightStart, first(12));
    EXPECT_EQ(rules.lateNightEnd, second(12));
    EXPECT_EQ(rules.standardWork, first(13));
    EXPECT_EQ(rules.minimumOvertime, second(13));
    // For keys 14 to 17, only their first side is asserted.
    EXPECT_EQ(rules.standardWorkAM, first(14));
    EXPECT_EQ(rules.standardWorkPM, first(15));
    EXPECT_EQ(rules.targetOvertime, first(16));
    EXPECT_EQ(rules.compensatoryDeduction, first(17));
    EXPECT_EQ(rules.halfDayStart, first(21));
    EXPECT_EQ(rules.halfDayEnd, second(21));
    EXPECT_EQ(rules.halfDayStandardWork, first(22));
    EXPECT_EQ(rules.clockInRounding, 1);
    EXPECT_EQ(rules.clockInUnit, 2);
    EXPECT_EQ(rules.clockOutRounding, 3);
    EXPECT_EQ(rules.clockOutUnit, 4);
    EXPECT_EQ(rules.overtimeRounding, 2);
    EXPECT_EQ(rules.overtimeUnit, 6);
    EXPECT_FLOAT_EQ(rules.morningLeaveDays, -0.3f);
    EXPECT_FLOAT_EQ(rules.afternoonLeaveDays, -0.7f);
}

TEST(WorkRulesOf, EachFlagTurnsOnItsOwnRuleOnly) {
    using Flag = bool SettingsRecord::*;
    using RuleFlag = bool WorkRules::*;
    // Each settings flag is paired with the rule flag it maps to. The table and WorkRulesOf both
    // go to ExpectEachFlagAlone.
    const std::pair<Flag, RuleFlag> flags[] = {
        {&SettingsRecord::flexTime, &WorkRules::flexTime},
        {&SettingsRecord::calcTimeAdjust, &WorkRules::roundClockTimes},
        {&SettingsRecord::daikyuZanCalc, &WorkRules::compensatoryDayDeducts},
        {&SettingsRecord::yuukyuKinmu, &WorkRules::leaveCountsAsWork},
        {&SettingsRecord::hankyu05, &WorkRules::halfDayLeaveAsHalf},
    };
    testing::ExpectEachFlagAlone(flags, WorkRulesOf);
}

TEST(WorkRulesOf, ADefaultRecordGivesTheDefaultRules) {
    // The record's defaults are those of an older key; a first run adds the break and standard times.
    SettingsRecord settings;
    // These are the same defaults that WorkRulesFromSettings gives for an empty record.
    const WorkRules rules = WorkRulesOf(settings);
    EXPECT_EQ(rules.lateNightEnd, 300);
    EXPECT_EQ(rules.standardWork, 480);
    EXPECT_EQ(rules.compensatoryDeduction, -480);
    EXPECT_EQ(rules.breaks[0], (BreakPeriod{0, 0}));
}

}  // namespace
}  // namespace zazeri
