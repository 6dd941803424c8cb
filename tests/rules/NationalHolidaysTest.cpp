/*
 * Checks the national-holiday rules from three sides: the equinox dates against a data table and a
 * run of years, the Julian-day conversion, and whole years of holidays against published lists for
 * each period of the law. Single days are queried through NationalHolidayYear, built from one year
 * and one HolidaySettings. Its Name gives the CP932 name even for a switched-off day, and its
 * IsMarked tells whether the day is a holiday under those settings. Names are converted to UTF-8
 * before comparison so expectations can be UTF-8 literals. A default HolidaySettings must mark
 * every published day, and tests clear one switch at a time to see which days lose their mark.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/Cp932.h"
#include "core/TextForms.h"
#include "rules/HolidayTable.h"
#include "rules/NationalHolidays.h"

namespace zazeri {
namespace {

TEST(EquinoxTest, EveryYearOf1990To2090MatchesTheTable) {
    // Each data line is a year followed by the vernal and autumnal dates as month/day; lines that
    // are empty or start with '#' are skipped.
    std::ifstream in(std::string(ZAZERI_TEST_DATA) + "/equinox_1990_2090.txt");
    ASSERT_TRUE(in) << "missing equinox table";
    std::string line;
    int years = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        int year, vm, vd, am, ad;
        // Anything short of all five numbers stops the test at once, so a malformed line cannot
        // pass as a partial match.
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %d/%d %d/%d", &year, &vm, &vd, &am, &ad), 5) << line;
        EXPECT_EQ(EquinoxDate(year, Equinox::Vernal), (CalendarDate{year, vm, vd})) << year;
        EXPECT_EQ(EquinoxDate(year, Equinox::Autumnal), (CalendarDate{year, am, ad})) << year;
        ++years;
    }
    // 101 is the count of years 1990 through 2090 inclusive, so a truncated or padded table fails
    // as well as a wrong date.
    EXPECT_EQ(years, 101);
}

// Restates 2000 to 2030 as rules rather than data: the vernal equinox is always on 20 or 21 March,
// and the autumnal one is on 22 September in leap years from 2012 on and on the 23rd otherwise.
TEST(EquinoxTest, TwoThousandToTwentyThirtyFallOnThePublishedDays) {
    for (int year = 2000; year <= 2030; ++year) {
        const CalendarDate vernal = EquinoxDate(year, Equinox::Vernal);
        EXPECT_EQ(vernal.month, 3);
        EXPECT_TRUE(vernal.day == 20 || vernal.day == 21) << year;
        // For example, 2012 and 2016 give the 22nd, while 2004 (leap but before 2012) and 2013
        // (not leap) give the 23rd.
        const bool leapSeptember22 = year >= 2012 && year % 4 == 0;
        EXPECT_EQ(EquinoxDate(year, Equinox::Autumnal), (CalendarDate{year, 9, leapSeptember22 ? 22 : 23}))
            << year;
    }
    // Published days that differ from their neighbours.
    EXPECT_EQ(EquinoxDate(2002, Equinox::Vernal).day, 21);
    // These pin the vernal day in years where it differs from a neighbouring year, which the
    // loop's 20-or-21 check alone would let through.
    EXPECT_EQ(EquinoxDate(2020, Equinox::Vernal).day, 20);
    EXPECT_EQ(EquinoxDate(2023, Equinox::Vernal).day, 21);
    EXPECT_EQ(EquinoxDate(2026, Equinox::Vernal).day, 20);
    EXPECT_EQ(EquinoxDate(2027, Equinox::Vernal).day, 21);
}

// The consecutive numbers 2299160 and 2299161 land on 4 and 15 October 1582, so the conversion
// must skip the ten days dropped at the calendar reform. 2451604 giving 29 February 2000 checks
// the leap day of a century year divisible by 400.
TEST(EquinoxTest, JulianDayNumbersBecomeCalendarDates) {
    struct Case {
        long long julianDay;
        CalendarDate date;
    } cases[] = {
        {2451545, {2000, 1, 1}},  {2299160, {1582, 10, 4}}, {2299161, {1582, 10, 15}},
        {2452720, {2003, 3, 21}}, {2451604, {2000, 2, 29}}, {2415021, {1900, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(DateOfJulianDay(c.julianDay), c.date) << c.julianDay;
}

// The year as the register lists it for a table without company days: "MM/DD mark name" a line (UTF-8).
std::vector<std::string> YearList(int year, const HolidaySettings& settings = {}) {
    // An empty HolidayTable leaves only the law's days. Converting mark and name from CP932 lets
    // the lines compare with UTF-8 literals, and an unmarked day shows two spaces after its date
    // because its mark is empty.
    std::vector<std::string> lines;
    for (const auto& [date, holiday] : HolidaysOfYear(HolidayTable(), settings, year)) {
        lines.push_back(PadNumber(date.month, 2, '0') + "/" + PadNumber(date.day, 2, '0') + " " +
                        Cp932ToUtf8(holiday.mark) + " " + Cp932ToUtf8(holiday.name));
    }
    return lines;
}

// One published year, with its holidays in the same line format and date order that YearList
// produces.
struct PublishedYear {
    int year;
    std::vector<std::string> holidays;
};

// Japan's published lists of national holidays, one year for each period of the law.
const PublishedYear kPublishedYears[] = {
    {1985,  // Sundays give the Monday after them; no day between two holidays yet
     {"01/01 ○ 元日", "01/15 ○ 成人の日", "02/11 ○ 建国記念の日", "03/21 ○ 春分の日", "04/29 ○ 天皇誕生日",
      "05/03 ○ 憲法記念日", "05/05 ○ こどもの日", "05/06 ○ 振替休日", "09/15 ○ 敬老の日", "09/16 ○ 振替休日",
      "09/23 ○ 秋分の日", "10/10 ○ 体育の日", "11/03 ○ 文化の日", "11/04 ○ 振替休日",
      "11/23 ○ 勤労感謝の日"}},
    {1995,
     {"01/01 ○ 元日", "01/02 ○ 振替休日", "01/15 ○ 成人の日", "01/16 ○ 振替休日", "02/11 ○ 建国記念の日",
      "03/21 ○ 春分の日", "04/29 ○ みどりの日", "05/03 ○ 憲法記念日", "05/04 ○ 国民の休日",
      "05/05 ○ こどもの日", "09/15 ○ 敬老の日", "09/23 ○ 秋分の日", "10/10 ○ 体育の日", "11/03 ○ 文化の日",
      "11/23 ○ 勤労感謝の日", "12/23 ○ 天皇誕生日"}},
    {2002,  // 海の日 and 敬老の日 still on fixed dates
     {"01/01 ○ 元日", "01/14 ○ 成人の日", "02/11 ○ 建国記念の日", "03/21 ○ 春分の日", "04/29 ○ みどりの日",
      "05/03 ○ 憲法記念日", "05/04 ○ 国民の休日", "05/05 ○ こどもの日", "05/06 ○ 振替休日", "07/20 ○ 海の日",
      "09/15 ○ 敬老の日", "09/16 ○ 振替休日", "09/23 ○ 秋分の日", "10/14 ○ 体育の日", "11/03 ○ 文化の日",
      "11/04 ○ 振替休日", "11/23 ○ 勤労感謝の日", "12/23 ○ 天皇誕生日"}},
    {2006,
     {"01/01 ○ 元日", "01/02 ○ 振替休日", "01/09 ○ 成人の日", "02/11 ○ 建国記念の日", "03/21 ○ 春分の日",
      "04/29 ○ みどりの日", "05/03 ○ 憲法記念日", "05/04 ○ 国民の休日", "05/05 ○ こどもの日",
      "07/17 ○ 海の日", "09/18 ○ 敬老の日", "09/23 ○ 秋分の日", "10/09 ○ 体育の日", "11/03 ○ 文化の日",
      "11/23 ○ 勤労感謝の日", "12/23 ○ 天皇誕生日"}},
    {2007,  // 昭和の日 on 29 April, みどりの日 on 4 May
     {"01/01 ○ 元日", "01/08 ○ 成人の日", "02/11 ○ 建国記念の日", "02/12 ○ 振替休日", "03/21 ○ 春分の日",
      "04/29 ○ 昭和の日", "04/30 ○ 振替休日", "05/03 ○ 憲法記念日", "05/04 ○ みどりの日",
      "05/05 ○ こどもの日", "07/16 ○ 海の日", "09/17 ○ 敬老の日", "09/23 ○ 秋分の日", "09/24 ○ 振替休日",
      "10/08 ○ 体育の日", "11/03 ○ 文化の日", "11/23 ○ 勤労感謝の日", "12/23 ○ 天皇誕生日",
      "12/24 ○ 振替休日"}},
    {2008,  // a Sunday holiday followed by a holiday: the substitute is Tuesday 6 May
     {"01/01 ○ 元日", "01/14 ○ 成人の日", "02/11 ○ 建国記念の日", "03/20 ○ 春分の日", "04/29 ○ 昭和の日",
      "05/03 ○ 憲法記念日", "05/04 ○ みどりの日", "05/05 ○ こどもの日", "05/06 ○ 振替休日", "07/21 ○ 海の日",
      "09/15 ○ 敬老の日", "09/23 ○ 秋分の日", "10/13 ○ 体育の日", "11/03 ○ 文化の日", "11/23 ○ 勤労感謝の日",
      "11/24 ○ 振替休日", "12/23 ○ 天皇誕生日"}},
    {2009,  // a weekday between 敬老の日 and 秋分の日
     {"01/01 ○ 元日", "01/12 ○ 成人の日", "02/11 ○ 建国記念の日", "03/20 ○ 春分の日", "04/29 ○ 昭和の日",
      "05/03 ○ 憲法記念日", "05/04 ○ みどりの日", "05/05 ○ こどもの日", "05/06 ○ 振替休日", "07/20 ○ 海の日",
      "09/21 ○ 敬老の日", "09/22 ○ 国民の休日", "09/23 ○ 秋分の日", "10/12 ○ 体育の日", "11/03 ○ 文化の日",
      "11/23 ○ 勤労感謝の日", "12/23 ○ 天皇誕生日"}},
    {2015,
     {"01/01 ○ 元日", "01/12 ○ 成人の日", "02/11 ○ 建国記念の日", "03/21 ○ 春分の日", "04/29 ○ 昭和の日",
      "05/03 ○ 憲法記念日", "05/04 ○ みどりの日", "05/05 ○ こどもの日", "05/06 ○ 振替休日", "07/20 ○ 海の日",
      "09/21 ○ 敬老の日", "09/22 ○ 国民の休日", "09/23 ○ 秋分の日", "10/12 ○ 体育の日", "11/03 ○ 文化の日",
      "11/23 ○ 勤労感謝の日", "12/23 ○ 天皇誕生日"}},
    {2016,  // 山の日 from this year
     {"01/01 ○ 元日", "01/11 ○ 成人の日", "02/11 ○ 建国記念の日", "03/20 ○ 春分の日", "03/21 ○ 振替休日",
      "04/29 ○ 昭和の日", "05/03 ○ 憲法記念日", "05/04 ○ みどりの日", "05/05 ○ こどもの日", "07/18 ○ 海の日",
      "08/11 ○ 山の日", "09/19 ○ 敬老の日", "09/22 ○ 秋分の日", "10/10 ○ 体育の日", "11/03 ○ 文化の日",
      "11/23 ○ 勤労感謝の日", "12/23 ○ 天皇誕生日"}},
    {2019,  // the accession: no 天皇誕生日, ten days from 27 April to 6 May
     {"01/01 ○ 元日",
      "01/14 ○ 成人の日",
      "02/11 ○ 建国記念の日",
      "03/21 ○ 春分の日",
      "04/29 ○ 昭和の日",
      "04/30 ○ 国民の休日",
      "05/01 ○ 天皇の即位の日",
      "05/02 ○ 国民の休日",
      "05/03 ○ 憲法記念日",
      "05/04 ○ みどりの日",
      "05/05 ○ こどもの日",
      "05/06 ○ 振替休日",
      "07/15 ○ 海の日",
      "08/11 ○ 山の日",
      "08/12 ○ 振替休日",
      "09/16 ○ 敬老の日",
      "09/23 ○ 秋分の日",
      "10/14 ○ 体育の日",
      "10/22 ○ 即位礼正殿の儀の行われる日",
      "11/03 ○ 文化の日",
      "11/04 ○ 振替休日",
      "11/23 ○ 勤労感謝の日"}},
    {2020,  // 天皇誕生日 in February; the Olympic year's moved days
     {"01/01 ○ 元日", "01/13 ○ 成人の日", "02/11 ○ 建国記念の日", "02/23 ○ 天皇誕生日", "02/24 ○ 振替休日",
      "03/20 ○ 春分の日", "04/29 ○ 昭和の日", "05/03 ○ 憲法記念日", "05/04 ○ みどりの日",
      "05/05 ○ こどもの日", "05/06 ○ 振替休日", "07/23 ○ 海の日", "07/24 ○ スポーツの日", "08/10 ○ 山の日",
      "09/21 ○ 敬老の日", "09/22 ○ 秋分の日", "11/03 ○ 文化の日", "11/23 ○ 勤労感謝の日"}},
    {2021,
     {"01/01 ○ 元日", "01/11 ○ 成人の日", "02/11 ○ 建国記念の日", "02/23 ○ 天皇誕生日", "03/20 ○ 春分の日",
      "04/29 ○ 昭和の日", "05/03 ○ 憲法記念日", "05/04 ○ みどりの日", "05/05 ○ こどもの日", "07/22 ○ 海の日",
      "07/23 ○ スポーツの日", "08/08 ○ 山の日", "08/09 ○ 振替休日", "09/20 ○ 敬老の日", "09/23 ○ 秋分の日",
      "11/03 ○ 文化の日", "11/23 ○ 勤労感謝の日"}},
    {2026,
     {"01/01 ○ 元日", "01/12 ○ 成人の日", "02/11 ○ 建国記念の日", "02/23 ○ 天皇誕生日", "03/20 ○ 春分の日",
      "04/29 ○ 昭和の日", "05/03 ○ 憲法記念日", "05/04 ○ みどりの日", "05/05 ○ こどもの日",
      "05/06 ○ 振替休日", "07/20 ○ 海の日", "08/11 ○ 山の日", "09/21 ○ 敬老の日", "09/22 ○ 国民の休日",
      "09/23 ○ 秋分の日", "10/12 ○ スポーツの日", "11/03 ○ 文化の日", "11/23 ○ 勤労感謝の日"}},
};

// Comparing whole lists means an extra day, a missing day, a wrong name or a wrong order in any
// period of the law fails here, with the year reported.
TEST(NationalHolidaysTest, EveryPeriodOfTheLawGivesThePublishedYear) {
    for (const auto& published : kPublishedYears)
        EXPECT_EQ(YearList(published.year), published.holidays) << published.year;
}

// Each case sits where the law changed, often with the same date in a year before and after the
// change. An empty name expects neither a name nor a mark.
TEST(NationalHolidaysTest, DaysWhereTheLawChanged) {
    struct Case {
        int year, month, day;
        const char* name;  // UTF-8; empty: no holiday
    } cases[] = {
        {1970, 1, 15, "成人の日"},
        {1970, 4, 29, "天皇誕生日"},
        {1973, 2, 12, ""},  // 建国記念の日 on a Sunday, before substitute days
        {1973, 4, 30, "振替休日"},
        {1986, 5, 4, ""},  // a Sunday between two holidays stays a Sunday
        {1987, 5, 4, "振替休日"},
        {1988, 5, 4, "国民の休日"},
        {1989, 2, 24, "昭和天皇の大喪の礼"},
        {1989, 4, 29, "みどりの日"},
        {1989, 12, 23, "天皇誕生日"},
        {1990, 11, 12, "即位礼正殿の儀"},
        {1993, 6, 9, "皇太子徳仁親王の結婚の儀"},
        {1995, 7, 20, ""},
        {1996, 7, 20, "海の日"},
        {1999, 1, 15, "成人の日"},
        {1999, 10, 10, "体育の日"},
        {1999, 10, 11, "振替休日"},
        {2000, 1, 10, "成人の日"},
        {2000, 10, 9, "体育の日"},
        {2003, 7, 21, "海の日"},
        {2003, 9, 15, "敬老の日"},
        {2015, 8, 11, ""},
        {2018, 12, 23, "天皇誕生日"},
        {2018, 12, 24, "振替休日"},
        {2019, 2, 23, ""},
        {2019, 12, 23, ""},
        {2020, 10, 12, ""},  // スポーツの日 moved to July
        {2022, 10, 10, "スポーツの日"},
        {2022, 7, 18, "海の日"},
        {2023, 2, 29, ""},  // no date
    };
    for (const auto& c : cases) {
        // Each case gets its own NationalHolidayYear, since one is built for a single year and a
        // single set of switches.
        const NationalHolidayYear year(c.year, HolidaySettings{});
        EXPECT_EQ(Cp932ToUtf8(year.Name(c.month, c.day)), c.name) << c.year << "/" << c.month << "/" << c.day;
        // With every switch on, a day is marked exactly when it has a name, so the name's first
        // character decides the expected mark.
        EXPECT_EQ(year.IsMarked(c.month, c.day), *c.name != '\0') << c.year << "/" << c.month << "/" << c.day;
    }
}

// Switching a holiday off unmarks it but keeps its name. Days derived from it as a holiday vanish,
// such as the 2026 day between 敬老の日 and 秋分の日 and the 2016 substitute for 春分の日 on a Sunday.
TEST(NationalHolidaysTest, ASwitchedOffHolidayKeepsItsNameButGivesNoFurtherDays) {
    // 2026: without 敬老の日 there is no day between it and 秋分の日.
    HolidaySettings noOldMan;
    noOldMan.respectForTheAgedDay = false;
    // The unmarked 敬老の日 shows up as "09/21  敬老の日": the empty mark leaves the two separating spaces
    // side by side.
    auto list = YearList(2026, noOldMan);
    EXPECT_NE(std::find(list.begin(), list.end(), "09/21  敬老の日"), list.end());
    EXPECT_EQ(std::find(list.begin(), list.end(), "09/22 ○ 国民の休日"), list.end());

    // 2016: 春分の日 on a Sunday gives no substitute when it is not a holiday.
    HolidaySettings noSpring;
    noSpring.vernalEquinoxDay = false;
    list = YearList(2016, noSpring);
    EXPECT_NE(std::find(list.begin(), list.end(), "03/20  春分の日"), list.end());
    EXPECT_EQ(std::find(list.begin(), list.end(), "03/21 ○ 振替休日"), list.end());

    // SportDay covers スポーツの日 as it did 体育の日; the other switches leave it alone.
    HolidaySettings noSport;
    noSport.sportsDay = false;
    // In 2020 スポーツの日 fell on 24 July, next to 海の日 on the 23rd; only the former may lose its mark.
    const NationalHolidayYear olympic(2020, noSport);
    EXPECT_EQ(Cp932ToUtf8(olympic.Name(7, 24)), "スポーツの日");
    EXPECT_FALSE(olympic.IsMarked(7, 24));
    EXPECT_TRUE(olympic.IsMarked(7, 23));
    // 1999 tests the same switch under the older name 体育の日, and its substitute on Monday 11
    // October must disappear with it.
    const NationalHolidayYear older(1999, noSport);
    EXPECT_FALSE(older.IsMarked(10, 10));
    EXPECT_FALSE(older.IsMarked(10, 11));  // and no substitute for it
    // Clearing any one of the other Monday or equinox switches must leave スポーツの日 of 12 October
    // 2026 marked, so none of them shares its flag.
    for (bool HolidaySettings::*flag : {&HolidaySettings::comingOfAgeDay, &HolidaySettings::vernalEquinoxDay,
                                        &HolidaySettings::autumnalEquinoxDay, &HolidaySettings::marineDay,
                                        &HolidaySettings::respectForTheAgedDay}) {
        HolidaySettings others;
        others.*flag = false;
        EXPECT_TRUE(NationalHolidayYear(2026, others).IsMarked(10, 12));
    }
}

using Switch = bool HolidaySettings::*;

// One day of each national holiday, each under its own switch.
struct SwitchedDay {
    int year, month, day;
    const char* name;
    // The HolidaySettings member that alone decides this day's mark; entries sharing a member lose
    // their mark together.
    Switch markedBy;
};
// Holidays that moved appear more than once, to show that one switch follows its holiday across
// dates: 天皇誕生日 in 2026, 2017 and 1988, みどりの日 on 4 May and 29 April, and 山の日 on 11 and 8 August.
// The three imperial ceremonies share one switch.
constexpr SwitchedDay kSwitchedHolidays[] = {
    {2026, 1, 1, "元日", &HolidaySettings::newYearsDay},
    {2026, 1, 12, "成人の日", &HolidaySettings::comingOfAgeDay},
    {2026, 2, 11, "建国記念の日", &HolidaySettings::foundationDay},
    {2026, 2, 23, "天皇誕生日", &HolidaySettings::emperorsBirthday},
    {2017, 12, 23, "天皇誕生日", &HolidaySettings::emperorsBirthday},
    {1988, 4, 29, "天皇誕生日", &HolidaySettings::emperorsBirthday},
    {2026, 3, 20, "春分の日", &HolidaySettings::vernalEquinoxDay},
    {2026, 4, 29, "昭和の日", &HolidaySettings::showaDay},
    {2026, 5, 3, "憲法記念日", &HolidaySettings::constitutionDay},
    {2026, 5, 4, "みどりの日", &HolidaySettings::greeneryDay},
    {2000, 4, 29, "みどりの日", &HolidaySettings::greeneryDay},
    {2026, 5, 5, "こどもの日", &HolidaySettings::childrensDay},
    {2026, 7, 20, "海の日", &HolidaySettings::marineDay},
    {2026, 8, 11, "山の日", &HolidaySettings::mountainDay},
    {2021, 8, 8, "山の日", &HolidaySettings::mountainDay},
    {2026, 9, 21, "敬老の日", &HolidaySettings::respectForTheAgedDay},
    {2026, 9, 23, "秋分の日", &HolidaySettings::autumnalEquinoxDay},
    {2026, 10, 12, "スポーツの日", &HolidaySettings::sportsDay},
    {2026, 11, 3, "文化の日", &HolidaySettings::cultureDay},
    {2026, 11, 23, "勤労感謝の日", &HolidaySettings::labourThanksgivingDay},
    {1989, 2, 24, "昭和天皇の大喪の礼", &HolidaySettings::imperialCeremonyDay},
    {2019, 5, 1, "天皇の即位の日", &HolidaySettings::imperialCeremonyDay},
    {2019, 10, 22, "即位礼正殿の儀の行われる日", &HolidaySettings::imperialCeremonyDay},
};

// Each switch unmarks its own holiday, under whatever name and on whatever date the law had it, and no
// other holiday: the day keeps its name for the memo.
TEST(NationalHolidaysTest, EachHolidayHasASwitchOfItsOwn) {
    // Every switch is cleared in turn and every listed day is checked against it. A day loses its
    // mark exactly when its own switch is the one cleared, so all 天皇誕生日 entries drop together, and
    // so do all ceremony entries.
    for (const SwitchedDay& off : kSwitchedHolidays) {
        HolidaySettings settings;
        settings.*off.markedBy = false;
        for (const SwitchedDay& day : kSwitchedHolidays) {
            const NationalHolidayYear year(day.year, settings);
            EXPECT_EQ(Cp932ToUtf8(year.Name(day.month, day.day)), day.name)
                << off.name << " off, " << day.year << "/" << day.month << "/" << day.day;
            EXPECT_EQ(year.IsMarked(day.month, day.day), day.markedBy != off.markedBy)
                << off.name << " off, " << day.year << "/" << day.month << "/" << day.day;
        }
    }
}

// The substitute days and the days between two holidays have switches of their own: off, such a day keeps
// its name unmarked, and the other kind of day stays as it was.
TEST(NationalHolidaysTest, SubstituteDaysAndDaysBetweenHolidaysAreSwitchedApart) {
    struct Case {
        int year, month, day;
        const char* name;
        Switch markedBy;
    } cases[] = {
        {2026, 5, 6, "振替休日", &HolidaySettings::substituteHoliday},
        {2019, 5, 6, "振替休日", &HolidaySettings::substituteHoliday},
        {1985, 11, 4, "振替休日", &HolidaySettings::substituteHoliday},
        {2026, 9, 22, "国民の休日", &HolidaySettings::citizensHoliday},
        {2019, 4, 30, "国民の休日", &HolidaySettings::citizensHoliday},
        {1995, 5, 4, "国民の休日", &HolidaySettings::citizensHoliday},
    };
    // Each of the two switches is cleared in turn. The cases come from 2026, 2019 and 1985 or
    // 1995, showing that the switch works whichever rule of the law produced the day.
    for (Switch off : {&HolidaySettings::substituteHoliday, &HolidaySettings::citizensHoliday}) {
        HolidaySettings settings;
        settings.*off = false;
        for (const auto& c : cases) {
            const NationalHolidayYear year(c.year, settings);
            EXPECT_EQ(Cp932ToUtf8(year.Name(c.month, c.day)), c.name)
                << c.year << "/" << c.month << "/" << c.day;
            // A case stays marked unless its own switch was cleared, so clearing substituteHoliday
            // leaves the 国民の休日 days marked, and the other way round.
            EXPECT_EQ(year.IsMarked(c.month, c.day), c.markedBy != off)
                << c.year << "/" << c.month << "/" << c.day;
        }
    }
    // Either switch off leaves the rest of the year as the law has it.
    const PublishedYear& published = kPublishedYears[std::size(kPublishedYears) - 1];
    // The last published entry serves as the 2026 list, and this assert guards that assumption if
    // years are added or reordered.
    ASSERT_EQ(published.year, 2026);
    // For each switch, the expected year is the published list with only that day's line rewritten
    // to its unmarked form; comparing whole lists shows nothing else changed.
    for (auto [off, line, unmarked] :
         {std::tuple{&HolidaySettings::substituteHoliday, "05/06 ○ 振替休日", "05/06  振替休日"},
          std::tuple{&HolidaySettings::citizensHoliday, "09/22 ○ 国民の休日", "09/22  国民の休日"}}) {
        HolidaySettings settings;
        settings.*off = false;
        std::vector<std::string> changed = published.holidays;
        const auto at = std::find(changed.begin(), changed.end(), line);
        ASSERT_NE(at, changed.end()) << line;
        *at = unmarked;
        EXPECT_EQ(YearList(2026, settings), changed);
    }
}

// A fixed-date holiday switched off on a Sunday gives no substitute day, as the switches of the moving
// holidays never did.
TEST(NationalHolidaysTest, ASwitchedOffSundayHolidayGivesNoSubstitute) {
    HolidaySettings noConstitution;
    noConstitution.constitutionDay = false;
    // On 4 and 5 May, which are holidays in their own right, the switched-off Sunday does nothing.
    // 6 May has neither name nor mark because a substitute needs a marked Sunday holiday.
    const NationalHolidayYear year(2026, noConstitution);  // 3 May 2026 is a Sunday
    EXPECT_EQ(Cp932ToUtf8(year.Name(5, 3)), "憲法記念日");
    EXPECT_FALSE(year.IsMarked(5, 3));
    EXPECT_TRUE(year.IsMarked(5, 4));
    EXPECT_TRUE(year.IsMarked(5, 5));
    EXPECT_EQ(year.Name(5, 6), "");
    EXPECT_FALSE(year.IsMarked(5, 6));
}

// A name of the law counts only on a date it can take in some year. That covers fixed dates, every
// possible Monday (成人の日 on 8 or 15 January but not the 7th), both equinox days and former dates
// such as 天皇誕生日 on 29 April. Padding around the name is ignored. 国民の休日, names outside the law and
// an empty name never count.
TEST(NationalHolidaysTest, NamesOfTheLawAreRecognisedOnTheDatesTheyCanFallOn) {
    struct Case {
        int month, day;
        const char* name;
        bool national;
    } cases[] = {
        {1, 1, "元日", true},
        {1, 2, "元日", false},
        {4, 29, "昭和の日", true},
        {4, 29, " みどりの日 ", true},
        {5, 4, "みどりの日", true},
        {5, 5, "みどりの日", false},
        {2, 23, "天皇誕生日", true},
        {12, 23, "天皇誕生日", true},
        {4, 29, "天皇誕生日", true},
        {12, 24, "天皇誕生日", false},
        {8, 11, "山の日", true},
        {8, 12, "山の日", false},
        {8, 10, "山の日", true},
        {1, 15, "成人の日", true},
        {1, 8, "成人の日", true},
        {1, 7, "成人の日", false},
        {10, 14, "スポーツの日", true},
        {3, 20, "春分の日", true},
        {3, 21, "春分の日", true},
        {3, 23, "春分の日", false},
        {9, 22, "秋分の日", true},
        {9, 23, "秋分の日", true},
        {11, 12, "即位礼正殿の儀", true},
        {8, 14, "夏季休暇", false},
        {5, 4, "国民の休日", false},
        {1, 1, "", false},
    };
    // The names pass through Cp932Literal because IsNationalHolidayName takes CP932 text.
    for (const auto& c : cases)
        EXPECT_EQ(IsNationalHolidayName(c.month, c.day, Cp932Literal(c.name)), c.national)
            << c.month << "/" << c.day << " " << c.name;
}

}  // namespace
}  // namespace zazeri
