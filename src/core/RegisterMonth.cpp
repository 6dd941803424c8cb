/*
 * Maps a register month to its run of calendar days under the cut-off day, fills a MonthRecord
 * with one dated row per day, and does year-and-month arithmetic. RegisterMonthRange gives the
 * first day and day count, FillDateRows walks them with NextDay, and FillMonthDates joins the two
 * and stamps the record with its month.
 */
#include "core/RegisterMonth.h"

#include <algorithm>

#include "core/TextForms.h"

namespace zazeri {
namespace {

// A cut-off of 28 or more always means the calendar month.
bool IsCalendarMonth(int cutOffDay) {
    return cutOffDay >= 28;
}

YearMonth MonthBefore(int year, int month) {
    return month == 1 ? YearMonth{year - 1, 12} : YearMonth{year, month - 1};
}

}  // namespace

RegisterRange RegisterMonthRange(int year, int month, int cutOffDay) {
    // The whole calendar month: the 1st through its last day.
    if (IsCalendarMonth(cutOffDay)) return {{year, month, 1}, DaysInMonth(year, month)};
    const YearMonth before = MonthBefore(year, month);
    // A negative cut-off counts as 0, so the range starts on the 1st of the month before. With
    // cut-off 20, 2024/04 starts on 03/21 and runs 31 days, March's count, ending on 04/20.
    const int cut = cutOffDay < 0 ? 0 : cutOffDay;
    return {{before.year, before.month, cut + 1}, DaysInMonth(before.year, before.month)};
}

YearMonth RegisterMonthOf(CalendarDate date, int cutOffDay) {
    // With a cut-off of 28 to 30 the register month is the calendar month, so its last days stay in it.
    if (IsCalendarMonth(cutOffDay) || date.day <= cutOffDay) return {date.year, date.month};
    // A December date past the cut-off belongs to January of the next year.
    return date.month == 12 ? YearMonth{date.year + 1, 1} : YearMonth{date.year, date.month + 1};
}

CalendarDate NextDay(CalendarDate date) {
    if (++date.day > DaysInMonth(date.year, date.month)) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

CalendarDate FillDateRows(MonthRecord& record, CalendarDate first, int days) {
    record.Clear();
    // More than kMaxMonthDays days are cut to that many; zero or negative gives no rows, and first
    // is then returned as the last date.
    record.dayCount = std::clamp(days, 0, kMaxMonthDays);
    CalendarDate d = first;
    CalendarDate last = first;
    for (int i = 0; i < record.dayCount; ++i, d = NextDay(d)) {
        record.rows[i].date = PadNumber(d.month, 2) + "/" + PadNumber(d.day, 2);
        record.rows[i].weekday = WeekdayName(DayOfWeek(d.year, d.month, d.day));
        last = d;
    }
    return last;
}

void FillMonthDates(MonthRecord& record, int year, int month, int cutOffDay) {
    const RegisterRange range = RegisterMonthRange(year, month, cutOffDay);
    FillDateRows(record, range.first, range.dayCount);
    record.year = year;
    record.month = month;
}

YearMonth AddMonths(YearMonth month, int count) {
    const int index = month.year * 12 + month.month - 1 + count;
    // Floor division for negative indices: {0, 1} with count −1 gives index −1, year (−1 − 11) /
    // 12 = −1 and month −1 + 12 + 1 = 12, so {−1, 12}.
    const int year = index >= 0 ? index / 12 : (index - 11) / 12;
    return {year, index - year * 12 + 1};
}

int MonthsBetween(YearMonth a, YearMonth b) {
    return (b.year - a.year) * 12 + (b.month - a.month);
}

std::string YearMonthLabel(YearMonth month) {
    return PadNumber(month.year, 4, '0') + "/" + PadNumber(month.month, 2, '0');
}

}  // namespace zazeri
