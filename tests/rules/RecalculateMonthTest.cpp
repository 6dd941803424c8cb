#include <gtest/gtest.h>

#include "core/CalendarDate.h"
#include "core/Cp932.h"
#include "core/TimePair.h"
#include "rules/RecalculateMonth.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

PaySettings FirstRunPay() {
    PaySettings s;
    s.kin = {200000, 20000, 15000, 1500, 1750, 230000, 80, 1500, 1750, 0, 1750, 2000};
    s.targetTime = "20:00";
    return s;
}

MonthRecord MonthOf(int days) {
    MonthRecord m;
    m.dayCount = days;
    for (int i = 0; i < days; ++i) m.rows[i].mark = "  ";
    return m;
}

TEST(RecalculateMonth, TwentyWorkingDaysAndOneHoliday) {
    MonthRecord m = MonthOf(30);
    for (int i = 0; i < 20; ++i) {
        m.rows[i].clockIn = "9:00";
        m.rows[i].clockOut = "18:00";
    }
    m.rows[20].mark = J("○");
    m.rows[20].clockIn = "10:00";
    m.rows[20].clockOut = "15:00";
    const MonthRecalculation r = RecalculateMonth(m, WorkRulesOf(NewUserSettings()), FirstRunPay());
    EXPECT_EQ(m.panel.attendance, "    21");
    EXPECT_EQ(m.panel.holidayWork, "     1");
    EXPECT_EQ(m.panel.overtime, " 24:00");
    EXPECT_EQ(m.panel.lateNight, "  0:00");
    EXPECT_EQ(m.panel.overtimeSum, " 24:00");
    EXPECT_EQ(m.panel.workTime, "164:00");
    EXPECT_EQ(r.totals.overtime[0], 20 * 60);
    EXPECT_EQ(r.totals.overtime[1], 4 * 60);
    EXPECT_EQ(r.pay.averageClockIn, 9 * 60);
    EXPECT_EQ(r.pay.averageClockOut, 18 * 60);
    EXPECT_EQ(r.pay.averageOvertime, 60);
    EXPECT_EQ(m.rows[0].overtime, " 1:00");
    EXPECT_EQ(m.rows[20].workTime, " 4:00");
}

