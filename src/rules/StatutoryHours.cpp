/*
 * Turns register rows into the law's figures for each day. WorkedDayOf reads a row's minutes
 * worked, its weekday and whether it is a legal holiday. CountStatutoryDay splits those minutes
 * into overtime beyond eight hours a day or forty a week, carrying a StatutoryWeek from call to
 * call. CountStatutoryDays runs the rows in order through both, and WeekAfter keeps only the week
 * for the next month, so rows must be passed in calendar order.
 */
#include "rules/StatutoryHours.h"

#include <algorithm>

#include "core/CalendarDate.h"
#include "rules/CalculateDay.h"
#include "rules/DayKind.h"

namespace zazeri {
namespace {

const std::string kHandMark = "*";

// Matches the trimmed weekday text against WeekdayName for 0 to 6; text naming no day gives -1,
// which CountStatutoryDay fills in from the day before.
int DayOfWeekOf(const std::string& weekday) {
    const std::string name = TrimBlanks(weekday);
    for (int d = 0; d < 7; ++d)
        if (name == WeekdayName(d)) return d;
    return -1;
}

MinuteCount TypedMinutes(const std::string& hand, const std::string& text) {
    // Only a value marked "*" by hand counts, and a negative parsed time counts as 0.
    return hand == kHandMark ? std::max<MinuteCount>(0, ParseTimeText(text)) : 0;
}

// The minutes between the clock times with the breaks taken out. With no classes of their own the rules
// count every minute of the two days, so the three classes add up to the time at work.
MinuteCount MinutesAtWork(MinuteCount in, MinuteCount out, const WorkRules& rules) {
    // Only the breaks are copied, so the real rules' standard hours, late-night period and
    // rounding cannot change the total.
    WorkRules breaksOnly;
    breaksOnly.breaks = rules.breaks;
    const MinuteCounts counts = CountDayMinutes(in, out, 0, 0, breaksOnly);
    return counts.regular + counts.overtime + counts.lateNight;
}

}  // namespace

WorkedDay WorkedDayOf(const DayRecord& day, const WorkRules& rules) {
    WorkedDay worked;
    worked.dayOfWeek = DayOfWeekOf(day.weekday);
    worked.legalHoliday =
        DayCategoryOf(DayKindOfMark(day.mark), day.legalHoliday) == DayCategory::LegalHoliday;
    const DayClockTimes clock = ReadDayClockTimes(day);
    // With both clock times the clock span alone counts and typedOvertime stays 0.
    if (clock.hasClockIn && clock.hasClockOut) {
        worked.worked = MinutesAtWork(clock.clockIn, clock.clockOut, rules);
        return worked;
    }
    // Example: typed work 9:00 with overtime 1:00 gives typedOvertime 60 and worked 480.
    worked.typedOvertime =
        TypedMinutes(day.overtimeHand, day.overtime) + TypedMinutes(day.lateNightHand, day.lateNight);
    worked.worked =
        std::max<MinuteCount>(0, TypedMinutes(day.workTimeHand, day.workTime) - worked.typedOvertime);
    return worked;
}

StatutoryDay CountStatutoryDay(const WorkedDay& day, int weekStart, StatutoryWeek& week) {
    // A row naming no weekday is taken as the day after the last one; with no day before it, it
    // stays -1.
    const int dayOfWeek =
        day.dayOfWeek >= 0 ? day.dayOfWeek : (week.lastDayOfWeek >= 0 ? (week.lastDayOfWeek + 1) % 7 : -1);
    // The week restarts on the first day counted and on each day that is the week's first day.
    if (week.lastDayOfWeek < 0 || dayOfWeek == weekStart) week.withinDays = 0;
    // An unknown first day is stored as weekStart, so the next unnamed row counts as weekStart +
    // 1.
    week.lastDayOfWeek = dayOfWeek < 0 ? weekStart : dayOfWeek;

    StatutoryDay counted;
    // The week's position has already moved on, but its forty-hour total is left untouched.
    if (day.legalHoliday) {
        // Legal-holiday work is neither the day's overtime nor part of the week's forty hours.
        counted.legalHolidayWork = day.worked + day.typedOvertime;
        return counted;
    }
    // Example: 36 hours already in the week and 10 worked today give withinDay 480, beyondWeek
    // 240, a full week of 2400 and overtime 120 + 240 = 360.
    const MinuteCount withinDay = std::min(day.worked, kStatutoryDay);
    const MinuteCount beyondWeek = std::max<MinuteCount>(0, week.withinDays + withinDay - kStatutoryWeek);
    // Held at forty hours, so every later weekday minute of that week falls beyond the week.
    week.withinDays = std::min(week.withinDays + withinDay, kStatutoryWeek);
    counted.overtime = day.typedOvertime + (day.worked - withinDay) + beyondWeek;
    return counted;
}

std::vector<StatutoryDay> CountStatutoryDays(std::span<const DayRecord> rows, const WorkRules& rules,
                                             StatutoryWeek& week) {
    std::vector<StatutoryDay> days;
    days.reserve(rows.size());
    for (const DayRecord& row : rows)
        days.push_back(CountStatutoryDay(WorkedDayOf(row, rules), rules.weekStart, week));
    return days;
}

MinuteCount StandardDayWorked(const WorkRules& rules) {
    // The standard start and end go through the same break removal as a worked day.
    return MinutesAtWork(rules.standardStart, rules.standardEnd, rules);
}

StatutoryWeek WeekAfter(std::span<const DayRecord> rows, const WorkRules& rules) {
    StatutoryWeek week;
    // Starts from an empty week, so the first row restarts it; the day results are dropped.
    CountStatutoryDays(rows, rules, week);
    return week;
}

}  // namespace zazeri
