#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/FileBytes.h"
#include "core/TempFolder.h"
#include "core/TextForms.h"
#include "rules/HolidayTable.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

HolidayTable BuiltInTable() {
    HolidayTable table;
    table.SetBuiltIn();
    return table;
}

// The rows a new register month starts with: date and weekday only.
std::vector<DayRecord> RegisterRows(CalendarDate first, int count) {
    std::vector<DayRecord> rows;
    int year = first.year, month = first.month, day = first.day;
    for (int i = 0; i < count; ++i) {
        DayRecord row;
        row.date = PadNumber(month, 2) + "/" + PadNumber(day, 2);
        row.weekday = WeekdayName(DayOfWeek(year, month, day));
        rows.push_back(row);
        if (++day > DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) month = 1, ++year;
        }
    }
    return rows;
}

const DayRecord& RowOf(const std::vector<DayRecord>& rows, int month, int day) {
    const std::string date = PadNumber(month, 2) + "/" + PadNumber(day, 2);
    for (const auto& row : rows) {
        if (row.date == date) return row;
    }
    throw std::runtime_error("no row " + date);
}

TEST(EquinoxTest, EveryYearOf1990To2090MatchesTheTable) {
    std::ifstream in(std::string(ZAZERI_TEST_DATA) + "/equinox_1990_2090.txt");
    ASSERT_TRUE(in) << "missing equinox table";
    std::string line;
    int years = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        int year, vm, vd, am, ad;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %d/%d %d/%d", &year, &vm, &vd, &am, &ad), 5) << line;
        EXPECT_EQ(EquinoxDate(year, Equinox::Vernal), (CalendarDate{year, vm, vd})) << year;
        EXPECT_EQ(EquinoxDate(year, Equinox::Autumnal), (CalendarDate{year, am, ad})) << year;
        ++years;
    }
    EXPECT_EQ(years, 101);
}

TEST(EquinoxTest, TwoThousandToTwentyThirtyFallOnThePublishedDays) {
    for (int year = 2000; year <= 2030; ++year) {
        const CalendarDate vernal = EquinoxDate(year, Equinox::Vernal);
        EXPECT_EQ(vernal.month, 3);
        EXPECT_TRUE(vernal.day == 20 || vernal.day == 21) << year;
        const bool leapSeptember22 = year >= 2012 && year % 4 == 0;
        EXPECT_EQ(EquinoxDate(year, Equinox::Autumnal), (CalendarDate{year, 9, leapSeptember22 ? 22 : 23}))
            << year;
    }
    // Published days that differ from their neighbours.
    EXPECT_EQ(EquinoxDate(2002, Equinox::Vernal).day, 21);
    EXPECT_EQ(EquinoxDate(2020, Equinox::Vernal).day, 20);
    EXPECT_EQ(EquinoxDate(2023, Equinox::Vernal).day, 21);
    EXPECT_EQ(EquinoxDate(2026, Equinox::Vernal).day, 20);
    EXPECT_EQ(EquinoxDate(2027, Equinox::Vernal).day, 21);
}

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

struct HolidayCase {
    int year, month, day;
    const char* name;
    bool marked;
};

TEST(HolidayOfTest, RulesAndBuiltInTable) {
    const HolidayCase cases[] = {
        {2002, 1, 1, "元旦", true},
        {2002, 1, 14, "成人の日", true},
        {2002, 3, 21, "春分の日", true},
        {2002, 9, 23, "秋分の日", true},
        {2002, 10, 14, "体育の日", true},
        {2002, 7, 15, "", false},  // a third Monday, but 海の日 follows the rule only from 2003
        {2002, 9, 16, "", false},  // likewise 敬老の日
        {2003, 7, 21, "海の日", true},
        {2003, 9, 15, "敬老の日", true},
        {2003, 1, 13, "成人の日", true},
        {2003, 1, 6, "", false},   // the first Monday
        {1999, 1, 11, "", false},  // the second Monday, before the rule
        {1999, 10, 11, "", false},
        {2002, 11, 3, "文化の日", true},
        {2002, 11, 4, "", false},  // the substitute Monday is not HolidayOf's business
        {2003, 2, 29, "", false},  // not a date
        {2002, 12, 23, "天皇誕生日", true},
    };
    const HolidayTable table = BuiltInTable();
    const HolidaySettings settings;
    for (const auto& c : cases) {
        const HolidayMark found = HolidayOf(table, settings, c.year, c.month, c.day);
        EXPECT_EQ(found.name, J(c.name)) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(found.mark, c.marked ? J("○") : "") << c.year << "/" << c.month << "/" << c.day;
    }
}

