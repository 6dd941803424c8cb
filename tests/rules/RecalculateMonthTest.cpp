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

// The overtime after the month's 60th hour, counted day by day: where the 60th hour falls inside a day,
// only that day's minutes past it are beyond, its normal overtime counting before its late-night
// overtime; legal holidays count neither toward the 60 hours nor beyond them; a deduction takes back.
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
        {"a deduction takes back",
         {{"  ", "", "7:00", ""}, {"代", "", "-3:00", ""}, {"  ", "", "2:00", ""}},
         {60, 0, 0},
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
        // Whatever the order, the parts beyond add up to the counted hours past 60.
        const MinuteCount counted = t.overtime[0] + t.overtime[1] + t.lateNight[0] + t.lateNight[1];
        EXPECT_EQ(t.OvertimeBeyond60() + t.LateNightBeyond60(), std::max(0, counted - kSixtyHours)) << c.what;
    }
}

// The split is what the calculated days give: 8:00–23:00 on a new user's working day is 5:00 of normal and
// 1:00 of late-night overtime. After a first day of 3:00 and nine such days the month stands at 57:00, so
// the 60th hour falls at 3:00 into the eleventh day's normal overtime.
TEST(RecalculateMonth, CalculatedDaysReachTheSixtiethHourInsideADay) {
    MonthRecord m = MonthOf(12);
    for (int i = 0; i < 12; ++i) {
        m.rows[i].clockIn = "8:00";
        m.rows[i].clockOut = i == 0 ? "20:00" : "23:00";
    }
    const MonthTotals t = RecalculateMonth(m, WorkRulesOf(NewUserSettings()), FirstRunPay()).totals;
    EXPECT_EQ(t.overtime[0], 58 * 60);
    EXPECT_EQ(t.lateNight[0], 11 * 60);
    EXPECT_EQ(t.OvertimeBeyond60(), 2 * 60 + 5 * 60);
    EXPECT_EQ(t.LateNightBeyond60(), 2 * 60);
}

}  // namespace
}  // namespace zazeri
