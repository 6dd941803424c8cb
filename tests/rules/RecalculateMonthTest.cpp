#include <gtest/gtest.h>

#include "core/Cp932.h"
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

}  // namespace
}  // namespace zazeri
