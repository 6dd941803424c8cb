/*
 * Checks the pay computation and its display: ComputePayFigures turns a month's MonthTotals and
 * the PaySettings into overtime pay, gross and take-home pay, the gap to a target and daily
 * averages. PayFieldTexts turns those totals, figures and settings into named fields, each with a
 * text, a label and enabled and red flags. Each test starts from the first-run settings and
 * changes only what it checks. Where the display matters, the test passes the computed figures on,
 * so the fields come from figures of the same totals and settings.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "rules/PayFigures.h"

namespace zazeri {
namespace {

// The pay settings a new user starts with.
PaySettings FirstRunPay() {
    PaySettings s;
    // The kin slots, as the field-order test below shows them, are: base, allowance, other,
    // weekday normal and late-night rates, money target, take-home percentage, holiday normal and
    // late-night rates, deduction, and legal-holiday normal and late-night rates.
    s.kin = {200000, 20000, 15000, 1500, 1750, 230000, 80, 1500, 1750, 0, 1750, 2000};
    s.targetTime = "20:00";
    return s;
}

// Linear search by name; an absent name throws, so the test stops naming the missing field instead
// of reading some default one.
const PayField& Field(const std::vector<PayField>& fields, const std::string& name) {
    for (const PayField& f : fields)
        if (f.name == name) return f;
    throw std::runtime_error("no field " + name);
}

TEST(PayFigures, WeekdayOvertimeGivesPayTakeHomeAndTheGapToTheTarget) {
    MonthTotals t;
    t.overtime[0] = 10 * 60 + 30;
    const PaySettings s = FirstRunPay();
    const PayFigures f = ComputePayFigures(t, s);
    // 10:30 at the weekday rate of 1,500 is 15,750. Gross adds the 235,000 of base, allowance and
    // other pay, and take-home is 80 % of gross with no deduction.
    EXPECT_EQ(f.overtimePayTotal, 15750);
    EXPECT_EQ(f.gross, 250750);
    EXPECT_EQ(f.takeHome, 200600);
    // (230,000 − 200,600) × 6000 / 1500 / 80 = 1470 minutes still short of the money target,
    // returned negative and shown as a red -24:30.
    EXPECT_EQ(f.targetRemaining, -1470);

    const auto fields = PayFieldTexts(t, f, s);
    EXPECT_EQ(Field(fields, "ZanKinMemo").text, "15,750");
    EXPECT_EQ(Field(fields, "SikyuMemo").text, "250,750");
    EXPECT_EQ(Field(fields, "TedoriMemo").text, "200,600");
    EXPECT_EQ(Field(fields, "MokuTMemo").text, "-24:30");
    EXPECT_TRUE(Field(fields, "MokuTMemo").red);
    EXPECT_TRUE(Field(fields, "MokuMemo").enabled);
    // A money target enables the money field and disables the time field; the time-target case
    // below shows the reverse.
    EXPECT_FALSE(Field(fields, "MokuTimeMemo").enabled);
    EXPECT_EQ(Field(fields, "ZanTMemo").text, " 10:30");
    EXPECT_EQ(Field(fields, "ZanTMemo").label, Cp932Literal("平日普通"));
}

TEST(PayFigures, EachKindPaysAtItsOwnRateRoundedHalfAway) {
    struct Case {
        int kind;  // 0 weekday, 1 holiday, 2 legal holiday
        bool lateNight;
        MinuteCount minutes;
        std::int64_t pay;
        int rateKey = 0;  // a Kin key given a rate of its own (the first-run rates repeat 1500 and 1750)
        std::int32_t rate = 0;
    };
    // Pay is minutes × rate / 60, rounded half away from zero: 20 minutes of weekday late night is
    // 583.33, giving 583, and negative minutes give negative pay.
    const Case cases[] = {
        {0, true, 20, 583},      // 1750 / 3 = 583.33
        {1, false, 90, 2250},    // 1500 × 1.5
        {1, true, 30, 875},      // 1750 / 2
        {2, false, 60, 1750},    // legal holiday rates
        {2, true, 45, 1500},     // 2000 × 0.75
        {0, false, -90, -2250},  // a flex-time shortfall costs
        {0, false, 60, 1100, 4, 1100},
        {0, true, 60, 1300, 5, 1300},
        {1, false, 60, 1700, 8, 1700},
        {1, true, 60, 1900, 9, 1900},
        {2, false, 60, 2300, 11, 2300},
        {2, true, 60, 2900, 12, 2900},
    };
    for (const Case& c : cases) {
        MonthTotals t;
        (c.lateNight ? t.lateNight : t.overtime)[c.kind] = c.minutes;
        PaySettings s = FirstRunPay();
        // Keys count the kin slots from 1, so key 4 sets kin[3]; a rate of its own shows which
        // slot each kind reads, since several first-run rates are equal.
        if (c.rateKey != 0) s.kin[c.rateKey - 1] = c.rate;
        EXPECT_EQ(ComputePayFigures(t, s).overtimePayTotal, c.pay) << c.kind << " " << c.minutes;
    }
}

// Hours beyond 60 leave their ordinary rate only for a kind whose 60-hour rate is set; each part is
// rounded on its own, to the yen. Without the rates every figure is what it was before they existed.
TEST(PayFigures, HoursBeyondSixtyPayAtTheirOwnRatesWhenSet) {
    MonthTotals t;
    t.overtime = {65 * 60 + 20, 3 * 60, 120};  // legal-holiday hours are never beyond 60
    t.lateNight = {4 * 60, 60, 30};
    t.overtimeBeyond60 = {5 * 60 + 20, 2 * 60, 0};
    t.lateNightBeyond60 = {3 * 60, 40, 0};
    const std::int64_t ordinary = 98000 + 7000 + 4500 + 1750 + 3500 + 1000;  // every hour at its kind's rate
    struct Case {
        std::optional<std::int32_t> normal, lateNight;
        std::int64_t total;
        std::array<std::int64_t, 2> beyond;
    };
    // With a rate the kinds keep 60:00 and 1:00 of normal overtime (90,000 and 1,500) and 1:00 and 0:20 of
    // late-night overtime (1,750 and 583); beyond 60 are 7:20 of normal and 3:40 of late-night overtime.
    const std::int64_t legal = 3500 + 1000;
    // Beyond-60 minutes of the weekday and holiday kinds are pooled under one rate per column:
    // 5:20 + 2:00 = 7:20 at 1,800 is 13,200, and 3:00 + 0:40 = 3:40 at 2,100 is 7,700. A column
    // without a rate leaves its minutes at the ordinary rates.
    const Case cases[] = {
        {std::nullopt, std::nullopt, ordinary, {0, 0}},
        {1800, std::nullopt, 90000 + 1500 + 7000 + 1750 + legal + 13200, {13200, 0}},
        {std::nullopt, 2100, 98000 + 4500 + 1750 + 583 + legal + 7700, {0, 7700}},
        {1800, 2100, 90000 + 1500 + 1750 + 583 + legal + 13200 + 7700, {13200, 7700}},
        // 7:20 × 1,801 = 13,207.33
        {1801, 2100, 90000 + 1500 + 1750 + 583 + legal + 13207 + 7700, {13207, 7700}},
    };
    for (const Case& c : cases) {
        PaySettings s = FirstRunPay();
        s.beyond60Rate = {c.normal, c.lateNight};
        const PayFigures f = ComputePayFigures(t, s);
        EXPECT_EQ(f.overtimePayTotal, c.total) << c.normal.value_or(-1) << " " << c.lateNight.value_or(-1);
        EXPECT_EQ(f.beyond60Pay, c.beyond);
        // In every case gross is the 235,000 of fixed pay plus the overtime total, so only the
        // total, not its split, reaches gross.
        EXPECT_EQ(f.gross, 235000 + c.total);
    }
}

TEST(PayFields, HoursBeyondSixtyShowWithTheirRatesAndPay) {
    MonthTotals t;
    t.overtime = {61 * 60, 30, 0};
    t.lateNight = {90, 0, 0};
    t.overtimeBeyond60 = {60, 30, 0};
    t.lateNightBeyond60 = {90, 0, 0};
    PaySettings s = FirstRunPay();
    auto fields = PayFieldTexts(t, ComputePayFigures(t, s), s);
    // The beyond-60 hour fields sum weekday and holiday minutes (60 + 30) and show even with no
    // rate set, while the rate and pay fields stay disabled, with the pay at 0.
    EXPECT_EQ(Field(fields, "Zan60TMemo").text, "  1:30");
    EXPECT_EQ(Field(fields, "SZan60TMemo").text, "  1:30");
    EXPECT_EQ(Field(fields, "Zan60Memo").text, "");
    EXPECT_FALSE(Field(fields, "Zan60Memo").enabled);
    EXPECT_FALSE(Field(fields, "ZanKin60Memo").enabled);
    EXPECT_EQ(Field(fields, "ZanKin60Memo").text, "0");

    s.beyond60Rate = {1800, 2100};
    fields = PayFieldTexts(t, ComputePayFigures(t, s), s);
    EXPECT_EQ(Field(fields, "Zan60Memo").text, "1,800");
    EXPECT_EQ(Field(fields, "SZan60Memo").text, "2,100");
    EXPECT_TRUE(Field(fields, "SZan60Memo").enabled);
    EXPECT_EQ(Field(fields, "ZanKin60Memo").text, "5,850");  // 1:30 × 1,800 + 1:30 × 2,100
    EXPECT_TRUE(Field(fields, "ZanKin60Memo").enabled);
    EXPECT_EQ(Field(fields, "Zan60TMemo").label, Cp932Literal("60h超普通"));
}

TEST(PayFigures, TargetRemaining) {
    PaySettings s = FirstRunPay();
    MonthTotals t;
    // With zero base pay, the formula would give 10,100 minutes short, yet the result stops at
    // -5,940 minutes, that is -99:00.
    s.kin[0] = 0;  // a take-home gap far beyond the floor
    EXPECT_EQ(ComputePayFigures(t, s).targetRemaining, -5940);

    s = FirstRunPay();
    s.targetIsTime = true;
    t.overtime[0] = 20 * 60;
    t.lateNight[1] = 5 * 60 + 15;
    const PayFigures f = ComputePayFigures(t, s);
    // Time target: 20:00 of weekday overtime plus 5:15 of holiday late night is 25:15, which is
    // 5:15 past the 20:00 target, so the figure is positive.
    EXPECT_EQ(f.targetRemaining, 5 * 60 + 15);
    const auto fields = PayFieldTexts(t, f, s);
    EXPECT_EQ(Field(fields, "MokuTMemo").text, "  5:15");
    EXPECT_FALSE(Field(fields, "MokuMemo").enabled);
    EXPECT_TRUE(Field(fields, "MokuTimeMemo").enabled);

    s = FirstRunPay();
    // The weekday rate and the take-home percentage are both divisors of the money formula; either
    // at zero gives 0 in place of a figure.
    s.kin[3] = 0;  // no weekday rate: nothing to compute
    EXPECT_EQ(ComputePayFigures(MonthTotals{}, s).targetRemaining, 0);
    s = FirstRunPay();
    s.kin[6] = 0;
    EXPECT_EQ(ComputePayFigures(MonthTotals{}, s).targetRemaining, 0);
}

TEST(PayFigures, AveragesRoundHalfToEvenAndAreZeroWithoutWorkingDays) {
    MonthTotals t;
    t.normalWorkingDays = 2;
    t.clockInSum = 480 + 481;     // 8:00:30 → 8:00
    t.clockOutSum = 1080 + 1083;  // 18:01:30 → 18:02
    t.overtimeSum = 120;
    const PayFigures f = ComputePayFigures(t, FirstRunPay());
    // Averages are sums divided by the normal working days, rounded half to even: 480.5 becomes
    // 480 and 1081.5 becomes 1082.
    EXPECT_EQ(f.averageClockIn, 480);
    EXPECT_EQ(f.averageClockOut, 1082);
    EXPECT_EQ(f.averageOvertime, 60);

    // With no working days the averages are zero, shown as 0:00.
    const auto fields =
        PayFieldTexts(MonthTotals{}, ComputePayFigures(MonthTotals{}, FirstRunPay()), FirstRunPay());
    EXPECT_EQ(Field(fields, "SyusyaMemo").text, "  0:00");
    EXPECT_EQ(Field(fields, "ZanheiMemo").text, "  0:00");
}

// Every total and setting carries a value of its own, so a field that shows its neighbour's value shows.
TEST(PayFields, EachFieldShowsItsOwnFigureInTheWindowsOrder) {
    PaySettings s;
    s.kin = {200000, 20000, 15000, 1200, 1400, 230000, 80, 1600, 1800, 5000, 2000, 2400};
    s.targetTime = "20:00";
    MonthTotals t;
    t.overtime = {600, 120, 60};
    t.lateNight = {90, 45, 30};
    t.workTime = {9000, 300, 120};
    t.days = 31;
    t.nonHolidayDays = 22;
    t.holidayDays = 9;
    t.nonHolidayAttendance = 19;
    t.holidayAttendance = 2;
    t.totalAttendance = 21;
    t.leaveDays = 1.5f;
    t.compensatoryDays = 4;
    t.absenceDays = 3;
    t.lateArrivals = 5;
    t.earlyLeaves = 6;
    t.normalWorkingDays = 3;
    t.clockInSum = 3 * (8 * 60 + 20);
    t.clockOutSum = 3 * (18 * 60 + 20);
    // Sums over three normal working days, giving averages of 8:20 in, 18:20 out and 1:30 of
    // overtime.
    t.overtimeSum = 3 * 90;
    // Hours past 60 alone change nothing while no 60-hour rate is set.
    t.overtimeBeyond60 = {240, 60, 0};
    t.lateNightBeyond60 = {30, 15, 0};
    const PayFigures f = ComputePayFigures(t, s);
    // 10 × 1200 + 1.5 × 1400 + 2 × 1600 + 0.75 × 1800 + 1 × 2000 + 0.5 × 2400 = 21,850; take-home
    // 256,850 × 80 % − 5,000 = 200,480; (230,000 − 200,480) × 6000 / 1200 / 80 = 1845 minutes still needed.
    const std::pair<const char*, const char*> expected[] = {
        {"KihonMemo", "200,000"},  {"TeateMemo", "20,000"},     {"ElseMemo", "15,000"},
        {"ZanMemo", "1,200"},      {"SZanMemo", "1,400"},       {"KZanMemo", "1,600"},
        {"KSZanMemo", "1,800"},    {"HZanMemo", "2,000"},       {"HSZanMemo", "2,400"},
        {"Zan60Memo", ""},         {"SZan60Memo", ""},          {"TenbikiMemo", "5,000"},
        {"MokuMemo", "230,000"},   {"MokuTimeMemo", "20:00"},   {"KakeMemo", "80"},
        {"HeijituMemo", "  22"},   {"KyujituMemo", "  9"},      {"HeiSyukinMemo", "  19"},
        {"KyuSyukinMemo", "  2"},  {"SyukinKeiMemo", "  21"},   {"YuuKyuMemo", "1.5"},
        {"DaikyuMemo", "  4"},     {"KeeKinMemo", "  3"},       {"GeeKeiMemo", "  31"},
        {"ChikokuMemo", "5"},      {"SoutaiMemo", "6"},         {"ZanTMemo", " 10:00"},
        {"SZanTMemo", "  1:30"},   {"KZanTMemo", "  2:00"},     {"KSZanTMemo", "  0:45"},
        {"HZanTMemo", "  1:00"},   {"HSZanTMemo", "  0:30"},    {"Zan60TMemo", "  5:00"},
        {"SZan60TMemo", "  0:45"}, {"TZanTMemo", " 13:00"},     {"TSZanTMemo", "  2:45"},
        {"TKeiTMemo", " 15:45"},   {"KinmuTimeMemo", "157:00"}, {"SyusyaMemo", "  8:20"},
        {"TaisyaMemo", " 18:20"},  {"ZanheiMemo", "  1:30"},    {"MokuTMemo", "-30:45"},
        {"ZanKinMemo", "21,850"},  {"ZanKin60Memo", "0"},       {"SikyuMemo", "256,850"},
        {"TedoriMemo", "200,480"},
    };
    const auto fields = PayFieldTexts(t, f, s);
    // Count and positions must match this table, so adding, dropping or reordering a field in
    // PayFieldTexts fails here.
    ASSERT_EQ(fields.size(), std::size(expected));
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].name, expected[i].first) << i;
        EXPECT_EQ(fields[i].text, expected[i].second) << expected[i].first;
    }
}

TEST(PayFields, DayCountsFollowTheHalfDaySetting) {
    MonthTotals t;
    t.nonHolidayAttendance = 20.5f;
    t.leaveDays = 1.5f;
    t.lateArrivals = 2;
    PaySettings s = FirstRunPay();
    auto fields = PayFieldTexts(t, ComputePayFigures(t, s), s);
    // By default the 20.5 attendance days show as a whole number, 21; with half-day leave counted
    // as half they keep the .5.
    EXPECT_EQ(Field(fields, "HeiSyukinMemo").text, "  21");
    EXPECT_EQ(Field(fields, "YuuKyuMemo").text, "1.5");
    EXPECT_EQ(Field(fields, "ChikokuMemo").text, "2");
    EXPECT_TRUE(Field(fields, "ChikokuMemo").enabled);
    s.halfDayLeaveAsHalf = true;
    s.flexTime = true;
    fields = PayFieldTexts(t, ComputePayFigures(t, s), s);
    EXPECT_EQ(Field(fields, "HeiSyukinMemo").text, "20.5");
    // Flex time disables the late-arrival and early-leave fields.
    EXPECT_FALSE(Field(fields, "ChikokuMemo").enabled);
    EXPECT_FALSE(Field(fields, "SoutaiMemo").enabled);
}

}  // namespace
}  // namespace zazeri
