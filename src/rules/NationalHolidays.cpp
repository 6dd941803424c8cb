/*
 * Works out one year's national holidays from a single table of dated rules, in three passes. The
 * constructor first places each rule that applies in the year on its date, then adds substitute
 * days after marked holidays that fall on a Sunday, then adds days lying between two marked
 * holidays; each pass writes only days that the earlier passes left empty. Days sit in a flat
 * array indexed from 1 January, and each keeps a pointer to a CP932 name held in a function-level
 * static. Equinox days come from an astronomical series, which is turned into a date through the
 * Julian day number. IsNationalHolidayName checks a name against the table without building a
 * year.
 */
#include "rules/NationalHolidays.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

// The lastYear of a rule still in force, so its range has no practical end.
constexpr int kOpenEnd = 9999;

// Where a rule puts its holiday in a year.
enum class Falls {
    OnDate,     // month/day
    OnMonday,   // the day-th Monday of month
    OnVernal,   // the vernal equinox
    OnAutumnal  // the autumnal equinox
};

// The rule applies from firstYear through lastYear inclusive. day is the day of the month for
// OnDate, the n-th Monday for OnMonday, and unused (0) for the equinoxes. markedBy selects the
// settings switch that decides whether the register marks the day.
struct HolidayRule {
    const char* name;
    int firstYear;
    int lastYear;
    Falls falls;
    int month;
    int day;
    bool HolidaySettings::*markedBy;
};

using S = HolidaySettings;

// One line per holiday and period of the law. The act took effect on 20 July 1948, so its first year has
// only the autumn holidays.
constexpr HolidayRule kHolidayRules[] = {
    {"元日", 1949, kOpenEnd, Falls::OnDate, 1, 1, &S::newYearsDay},
    {"成人の日", 1949, 1999, Falls::OnDate, 1, 15, &S::comingOfAgeDay},
    {"成人の日", 2000, kOpenEnd, Falls::OnMonday, 1, 2, &S::comingOfAgeDay},
    {"建国記念の日", 1967, kOpenEnd, Falls::OnDate, 2, 11, &S::foundationDay},
    {"昭和天皇の大喪の礼", 1989, 1989, Falls::OnDate, 2, 24, &S::imperialCeremonyDay},
    {"天皇誕生日", 2020, kOpenEnd, Falls::OnDate, 2, 23, &S::emperorsBirthday},
    {"春分の日", 1949, kOpenEnd, Falls::OnVernal, 3, 0, &S::vernalEquinoxDay},
    {"皇太子明仁親王の結婚の儀", 1959, 1959, Falls::OnDate, 4, 10, &S::imperialCeremonyDay},
    {"天皇誕生日", 1949, 1988, Falls::OnDate, 4, 29, &S::emperorsBirthday},
    {"みどりの日", 1989, 2006, Falls::OnDate, 4, 29, &S::greeneryDay},
    {"昭和の日", 2007, kOpenEnd, Falls::OnDate, 4, 29, &S::showaDay},
    {"天皇の即位の日", 2019, 2019, Falls::OnDate, 5, 1, &S::imperialCeremonyDay},
    {"憲法記念日", 1949, kOpenEnd, Falls::OnDate, 5, 3, &S::constitutionDay},
    {"みどりの日", 2007, kOpenEnd, Falls::OnDate, 5, 4, &S::greeneryDay},
    {"こどもの日", 1949, kOpenEnd, Falls::OnDate, 5, 5, &S::childrensDay},
    {"皇太子徳仁親王の結婚の儀", 1993, 1993, Falls::OnDate, 6, 9, &S::imperialCeremonyDay},
    {"海の日", 1996, 2002, Falls::OnDate, 7, 20, &S::marineDay},
    {"海の日", 2003, 2019, Falls::OnMonday, 7, 3, &S::marineDay},
    {"海の日", 2020, 2020, Falls::OnDate, 7, 23, &S::marineDay},
    {"海の日", 2021, 2021, Falls::OnDate, 7, 22, &S::marineDay},
    {"海の日", 2022, kOpenEnd, Falls::OnMonday, 7, 3, &S::marineDay},
    {"スポーツの日", 2020, 2020, Falls::OnDate, 7, 24, &S::sportsDay},
    {"スポーツの日", 2021, 2021, Falls::OnDate, 7, 23, &S::sportsDay},
    {"山の日", 2016, 2019, Falls::OnDate, 8, 11, &S::mountainDay},
    {"山の日", 2020, 2020, Falls::OnDate, 8, 10, &S::mountainDay},
    {"山の日", 2021, 2021, Falls::OnDate, 8, 8, &S::mountainDay},
    {"山の日", 2022, kOpenEnd, Falls::OnDate, 8, 11, &S::mountainDay},
    {"敬老の日", 1966, 2002, Falls::OnDate, 9, 15, &S::respectForTheAgedDay},
    {"敬老の日", 2003, kOpenEnd, Falls::OnMonday, 9, 3, &S::respectForTheAgedDay},
    {"秋分の日", 1948, kOpenEnd, Falls::OnAutumnal, 9, 0, &S::autumnalEquinoxDay},
    {"体育の日", 1966, 1999, Falls::OnDate, 10, 10, &S::sportsDay},
    {"体育の日", 2000, 2019, Falls::OnMonday, 10, 2, &S::sportsDay},
    {"スポーツの日", 2022, kOpenEnd, Falls::OnMonday, 10, 2, &S::sportsDay},
    {"即位礼正殿の儀の行われる日", 2019, 2019, Falls::OnDate, 10, 22, &S::imperialCeremonyDay},
    {"文化の日", 1948, kOpenEnd, Falls::OnDate, 11, 3, &S::cultureDay},
    {"即位礼正殿の儀", 1990, 1990, Falls::OnDate, 11, 12, &S::imperialCeremonyDay},
    {"勤労感謝の日", 1948, kOpenEnd, Falls::OnDate, 11, 23, &S::labourThanksgivingDay},
    {"天皇誕生日", 1989, 2018, Falls::OnDate, 12, 23, &S::emperorsBirthday},
};
constexpr std::size_t kRuleCount = std::size(kHolidayRules);

