#include "rules/MonthTotals.h"

#include <algorithm>

namespace zazeri {
namespace {

MinuteCount PastSixtyHours(MinuteCount counted) {
    return std::max<MinuteCount>(0, counted - kSixtyHours);
}

// Adds minutes of one kind and category to the hours counted toward 60. The part that lies past the 60th
// hour goes to its own place; a negative value (a flex-time shortfall, the deduction of a compensatory
// day off) takes back from its own place first and then from the others, so that no place goes below 0.
void CountToward60(MonthTotals& t, MinuteCount minutes, MinuteCount& own) {
    const MinuteCount before = PastSixtyHours(t.countedToward60);
    t.countedToward60 += minutes;
    MinuteCount change = PastSixtyHours(t.countedToward60) - before;
    if (change >= 0) {
        own += change;
        return;
    }
    MinuteCount* places[] = {&own, &t.overtimeBeyond60[0], &t.lateNightBeyond60[0], &t.overtimeBeyond60[1],
                             &t.lateNightBeyond60[1]};
    for (MinuteCount* place : places) {
        const MinuteCount taken = std::min(*place, -change);
        *place -= taken;
        change += taken;
    }
}

}  // namespace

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
    if (day.category != DayCategory::LegalHoliday) {
        CountToward60(*this, day.overtime, overtimeBeyond60[c]);
        CountToward60(*this, day.lateNight, lateNightBeyond60[c]);
    }
}

MonthTotals CalculateMonthTotals(std::span<DayRecord> rows, const WorkRules& rules) {
    MonthTotals totals;
    for (DayRecord& row : rows) totals.Add(CalculateDay(row, rules));
    totals.totalAttendance = totals.nonHolidayAttendance + totals.holidayAttendance;
    return totals;
}

}  // namespace zazeri
