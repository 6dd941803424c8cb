#pragma once
// The sums of one month recalculation: every day's DayResult added up.

#include <array>
#include <span>

#include "core/DayRecord.h"
#include "rules/CalculateDay.h"
#include "rules/StatutoryHours.h"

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

    // The law's count of the month (rules/StatutoryHours.h): statutory overtime and legal-holiday work.
    MinuteCount statutoryOvertime = 0;
    MinuteCount legalHolidayWork = 0;

    // The register's overtime paid at the rates beyond 60 hours, by category and kind. The 60 hours are the
    // month's statutory overtime, counted day by day in the order of the days; from the day it passes 60
    // hours, as many of the register's overtime minutes as there are statutory minutes past 60 move here,
    // the day's last minutes first (its late-night overtime comes after its normal overtime in the evening).
    // Statutory minutes past 60 that a day's register overtime does not take wait for the next days'. Legal
    // holidays count neither toward the 60 hours nor beyond them, as the law keeps holiday work apart; a
    // negative value (a flex-time shortfall, a compensatory day's deduction) takes back, its own place
    // first, and what it takes back waits again. So the places never hold more than the statutory minutes
    // past 60, nor more than the register's overtime.
    std::array<MinuteCount, 3> overtimeBeyond60{};
    std::array<MinuteCount, 3> lateNightBeyond60{};
    MinuteCount waitingBeyond60 = 0;  // statutory minutes past 60 not yet matched by register overtime

    // A day: the register's result and what the law counts of it.
    void Add(const DayResult& day, const StatutoryDay& law);

    MinuteCount OvertimeBeyond60() const { return overtimeBeyond60[0] + overtimeBeyond60[1]; }
    MinuteCount LateNightBeyond60() const { return lateNightBeyond60[0] + lateNightBeyond60[1]; }

    MinuteCount OvertimeTotal() const { return overtime[0] + overtime[1] + overtime[2]; }
    MinuteCount LateNightTotal() const { return lateNight[0] + lateNight[1] + lateNight[2]; }
    MinuteCount WorkTimeTotal() const { return workTime[0] + workTime[1] + workTime[2]; }
};

// The month's hours from which overtime is paid at the rates beyond 60 hours.
constexpr MinuteCount kSixtyHours = 60 * 60;

// Runs the day calculation over the rows in order, rewriting their texts, and sums the results; week is the
// law's week as the month before left it (WeekAfter of its rows), none when unknown.
MonthTotals CalculateMonthTotals(std::span<DayRecord> rows, const WorkRules& rules, StatutoryWeek week = {});

}  // namespace zazeri