// A holiday on a Sunday gives a substitute day from 12 April 1973; from 2007 the substitute is the first
// day after it that is no holiday, before that only the Monday.
constexpr CalendarDate kFirstSubstituteSunday{1973, 4, 12};
constexpr int kFirstYearOfLaterSubstitutes = 2007;
// The day between two holidays is a holiday from 1986; until 2006 only when it is neither a Sunday nor a
// substitute day.
constexpr int kFirstYearOfDaysBetween = 1986;
constexpr int kFirstYearOfAnyDayBetween = 2007;
// The equinox days are looked for up to this year when an old table row is recognised by its date.
constexpr int kLastEquinoxYearRecognised = 2150;

// Builds every rule's CP932 name once, on first use, into a static array. Day::name points into
// that array, so the strings stay in place for the whole run. Rows that share a name still get
// separate strings, and they are compared by content.
const std::string& RuleName(std::size_t rule) {
    static const auto names = [] {
        std::array<std::string, kRuleCount> result;
        for (std::size_t i = 0; i < kRuleCount; ++i) result[i] = Cp932Literal(kHolidayRules[i].name);
        return result;
    }();
    return names[rule];
}

const std::string& SubstituteName() {
    static const std::string name = Cp932Literal("振替休日");
    return name;
}

const std::string& DayBetweenName() {
    static const std::string name = Cp932Literal("国民の休日");
    return name;
}

long double SineOfDegrees(long double degrees) {
    return std::sin(degrees / 180.0L * std::numbers::pi_v<long double>);
}

// The Julian day of the equinox. The sums run in extended precision in this order and C is rounded to a
// double before it is subtracted, so that every year lands on the day the calendar has always shown.
long double EquinoxJulianDay(int year, Equinox which) {
    const long double b = year - 2000;
    const auto s = SineOfDegrees;
    if (which == Equinox::Vernal) {
        const long double c = 0.002L * (s(321.0L - 30.37L * b) + s(0.19L * b + 249.0L) +
                                        s(202.0L - 132.57L * b) + s(84.0L - 90.37L * b)) -
                              0.00004871850323926L * b + 0.001L * s(132.0L - 134.81L * b) +
                              0.005L * s(239.0L - 19.34L * b);
        return 2451624.683L + 365.24229L * b + 0.0000001L * b * b - static_cast<double>(c);
    }
    const long double c = 0.002L * (s(485.0L - 30.37L * b) + s(0.19L * b + 249.0L) + s(268.2L - 132.57L * b) +
                                    s(309.2L - 90.37L * b)) +
                          0.00004871850323926L * b + 0.001L * s(244.6L - 134.81L * b) +
                          0.005L * s(248.6L - 19.34L * b);
    return 2451811.096L + 365.24206L * b + 0.0000001L * b * b - static_cast<double>(c);
}

