#pragma once
// The sums of one month recalculation: every day's DayResult added up.

#include <array>
#include <span>

#include "core/DayRecord.h"
#include "rules/CalculateDay.h"

namespace zazeri {

// Every day value is held within ±99:59, so no sum of a month's 31 days comes near what 32 bits hold.
struct MonthTotals {
    // Indexed by DayCategory: weekday, holiday, legal holiday.
    std::array<MinuteCount, 3> overtime{};
    std::array<MinuteCount, 3> lateNight{};
    std::array<MinuteCount, 3> workTime{};

    float attendance = 0;   // 出勤
    float holidayWork = 0;  // 休出
    float days = 0;
    float nonHolidayDays = 0;
    float holidayDays = 0;
    float nonHolidayAttendance = 0;
    float holidayAttendance = 0;
    float totalAttendance = 0;
    float leaveDays = 0;
    float compensatoryDays = 0;
    float absenceDays = 0;

    int normalWorkingDays = 0;
    MinuteCount clockInSum = 0;
    MinuteCount clockOutSum = 0;
    MinuteCount overtimeSum = 0;
    int lateArrivals = 0;
    int earlyLeaves = 0;

    // The overtime after the month's 60th hour, by category and kind. The hours count up day by day in the
    // order of the days, a day's normal overtime before its late-night overtime (the evening's order); the
    // days of the legal-holiday category count neither toward the 60 hours nor beyond them, as the law
    // keeps holiday work apart. Their sum is always the overtime counted so far less 60 hours, or 0.
    std::array<MinuteCount, 3> overtimeBeyond60{};
    std::array<MinuteCount, 3> lateNightBeyond60{};
    MinuteCount countedToward60 = 0;

    void Add(const DayResult& day);

    MinuteCount OvertimeBeyond60() const { return overtimeBeyond60[0] + overtimeBeyond60[1]; }
    MinuteCount LateNightBeyond60() const { return lateNightBeyond60[0] + lateNightBeyond60[1]; }

    MinuteCount OvertimeTotal() const { return overtime[0] + overtime[1] + overtime[2]; }
    MinuteCount LateNightTotal() const { return lateNight[0] + lateNight[1] + lateNight[2]; }
    MinuteCount WorkTimeTotal() const { return workTime[0] + workTime[1] + workTime[2]; }
};

// The month's hours from which overtime is paid at the rates beyond 60 hours.
constexpr MinuteCount kSixtyHours = 60 * 60;

// Runs the day calculation over the rows in order, rewriting their texts, and sums the results.
MonthTotals CalculateMonthTotals(std::span<DayRecord> rows, const WorkRules& rules);

}  // namespace zazeri
