#include "rules/MonthTotals.h"

namespace zazeri {

void MonthTotals::Add(const DayResult& day) {
    const auto c = static_cast<int>(day.category);
    overtime[c] += day.overtime;
    lateNight[c] += day.lateNight;
    workTime[c] += day.workTime;
    attendance += day.attendance;
    holidayWork += day.holidayWorkDays;
    days += day.days;
    nonHolidayDays += day.nonHolidayDays;
    holidayDays += day.holidayDays;
    nonHolidayAttendance += day.nonHolidayAttendance;
    holidayAttendance += day.holidayAttendance;
    leaveDays += day.leaveDays;
    compensatoryDays += day.compensatoryDays;
    absenceDays += day.absenceDays;
    normalWorkingDays += day.normalWorkingDays;
    clockInSum += day.clockInForAverage;
    clockOutSum += day.clockOutForAverage;
    overtimeSum += day.overtimeForAverage;
    lateArrivals += day.lateArrivals;
    earlyLeaves += day.earlyLeaves;
}

MonthTotals CalculateMonthTotals(std::span<DayRecord> rows, const WorkRules& rules) {
    MonthTotals totals;
    for (DayRecord& row : rows) totals.Add(CalculateDay(row, rules));
    totals.totalAttendance = totals.nonHolidayAttendance + totals.holidayAttendance;
    return totals;
}

}  // namespace zazeri
