#pragma once
// Gregorian calendar arithmetic shared by the register month, the holidays and the leave ledger.

#include <string>

namespace zazeri {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const CalendarDate&) const = default;
};

// True for a real Gregorian date of year 1 … 9999.
bool IsValidDate(int year, int month, int day);

// 0 = Sunday … 6 = Saturday (proleptic Gregorian). Only meaningful for a valid date.
int DayOfWeek(int year, int month, int day);

// The one-character Japanese weekday name (日 月 火 水 木 金 土), CP932; index 0 = Sunday.
const std::string& WeekdayName(int dayOfWeek);

// The day before a valid date, across month and year ends.
CalendarDate PreviousDay(CalendarDate date);

}  // namespace zazeri
