#include "rules/WorkRules.h"

namespace zazeri {

WorkRules MakeWorkRules(const WorkRuleTexts& texts) {
    // Each time is held within its two-digit settings field: a stored -35791394:07 counts as -99:59, and
    // no rule can carry a day's minutes beyond what 32 bits hold.
    const auto time = [](const std::string& text) { return ClampToTimeField(ParseTimeText(text), 2); };
    const auto first = [&](int key) { return time(texts.timePairs[key - 1].first); };
    const auto second = [&](int key) { return time(texts.timePairs[key - 1].second); };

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

    rules.flexTime = texts.flexTime;
    rules.calcTimeAdjust = texts.calcTimeAdjust;
    rules.startAdjustSelect = texts.startAdjustSelect;
    rules.startTime2 = texts.startTime2;
    rules.endAdjustSelect = texts.endAdjustSelect;
    rules.endTime2 = texts.endTime2;
    rules.zazeriAdjustSelect = texts.zazeriAdjustSelect;
    rules.zazeriTime2 = texts.zazeriTime2;
    rules.daikyuZanCalc = texts.daikyuZanCalc;
    rules.yuukyuKinmu = texts.yuukyuKinmu;
    rules.hankyu05 = texts.hankyu05;
    rules.hanDayAM = ParseDecimalDef(texts.hanDayAM, 1, 0);
    rules.hanDayPM = ParseDecimalDef(texts.hanDayPM, 1, 0);
    return rules;
}

}  // namespace zazeri
