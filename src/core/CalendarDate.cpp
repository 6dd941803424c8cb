/*
 * Checks Gregorian dates, finds a date's weekday from a fixed month table, names weekdays in CP932
 * and steps back one day across month and year ends.
 */
#include "core/CalendarDate.h"

#include <array>

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {

bool IsValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    return day >= 1 && day <= DaysInMonth(year, month);
}

int DayOfWeek(int year, int month, int day) {
    // Sakamoto's method: March-based years make the leap day the last day of the shifted year.
    static constexpr int kMonthShift[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    // For 2024-03-01: 2024 + 506 - 20 + 5 + 2 (March) + 1 = 2518, and 2518 % 7 = 5, Friday.
    return (year + year / 4 - year / 100 + year / 400 + kMonthShift[month - 1] + day) % 7;
}

const std::string& WeekdayName(int dayOfWeek) {
    static const std::array<std::string, 7> names = {
        Cp932Literal("日"), Cp932Literal("月"), Cp932Literal("火"), Cp932Literal("水"),
        Cp932Literal("木"), Cp932Literal("金"), Cp932Literal("土"),
    };
    // Any int, negative too, lands in 0 … 6: -1 gives 6, Saturday.
    return names[((dayOfWeek % 7) + 7) % 7];
}

CalendarDate PreviousDay(CalendarDate date) {
    if (date.day > 1) return {date.year, date.month, date.day - 1};
    if (date.month > 1) return {date.year, date.month - 1, DaysInMonth(date.year, date.month - 1)};
    return {date.year - 1, 12, 31};
}

}  // namespace zazeri
