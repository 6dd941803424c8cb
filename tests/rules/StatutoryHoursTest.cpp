#include <gtest/gtest.h>

#include <vector>

#include "core/CalendarDate.h"
#include "core/Cp932.h"
#include "rules/StatutoryHours.h"

namespace zazeri {
namespace {

constexpr int kSun = 0, kMon = 1, kSat = 6;

// A day of a week as typed: its weekday, mark, clock times, and values typed by hand.
struct Day {
    int dayOfWeek;
    const char* in = "";
    const char* out = "";
    const char* mark = "  ";  // UTF-8
    const char* legal = "";
    const char* typedOvertime = "";  // typed by hand when not empty
    const char* typedWorkTime = "";
    const char* computedOvertime = "";  // written by the calculation (no hand mark)
};

DayRecord RowOf(const Day& d) {
    DayRecord row;
    row.weekday = WeekdayName(d.dayOfWeek);
    row.mark = Cp932Literal(d.mark);
    row.legalHoliday = d.legal;
    row.clockIn = d.in;
    row.clockOut = d.out;
    row.overtime = *d.typedOvertime ? d.typedOvertime : d.computedOvertime;
    if (*d.typedOvertime) row.overtimeHand = "*";
    row.workTime = d.typedWorkTime;
    if (*d.typedWorkTime) row.workTimeHand = "*";
    return row;
}

std::vector<DayRecord> RowsOf(const std::vector<Day>& days) {
    std::vector<DayRecord> rows;
    for (const Day& d : days) rows.push_back(RowOf(d));
    return rows;
}

// A lunch break of an hour.
WorkRules Rules(int weekStart = kSun) {
    WorkRules rules;
    rules.breaks[0] = {12 * 60, 13 * 60};
    rules.weekStart = weekStart;
    return rules;
}

struct Totals {
    MinuteCount overtime = 0;
    MinuteCount legalHolidayWork = 0;
};

Totals Count(const std::vector<Day>& days, const WorkRules& rules, StatutoryWeek week = {}) {
    const std::vector<DayRecord> rows = RowsOf(days);
    Totals t;
    for (const StatutoryDay& d : CountStatutoryDays(rows, rules, week)) {
        t.overtime += d.overtime;
        t.legalHolidayWork += d.legalHolidayWork;
    }
    return t;
}

// Monday to Friday, 9:00–18:00 with the lunch break: 8:00 a day, 40:00 a week.
std::vector<Day> FullWeek() {
    std::vector<Day> days;
    for (int d = 1; d <= 5; ++d) days.push_back({d, "9:00", "18:00"});
    return days;
}

std::vector<Day> With(std::vector<Day> days, const std::vector<Day>& more) {
    days.insert(days.end(), more.begin(), more.end());
    return days;
}

// The law's edges: eight hours in a day, forty in a week, the legal holiday apart, hours actually worked.
TEST(StatutoryHours, TheLawsEdges) {
    struct Case {
        const char* what;
        std::vector<Day> days;
        MinuteCount overtime;
        MinuteCount legalHolidayWork;
    };
    const Case cases[] = {
        {"exactly 8:00 in a day", {{kMon, "9:00", "18:00"}}, 0, 0},
        {"8:01 in a day", {{kMon, "9:00", "18:01"}}, 1, 0},
        {"the break is no work", {{kMon, "8:00", "18:00"}}, 60, 0},
        {"exactly 40:00 in a week", FullWeek(), 0, 0},
        {"40:01 in a week: Saturday's first minute", With(FullWeek(), {{kSat, "9:00", "9:01"}}), 1, 0},
        {"a day off and Saturday work stay within 40:00",
         {{kMon, "", "", "有"},
          {2, "9:00", "18:00"},
          {3, "9:00", "18:00"},
          {4, "9:00", "18:00"},
          {5, "9:00", "18:00"},
          {kSat, "9:00", "13:00", "○"}},
         0,
         0},
        {"a long day counts once: its hours past 8 are not the week's too",
         With(FullWeek(), {{kSat, "9:00", "20:00", "○"}}), 10 * 60, 0},
        {"a shift across midnight belongs to the day it began on",
         {{kMon, "9:00", "3:00"}, {2, "9:00", "18:00"}},
         9 * 60,
         0},
        {"a legal holiday worked is apart, and not in the week's 40:00",
         With({{kSun, "9:00", "20:00", "○", "*"}}, FullWeek()), 0, 10 * 60},
        {"a company holiday counts toward the week", With({{kSun, "9:00", "18:00", "○"}}, FullWeek()), 8 * 60,
         0},
        {"a compensatory day's deduction is no hour worked",
         {{kMon, "", "", "代", "", "", "", "-8:00"}, {2, "9:00", "19:00"}},
         60,
         0},
        {"typed overtime without times counts whole", {{kMon, "", "", "  ", "", "2:30"}}, 150, 0},
        {"typed work time without times counts its hours past 8",
         {{kMon, "", "", "  ", "", "1:00", "10:00"}},
         2 * 60,
         0},
        {"typed values on a legal holiday are its work", {{kSun, "", "", "○", "*", "5:00"}}, 0, 5 * 60},
        {"a clock-in alone is nothing worked", {{kMon, "9:00", ""}}, 0, 0},
    };
    for (const Case& c : cases) {
        const Totals t = Count(c.days, Rules());
        EXPECT_EQ(t.overtime, c.overtime) << c.what;
        EXPECT_EQ(t.legalHolidayWork, c.legalHolidayWork) << c.what;
    }
}

// The week's first day decides which days share a week: Sunday's eight hours and Monday to Friday's forty
// are one week from Sunday, two from Monday.
TEST(StatutoryHours, TheWeeksFirstDay) {
    const std::vector<Day> days = With({{kSun, "9:00", "18:00", "○"}}, FullWeek());
    EXPECT_EQ(Count(days, Rules(kSun)).overtime, 8 * 60);
    EXPECT_EQ(Count(days, Rules(kMon)).overtime, 0);
    EXPECT_EQ(Count(days, Rules(kSat)).overtime, 8 * 60);
}

// A week across the month's edge: the days of the month before count toward its 40:00, and the hours past
// it belong to the month of their day. A week that starts on the first of the month owes nothing before.
TEST(StatutoryHours, AWeekAcrossTheMonthsEdge) {
    const WorkRules rules = Rules();
    const std::vector<DayRecord> before = RowsOf({{kSun, "", ""},
                                                  {kMon, "9:00", "18:00"},
                                                  {2, "9:00", "18:00"},
                                                  {3, "9:00", "18:00"},
                                                  {4, "9:00", "18:00"}});
    const StatutoryWeek week = WeekAfter(before, rules);
    EXPECT_EQ(week.withinDays, 32 * 60);
    EXPECT_EQ(Count({{5, "9:00", "18:00"}, {kSat, "9:00", "15:00"}}, rules, week).overtime, 5 * 60);
    // The same days alone: the month knows nothing of the week before.
    EXPECT_EQ(Count({{5, "9:00", "18:00"}, {kSat, "9:00", "15:00"}}, rules).overtime, 0);
    // A month that starts on the week's first day starts a week of its own.
    EXPECT_EQ(Count({{kSun, "9:00", "18:00"}}, rules, week).overtime, 0);
}

}  // namespace
}  // namespace zazeri
