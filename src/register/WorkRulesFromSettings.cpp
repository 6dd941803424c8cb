/*
 * Copies the settings fields that the day calculation reads into WorkRuleTexts.
 * WorkRulesFromSettings turns that copy into WorkRules through MakeWorkRules, so the rules always
 * follow the record as it stands at the call.
 */
#include "register/WorkRulesFromSettings.h"

namespace zazeri {

WorkRuleTexts WorkRuleTextsFromSettings(const SettingsRecord& s) {
    WorkRuleTexts texts;
    texts.timePairs = s.timePairs;
    texts.flexTime = s.flexTime;
    texts.calcTimeAdjust = s.calcTimeAdjust;
    texts.startAdjustSelect = s.startAdjustSelect;
    texts.startTime2 = s.startTime2;
    texts.endAdjustSelect = s.endAdjustSelect;
    texts.endTime2 = s.endTime2;
    texts.zazeriAdjustSelect = s.zazeriAdjustSelect;
    texts.zazeriTime2 = s.zazeriTime2;
    texts.daikyuZanCalc = s.daikyuZanCalc;
    texts.yuukyuKinmu = s.yuukyuKinmu;
    texts.hankyu05 = s.hankyu05;
    texts.hanDayAM = s.hanDayAM;
    texts.hanDayPM = s.hanDayPM;
    return texts;
}

WorkRules WorkRulesFromSettings(const SettingsRecord& settings) {
    return MakeWorkRules(WorkRuleTextsFromSettings(settings));
}

}  // namespace zazeri
