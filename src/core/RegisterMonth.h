#pragma once
// Which calendar days a register month covers, under the monthly cut-off day (SimeDay).

#include <string>

#include "core/CalendarDate.h"
#include "core/MonthRecord.h"

namespace zazeri {

struct YearMonth {
    int year = 0;
    int month = 0;

    bool operator==(const YearMonth&) const = default;
};

// month + count months (count may be negative), carried across years.
YearMonth AddMonths(YearMonth month, int count);
// The months from a to b: negative when b lies before a.
int MonthsBetween(YearMonth a, YearMonth b);
// "2024/04" (month padded), as the period summary, the limit checks and their messages name a month.
std::string YearMonthLabel(YearMonth month);

struct RegisterRange {
    CalendarDate first;
    int dayCount = 0;
};

// Cut-off below 28: from the day after the cut-off in the month before to the cut-off day, as many days as
// the month before has. 28 or more: the calendar month.
RegisterRange RegisterMonthRange(int year, int month, int cutOffDay);

// The register month a date belongs to: the following month when the day lies past the cut-off.
YearMonth RegisterMonthOf(CalendarDate date, int cutOffDay);

CalendarDate NextDay(CalendarDate date);

// Clears the record and gives it one row per day from first (at most 31): dates (" 3/ 1") and weekday
// names. Returns the date of the last row.
CalendarDate FillDateRows(MonthRecord& record, CalendarDate first, int days);

// Clears the month and gives it the rows of register month year/month: dates (" 3/ 1") and weekday names.
void FillMonthDates(MonthRecord& record, int year, int month, int cutOffDay);

}  // namespace zazeri
