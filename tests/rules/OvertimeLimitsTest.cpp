#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/CalendarDate.h"
#include "core/Cp932.h"
#include "rules/OvertimeLimits.h"

namespace zazeri {
namespace {

constexpr MinuteCount H(int hours, int minutes = 0) {
    return hours * 60 + minutes;
}

// The law's limits, with the agreement year from April.
LimitSettings Law(bool specialClause = true) {
    LimitSettings s;
    s.enabled = true;
    s.yearStartMonth = 4;
    s.monthLimit = H(45);
    s.yearLimit = H(360);
    s.specialClause = specialClause;
    s.specialMonthLimit = H(100);
    s.specialYearLimit = H(720);
    s.averageLimit = H(80);
    s.monthsOverAllowed = 6;
    s.warnPercent = 80;
    return s;
}

struct Figures {
    MinuteCount overtime = 0;
    MinuteCount legalHolidayWork = 0;
};

// Consecutive months from first.
std::vector<MonthOvertime> Months(YearMonth first, std::initializer_list<Figures> figures) {
    std::vector<MonthOvertime> months;
    for (const Figures& f : figures) {
        MonthOvertime m;
        m.month = AddMonths(first, static_cast<int>(months.size()));
        m.overtime = f.overtime;
        m.legalHolidayWork = f.legalHolidayWork;
        months.push_back(m);
    }
    return months;
}

// The row of the last month, the months before it only history.
LimitRow LastRow(const std::vector<MonthOvertime>& months, const LimitSettings& settings) {
    const std::vector<LimitRow> rows = CheckOvertimeLimits(months, settings, months.back().month);
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? LimitRow{} : rows.back();
}

// One month at the agreement year's start after five empty months: every edge of a single month's checks.
TEST(OvertimeLimits, TheEdgesOfOneMonth) {
    struct Case {
        const char* what;
        bool special;
        int warnPercent;
        Figures figures;
        LimitLevel level;
        LimitCheck cause;
    };
    const Case cases[] = {
        {"below the warning level", false, 80, {H(35, 59)}, LimitLevel::kOk, LimitCheck::kMonth},
        {"exactly 80 % of 45:00 warns", false, 80, {H(36)}, LimitLevel::kWarn, LimitCheck::kMonth},
        {"exactly 45:00 is within", false, 80, {H(45)}, LimitLevel::kWarn, LimitCheck::kMonth},
        {"45:01 is over", false, 80, {H(45, 1)}, LimitLevel::kOver, LimitCheck::kMonth},
        {"90 %: 40:29 is below", false, 90, {H(40, 29)}, LimitLevel::kOk, LimitCheck::kMonth},
        {"90 %: 40:30 warns", false, 90, {H(40, 30)}, LimitLevel::kWarn, LimitCheck::kMonth},
        {"legal-holiday work is no overtime", false, 80, {H(10), H(60)}, LimitLevel::kOk, LimitCheck::kMonth},
        {"without a special clause the law's 100:00 still binds",
         false,
         80,
         {H(40), H(60)},
         LimitLevel::kOver,
         LimitCheck::kSpecialMonth},
        {"without a special clause 99:59 is below the law's 100:00",
         false,
         100,
         {H(40), H(59, 59)},
         LimitLevel::kOk,
         LimitCheck::kMonth},
        {"special clause: 45:01 is one of the months allowed",
         true,
         80,
         {H(45, 1)},
         LimitLevel::kWarn,
         LimitCheck::kMonth},
        {"special month 79:59 is below its warning level",
         true,
         80,
         {H(30), H(49, 59)},
         LimitLevel::kOk,
         LimitCheck::kMonth},
        {"special month 80:00 warns", true, 80, {H(30), H(50)}, LimitLevel::kWarn, LimitCheck::kSpecialMonth},
        {"special month 99:59 is within",
         true,
         80,
         {H(35), H(64, 59)},
         LimitLevel::kWarn,
         LimitCheck::kSpecialMonth},
        {"special month 100:00 is over",
         true,
         80,
         {H(35), H(65)},
         LimitLevel::kOver,
         LimitCheck::kSpecialMonth},
        {"special month over by overtime alone",
         true,
         80,
         {H(100)},
         LimitLevel::kOver,
         LimitCheck::kSpecialMonth},
    };
    for (const Case& c : cases) {
        LimitSettings s = Law(c.special);
        s.warnPercent = c.warnPercent;
        const LimitRow row = LastRow(Months({2023, 11}, {{}, {}, {}, {}, {}, c.figures}), s);
        EXPECT_EQ(row.level, c.level) << c.what;
        if (c.level != LimitLevel::kOk) {
            EXPECT_EQ(row.cause, c.cause) << c.what;
        }
        EXPECT_EQ(row.figures.Total(), c.figures.overtime + c.figures.legalHolidayWork) << c.what;
    }
}

// Every check the settings ask for is listed with its figure, limit and warning level.
TEST(OvertimeLimits, ARowListsEveryCheckWithItsFigureAndLimit) {
    const LimitRow special = LastRow(Months({2023, 11}, {{}, {}, {}, {}, {H(50)}, {H(40), H(20)}}), Law());
    ASSERT_EQ(special.checks.size(), 6u);
    const LimitCheck order[] = {LimitCheck::kMonth,       LimitCheck::kSpecialMonth, LimitCheck::kYear,
                                LimitCheck::kSpecialYear, LimitCheck::kMonthsOver,   LimitCheck::kAverage};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(special.checks[i].check, order[i]);
    const LimitCheckResult* month = special.Find(LimitCheck::kMonth);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->figure, H(40));
    EXPECT_EQ(month->limit, H(45));
    EXPECT_EQ(month->warnLevel, H(36));
    EXPECT_EQ(month->level, LimitLevel::kWarn);
    EXPECT_EQ(special.Find(LimitCheck::kSpecialMonth)->figure, H(60));
    EXPECT_EQ(special.Find(LimitCheck::kSpecialMonth)->level, LimitLevel::kOk);
    EXPECT_EQ(special.Find(LimitCheck::kSpecialYear)->limit, H(720));
    // March's 50:00 and April's 60:00: the highest average ends here over two months.
    const LimitCheckResult* average = special.Find(LimitCheck::kAverage);
    EXPECT_EQ(average->figure, H(55));
    EXPECT_EQ(average->averageMonths, 2);
    EXPECT_EQ(average->limit, H(80));
    EXPECT_EQ(average->warnLevel, H(64));