// Truncates toward zero, not down; the two differ only for negative values.
long long WholePart(long double x) {
    return static_cast<long long>(std::trunc(x));
}

// The day of month of the n-th Monday of a month.
int NthMonday(int year, int month, int n) {
    const int firstWeekday = DayOfWeek(year, month, 1);
    // (8 − weekday of the 1st) % 7 is the offset of the first Monday, with 0 as Sunday. A month
    // starting on Saturday (6) gives 2, so its first Monday is the 3rd and its second Monday the
    // 10th; a month starting on Monday gives 0.
    return 1 + (8 - firstWeekday) % 7 + 7 * (n - 1);
}

// The date a rule gives in a year it applies to.
CalendarDate DateByRule(const HolidayRule& rule, int year) {
    switch (rule.falls) {
        case Falls::OnDate:
            return {year, rule.month, rule.day};
        case Falls::OnMonday:
            return {year, rule.month, NthMonday(year, rule.month, rule.day)};
        case Falls::OnVernal:
            return EquinoxDate(year, Equinox::Vernal);
        case Falls::OnAutumnal:
            return EquinoxDate(year, Equinox::Autumnal);
    }
    return {};
}

// Every month and day a rule has fallen or can fall on.
bool RuleCanFallOn(std::size_t rule, int month, int day) {
    const HolidayRule& r = kHolidayRules[rule];
    if (r.month != month) return false;
    switch (r.falls) {
        case Falls::OnDate:
            return r.day == day;
        case Falls::OnMonday:
            // Whatever weekday the 1st is, an n-th Monday lies between day 7(n−1)+1 and day 7n, so
            // a second Monday falls on the 8th to the 14th.
            return day > 7 * (r.day - 1) && day <= 7 * r.day;
        case Falls::OnVernal:
        case Falls::OnAutumnal: {
            // Built once: for each equinox rule, every day of the month it gives from its first
            // year up to its last year. The last year is capped at kLastEquinoxYearRecognised so
            // that open-ended rules stop.
            static const auto equinoxDays = [] {
                std::set<std::pair<std::size_t, int>> days;
                for (std::size_t i = 0; i < kRuleCount; ++i) {
                    const HolidayRule& equinox = kHolidayRules[i];
                    if (equinox.falls != Falls::OnVernal && equinox.falls != Falls::OnAutumnal) continue;
                    const int last = std::min(equinox.lastYear, kLastEquinoxYearRecognised);
                    for (int year = equinox.firstYear; year <= last; ++year)
                        days.insert({i, DateByRule(equinox, year).day});
                }
                return days;
            }();
            return equinoxDays.contains({rule, day});
        }
    }
    return false;
}

}  // namespace

// Below 2299161, which the header marks as the start of the Gregorian calendar, b counts
// Julian-calendar days; from that point on, alpha adds back the century leap days. c is then the
// year count and e the month in a year that starts in March, which is why e values of 14 and 15
// become January and February and the year is taken as c − 4715.
CalendarDate DateOfJulianDay(long long julianDay) {
    const long double j = static_cast<long double>(julianDay);
    long double b;
    if (julianDay < 2299161) {
        b = j + 1524.0L;
    } else {
        const long long alpha = WholePart((j - 1867216.25L) / 36524.25L);
        b = j + alpha - WholePart(alpha / 4.0L) + 1525.0L;
    }
    const long long c = WholePart((b - 122.1L) / 365.25L);
    const long long d = WholePart(365.25L * c);
    const long long e = WholePart((b - d) / 30.6001L);
    const int day = static_cast<int>(WholePart(b - d - WholePart(30.6001L * e)));
    const int month = static_cast<int>(e < 13.5 ? e - 1 : e - 13);
    const int year = static_cast<int>(month > 2.5 ? c - 4716 : c - 4715);
    return {year, month, day};
}

CalendarDate EquinoxDate(int year, Equinox which) {
    // The equinox's Julian day is truncated to a whole day number before conversion.
    return DateOfJulianDay(WholePart(EquinoxJulianDay(year, which)));
}

// A year that IsValidDate rejects leaves dayCount_ at 0, so IndexOf refuses every date. The passes
// rely on this order: substitutes look for the Kind::Holiday days already placed, and days between
// must find substitute days already taken.
NationalHolidayYear::NationalHolidayYear(int year, const HolidaySettings& settings) : year_(year) {
    if (!IsValidDate(year, 1, 1)) return;
    dayCount_ = IsValidDate(year, 2, 29) ? 366 : 365;
    AddHolidays(settings);
    AddSubstituteDays(settings.substituteHoliday);
    AddDaysBetweenHolidays(settings.citizensHoliday);
}

