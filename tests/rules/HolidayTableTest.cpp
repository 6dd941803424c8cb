#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/FileBytes.h"
#include "core/NoRoomToWrite.h"
#include "core/TempFolder.h"
#include "core/TextForms.h"
#include "rules/HolidayTable.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// A user's table with two company days: a marked one and one that only names the day.
HolidayTable CompanyTable() {
    HolidayTable table;
    table.SetMark(HolidayTable::DayNumber(8, 14), J(" ○ "));
    table.SetName(HolidayTable::DayNumber(8, 14), J("夏季休暇"));
    table.SetName(HolidayTable::DayNumber(12, 31), J("大晦日"));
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

// A year's listing as "MM/DD mark name" lines (CP932).
std::vector<std::string> Listed(const std::vector<DatedHoliday>& holidays) {
    std::vector<std::string> lines;
    for (const auto& [date, holiday] : holidays) {
        lines.push_back(PadNumber(date.month, 2, '0') + "/" + PadNumber(date.day, 2, '0') + " " +
                        holiday.mark + " " + holiday.name);
    }
    return lines;
}

const DayRecord& RowOf(const std::vector<DayRecord>& rows, int month, int day) {
    const std::string date = PadNumber(month, 2) + "/" + PadNumber(day, 2);
    for (const auto& row : rows) {
        if (row.date == date) return row;
    }
    throw std::runtime_error("no row " + date);
}

struct HolidayCase {
    int year, month, day;
    const char* name;
    bool marked;
};

TEST(HolidayOfTest, TheLawsHolidaysAndTheCompanyDays) {
    const HolidayCase cases[] = {
        {2002, 1, 1, "元日", true},
        {2002, 1, 14, "成人の日", true},
        {2002, 3, 21, "春分の日", true},
        {2002, 9, 23, "秋分の日", true},
        {2002, 10, 14, "体育の日", true},
        {2002, 7, 15, "", false},  // a third Monday, but 海の日 had its fixed date until 2002
        {2002, 7, 20, "海の日", true},
        {2002, 9, 15, "敬老の日", true},
        {2002, 9, 16, "振替休日", true},
        {2003, 7, 21, "海の日", true},
        {2003, 9, 15, "敬老の日", true},
        {2003, 1, 13, "成人の日", true},
        {2003, 1, 6, "", false},   // the first Monday
        {1999, 1, 11, "", false},  // the second Monday, before the rule
        {1999, 1, 15, "成人の日", true},
        {2002, 11, 3, "文化の日", true},
        {2002, 11, 4, "振替休日", true},
        {2003, 2, 29, "", false},  // not a date
        {2002, 12, 23, "天皇誕生日", true},
        {2003, 8, 14, "夏季休暇", true},
        {2003, 12, 31, "大晦日", false},
    };
    const HolidayTable table = CompanyTable();
    const HolidaySettings settings;
    for (const auto& c : cases) {
        const HolidayMark found = HolidayOf(table, settings, c.year, c.month, c.day);
        EXPECT_EQ(found.name, J(c.name)) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(found.mark, c.marked ? J("○") : "") << c.year << "/" << c.month << "/" << c.day;
    }
}

TEST(HolidayOfTest, ASwitchedOffHolidayNamesTheDayWithoutMarkingIt) {
    HolidaySettings settings;
    settings.vernalEquinoxDay = false;
    const HolidayMark found = HolidayOf(HolidayTable(), settings, 2002, 3, 21);
    EXPECT_EQ(found.name, J("春分の日"));
    EXPECT_EQ(found.mark, "");
}

TEST(HolidayOfTest, TheTableMarksAndRenamesAfterTheLaw) {
    HolidayTable table;
    const int row = HolidayTable::DayNumber(3, 21);
    table.SetName(row, J(" 会社の日"));
    table.SetMark(row, J("○"));
    HolidaySettings settings;
    settings.vernalEquinoxDay = false;
    const HolidayMark found = HolidayOf(table, settings, 2002, 3, 21);
    EXPECT_EQ(found.name, J(" 会社の日"));  // as stored, untrimmed
    EXPECT_EQ(found.mark, J("○"));

    table.SetName(row, "   ");  // a blank name leaves the law's name
    EXPECT_EQ(HolidayOf(table, settings, 2002, 3, 21).name, J("春分の日"));
}

TEST(HolidayOfTest, ACompanyDayOnASundayGivesNoSubstitute) {
    // 24 December 2023 was a Sunday.
    HolidayTable company;
    company.SetMark(HolidayTable::DayNumber(12, 24), J(" ○ "));
    EXPECT_EQ(HolidayOf(company, HolidaySettings{}, 2023, 12, 25), HolidayMark{});
    EXPECT_EQ(HolidayOf(company, HolidaySettings{}, 2023, 12, 24).mark, J("○"));
}

TEST(HolidaysOfYearTest, ListsTheLawsDaysWithTheCompanyDays) {
    HolidaySettings settings;
    settings.autumnalEquinoxDay = false;
    const std::vector<std::string> lines = Listed(HolidaysOfYear(CompanyTable(), settings, 2002));
    const std::vector<std::string> expected = {
        J("01/01 ○ 元日"),       J("01/14 ○ 成人の日"),   J("02/11 ○ 建国記念の日"),
        J("03/21 ○ 春分の日"),   J("04/29 ○ みどりの日"), J("05/03 ○ 憲法記念日"),
        J("05/04 ○ 国民の休日"), J("05/05 ○ こどもの日"), J("05/06 ○ 振替休日"),
        J("07/20 ○ 海の日"),     J("08/14 ○ 夏季休暇"),   J("09/15 ○ 敬老の日"),
        J("09/16 ○ 振替休日"),   J("09/23  秋分の日"),    J("10/14 ○ 体育の日"),
        J("11/03 ○ 文化の日"),   J("11/04 ○ 振替休日"),   J("11/23 ○ 勤労感謝の日"),
        J("12/23 ○ 天皇誕生日"), J("12/31  大晦日"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(MarkMonthHolidaysTest, ANewMonthGetsHolidaysSubstitutesNamesAndWeeklyHolidays) {
    auto rows = RegisterRows({2002, 11, 1}, 30);
    MarkMonthHolidays(rows, 2002, 11, HolidayTable(), HolidaySettings{}, true);
    const std::string circle = J("○");
    EXPECT_EQ(RowOf(rows, 11, 3).mark, circle);  // Sunday and 文化の日
    EXPECT_EQ(RowOf(rows, 11, 3).memo, J("文化の日"));
    EXPECT_EQ(RowOf(rows, 11, 4).mark, circle);  // its Monday
    EXPECT_EQ(RowOf(rows, 11, 4).memo, J("振替休日"));
    EXPECT_EQ(RowOf(rows, 11, 5).mark, "");
    EXPECT_EQ(RowOf(rows, 11, 9).mark, circle);  // Saturday
    EXPECT_EQ(RowOf(rows, 11, 23).memo, J("勤労感謝の日"));
    int marked = 0;
    for (const auto& row : rows) marked += row.mark == circle;
    EXPECT_EQ(marked, 10);  // five Saturdays, four Sundays and the Monday 11/4
}

TEST(MarkMonthHolidaysTest, SubstitutesFollowTheDateNotTheWeekdayText) {
    // May 2008: 4 May (みどりの日) is a Sunday, so the substitute is Tuesday 6 May.
    auto rows = RegisterRows({2008, 5, 1}, 31);
    MarkMonthHolidays(rows, 2008, 5, HolidayTable(), HolidaySettings{}, false);
    EXPECT_EQ(RowOf(rows, 5, 5).memo, J("こどもの日"));
    EXPECT_EQ(RowOf(rows, 5, 6).memo, J("振替休日"));
    EXPECT_EQ(RowOf(rows, 5, 6).mark, J("○"));
    EXPECT_EQ(RowOf(rows, 5, 7).mark, "");
}

TEST(MarkMonthHolidaysTest, WeeklySwitchesDecideTheWeekendsOnly) {
    HolidaySettings settings;
    settings.weeklyDaysOff = {false, false, false, true, false, false, false};  // only Wednesdays
    auto rows = RegisterRows({2002, 11, 1}, 30);
    MarkMonthHolidays(rows, 2002, 11, HolidayTable(), settings, true);
    EXPECT_EQ(RowOf(rows, 11, 3).mark, J("○"));  // the public holiday on Sunday
    EXPECT_EQ(RowOf(rows, 11, 10).mark, "");     // an ordinary Sunday
    EXPECT_EQ(RowOf(rows, 11, 6).mark, J("○"));  // Wednesday
}

// A company that works on a national holiday switches it off: a new month names the day in the memo and
// leaves it unmarked, for a fixed-date holiday, a substitute day and a day between two holidays alike.
TEST(MarkMonthHolidaysTest, ASwitchedOffDayIsNamedButNotMarked) {
    struct Case {
        bool HolidaySettings::*off;
        int year, month, day;
        const char* memo;
    } cases[] = {
        {&HolidaySettings::cultureDay, 2026, 11, 3, "文化の日"},
        {&HolidaySettings::mountainDay, 2026, 8, 11, "山の日"},
        {&HolidaySettings::substituteHoliday, 2026, 5, 6, "振替休日"},
        {&HolidaySettings::citizensHoliday, 2026, 9, 22, "国民の休日"},
    };
    for (const auto& c : cases) {
        for (const bool on : {true, false}) {
            HolidaySettings settings;
            settings.*c.off = on;
            auto rows = RegisterRows({c.year, c.month, 1}, DaysInMonth(c.year, c.month));
            MarkMonthHolidays(rows, c.year, c.month, HolidayTable(), settings, true);
            const DayRecord& row = RowOf(rows, c.month, c.day);
            EXPECT_EQ(row.memo, J(c.memo)) << c.memo << (on ? " on" : " off");
            EXPECT_EQ(row.mark, on ? J("○") : "") << c.memo << (on ? " on" : " off");
        }
    }
}

TEST(MarkMonthHolidaysTest, ReloadingFillsOnlyBlankMarksAndMemos) {
    auto rows = RegisterRows({2002, 11, 1}, 30);
    DayRecord& holiday = rows[2];  // 11/3
    holiday.mark = J("有");
    holiday.memo = J("旅行");
    rows[22].mark = "  ";  // 11/23, blank mark
    rows[22].memo = " ";
    rows[9].mark = J("代");  // Sunday 11/10 keeps whatever it has
    MarkMonthHolidays(rows, 2002, 11, HolidayTable(), HolidaySettings{}, false);
    EXPECT_EQ(RowOf(rows, 11, 3).mark, J("有"));
    EXPECT_EQ(RowOf(rows, 11, 3).memo, J("旅行"));
    EXPECT_EQ(RowOf(rows, 11, 23).mark, J("○"));
    EXPECT_EQ(RowOf(rows, 11, 23).memo, J("勤労感謝の日"));
    EXPECT_EQ(RowOf(rows, 11, 10).mark, J("代"));
    EXPECT_EQ(RowOf(rows, 11, 9).mark, "");  // no weekly holidays on a reload
}

TEST(MarkMonthHolidaysTest, JanuaryWithCutOffTwentyLooksUpDecemberInTheYearBefore) {
    // Register month January with cut-off day 20: 21 December of the year before … 20 January. The years
    // are chosen so that the holidays of the days looked up differ between the two candidate years.
    struct Day {
        int month, day;
        const char* memo;
        const char* mark;
    };
    struct Case {
        int year;
        std::vector<Day> days;
    };
    const Case cases[] = {
        {2003,
         {
             {12, 23, "天皇誕生日", "○"},
             {12, 31, "大晦日", ""},
             {1, 1, "元日", "○"},
             {1, 13, "成人の日", "○"},
             {1, 14, "", ""},  // 成人の日 of 2002, not of 2003
         }},
        // 23 December 2018 was a Sunday with its substitute on the 24th; 2019 has no holiday in December.
        // 成人の日 fell on 8 January in 2018 and on the 14th in 2019.
        {2019,
         {
             {12, 23, "天皇誕生日", "○"},
             {12, 24, "振替休日", "○"},
             {1, 8, "", ""},
             {1, 14, "成人の日", "○"},
         }},
    };
    for (const Case& c : cases) {
        auto rows = RegisterRows({c.year - 1, 12, 21}, 31);
        MarkMonthHolidays(rows, c.year, 1, CompanyTable(), HolidaySettings{}, false);
        for (const Day& d : c.days) {
            EXPECT_EQ(RowOf(rows, d.month, d.day).memo, J(d.memo))
                << c.year << " " << d.month << "/" << d.day;
            EXPECT_EQ(RowOf(rows, d.month, d.day).mark, J(d.mark))
                << c.year << " " << d.month << "/" << d.day;
        }
    }
}

TEST(MarkMonthHolidaysTest, AprilWithCutOffTwentyStartsOnTheSpringEquinox) {
    auto rows = RegisterRows({2003, 3, 21}, 31);
    MarkMonthHolidays(rows, 2003, 4, HolidayTable(), HolidaySettings{}, true);
    EXPECT_EQ(rows.front().memo, J("春分の日"));
    EXPECT_EQ(rows.front().mark, J("○"));
    EXPECT_EQ(rows.back().date, " 4/20");
}

TEST(HolidayEntryTest, EntriesAreWrittenWithClosedFields) {
    HolidayTable table = CompanyTable();
    EXPECT_EQ(table.EntryText(1), J("1月 1日,,,"));
    EXPECT_EQ(table.EntryText(HolidayTable::DayNumber(8, 14)), J("8月14日, ○ ,夏季休暇,"));
    EXPECT_EQ(table.EntryText(HolidayTable::DayNumber(12, 31)), J("12月31日,,大晦日,"));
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
        {"1月 2日, ○ ,年始休み,", " ○ ", "年始休み"},
        {"1月 2日,○,年始休み", " ○ ", "年始休み"},  // unclosed name, bare circle
        {"1月 2日,有,年始休み,", "", "年始休み"},   // any other mark is no mark
        {"1月 2日", "", ""},                        // fewer fields
        {"1月 2日, ○ ,年始休み,後の文,", " ○ ", "年始休み"},
        {"1月 2日, ○ ,元日,", " ○ ", "元日"},  // not the law's date for it
    };
    for (const auto& c : cases) {
        HolidayTable table;
        table.ReadEntry(2, J(c.value));
        EXPECT_EQ(table.Mark(2), J(c.mark)) << c.value;
        EXPECT_EQ(table.Name(2), J(c.name)) << c.value;
    }
}

TEST(HolidayEntryTest, RowsOfNationalHolidaysAreDroppedWithTheirMark) {
    struct Case {
        int month, day;
        const char* name;
        bool kept;
    } cases[] = {
        {1, 1, "元旦", false},  // the tables of older versions
        {5, 4, "国民の休日", false},
        {12, 23, " 天皇誕生日 ", false},
        {9, 15, "敬老の日", false},  // the four moving holidays, on any date
        {7, 25, "海の日", false},
        {1, 1, "元日", false},  // today's law
        {4, 29, "昭和の日", false},
        {8, 11, "山の日", false},
        {2, 23, "天皇誕生日", false},
        {3, 20, "春分の日", false},
        {10, 12, "スポーツの日", false},
        {8, 12, "山の日", true},  // not a date the law gives it
        {3, 25, "春分の日", true},
        {11, 3, "創立記念日", true},  // a company's name on a national holiday
        {12, 29, "年末休暇", true},
    };
    for (const auto& c : cases) {
        const int row = HolidayTable::DayNumber(c.month, c.day);
        HolidayTable table;
        table.ReadEntry(row, HolidayTable::DateLabel(row) + J(", ○ ,") + J(c.name) + ",");
        EXPECT_EQ(table.IsHoliday(row), c.kept) << c.month << "/" << c.day << " " << c.name;
        EXPECT_EQ(table.Name(row), c.kept ? J(c.name) : "") << c.month << "/" << c.day << " " << c.name;
    }
}

using testing::FileBytes;

TEST(HolidayFileTest, AMissingFileIsWrittenWithoutAnyDay) {
    testing::TempFolder folder;
    const std::string path = folder.File("Holiday.dat");
    HolidayTable table;
    table.SetMark(1, J(" ○ "));
    std::string error;
    ASSERT_TRUE(table.Load(path, &error)) << error;
    EXPECT_FALSE(table.IsHoliday(1));

    const std::string bytes = FileBytes(path);
    const std::string head = J("[HolidayData]\r\n1=1月 1日,,,\r\n2=1月 2日,,,\r\n");
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_NE(bytes.find(J("\r\n60=2月29日,,,\r\n")), std::string::npos);
    EXPECT_NE(bytes.find(J("\r\n358=12月23日,,,\r\n")), std::string::npos);
    const std::string tail = J("\r\n366=12月31日,,,\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    int entries = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++entries;
    EXPECT_EQ(entries, 1 + 366);
    EXPECT_EQ(bytes.find(J("○")), std::string::npos);

    // Read and written again, the file is unchanged.
    HolidayTable again;
    ASSERT_TRUE(again.Load(path, &error)) << error;
    ASSERT_TRUE(again.Save(path, &error)) << error;
    EXPECT_EQ(FileBytes(path), bytes);
}

TEST(HolidayFileTest, AnOldTableKeepsOnlyItsCompanyDays) {
    testing::TempFolder folder;
    const std::string path = folder.File("Holiday.dat");
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, FileBytes(std::string(ZAZERI_TEST_DATA) + "/Holiday_old.dat"), &error));
    HolidayTable table;
    ASSERT_TRUE(table.Load(path, &error)) << error;
    // The nine rows every old table was made with, and its moving Mondays, are gone.
    for (const auto& [month, day] : {std::pair{1, 1},
                                     {2, 11},
                                     {4, 29},
                                     {5, 3},
                                     {5, 4},
                                     {5, 5},
                                     {11, 3},
                                     {11, 23},
                                     {12, 23},
                                     {1, 15},
                                     {7, 20},
                                     {9, 15}}) {
        const int row = HolidayTable::DayNumber(month, day);
        EXPECT_EQ(table.Name(row), "") << month << "/" << day;
        EXPECT_FALSE(table.IsHoliday(row)) << month << "/" << day;
    }
    // The company days stay as they were (a padded key, a bare circle).
    EXPECT_EQ(table.Name(HolidayTable::DayNumber(8, 14)), J("夏季休暇"));
    EXPECT_TRUE(table.IsHoliday(HolidayTable::DayNumber(8, 14)));
    EXPECT_EQ(table.Name(366), J("大晦日"));
    EXPECT_FALSE(table.IsHoliday(366));

    // The law's days come from the calendar: 元日 under its own name, 天皇誕生日 where it is today.
    const std::vector<std::string> lines = Listed(HolidaysOfYear(table, HolidaySettings{}, 2026));
    EXPECT_EQ(lines.front(), J("01/01 ○ 元日"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), J("02/23 ○ 天皇誕生日")), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), J("12/23 ○ 天皇誕生日")), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), J("08/14 ○ 夏季休暇")), lines.end());
    EXPECT_EQ(lines.back(), J("12/31  大晦日"));

    table.SetName(3, J("休み,振替"));
    ASSERT_TRUE(table.Save(path, &error)) << error;
    const std::string bytes = FileBytes(path);
    EXPECT_NE(bytes.find(J("\r\n3=1月 3日,,休み.振替,\r\n")), std::string::npos);
    EXPECT_NE(bytes.find(J("\r\n1=1月 1日,,,\r\n")), std::string::npos);
    EXPECT_NE(bytes.find(J("\r\n259=9月15日,,,\r\n")), std::string::npos);
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    HolidayTable again;
    ASSERT_TRUE(again.Load(path, &error));
    ASSERT_TRUE(again.Save(path, &error));
    EXPECT_EQ(FileBytes(path), bytes);
}

TEST(HolidayFileTest, AFileThatCannotBeWrittenGivesTheMessage) {
    testing::TempFolder folder;
    const std::string path = folder.File("Holiday.dat");
    HolidayTable table;
    table.SetMark(1, J(" ○ "));
    std::string error;
    {
        const testing::NoRoomToWrite full;
        EXPECT_FALSE(table.Load(path, &error));
    }
    EXPECT_EQ(error, path + J(" に書き込めません (File too large)"));
    EXPECT_FALSE(table.IsHoliday(1));  // no day of the user's; the law's holidays still serve
}

}  // namespace
}  // namespace zazeri