    // Without a special clause the law's own limits stay, at the law's figures whatever the settings hold.
    LimitSettings lower = Law(false);
    lower.specialMonthLimit = H(60);
    lower.averageLimit = H(50);
    const LimitRow ordinary = LastRow(Months({2024, 4}, {{H(10)}}), lower);
    ASSERT_EQ(ordinary.checks.size(), 4u);
    const LimitCheck ordinaryOrder[] = {LimitCheck::kMonth, LimitCheck::kSpecialMonth, LimitCheck::kYear,
                                        LimitCheck::kAverage};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ordinary.checks[i].check, ordinaryOrder[i]);
    EXPECT_EQ(ordinary.Find(LimitCheck::kSpecialMonth)->limit, kLawSpecialMonthLimit);
    EXPECT_EQ(ordinary.Find(LimitCheck::kAverage)->limit, kLawAverageLimit);
    EXPECT_EQ(ordinary.Find(LimitCheck::kMonthsOver), nullptr);
    EXPECT_TRUE(IsLawsLimit(LimitCheck::kAverage));
    EXPECT_FALSE(IsLawsLimit(LimitCheck::kMonth));
}

// The averages of overtime plus legal-holiday work, in whole minutes rounded up: exactly 80:00 is within,
// anything above it over, even by half a minute.
TEST(OvertimeLimits, AnAverageOfExactly80HoursIsWithin) {
    struct Case {
        Figures before;
        Figures last;
        std::optional<MinuteCount> average2;
        LimitLevel averageLevel;
    };
    const Case cases[] = {
        {{H(40), H(39, 59)}, {H(40), H(40, 1)}, H(80), LimitLevel::kWarn},
        {{H(45), H(35)}, {H(40), H(40, 1)}, H(80, 1), LimitLevel::kOver},  // 80:00.5
        {{H(44), H(36)}, {H(44), H(36, 2)}, H(80, 1), LimitLevel::kOver},
        {{H(30), H(33)}, {H(30), H(35)}, H(64), LimitLevel::kWarn},
        {{H(30), H(33)}, {H(30), H(34, 58)}, H(63, 59), LimitLevel::kOk},
    };
    // The law's 80:00 binds with or without a special clause.
    for (const bool special : {true, false}) {
        for (const Case& c : cases) {
            const LimitRow row =
                LastRow(Months({2023, 11}, {{}, {}, {}, {}, c.before, c.last}), Law(special));
            EXPECT_EQ(row.averages[0], c.average2) << row.figures.Total();
            const LimitCheckResult* average = row.Find(LimitCheck::kAverage);
            ASSERT_NE(average, nullptr);
            EXPECT_EQ(average->level, c.averageLevel) << row.figures.Total() << " special " << special;
            if (c.averageLevel == LimitLevel::kOver) {
                EXPECT_EQ(row.level, LimitLevel::kOver);
                EXPECT_EQ(row.cause, LimitCheck::kAverage);
            }
        }
    }
}