// Zero-based day of the year; for example, 3 March of a leap year is 2 + 31 + 29 = 62.
int NationalHolidayYear::IndexOf(int month, int day) const {
    if (dayCount_ == 0 || !IsValidDate(year_, month, day)) return -1;
    int index = day - 1;
    for (int m = 1; m < month; ++m) index += DaysInMonth(year_, m);
    return index;
}

int NationalHolidayYear::WeekdayOf(int index) const {
    return (DayOfWeek(year_, 1, 1) + index) % 7;
}

// Unnamed days and impossible dates all share one static empty string, so the reference stays
// valid.
const std::string& NationalHolidayYear::Name(int month, int day) const {
    static const std::string none;
    const int index = IndexOf(month, day);
    return index >= 0 && days_[index].name ? *days_[index].name : none;
}

bool NationalHolidayYear::IsMarked(int month, int day) const {
    const int index = IndexOf(month, day);
    return index >= 0 && days_[index].marked;
}

// Rules are placed in table order, and a date that is already taken keeps its first rule. An
// unmarked holiday still gets its name and Kind::Holiday; only marked is read from the switch.
void NationalHolidayYear::AddHolidays(const HolidaySettings& settings) {
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        const HolidayRule& rule = kHolidayRules[i];
        if (year_ < rule.firstYear || year_ > rule.lastYear) continue;
        const CalendarDate date = DateByRule(rule, year_);
        const int index = IndexOf(date.month, date.day);
        if (index < 0 || days_[index].kind != Kind::None) continue;
        days_[index] = {&RuleName(i), Kind::Holiday, settings.*rule.markedBy};
    }
}

// In 1973 the scan starts at 12 April. Only a marked holiday on a Sunday counts. Before 2007 only
// the next day is tried, and only if it is empty. From 2007 the search passes over further
// holidays: with 3 May 2015 a Sunday and 4 and 5 May holidays, the substitute lands on 6 May. The
// search never leaves the year.
void NationalHolidayYear::AddSubstituteDays(bool marked) {
    if (year_ < kFirstSubstituteSunday.year) return;
    const int first = year_ == kFirstSubstituteSunday.year
                          ? IndexOf(kFirstSubstituteSunday.month, kFirstSubstituteSunday.day)
                          : 0;
    const bool toFirstOrdinaryDay = year_ >= kFirstYearOfLaterSubstitutes;
    for (int index = first; index < dayCount_; ++index) {
        const Day& holiday = days_[index];
        if (holiday.kind != Kind::Holiday || !holiday.marked || WeekdayOf(index) != 0) continue;
        int next = index + 1;
        while (toFirstOrdinaryDay && next < dayCount_ && days_[next].kind == Kind::Holiday) ++next;
        if (next < dayCount_ && days_[next].kind == Kind::None)
            days_[next] = {&SubstituteName(), Kind::Substitute, marked};
    }
}

// A day qualifies only if it is empty and both its neighbours are marked Kind::Holiday days, so
// substitute days neither become days between nor create them. The first and last days of the year
// are never checked.
void NationalHolidayYear::AddDaysBetweenHolidays(bool marked) {
    if (year_ < kFirstYearOfDaysBetween) return;
    const bool anyDay = year_ >= kFirstYearOfAnyDayBetween;
    const auto markedHoliday = [this](int index) {
        return days_[index].kind == Kind::Holiday && days_[index].marked;
    };
    for (int index = 1; index + 1 < dayCount_; ++index) {
        if (days_[index].kind != Kind::None || !markedHoliday(index - 1) || !markedHoliday(index + 1))
            continue;
        if (!anyDay && WeekdayOf(index) == 0) continue;
        days_[index] = {&DayBetweenName(), Kind::Between, marked};
    }
}

// Compares the trimmed text with each rule's CP932 name, so the text must be in CP932. Several
// rows share a name, and any one of them whose month and day fit is enough.
bool IsNationalHolidayName(int month, int day, std::string_view name) {
    const std::string trimmed = TrimBlanks(name);
    if (trimmed.empty()) return false;
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        if (RuleName(i) == trimmed && RuleCanFallOn(i, month, day)) return true;
    }
    return false;
}

}  // namespace zazeri
