/*
 * Checks that WorkRulesFromSettings turns a SettingsRecord's text time pairs and options into
 * WorkRules values. Times are read as minutes: pair 10 gives the standard start and end, pair 16
 * the compensatory deduction, and pair 0 the first break.
 */
#include <gtest/gtest.h>

#include "rules/WorkRulesFromSettings.h"

namespace zazeri {
namespace {

TEST(WorkRulesFromSettings, TakesTheRulesOfTheRecord) {
    SettingsRecord settings;
    settings.timePairs[0] = {"12:00", "13:00"};
    // The leading blank still reads as 9:00, which is 540 minutes.
    settings.timePairs[10] = {" 9:00", "18:00"};
    settings.timePairs[16] = {"-7:30", ""};
    settings.flexTime = true;
    settings.zazeriTime2 = 3;
    settings.hanDayAM = "-0.4";
    const WorkRules rules = WorkRulesFromSettings(settings);
    EXPECT_EQ(rules.standardStart, 540);
    EXPECT_EQ(rules.standardEnd, 1080);
    EXPECT_EQ(rules.compensatoryDeduction, -450);
    EXPECT_EQ(rules.breaks[0], (BreakPeriod{720, 780}));
    EXPECT_TRUE(rules.flexTime);
    EXPECT_EQ(rules.zazeriTime2, 3);
    EXPECT_FLOAT_EQ(rules.hanDayAM, -0.4f);
}

// In the defaults, 300 is 5:00, 480 is 8:00 and -480 is -8:00, and the first break is zero-length.
TEST(WorkRulesFromSettings, ADefaultRecordGivesTheDefaultRules) {
    // The record's defaults are those of an older key; a first run adds the break and standard times.
    SettingsRecord settings;
    const WorkRules rules = WorkRulesFromSettings(settings);
    EXPECT_EQ(rules.lateNightEnd, 300);
    EXPECT_EQ(rules.standardWork, 480);
    EXPECT_EQ(rules.compensatoryDeduction, -480);
    EXPECT_EQ(rules.breaks[0], (BreakPeriod{0, 0}));
}

}  // namespace
}  // namespace zazeri