// The windows of the averages run across the agreement year's start; the year so far and the count of months
// over the limit begin again with it.
TEST(OvertimeLimits, AveragesCrossTheAgreementYearsStartWhileTheYearBeginsAgain) {
    // 2023/11 … 2024/05: the agreement year starts in April.
    const auto months =
        Months({2023, 11}, {{H(10)}, {H(20)}, {H(30)}, {H(46)}, {H(90), H(0)}, {H(60), H(6)}, {H(20)}});
    const std::vector<LimitRow> rows = CheckOvertimeLimits(months, Law(), {2024, 3});
    ASSERT_EQ(rows.size(), 3u);
    const LimitRow& march = rows[0];
    EXPECT_EQ(march.month(), (YearMonth{2024, 3}));
    EXPECT_EQ(march.monthsOver, 2);  // February's 46:00 and March's 90:00, in the year before
    const LimitRow& april = rows[1];
    EXPECT_EQ(april.yearToDate, H(60));
    EXPECT_EQ(april.monthsOver, 1);
    const std::array<std::optional<MinuteCount>, kAverageSpans> aprilAverages = {H(78), H(67, 20), H(58),
                                                                                 H(50, 24), H(43, 40)};
    EXPECT_EQ(april.averages, aprilAverages);
    EXPECT_EQ(april.Find(LimitCheck::kAverage)->figure, H(78));
    EXPECT_EQ(april.Find(LimitCheck::kAverage)->level, LimitLevel::kWarn);
    const LimitRow& may = rows[2];
    EXPECT_EQ(may.yearToDate, H(80));
    EXPECT_EQ(may.monthsOver, 1);
    EXPECT_EQ(may.averages[0], H(43));
    EXPECT_EQ(may.averages[1], H(58, 40));  // March, April, May: (90 + 66 + 20) / 3
}

// An average is known only when every month it spans is in the months given.
TEST(OvertimeLimits, AveragesAreEmptyWhileFewerMonthsAreKnown) {
    const auto months = Months({1990, 1}, {{H(10)}, {H(20)}, {H(30)}, {H(40)}, {H(50)}, {H(60)}, {H(70)}});
    const std::vector<LimitRow> rows = CheckOvertimeLimits(months, Law(), {1990, 1});
    ASSERT_EQ(rows.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        for (int span = 0; span < kAverageSpans; ++span)
            EXPECT_EQ(rows[i].averages[span].has_value(), i >= span + 1) << i << " " << span;
    }
    EXPECT_EQ(rows[0].Find(LimitCheck::kAverage)->averageMonths, 0);
    EXPECT_EQ(rows[0].Find(LimitCheck::kAverage)->level, LimitLevel::kOk);
    EXPECT_EQ(rows[6].averages[4], H(45));  // 20 … 70
    // The year so far begins with the first month given when it is not the agreement year's first.
    EXPECT_EQ(rows[2].yearToDate, H(60));
    EXPECT_EQ(rows[3].yearToDate, H(40));  // 1990/04 starts the agreement year
}