// Every counter of the month gets a count of its own, so a total summed from its neighbour shows.
TEST(RecalculateMonth, EachCounterSumsItsOwnDays) {
    struct Row {
        const char* mark;
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {"  ", "9:00", "17:00"},  // late
        {"  ", "9:00", "17:00"},  // late
        {"  ", "8:00", "16:00"},  // early
        {"  ", "8:00", "19:00"},  // 2:00 of overtime
        {"半", "8:30", "11:00"},  // late and early against 8:00–12:00
        {"有", "", ""},          {"有", "", ""}, {"前", "13:00", "17:00"},
        {"代", "", ""},          {"代", "", ""}, {"代", "", ""},
        {"欠", "", ""},          {"欠", "", ""}, {"○", "", ""},
        {"○", "", ""},           {"○", "", ""},  {"○", "10:00", "15:00"},
    };
    MonthRecord m = MonthOf(static_cast<int>(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        m.rows[i].mark = J(rows[i].mark);
        m.rows[i].clockIn = rows[i].in;
        m.rows[i].clockOut = rows[i].out;
    }
    const MonthRecalculation r = RecalculateMonth(m, WorkRulesOf(NewUserSettings()), FirstRunPay());
    const MonthTotals& t = r.totals;
    EXPECT_EQ(t.days, 17);
    EXPECT_EQ(t.nonHolidayDays, 13);
    EXPECT_EQ(t.holidayDays, 4);
    EXPECT_EQ(t.attendance, 7);
    EXPECT_EQ(t.nonHolidayAttendance, 6);
    EXPECT_EQ(t.holidayAttendance, 1);
    EXPECT_EQ(t.totalAttendance, 7);
    EXPECT_EQ(t.holidayWork, 1);
    EXPECT_EQ(t.leaveDays, 2.5f);
    EXPECT_EQ(t.compensatoryDays, 3);
    EXPECT_EQ(t.absenceDays, 2);
    EXPECT_EQ(t.normalWorkingDays, 4);
    EXPECT_EQ(t.lateArrivals, 3);
    EXPECT_EQ(t.earlyLeaves, 2);
    EXPECT_EQ(t.clockInSum, 9 * 60 + 9 * 60 + 8 * 60 + 8 * 60);
    EXPECT_EQ(t.clockOutSum, 17 * 60 + 17 * 60 + 16 * 60 + 19 * 60);
    EXPECT_EQ(t.overtimeSum, 2 * 60);
    EXPECT_EQ(t.overtime, (std::array<MinuteCount, 3>{2 * 60, 4 * 60, 0}));
    EXPECT_EQ(t.workTime, (std::array<MinuteCount, 3>{37 * 60 + 30, 4 * 60, 0}));
    EXPECT_EQ(r.pay.averageClockIn, 8 * 60 + 30);
    EXPECT_EQ(r.pay.averageClockOut, 17 * 60 + 15);
    EXPECT_EQ(r.pay.averageOvertime, 30);
    EXPECT_EQ(m.panel.attendance, "     7");
    EXPECT_EQ(m.panel.holidayWork, "     1");
    EXPECT_EQ(m.panel.workTime, " 41:30");
}

TEST(RecalculateMonth, NoWorkedDayGivesZeroTotals) {
    MonthRecord m = MonthOf(31);
    RecalculateMonth(m, WorkRulesOf(NewUserSettings()), FirstRunPay());
    EXPECT_EQ(m.panel.attendance, "     0");
    EXPECT_EQ(m.panel.overtime, "  0:00");
    EXPECT_EQ(m.panel.workTime, "  0:00");
    EXPECT_EQ(m.panel.target, "-35:00");  // (230,000 − 188,000) of weekday overtime pay still missing

    SettingsRecord texts = NewUserSettings();
    texts.hankyu05 = true;
    RecalculateMonth(m, WorkRulesOf(texts), FirstRunPay());
    EXPECT_EQ(m.panel.attendance, "   0.0");
}

TEST(RecalculateMonth, MorningLeaveDaysCountAsHalvesOnlyWhenAsked) {
    MonthRecord m = MonthOf(2);
    for (int i = 0; i < 2; ++i) {
        m.rows[i].mark = J("前");
        m.rows[i].clockIn = "13:00";
        m.rows[i].clockOut = "17:00";
    }
    SettingsRecord texts = NewUserSettings();
    RecalculateMonth(m, WorkRulesOf(texts), FirstRunPay());
    EXPECT_EQ(m.panel.attendance, "     2");
    texts.hankyu05 = true;
    RecalculateMonth(m, WorkRulesOf(texts), FirstRunPay());
    EXPECT_EQ(m.panel.attendance, "   1.0");
}

TEST(RecalculateMonth, LegalHolidaysPayAtTheirOwnRates) {
    MonthRecord m = MonthOf(1);
    m.rows[0].mark = J("○");
    m.rows[0].legalHoliday = "*";
    m.rows[0].clockIn = "9:00";
    m.rows[0].clockOut = "12:00";
    MonthRecalculation r = RecalculateMonth(m, WorkRulesOf(NewUserSettings()), FirstRunPay());
    EXPECT_EQ(r.totals.overtime[2], 180);
    EXPECT_EQ(r.pay.overtimePayTotal, 3 * 1750);
    m.rows[0].legalHoliday = "";
    r = RecalculateMonth(m, WorkRulesOf(NewUserSettings()), FirstRunPay());
    EXPECT_EQ(r.totals.overtime[1], 180);
    EXPECT_EQ(r.pay.overtimePayTotal, 3 * 1500);
}

TEST(RecalculateMonth, FlexTimeShortfallIsNegative) {
    MonthRecord m = MonthOf(1);
    m.rows[0].clockIn = "9:00";
    m.rows[0].clockOut = "15:00";
    SettingsRecord texts = NewUserSettings();
    texts.flexTime = true;
    RecalculateMonth(m, WorkRulesOf(texts), FirstRunPay());
    EXPECT_EQ(m.panel.overtime, " -3:00");
    EXPECT_EQ(m.panel.overtimeSum, " -3:00");
}

// A day given its overtime by hand, so that the month's hours are exact: kind "○" with the legal mark "*"
// is a legal holiday.
struct TypedDay {
    const char* mark;
    const char* legal;
    const char* overtime;
    const char* lateNight;
};

MonthTotals TotalsOfTypedDays(const std::vector<TypedDay>& days) {
    MonthRecord m = MonthOf(static_cast<int>(days.size()));
    for (size_t i = 0; i < days.size(); ++i) {
        DayRecord& row = m.rows[i];
        row.mark = J(days[i].mark);
        row.legalHoliday = days[i].legal;
        row.overtime = days[i].overtime;
        row.lateNight = days[i].lateNight;
        row.overtimeHand = row.lateNightHand = "*";
    }
    return RecalculateMonth(m, WorkRulesOf(NewUserSettings()), FirstRunPay()).totals;
}

// The overtime after the month's 60th hour, counted day by day: typed overtime without clock times is
// statutory whole, so the 60th hour falls where the register's does; only that day's minutes past it are
// beyond, its normal overtime counting before its late-night overtime; legal holidays count neither toward
// the 60 hours nor beyond them; a deduction takes back.
TEST(RecalculateMonth, OvertimeBeyondTheSixtiethHourByTheOrderOfTheDays) {
    const TypedDay eleven = {"  ", "", "5:00", ""};  // eleven of these make 55:00
    struct Case {
        const char* what;
        std::vector<TypedDay> after;  // the days after eleven days of 5:00
        std::array<MinuteCount, 3> normalBeyond;
        std::array<MinuteCount, 3> lateBeyond;
    };
    const Case cases[] = {
        {"exactly sixty", {{"  ", "", "5:00", ""}}, {0, 0, 0}, {0, 0, 0}},
        {"one minute past", {{"  ", "", "5:01", ""}}, {1, 0, 0}, {0, 0, 0}},
        {"the 60th hour inside the normal overtime of a day",
         {{"  ", "", "7:00", "1:00"}},
         {120, 0, 0},
         {60, 0, 0}},
        {"the 60th hour inside the late-night overtime",
         {{"  ", "", "3:00", "4:00"}},
         {0, 0, 0},
         {120, 0, 0}},
        {"later days are beyond whole",
         {{"  ", "", "6:00", ""}, {"  ", "", "1:30", "0:45"}},
         {150, 0, 0},
         {45, 0, 0}},
        {"a legal holiday is kept out",
         {{"○", "*", "8:00", "2:00"}, {"  ", "", "4:00", ""}},
         {0, 0, 0},
         {0, 0, 0}},
        {"a company holiday counts",
         {{"○", "", "8:00", "2:00"}, {"  ", "", "4:00", ""}},
         {240, 180, 0},
         {0, 120, 0}},
        {"legal-holiday work after the 60th hour stays its own",
         {{"  ", "", "6:00", ""}, {"○", "*", "3:00", "1:00"}},
         {60, 0, 0},
         {0, 0, 0}},
        // 62:00 paid 2:00 beyond; the deduction takes them back, and they wait for the next day's 2:00.
        {"a deduction takes back",
         {{"  ", "", "7:00", ""}, {"代", "", "-3:00", ""}, {"  ", "", "2:00", ""}},
         {120, 0, 0},
         {0, 0, 0}},
        {"a deduction takes back across kinds",
         {{"  ", "", "5:00", "2:00"}, {"  ", "", "-1:30", ""}},
         {0, 0, 0},
         {30, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<TypedDay> days(11, eleven);
        days.insert(days.end(), c.after.begin(), c.after.end());
        const MonthTotals t = TotalsOfTypedDays(days);
        EXPECT_EQ(t.overtimeBeyond60, c.normalBeyond) << c.what;
        EXPECT_EQ(t.lateNightBeyond60, c.lateBeyond) << c.what;
        // Typed hours are statutory whole, a deduction none: what is paid beyond and what still waits add
        // up to the statutory hours past 60.
        EXPECT_EQ(t.OvertimeBeyond60() + t.LateNightBeyond60() + t.waitingBeyond60,
                  std::max(0, t.statutoryOvertime - kSixtyHours))
            << c.what;
    }
}

// June 2025 (the 1st a Sunday, 21 weekdays) worked on every weekday with the lunch break of a new user: the
// register's overtime against the user's standard day, the law's beyond 8 hours a day and 40 a week.
struct JuneCase {
    const char* what;
    const char* standard;  // Time11
    const char* in;
    const char* out;
    bool compensatoryDay;  // the last weekday a 代 day with an 8:00 deduction, not worked
    MinuteCount registerOvertime;
    MinuteCount statutory;
    MinuteCount beyond60;
};

MonthTotals June2025(const JuneCase& c, MonthRecord& m) {
    m = MonthOf(30);
    int weekdaysLeft = 21;
    for (int i = 0; i < 30; ++i) {
        DayRecord& row = m.rows[i];
        const int dayOfWeek = i % 7;  // 2025/06/01 is a Sunday
        row.weekday = WeekdayName(dayOfWeek);
        if (dayOfWeek == 0 || dayOfWeek == 6) {
            row.mark = J("○");
            row.legalHoliday = dayOfWeek == 0 ? "*" : "";
            continue;
        }
        if (--weekdaysLeft == 0 && c.compensatoryDay) {
            row.mark = J("代");
            continue;
        }
        row.clockIn = c.in;
        row.clockOut = c.out;
    }
    SettingsRecord settings = NewUserSettings();
    settings.standardHours = SplitTimePair(c.standard);
    settings.daikyuZanCalc = c.compensatoryDay;
    settings.compensatoryDeduction = {"-8:00", ""};
    return RecalculateMonth(m, WorkRulesOf(settings), FirstRunPay()).totals;
}

TEST(RecalculateMonth, TheLawsCountBesideTheRegistersInJune2025) {
    const JuneCase cases[] = {
        {"a 7:30 standard day worked 9:00-21:00", " 9:00,17:30", " 9:00", "21:00", false, 73 * 60 + 30,
         63 * 60, 3 * 60},
        {"a 7-hour standard day worked 9:00-18:00", " 9:00,17:00", " 9:00", "18:00", false, 21 * 60, 0, 0},
        {"a 9-hour standard day worked 8:00-18:00", " 8:00,18:00", " 8:00", "18:00", false, 0, 21 * 60, 0},
        {"a compensatory day lowers the register's, not the law's", " 9:00,18:00", " 9:00", "21:00", true,
         52 * 60, 60 * 60, 0},
    };
    for (const JuneCase& c : cases) {
        MonthRecord m;
        const MonthTotals t = June2025(c, m);
        EXPECT_EQ(t.OvertimeTotal() + t.LateNightTotal(), c.registerOvertime) << c.what;
        EXPECT_EQ(t.statutoryOvertime, c.statutory) << c.what;
        EXPECT_EQ(t.legalHolidayWork, 0) << c.what;
        EXPECT_EQ(t.OvertimeBeyond60(), c.beyond60) << c.what;
        EXPECT_EQ(t.LateNightBeyond60(), 0) << c.what;
    }
}

// A week begun in the month before counts toward the first days' forty hours: a Friday and a Saturday of
// 8:00 after a Monday-to-Thursday of 32:00 leave Saturday's eight hours beyond the week.
TEST(RecalculateMonth, TheWeekBeforeTheMonthCounts) {
    MonthRecord m = MonthOf(2);
    for (int i = 0; i < 2; ++i) {
        m.rows[i].weekday = WeekdayName(5 + i);
        m.rows[i].clockIn = " 8:00";
        m.rows[i].clockOut = "17:00";
    }
    const WorkRules rules = WorkRulesOf(NewUserSettings());
    MonthRecord again = m;
    EXPECT_EQ(RecalculateMonth(m, rules, FirstRunPay()).totals.statutoryOvertime, 0);
    const StatutoryWeek before{4, 32 * 60};
    EXPECT_EQ(RecalculateMonth(again, rules, FirstRunPay(), before).totals.statutoryOvertime, 8 * 60);
    // The register's own figures are the same either way.
    EXPECT_EQ(again.panel, m.panel);
}

}  // namespace
}  // namespace zazeri
