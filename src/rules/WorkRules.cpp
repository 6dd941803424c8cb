#include "rules/WorkRules.h"

#include <tuple>
#include <utility>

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
    const auto times = [&time](const TimePairText& pair) {
        return std::pair(time(pair.first), time(pair.second));
    };

    WorkRules rules;
    for (int i = 0; i < kBreakCount; ++i) {
        const auto [start, end] = times(settings.breaks[i]);
        rules.breaks[i] = {start, end};
    }
    std::tie(rules.standardStart, rules.standardEnd) = times(settings.standardHours);
    std::tie(rules.lateNightStart, rules.lateNightEnd) = times(settings.lateNightHours);
    std::tie(rules.standardWork, rules.minimumOvertime) = times(settings.fullDayStandardWork);
    std::tie(rules.halfDayStart, rules.halfDayEnd) = times(settings.halfDayHours);
    // These pairs hold one time, in their first half.
    rules.standardWorkAM = time(settings.morningLeaveStandardWork.first);
    rules.standardWorkPM = time(settings.afternoonLeaveStandardWork.first);
    rules.targetOvertime = time(settings.targetOvertime.first);
    rules.compensatoryDeduction = time(settings.compensatoryDeduction.first);
    rules.halfDayStandardWork = time(settings.halfDayStandardWork.first);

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
    // A day out of the week counts as Sunday, the law's reading when the rules of employment say nothing.
    rules.weekStart =
        settings.kyoteiWeekStart >= 0 && settings.kyoteiWeekStart <= 6 ? settings.kyoteiWeekStart : 0;
    return rules;
}

float MorningLeaveDaysOf(const SettingsRecord& settings) {
    return HalfDayLeaveDays(settings.hanDayAM);
}

float AfternoonLeaveDaysOf(const SettingsRecord& settings) {
    return HalfDayLeaveDays(settings.hanDayPM);
}

}  // namespace zazeri