// Under a special clause six months over 45:00 are allowed in an agreement year; the seventh is over, and a
// later month within the limit only warns of the count.
TEST(OvertimeLimits, TheSeventhMonthOver45HoursIsOver) {
    const auto months = Months({2023, 11}, {{},
                                            {},
                                            {},
                                            {},
                                            {},
                                            {H(46)},
                                            {H(46)},
                                            {H(46)},
                                            {H(46)},
                                            {H(46)},
                                            {H(46)},
                                            {H(46)},
                                            {H(10)},
                                            {H(45)}});
    const std::vector<LimitRow> rows = CheckOvertimeLimits(months, Law(), {2024, 4});
    ASSERT_EQ(rows.size(), 9u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[i].monthsOver, i + 1);
        EXPECT_EQ(rows[i].level, LimitLevel::kWarn) << i;
        EXPECT_EQ(rows[i].Find(LimitCheck::kMonthsOver)->level,
                  i + 1 >= 5 ? LimitLevel::kWarn : LimitLevel::kOk)
            << "the count warns from 80 % of 6 on";
    }
    EXPECT_EQ(rows[6].month(), (YearMonth{2024, 10}));
    EXPECT_EQ(rows[6].monthsOver, 7);
    EXPECT_EQ(rows[6].level, LimitLevel::kOver);
    EXPECT_EQ(rows[6].cause, LimitCheck::kMonthsOver);
    EXPECT_EQ(rows[7].Find(LimitCheck::kMonthsOver)->level, LimitLevel::kWarn);
    EXPECT_EQ(rows[7].level, LimitLevel::kWarn);
    // Exactly 45:00 is not one more month over.
    EXPECT_EQ(rows[8].monthsOver, 7);
    EXPECT_NE(rows[8].level, LimitLevel::kOver);
    // Without the special clause every one of them is over.
    const std::vector<LimitRow> ordinary = CheckOvertimeLimits(months, Law(false), {2024, 4});
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ordinary[i].level, LimitLevel::kOver) << i;
}

// The year so far against the yearly limits: without a special clause 360:00 decides, with one 720:00, while
// passing 360:00 only warns.
TEST(OvertimeLimits, TheYearSoFarAgainstTheYearlyLimits) {
    struct Case {
        bool special;
        MinuteCount eachMonth;  // every month of the agreement year alike
        int row;                // 0 = April
        LimitCheck check;
        LimitLevel level;
    };
    const Case cases[] = {
        {false, H(30), 8, LimitCheck::kYear, LimitLevel::kOk},        // 270:00
        {false, H(30), 9, LimitCheck::kYear, LimitLevel::kWarn},      // 300:00, past 288:00
        {false, H(30), 11, LimitCheck::kYear, LimitLevel::kWarn},     // 360:00 is within
        {false, H(30, 1), 11, LimitCheck::kYear, LimitLevel::kOver},  // 360:12
        {true, H(30, 1), 11, LimitCheck::kYear, LimitLevel::kWarn},   // only warns under a special clause
        {true, H(30, 1), 11, LimitCheck::kSpecialYear, LimitLevel::kOk},
        {true, H(60), 8, LimitCheck::kSpecialYear, LimitLevel::kOk},     // 540:00
        {true, H(60), 9, LimitCheck::kSpecialYear, LimitLevel::kWarn},   // 600:00, past 576:00
        {true, H(60), 11, LimitCheck::kSpecialYear, LimitLevel::kWarn},  // 720:00 is within
        {true, H(60, 1), 11, LimitCheck::kSpecialYear, LimitLevel::kOver},
    };
    for (const Case& c : cases) {
        LimitSettings s = Law(c.special);
        s.monthLimit = H(100);  // only the year is looked at here
        std::vector<MonthOvertime> months;
        for (int i = 0; i < 12; ++i) months.push_back({AddMonths({2024, 4}, i), c.eachMonth, 0, true});
        const std::vector<LimitRow> rows = CheckOvertimeLimits(months, s, {2024, 4});
        ASSERT_EQ(rows.size(), 12u);
        EXPECT_EQ(rows[c.row].yearToDate, (c.row + 1) * c.eachMonth);
        const LimitCheckResult* check = rows[c.row].Find(c.check);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->level, c.level) << c.special << " " << c.eachMonth << " " << c.row;
        if (c.level == LimitLevel::kOver) {
            EXPECT_EQ(rows[c.row].level, LimitLevel::kOver);
        }
    }
}

// A month file that could not be read leaves every figure built on it marked, never silently complete.
TEST(OvertimeLimits, AnUnreadableMonthMarksTheFiguresBuiltOnIt) {
    auto months = Months({2023, 11}, std::initializer_list<Figures>({{},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {H(10)},
                                                                     {H(10)},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {},
                                                                     {H(10)}}));  // 2023/11 … 2025/04
    months[6].readable = false;                                                   // 2024/05
    const std::vector<LimitRow> rows = CheckOvertimeLimits(months, Law(), {2024, 4});
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_TRUE(rows[0].complete);
    for (int i = 1; i < 12; ++i) EXPECT_FALSE(rows[i].complete) << i;
    EXPECT_TRUE(rows[12].complete);  // 2025/04: a new year, and its averages reach back to 2024/11
}

