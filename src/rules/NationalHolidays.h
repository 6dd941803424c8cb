#pragma once
// Japan's national holidays as the holiday act and its amendments had them in each year: one table of
// rules, each with the years it applies (fixed dates, Mondays of a month, the two equinoxes, the one-off
// days and the moved days of 2020 and 2021), and the days the act makes holidays because of them (the
// substitute day after a holiday on a Sunday, the day between two holidays).

#include <array>
#include <string>
#include <string_view>

#include "core/CalendarDate.h"

namespace zazeri {

// The holiday switches of the settings, one for each national holiday (SportDay for 体育の日 and
// スポーツの日 alike, CeremonyDay for the days of the imperial ceremonies the law made holidays once), one
// for the substitute days and one for the days between two holidays; and the company's weekly days off
// (Week1Check for Sunday … Week7Check for Saturday). A switch decides only whether the day is marked.
struct HolidaySettings {
    bool newYearsDay = true;
    bool comingOfAgeDay = true;
    bool foundationDay = true;
    bool emperorsBirthday = true;
    bool vernalEquinoxDay = true;
    bool showaDay = true;
    bool constitutionDay = true;
    bool greeneryDay = true;
    bool childrensDay = true;
    bool marineDay = true;
    bool mountainDay = true;
    bool respectForTheAgedDay = true;
    bool autumnalEquinoxDay = true;
    bool sportsDay = true;
    bool cultureDay = true;
    bool labourThanksgivingDay = true;
    bool imperialCeremonyDay = true;
    bool substituteHoliday = true;
    bool citizensHoliday = true;
    std::array<bool, 7> weeklyDaysOff = {true, false, false, false, false, false, true};
};

enum class Equinox { Vernal, Autumnal };

// The calendar date of a Julian day number (Julian calendar before 15 October 1582).
CalendarDate DateOfJulianDay(long long julianDay);
// The date of the equinox of a year by the astronomical series the calendar has always used.
CalendarDate EquinoxDate(int year, Equinox which);

// The national holidays of one year. Every holiday keeps its name; whether the register marks it follows
// the switches, and a holiday that is not marked makes no substitute day and no day between holidays. A
// substitute day or a day between holidays that its switch leaves unmarked keeps its name as well.
class NationalHolidayYear {
  public:
    NationalHolidayYear(int year, const HolidaySettings& settings);

    int Year() const { return year_; }
    // The law's name of the day (CP932): a holiday's own name, "振替休日" or "国民の休日"; empty for any
    // other day, and for a month and day that are no date of this year.
    const std::string& Name(int month, int day) const;
    bool IsMarked(int month, int day) const;

  private:
    enum class Kind : unsigned char { None, Holiday, Substitute, Between };
    struct Day {
        const std::string* name = nullptr;
        Kind kind = Kind::None;
        bool marked = false;
    };

    void AddHolidays(const HolidaySettings& settings);
    void AddSubstituteDays(bool marked);
    void AddDaysBetweenHolidays(bool marked);
    // Index into days_ of a month and day of this year; -1 when there is no such date.
    int IndexOf(int month, int day) const;
    // 0 = Sunday … 6 = Saturday of a day by its index.
    int WeekdayOf(int index) const;

    int year_;
    int dayCount_ = 0;
    std::array<Day, 366> days_{};
};

// True when name, blanks trimmed, is a name under which the law, now or in an earlier form, has made
// month/day a national holiday in some year: 昭和の日 on 29 April, 天皇誕生日 on 23 February, 29 April or
// 23 December, 成人の日 on 15 January or any day a second Monday of January can fall on, and so on.
bool IsNationalHolidayName(int month, int day, std::string_view name);

}  // namespace zazeri
