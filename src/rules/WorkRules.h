#pragma once
// The working rules the day calculation reads, taken from the settings record once per month
// recalculation: every time in minutes, ready for the calculation.

#include <array>
#include <string>
#include <string_view>

#include "core/SettingsRecord.h"
#include "core/TextForms.h"

namespace zazeri {

constexpr int kBreakCount = 10;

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

    bool flexTime = false;                // FlexTime
    bool roundClockTimes = false;         // CalcTimeAdjust: the clock times rounded before the calculation
    int clockInRounding = 0;              // StartAdjustSelect: rounding mode of the clock-in
    int clockInUnit = 0;                  // StartTime2: its unit index
    int clockOutRounding = 0;             // EndAdjustSelect
    int clockOutUnit = 0;                 // EndTime2
    int overtimeRounding = 0;             // ZazeriAdjustSelect: rounding mode of the overtime values
    int overtimeUnit = 0;                 // ZazeriTime2
    bool compensatoryDayDeducts = false;  // DaikyuZanCalc: a compensatory day off counts Time17 as overtime
    bool leaveCountsAsWork = false;       // YuukyuKinmu: leave hours count as work time
    bool halfDayLeaveAsHalf = false;      // Hankyu05: a half-day leave is half a day of attendance
    float morningLeaveDays = -0.5f;       // HanDayAM, parsed: the leave a 前 day takes
    float afternoonLeaveDays = -0.5f;     // HanDayPM

    bool operator==(const WorkRules&) const = default;
};

WorkRules WorkRulesOf(const SettingsRecord& settings);

// The leave a 前 / 後 day takes: HanDayAM / HanDayPM read as a one-decimal number, 0 when it is not one.
// The day calculation, the leave ledger and the period summary all read them so.
float MorningLeaveDaysOf(const SettingsRecord& settings);
float AfternoonLeaveDaysOf(const SettingsRecord& settings);

}  // namespace zazeri