TEST(HolidayOfTest, ASwitchedOffRuleNamesTheDayWithoutMarkingIt) {
    HolidaySettings settings;
    settings.springDay = false;
    const HolidayMark found = HolidayOf(BuiltInTable(), settings, 2002, 3, 21);
    EXPECT_EQ(found.name, J("春分の日"));
    EXPECT_EQ(found.mark, "");
}

TEST(HolidayOfTest, TheTableMarksAndRenamesAfterTheRules) {
    HolidayTable table;
    const int row = HolidayTable::DayNumber(3, 21);
    table.SetName(row, J(" 会社の日"));
    table.SetMark(row, J("○"));
    HolidaySettings settings;
    settings.springDay = false;
    const HolidayMark found = HolidayOf(table, settings, 2002, 3, 21);
    EXPECT_EQ(found.name, J(" 会社の日"));  // as stored, untrimmed
    EXPECT_EQ(found.mark, J("○"));

    table.SetName(row, "   ");  // a blank name leaves the rule's name
    EXPECT_EQ(HolidayOf(table, settings, 2002, 3, 21).name, J("春分の日"));
}

TEST(HolidayOfDayTest, AMondayAfterASundayHolidayIsMarkedWithoutAName) {
    const HolidayTable table = BuiltInTable();
    const HolidaySettings settings;
    EXPECT_EQ(HolidayOfDay(table, settings, {2002, 11, 4}, true), (HolidayMark{"", J("○")}));
    EXPECT_EQ(HolidayOfDay(table, settings, {2002, 11, 4}, false), (HolidayMark{}));
    EXPECT_EQ(HolidayOfDay(table, settings, {2002, 11, 11}, true), (HolidayMark{}));
    // Across the year: a company holiday on 31 December 2006 (a Sunday) carries to Monday 1 January.
    HolidayTable company;
    company.SetMark(HolidayTable::DayNumber(12, 31), J(" ○ "));
    EXPECT_EQ(HolidayOfDay(company, settings, {2007, 1, 1}, true).mark, J("○"));
    // A switched-off rule holiday on Sunday gives no substitute (2016/03/20 was a Sunday).
    HolidaySettings noSpring;
    noSpring.springDay = false;
    EXPECT_EQ(HolidayOfDay(table, settings, {2016, 3, 21}, true).mark, J("○"));
    EXPECT_EQ(HolidayOfDay(table, noSpring, {2016, 3, 21}, true).mark, "");
}

