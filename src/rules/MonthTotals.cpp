#include "rules/MonthTotals.h"

#include <algorithm>

namespace zazeri {
namespace {

MinuteCount PastSixtyHours(MinuteCount counted) {
    return std::max<MinuteCount>(0, counted - kSixtyHours);
}

// A negative value of the register (a flex-time shortfall, a compensatory day's deduction) takes back
// minutes paid beyond 60 hours, from its own place first and then from the others, so that no place goes
// below 0; the minutes taken back wait again.
void TakeBackBeyond60(MonthTotals& t, MinuteCount minutes, MinuteCount& own) {
    MinuteCount* places[] = {&own, &t.overtimeBeyond60[0], &t.lateNightBeyond60[0], &t.overtimeBeyond60[1],
                             &t.lateNightBeyond60[1]};
    MinuteCount left = minutes;
    for (MinuteCount* place : places) {
        const MinuteCount taken = std::min(*place, left);
        *place -= taken;
        left -= taken;
        t.waitingBeyond60 += taken;
    }
}

// The day's register overtime as far as statutory minutes past 60 wait for it. The minutes beyond are the
// day's last ones: its late-night overtime, which comes after its normal overtime in the evening.
void PayBeyond60(MonthTotals& t, MinuteCount normal, MinuteCount lateNight, int category) {
    if (normal < 0) TakeBackBeyond60(t, -normal, t.overtimeBeyond60[category]);
    if (lateNight < 0) TakeBackBeyond60(t, -lateNight, t.lateNightBeyond60[category]);
    const MinuteCount late = std::max<MinuteCount>(lateNight, 0);
    const MinuteCount moved = std::min(std::max<MinuteCount>(normal, 0) + late, t.waitingBeyond60);
    const MinuteCount movedLate = std::min(late, moved);
    t.lateNightBeyond60[category] += movedLate;
    t.overtimeBeyond60[category] += moved - movedLate;
    t.waitingBeyond60 -= moved;
}

}  // namespace

void MonthTotals::Add(const DayResult& day, const StatutoryDay& law) {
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
    legalHolidayWork += law.legalHolidayWork;
    if (day.category == DayCategory::LegalHoliday) return;
    waitingBeyond60 += PastSixtyHours(statutoryOvertime + law.overtime) - PastSixtyHours(statutoryOvertime);
    statutoryOvertime += law.overtime;
    PayBeyond60(*this, day.overtime, day.lateNight, c);
}

MonthTotals CalculateMonthTotals(std::span<DayRecord> rows, const WorkRules& rules, StatutoryWeek week) {
    MonthTotals totals;
    for (DayRecord& row : rows) {
        const DayResult day = CalculateDay(row, rules);
        totals.Add(day, CountStatutoryDay(WorkedDayOf(row, rules), rules.weekStart, week));
    }
    totals.totalAttendance = totals.nonHolidayAttendance + totals.holidayAttendance;
    return totals;
}

}  // namespace zazeri
