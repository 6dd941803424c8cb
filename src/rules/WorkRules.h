#pragma once
// The working rules the day calculation reads, parsed once per month recalculation from the settings.
//
// WorkRuleTexts holds the settings as they are stored (time pairs as two time texts, flags, mode and
// unit indexes, decimal texts); its defaults are the values a freshly set-up user has after loading.
// MakeWorkRules turns it into WorkRules: every time in minutes, ready for the calculation.

#include <array>
#include <string>
#include <string_view>

#include "core/TextForms.h"
#include "core/TimePair.h"

namespace zazeri {

constexpr int kBreakCount = 10;

// The settings the day calculation depends on, in their stored text form.
struct WorkRuleTexts {
    // timePairs[0] is Time01, timePairs[21] is Time22.
    // clang-format off
    std::array<TimePairText, kTimePairCount> timePairs = {{
        {"12:00", "13:00"},                  // Time01: break 1
        {}, {}, {}, {}, {}, {}, {}, {}, {},  // Time02 … Time10: breaks 2 … 10
        {" 8:00", "17:00"},                  // Time11: standard start, standard end
        {"22:00", " 5:00"},                  // Time12: late-night start, end
        {" 8:00", " 0:00"},                  // Time13: standard work, minimum overtime
        {" 4:00", ""},                       // Time14: standard work of a morning-leave day
        {" 4:00", ""},                       // Time15: standard work of an afternoon-leave day
        {"20:00", ""},                       // Time16: target overtime of the month
        {"-8:00", ""},                       // Time17: overtime counted by a compensatory day off
        {}, {}, {},                          // Time18 … Time20: preset times (not used here)
        {" 8:00", "12:00"},                  // Time21: half working day start, end
        {" 4:00", ""},                       // Time22: standard work of a half working day
    }};
    // clang-format on

    bool flexTime = false;          // FlexTime
    bool calcTimeAdjust = false;    // CalcTimeAdjust
    int startAdjustSelect = 0;      // StartAdjustSelect: rounding mode of the clock-in
    int startTime2 = 0;             // StartTime2: rounding unit index of the clock-in
    int endAdjustSelect = 0;        // EndAdjustSelect
    int endTime2 = 0;               // EndTime2
    int zazeriAdjustSelect = 0;     // ZazeriAdjustSelect: rounding mode of the overtime values
    int zazeriTime2 = 0;            // ZazeriTime2
    bool daikyuZanCalc = false;     // DaikyuZanCalc
    bool yuukyuKinmu = false;       // YuukyuKinmu
    bool hankyu05 = false;          // Hankyu05
    std::string hanDayAM = "-0.5";  // HanDayAM
    std::string hanDayPM = "-0.5";  // HanDayPM
};

struct BreakPeriod {
    MinuteCount start = 0;
    MinuteCount end = 0;

    bool operator==(const BreakPeriod&) const = default;
};

// The working rules in minutes. A blank time counts as 0.
struct WorkRules {
    std::array<BreakPeriod, kBreakCount> breaks{};  // Time01 … Time10
    MinuteCount standardStart = 0;                  // Time11
    MinuteCount standardEnd = 0;
    MinuteCount lateNightStart = 0;  // Time12
    MinuteCount lateNightEnd = 0;
    MinuteCount standardWork = 0;           // Time13 first
    MinuteCount minimumOvertime = 0;        // Time13 second
    MinuteCount standardWorkAM = 0;         // Time14 first: a 前 day
    MinuteCount standardWorkPM = 0;         // Time15 first: a 後 day
    MinuteCount targetOvertime = 0;         // Time16 first (month target, not used by the day)
    MinuteCount compensatoryDeduction = 0;  // Time17 first
    MinuteCount halfDayStart = 0;           // Time21
    MinuteCount halfDayEnd = 0;
    MinuteCount halfDayStandardWork = 0;  // Time22 first

    bool flexTime = false;
    bool calcTimeAdjust = false;
    int startAdjustSelect = 0;
    int startTime2 = 0;
    int endAdjustSelect = 0;
    int endTime2 = 0;
    int zazeriAdjustSelect = 0;
    int zazeriTime2 = 0;
    bool daikyuZanCalc = false;
    bool yuukyuKinmu = false;
    bool hankyu05 = false;
    float hanDayAM = -0.5f;  // ParseDecimalDef(HanDayAM, 1, 0)
    float hanDayPM = -0.5f;

    bool operator==(const WorkRules&) const = default;
};

WorkRules MakeWorkRules(const WorkRuleTexts& texts);

}  // namespace zazeri
