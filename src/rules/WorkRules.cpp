#include "rules/WorkRules.h"

namespace zazeri {
namespace {

float HalfDayLeaveDays(const std::string& text) {
    return ParseDecimalDef(text, 1, 0);
}

}  // namespace

WorkRules WorkRulesOf(const SettingsRecord& settings) {
    // Each time is held within its two-digit settings field: a stored -35791394:07 counts as -99:59, and
    // no rule can carry a day's minutes beyond what 32 bits hold.
    const auto time = [](const std::string& text) { return ClampToTimeField(ParseTimeText(text), 2); };
    const auto first = [&](int key) { return time(settings.timePairs[key - 1].first); };
    const auto second = [&](int key) { return time(settings.timePairs[key - 1].second); };

    WorkRules rules;
    for (int i = 0; i < kBreakCount; ++i) rules.breaks[i] = {first(i + 1), second(i + 1)};
    rules.standardStart = first(11);
    rules.standardEnd = second(11);
    rules.lateNightStart = first(12);
    rules.lateNightEnd = second(12);
    rules.standardWork = first(13);
    rules.minimumOvertime = second(13);
    rules.standardWorkAM = first(14);
    rules.standardWorkPM = first(15);
    rules.targetOvertime = first(16);
    rules.compensatoryDeduction = first(17);
    rules.halfDayStart = first(21);
    rules.halfDayEnd = second(21);
    rules.halfDayStandardWork = first(22);

    rules.flexTime = settings.flexTime;
    rules.roundClockTimes = settings.calcTimeAdjust;
    rules.clockInRounding = settings.startAdjustSelect;
    rules.clockInUnit = settings.startTime2;
    rules.clockOutRounding = settings.endAdjustSelect;
    rules.clockOutUnit = settings.endTime2;
    rules.overtimeRounding = settings.zazeriAdjustSelect;
    rules.overtimeUnit = settings.zazeriTime2;
    rules.compensatoryDayDeducts = settings.daikyuZanCalc;
    rules.leaveCountsAsWork = settings.yuukyuKinmu;
    rules.halfDayLeaveAsHalf = settings.hankyu05;
    rules.morningLeaveDays = MorningLeaveDaysOf(settings);
    rules.afternoonLeaveDays = AfternoonLeaveDaysOf(settings);
    return rules;
}

float MorningLeaveDaysOf(const SettingsRecord& settings) {
    return HalfDayLeaveDays(settings.hanDayAM);
}

float AfternoonLeaveDaysOf(const SettingsRecord& settings) {
    return HalfDayLeaveDays(settings.hanDayPM);
}

}  // namespace zazeri