TEST(HolidaysOfYearTest, ListsNamedAndMarkedDaysAndSubstituteMondays) {
    HolidaySettings settings;
    settings.autumnDay = false;
    const auto holidays = HolidaysOfYear(BuiltInTable(), settings, 2002);
    std::vector<std::string> lines;
    for (const auto& [date, holiday] : holidays) {
        lines.push_back(PadNumber(date.month, 2, '0') + "/" + PadNumber(date.day, 2, '0') + " " +
                        holiday.mark + " " + holiday.name);
    }
    const std::vector<std::string> expected = {
        J("01/01 ○ 元旦"),       J("01/14 ○ 成人の日"),     J("02/11 ○ 建国記念の日"),
        J("03/21 ○ 春分の日"),   J("04/29 ○ みどりの日"),   J("05/03 ○ 憲法記念日"),
        J("05/04 ○ 国民の休日"), J("05/05 ○ こどもの日"),   J("05/06 ○ "),
        J("09/23  秋分の日"),    J("10/14 ○ 体育の日"),     J("11/03 ○ 文化の日"),
        J("11/04 ○ "),           J("11/23 ○ 勤労感謝の日"), J("12/23 ○ 天皇誕生日"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(MarkMonthHolidaysTest, ANewMonthGetsHolidaysSubstitutesNamesAndWeeklyHolidays) {
    auto rows = RegisterRows({2002, 11, 1}, 30);
    MarkMonthHolidays(rows, 2002, 11, BuiltInTable(), HolidaySettings{}, true);
    const std::string circle = J("○");
    EXPECT_EQ(RowOf(rows, 11, 3).mark, circle);  // Sunday and 文化の日
    EXPECT_EQ(RowOf(rows, 11, 3).memo, J("文化の日"));
    EXPECT_EQ(RowOf(rows, 11, 4).mark, circle);  // its Monday
    EXPECT_EQ(RowOf(rows, 11, 4).memo, "");
    EXPECT_EQ(RowOf(rows, 11, 5).mark, "");
    EXPECT_EQ(RowOf(rows, 11, 9).mark, circle);  // Saturday
    EXPECT_EQ(RowOf(rows, 11, 23).memo, J("勤労感謝の日"));
    int marked = 0;
    for (const auto& row : rows) marked += row.mark == circle;
    EXPECT_EQ(marked, 10);  // five Saturdays, four Sundays and the Monday 11/4
}

TEST(MarkMonthHolidaysTest, WeeklySwitchesDecideTheWeekendsOnly) {
    HolidaySettings settings;
    settings.weekCheck = {false, false, false, true, false, false, false};  // only Wednesdays
    auto rows = RegisterRows({2002, 11, 1}, 30);
    MarkMonthHolidays(rows, 2002, 11, BuiltInTable(), settings, true);
    EXPECT_EQ(RowOf(rows, 11, 3).mark, J("○"));  // the public holiday on Sunday
    EXPECT_EQ(RowOf(rows, 11, 10).mark, "");     // an ordinary Sunday
    EXPECT_EQ(RowOf(rows, 11, 6).mark, J("○"));  // Wednesday
}

TEST(MarkMonthHolidaysTest, ReloadingFillsOnlyBlankMarksAndMemos) {
    auto rows = RegisterRows({2002, 11, 1}, 30);
    DayRecord& holiday = rows[2];  // 11/3
    holiday.mark = J("有");
    holiday.memo = J("旅行");
    rows[22].mark = "  ";  // 11/23, blank mark
    rows[22].memo = " ";
    rows[9].mark = J("代");  // Sunday 11/10 keeps whatever it has
    MarkMonthHolidays(rows, 2002, 11, BuiltInTable(), HolidaySettings{}, false);
    EXPECT_EQ(RowOf(rows, 11, 3).mark, J("有"));
    EXPECT_EQ(RowOf(rows, 11, 3).memo, J("旅行"));
    EXPECT_EQ(RowOf(rows, 11, 23).mark, J("○"));
    EXPECT_EQ(RowOf(rows, 11, 23).memo, J("勤労感謝の日"));
    EXPECT_EQ(RowOf(rows, 11, 10).mark, J("代"));
    EXPECT_EQ(RowOf(rows, 11, 9).mark, "");  // no weekly holidays on a reload
}

TEST(MarkMonthHolidaysTest, JanuaryWithCutOffTwentyLooksUpDecemberInTheYearBefore) {
    // Register month 2003/01 with cut-off day 20: 21 December 2002 … 20 January 2003.
    auto rows = RegisterRows({2002, 12, 21}, 31);
    MarkMonthHolidays(rows, 2003, 1, BuiltInTable(), HolidaySettings{}, false);
    EXPECT_EQ(RowOf(rows, 12, 23).memo, J("天皇誕生日"));
    EXPECT_EQ(RowOf(rows, 1, 13).memo, J("成人の日"));
    EXPECT_EQ(RowOf(rows, 1, 13).mark, J("○"));
    EXPECT_EQ(RowOf(rows, 1, 14).memo, "");  // 成人の日 of 2002, not of 2003
}

TEST(MarkMonthHolidaysTest, AprilWithCutOffTwentyStartsOnTheSpringEquinox) {
    auto rows = RegisterRows({2003, 3, 21}, 31);
    MarkMonthHolidays(rows, 2003, 4, BuiltInTable(), HolidaySettings{}, true);
    EXPECT_EQ(rows.front().memo, J("春分の日"));
    EXPECT_EQ(rows.front().mark, J("○"));
    EXPECT_EQ(rows.back().date, " 4/20");
}

TEST(HolidayEntryTest, EntriesAreWrittenWithClosedFields) {
    HolidayTable table = BuiltInTable();
    EXPECT_EQ(table.EntryText(1), J("1月 1日, ○ ,元旦,"));
    EXPECT_EQ(table.EntryText(2), J("1月 2日,,,"));
    EXPECT_EQ(table.EntryText(HolidayTable::DayNumber(12, 31)), J("12月31日,,,"));
    const int row = HolidayTable::DayNumber(8, 13);
    table.SetName(row, J("夏休み,お盆"));
    table.SetMark(row, J("○"));
    EXPECT_EQ(table.EntryText(row), J("8月13日, ○ ,夏休み.お盆,"));
    EXPECT_EQ(HolidayTable::DateLabel(60), J(" 2月29日"));
    EXPECT_EQ(HolidayTable::DayNumber(2, 30), 0);
    EXPECT_EQ(HolidayTable::DayNumber(12, 31), 366);
}

TEST(HolidayEntryTest, EntriesAreReadLeniently) {
    struct Case {
        const char* value;
        const char* mark;
        const char* name;
    } cases[] = {
        {"1月 1日, ○ ,元旦,", " ○ ", "元旦"},
        {"1月 1日,○,元旦", " ○ ", "元旦"},  // unclosed name, bare circle
        {"1月 1日,有,元旦,", "", "元旦"},   // any other mark is no mark
        {"1月 1日", "", ""},                // fewer fields
        {"9月15日, ○ ,敬老の日,", "", ""},  // the rule supplies it now
        {"7月20日, ○ , 海の日 ,", "", ""},
        {"1月 1日, ○ ,元旦,後の文,", " ○ ", "元旦"},
    };
    for (const auto& c : cases) {
        HolidayTable table;
        table.ReadEntry(1, J(c.value));
        EXPECT_EQ(table.Mark(1), J(c.mark)) << c.value;
        EXPECT_EQ(table.Name(1), J(c.name)) << c.value;
    }
}

using testing::FileBytes;

TEST(HolidayFileTest, AMissingFileIsWrittenFromTheBuiltInTable) {
    testing::TempFolder folder;
    const std::string path = folder.File("Holiday.dat");
    HolidayTable table;
    std::string error;
    ASSERT_TRUE(table.Load(path, &error)) << error;
    EXPECT_EQ(table.Name(HolidayTable::DayNumber(11, 23)), J("勤労感謝の日"));

    const std::string bytes = FileBytes(path);
    const std::string head = J("[HolidayData]\r\n1=1月 1日, ○ ,元旦,\r\n2=1月 2日,,,\r\n");
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_NE(bytes.find(J("\r\n60=2月29日,,,\r\n")), std::string::npos);
    EXPECT_NE(bytes.find(J("\r\n358=12月23日, ○ ,天皇誕生日,\r\n")), std::string::npos);
    const std::string tail = J("\r\n366=12月31日,,,\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    int entries = 0, holidays = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++entries;
    for (std::size_t at = 0; (at = bytes.find(J(" ○ "), at)) != std::string::npos; ++at) ++holidays;
    EXPECT_EQ(entries, 1 + 366);
    EXPECT_EQ(holidays, 9);

    // Read and written again, the file is unchanged.
    HolidayTable again;
    ASSERT_TRUE(again.Load(path, &error)) << error;
    ASSERT_TRUE(again.Save(path, &error)) << error;
    EXPECT_EQ(FileBytes(path), bytes);
}

TEST(HolidayFileTest, AnOldTableLosesItsMovingMondays) {
    testing::TempFolder folder;
    const std::string path = folder.File("Holiday.dat");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, FileBytes(std::string(ZAZERI_TEST_DATA) + "/Holiday_old.dat"), &error));
    HolidayTable table;
    ASSERT_TRUE(table.Load(path, &error)) << error;
    EXPECT_EQ(table.Name(1), J("元旦"));  // padded key, blanks around the value
    EXPECT_TRUE(table.IsHoliday(1));
    for (int day : {15, 202, 259}) {
        EXPECT_EQ(table.Name(day), "") << day;
        EXPECT_FALSE(table.IsHoliday(day)) << day;
    }
    EXPECT_EQ(table.Name(HolidayTable::DayNumber(8, 14)), J("夏季休暇"));
    EXPECT_TRUE(table.IsHoliday(HolidayTable::DayNumber(8, 14)));
    EXPECT_EQ(table.Name(366), J("大晦日"));
    EXPECT_FALSE(table.IsHoliday(366));

    // 2003: the rules still give 敬老の日 on 15 September and 海の日 on 21 July.
    EXPECT_EQ(HolidayOf(table, HolidaySettings{}, 2003, 9, 15), (HolidayMark{J("敬老の日"), J("○")}));
    EXPECT_EQ(HolidayOf(table, HolidaySettings{}, 2003, 7, 21), (HolidayMark{J("海の日"), J("○")}));

    table.SetName(3, J("休み,振替"));
    ASSERT_TRUE(table.Save(path, &error)) << error;
    const std::string bytes = FileBytes(path);
    EXPECT_NE(bytes.find(J("\r\n3=1月 3日,,休み.振替,\r\n")), std::string::npos);
    EXPECT_NE(bytes.find(J("\r\n259=9月15日,,,\r\n")), std::string::npos);
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    HolidayTable again;
    ASSERT_TRUE(again.Load(path, &error));
    ASSERT_TRUE(again.Save(path, &error));
    EXPECT_EQ(FileBytes(path), bytes);
}

TEST(HolidayFileTest, AFileThatCannotBeWrittenGivesTheMessage) {
    testing::TempFolder folder;
    const std::string path = folder.File("missing-folder/Holiday.dat");
    HolidayTable table;
    std::string error;
    EXPECT_FALSE(table.Load(path, &error));
    EXPECT_EQ(error, path + J(" に書き込めません"));
    EXPECT_TRUE(table.IsHoliday(1));  // the built-in table still serves
}

}  // namespace
}  // namespace zazeri