TEST(OvertimeLimits, WithTheChecksOffTheFiguresStayWithoutAJudgement) {
    LimitSettings s = Law();
    s.enabled = false;
    const std::vector<LimitRow> rows =
        CheckOvertimeLimits(Months({2024, 4}, {{H(120), H(20)}}), s, {2024, 4});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].level, LimitLevel::kOk);
    EXPECT_TRUE(rows[0].checks.empty());
    EXPECT_EQ(rows[0].yearToDate, H(120));
    EXPECT_EQ(rows[0].monthsOver, 1);
}

TEST(OvertimeLimits, TheAgreementYearHoldingAMonth) {
    struct Case {
        YearMonth month;
        int startMonth;
        YearMonth start;
        YearMonth needed;
    };
    const Case cases[] = {
        {{2024, 4}, 4, {2024, 4}, {2023, 11}},  {{2024, 3}, 4, {2023, 4}, {2022, 11}},
        {{2024, 12}, 1, {2024, 1}, {2023, 8}},  {{2025, 1}, 1, {2025, 1}, {2024, 8}},
        {{2024, 5}, 13, {2023, 12}, {2023, 7}},  // a month out of range counts as December
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AgreementYearStart(c.month, c.startMonth), c.start) << c.month.year << "/" << c.month.month;
        EXPECT_EQ(FirstMonthNeeded(c.month, c.startMonth), c.needed) << c.month.year << "/" << c.month.month;
    }
}

// A month's figures: the law's count from the recalculation's totals, the register's overtime beside it
// (legal holidays apart, not below zero); from stored day rows, the law's count of their clock times and
// hand-typed values, with the week the month before left.
TEST(OvertimeLimits, AMonthsFiguresFromItsTotalsAndItsDays) {
    MonthTotals totals;
    totals.overtime = {H(10), H(3), H(4)};
    totals.lateNight = {H(1), H(0, 30), H(2)};
    totals.statutoryOvertime = H(12);
    totals.legalHolidayWork = H(7);
    MonthOvertime m = MonthOvertimeOf({2024, 4}, totals);
    EXPECT_EQ(m.overtime, H(12));
    EXPECT_EQ(m.legalHolidayWork, H(7));
    EXPECT_EQ(m.registerOvertime, H(14, 30));
    totals.overtime = {-H(20), 0, 0};
    EXPECT_EQ(MonthOvertimeOf({2024, 4}, totals).registerOvertime, 0);

    auto day = [](int weekday, const char* markUtf8, const char* legal, const char* in, const char* out) {
        DayRecord d;
        d.weekday = WeekdayName(weekday);
        d.mark = Cp932Literal(markUtf8);
        d.legalHoliday = legal;
        d.clockIn = in;
        d.clockOut = out;
        return d;
    };
    DayRecord deduction = day(3, "代", "", "", "");
    deduction.overtime = "-8:00";  // the register's deduction: no hour worked
    const DayRecord rows[] = {
        day(0, "○", "*", " 9:00", "18:00"),  // the legal holiday: 9:00 of work
        day(1, "  ", "", " 9:00", "19:30"),  // 10:30 worked: 2:30 past eight
        day(2, "○", "", " 9:00", "13:00"),   // a company holiday counts toward the week
        deduction,
    };
    WorkRules rules;
    rules.weekStart = 0;
    StatutoryWeek week;
    m = MonthOvertimeOf({2024, 4}, rows, rules, week);
    EXPECT_EQ(m.overtime, H(2, 30));
    EXPECT_EQ(m.legalHolidayWork, H(9));
    EXPECT_EQ(week.withinDays, H(12));
    // Monday on, in a week from Wednesday that the month before left at 38:00 by Sunday: Monday's first two
    // hours within the day reach 40:00, the rest of them and Tuesday's are beyond it.
    rules.weekStart = 3;
    week = StatutoryWeek{0, H(38)};
    m = MonthOvertimeOf({2024, 4}, std::span(rows).subspan(1), rules, week);
    EXPECT_EQ(m.overtime, H(2, 30) + H(6) + H(4));
}

TEST(OvertimeLimits, TextsOfFiguresAndLevels) {
    EXPECT_EQ(LimitTimeText(H(45, 1)), "45:01");
    EXPECT_EQ(LimitTimeText(0), "0:00");
    EXPECT_EQ(LimitTimeText(H(1234, 5)), "1234:05");
    EXPECT_STREQ(LimitLevelName(LimitLevel::kWarn), "warn");
    EXPECT_STREQ(LimitCheckName(LimitCheck::kMonthsOver), "months_over");
}

}  // namespace
}  // namespace zazeri
