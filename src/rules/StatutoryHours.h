#pragma once
// The law's count of the register's days, beside the register's own: the hours actually worked beyond
// eight in a day and beyond forty in a week (the statutory working hours), and the hours worked on the legal
// holiday, which the law keeps apart. The user's standard day, the company's rounding, compensatory days
// and deductions change neither figure: they belong to the register's overtime, not to hours worked.

#include <span>
#include <vector>

#include "core/DayRecord.h"
#include "core/TextForms.h"
#include "rules/WorkRules.h"

namespace zazeri {

constexpr MinuteCount kStatutoryDay = 8 * 60;
constexpr MinuteCount kStatutoryWeek = 40 * 60;

// What a day's record says was worked.
struct WorkedDay {
    // The minutes at work from clock-in to clock-out, the breaks of the rules removed; without both clock
    // times, the typed work time beyond the typed overtime.
    MinuteCount worked = 0;
    // Without both clock times, the overtime and late-night overtime typed by hand: statutory overtime
    // whole, whatever the length of the day.
    MinuteCount typedOvertime = 0;
    bool legalHoliday = false;
    int dayOfWeek = -1;  // 0 Sunday … 6 Saturday from the row's weekday; -1 when it names none
};
WorkedDay WorkedDayOf(const DayRecord& day, const WorkRules& rules);

// The week as counted up to the last day: the day of the week it was, and the minutes within the days'
// eight hours counted toward the week's forty. A week starts on the rules' first day of the week.
struct StatutoryWeek {
    int lastDayOfWeek = -1;  // -1 before any day
    MinuteCount withinDays = 0;
};

// What one day adds to the law's count.
struct StatutoryDay {
    MinuteCount overtime = 0;          // beyond eight hours in the day or forty in the week
    MinuteCount legalHolidayWork = 0;  // every minute worked on the legal holiday

    bool operator==(const StatutoryDay&) const = default;
};

// Counts one day after the days already in week, and adds it to the week.
StatutoryDay CountStatutoryDay(const WorkedDay& day, int weekStart, StatutoryWeek& week);

// The days of rows in order, each row the day after the one before (the first the day after the last of
// week). week holds the week after the last row on return.
std::vector<StatutoryDay> CountStatutoryDays(std::span<const DayRecord> rows, const WorkRules& rules,
                                             StatutoryWeek& week);

// The hours of the rules' standard day (Time11's start to end, the breaks removed): past eight hours the law
// counts as overtime what the register's own overtime does not show.
MinuteCount StandardDayWorked(const WorkRules& rules);

// The week as it stands after the rows: what a register month hands to the month after it.
StatutoryWeek WeekAfter(std::span<const DayRecord> rows, const WorkRules& rules);

}  // namespace zazeri
