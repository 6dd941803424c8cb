#pragma once
// The working rules the day calculation reads, taken from the settings record once per month
// recalculation: every time in minutes, ready for the calculation.

#include <array>
#include <string>
#include <string_view>

#include "core/SettingsRecord.h"
#include "core/TextForms.h"

namespace zazeri {

struct BreakPeriod {
    MinuteCount start = 0;
    MinuteCount end = 0;

    bool operator==(const BreakPeriod&) const = default;
};

// The working rules in minutes. A blank time counts as 0.
struct WorkRules {
    std::array<BreakPeriod, kBreakCount> breaks{};
    MinuteCount standardStart = 0;  // the regular working hours
    MinuteCount standardEnd = 0;
    MinuteCount lateNightStart = 0;  // the late-night period, into the next morning
    MinuteCount lateNightEnd = 0;
    MinuteCount standardWork = 0;           // of a full day
    MinuteCount minimumOvertime = 0;        // below it a day's overtime counts as 0
    MinuteCount standardWorkAM = 0;         // a 前 day
    MinuteCount standardWorkPM = 0;         // a 後 day
    MinuteCount targetOvertime = 0;         // month target, not used by the day
    MinuteCount compensatoryDeduction = 0;  // the overtime a 代 day counts
    MinuteCount halfDayStart = 0;           // the regular hours of a 半 day
    MinuteCount halfDayEnd = 0;
    MinuteCount halfDayStandardWork = 0;

    bool flexTime = false;                // FlexTime
    bool roundClockTimes = false;         // CalcTimeAdjust: the clock times rounded before the calculation
    int clockInRounding = 0;              // StartAdjustSelect: rounding mode of the clock-in
    int clockInUnit = 0;                  // StartTime2: its unit index
    int clockOutRounding = 0;             // EndAdjustSelect
    int clockOutUnit = 0;                 // EndTime2
    int overtimeRounding = 0;             // ZazeriAdjustSelect: rounding mode of the overtime values
    int overtimeUnit = 0;                 // ZazeriTime2
    bool compensatoryDayDeducts = false;  // DaikyuZanCalc: a 代 day counts the deduction as overtime
    bool leaveCountsAsWork = false;       // YuukyuKinmu: leave hours count as work time
    bool halfDayLeaveAsHalf = false;      // Hankyu05: a half-day leave is half a day of attendance
    float morningLeaveDays = -0.5f;       // HanDayAM, parsed: the leave a 前 day takes
    float afternoonLeaveDays = -0.5f;     // HanDayPM
    int weekStart = 0;                    // KyoteiWeekStart: the week's first day for the law, 0 Sunday … 6

    bool operator==(const WorkRules&) const = default;
};

WorkRules WorkRulesOf(const SettingsRecord& settings);

// The leave a 前 / 後 day takes: HanDayAM / HanDayPM read as a one-decimal number, 0 when it is not one.
// The day calculation, the leave ledger and the period summary all read them so.
float MorningLeaveDaysOf(const SettingsRecord& settings);
float AfternoonLeaveDaysOf(const SettingsRecord& settings);

}  // namespace zazeri
