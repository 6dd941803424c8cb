/*
 * Checks a run of months of statutory overtime against the agreement's limits. MonthOvertimeOf
 * reduces each month to its figures. CheckOvertimeLimits walks the months in order, keeping
 * running totals for the agreement year and averages over 2 to 6 months; from the month from
 * onward, ChecksOf builds each row's checks and Judge picks the worst level and its cause. The
 * months must be consecutive, because averages take the preceding entries by position.
 * SummariseLimits folds the rows into one summary.
 */
#include "rules/OvertimeLimits.h"

#include <algorithm>
#include <cstdint>

#include "rules/CalculateDay.h"
#include "rules/DayKind.h"

namespace zazeri {
namespace {

constexpr std::array<int, kAverageSpans> kSpans = {2, 3, 4, 5, 6};
// The number of months before the agreement year needed so that its first month still has a
// 6-month average: 6 − 1 = 5.
constexpr int kMonthsBeforeYear = kSpans.back() - 1;

MinuteCount NotBelowZero(std::int64_t minutes) {
    return static_cast<MinuteCount>(std::max<std::int64_t>(minutes, 0));
}

// The figure from which a limit warns: percent of it, rounded up, so that a figure warns exactly when
// figure × 100 ≥ limit × percent.
std::int64_t WarnLevelOf(std::int64_t limit, int percent) {
    // Example: a limit of 2701 at 80% gives a share of 216080 and a level of 2161, since 2160 ×
    // 100 < 216080 ≤ 2161 × 100.
    const std::int64_t share = limit * std::clamp(percent, 0, 100);
    return share <= 0 ? 0 : (share + 99) / 100;
}

// a / n in whole minutes, rounded up.
MinuteCount AverageRoundedUp(std::int64_t sum, int n) {
    // Takes the ceiling for both signs: 7 over 2 months gives 4, and −7 gives −3.
    return static_cast<MinuteCount>(sum >= 0 ? (sum + n - 1) / n : -((-sum) / n));
}

// How a check's figure is held against its limit.
enum class Past {
    kOver,     // passing the limit is over
    kWarn,     // passing it only warns (an ordinary limit under a special clause)
    kReached,  // reaching the limit is over (the special monthly limit lies below it)
};

LimitCheckResult Held(LimitCheck check, std::int64_t figure, std::int64_t limit, int percent, Past past) {
    LimitCheckResult r;
    r.check = check;
    r.figure = figure;
    r.limit = limit;
    r.warnLevel = WarnLevelOf(limit, percent);
    // The warning level applies only while the figure is within the limit, and never to a figure
    // of 0 or less.
    const bool beyond = past == Past::kReached ? figure >= limit : figure > limit;
    if (beyond)
        r.level = past == Past::kWarn ? LimitLevel::kWarn : LimitLevel::kOver;
    else if (figure > 0 && figure >= r.warnLevel)
        r.level = LimitLevel::kWarn;
    return r;
}

// The running figures of the agreement year.
struct YearSoFar {
    MinuteCount overtime = 0;
    int monthsOver = 0;
    bool complete = true;
};

// The highest known average of a row, the shortest span first among equals; 0 months when none is known.
struct HighestAverage {
    MinuteCount minutes = 0;
    int months = 0;
};

HighestAverage HighestAverageOf(const LimitRow& row) {
    HighestAverage highest;
    for (int i = 0; i < kAverageSpans; ++i) {
        // Spans are tried shortest first and only a strictly higher average replaces the current
        // one, so a tie keeps the shorter span.
        if (row.averages[i] && (highest.months == 0 || *row.averages[i] > highest.minutes))
            highest = {*row.averages[i], kSpans[i]};
    }
    return highest;
}

std::vector<LimitCheckResult> ChecksOf(const LimitRow& row, const LimitSettings& s) {
    const int pct = s.warnPercent;
    const bool special = s.specialClause;
    // Under a special clause, passing the ordinary monthly or yearly limit only warns.
    const Past ordinary = special ? Past::kWarn : Past::kOver;
    // The law's own limits bind with or without a special clause; a special clause may only set them lower.
    const MinuteCount monthCap =
        special ? std::min(s.specialMonthLimit, kLawSpecialMonthLimit) : kLawSpecialMonthLimit;
    const MinuteCount averageCap = special ? std::min(s.averageLimit, kLawAverageLimit) : kLawAverageLimit;
    std::vector<LimitCheckResult> checks;
    // This order decides the cause, because Judge names the first check found at the row's level.
    checks.push_back(Held(LimitCheck::kMonth, row.figures.overtime, s.monthLimit, pct, ordinary));
    checks.push_back(Held(LimitCheck::kSpecialMonth, row.figures.Total(), monthCap, pct, Past::kReached));
    checks.push_back(Held(LimitCheck::kYear, row.yearToDate, s.yearLimit, pct, ordinary));
    if (special) {
        checks.push_back(
            Held(LimitCheck::kSpecialYear, row.yearToDate, s.specialYearLimit, pct, Past::kOver));

        // A month past the monthly limit is one of the months allowed, until there are more of them than
        // that; a month within the limit warns while the count stands at its warning level or beyond.
        LimitCheckResult count =
            Held(LimitCheck::kMonthsOver, row.monthsOver, s.monthsOverAllowed, pct, Past::kWarn);
        // With 6 months allowed, the 7th month that is over the limit is over. A later month
        // within the limit, with the count still at 7, only warns.
        if (row.figures.overtime > s.monthLimit && row.monthsOver > s.monthsOverAllowed)
            count.level = LimitLevel::kOver;
        checks.push_back(count);
    }

    const HighestAverage highest = HighestAverageOf(row);
    LimitCheckResult average = Held(LimitCheck::kAverage, highest.minutes, averageCap, pct, Past::kOver);
    average.averageMonths = highest.months;
    checks.push_back(average);
    return checks;
}

void Judge(LimitRow& row) {
    // row.level is folded together with every check's level, then the first check at that level is
    // named as the cause. A row that is ok leaves its cause untouched.
    for (const LimitCheckResult& c : row.checks) row.level = WorseLevel(row.level, c.level);
    if (row.level == LimitLevel::kOk) return;
    for (const LimitCheckResult& c : row.checks) {
        if (c.level == row.level) {
            row.cause = c.check;
            return;
        }
    }
}

}  // namespace

MonthOvertime MonthOvertimeOf(YearMonth month, const MonthTotals& totals) {
    constexpr auto kLegal = static_cast<int>(DayCategory::LegalHoliday);
    std::int64_t registerOvertime = 0;
    // Normal and late-night overtime are summed for the categories before LegalHoliday in 64 bits,
    // and a negative sum is reported as 0.
    for (int c = 0; c < kLegal; ++c)
        registerOvertime += std::int64_t{totals.overtime[c]} + totals.lateNight[c];
    MonthOvertime m;
    m.month = month;
    m.overtime = totals.statutoryOvertime;
    m.legalHolidayWork = totals.legalHolidayWork;
    m.registerOvertime = NotBelowZero(registerOvertime);
    return m;
}

MonthOvertime MonthOvertimeOf(YearMonth month, std::span<const DayRecord> rows, const WorkRules& rules,
                              StatutoryWeek& week) {
    MonthTotals totals;
    // Parses the register's stored texts instead of running the day calculation, and counts the
    // law's days row by row with the caller's week.
    for (const DayRecord& row : rows) {
        const auto c = static_cast<int>(DayCategoryOf(DayKindOfMark(row.mark), row.legalHoliday));
        totals.overtime[c] += ParseTimeText(row.overtime);
        totals.lateNight[c] += ParseTimeText(row.lateNight);
        const StatutoryDay law = CountStatutoryDay(WorkedDayOf(row, rules), rules.weekStart, week);
        totals.statutoryOvertime += law.overtime;
        totals.legalHolidayWork += law.legalHolidayWork;
    }
    return MonthOvertimeOf(month, totals);
}

bool IsLawsLimit(LimitCheck check) {
    return check == LimitCheck::kSpecialMonth || check == LimitCheck::kAverage;
}

const LimitCheckResult* LimitRow::Find(LimitCheck check) const {
    for (const LimitCheckResult& c : checks)
        if (c.check == check) return &c;
    return nullptr;
}

YearMonth AgreementYearStart(YearMonth month, int yearStartMonth) {
    const int start = std::clamp(yearStartMonth, 1, 12);
    // With an April start (4), February 2024 belongs to the year that began in April 2023.
    return {month.month >= start ? month.year : month.year - 1, start};
}

YearMonth FirstMonthNeeded(YearMonth from, int yearStartMonth) {
    // Example: from April 2024 with an April start gives November 2023.
    return AddMonths(AgreementYearStart(from, yearStartMonth), -kMonthsBeforeYear);
}

std::vector<LimitRow> CheckOvertimeLimits(std::span<const MonthOvertime> months,
                                          const LimitSettings& settings, YearMonth from) {
    std::vector<LimitRow> rows;
    // first is the number of given months before from; those months feed the running figures but
    // get no row.
    const int first = std::max(0, MonthsBetween(months.empty() ? from : months.front().month, from));
    if (first < static_cast<int>(months.size())) rows.reserve(months.size() - first);
    YearSoFar year;
    for (int i = 0; i < static_cast<int>(months.size()); ++i) {
        const MonthOvertime& m = months[i];
        // The year's figures reset at the first given month and at each start of the agreement
        // year.
        if (i == 0 || m.month == AgreementYearStart(m.month, settings.yearStartMonth)) year = {};
        year.overtime += m.overtime;
        if (m.overtime > settings.monthLimit) ++year.monthsOver;
        year.complete = year.complete && m.readable;
        if (i < first) continue;

        LimitRow row;
        row.figures = m;
        row.yearToDate = year.overtime;
        row.monthsOver = year.monthsOver;
        row.complete = year.complete;
        for (int s = 0; s < kAverageSpans; ++s) {
            const int n = kSpans[s];
            // Spans ascend, so once one span reaches back before the first given month, every
            // longer span does too.
            if (i + 1 < n) break;
            std::int64_t sum = 0;
            for (int j = i + 1 - n; j <= i; ++j) {
                sum += months[j].Total();
                row.complete = row.complete && months[j].readable;
            }
            row.averages[s] = AverageRoundedUp(sum, n);
        }
        if (settings.enabled) {
            row.checks = ChecksOf(row, settings);
            Judge(row);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

LimitSummary SummariseLimits(std::span<const LimitRow> rows, const LimitSettings& settings) {
    LimitSummary sum;
    for (const LimitRow& row : rows) {
        sum.overtime += row.figures.overtime;
        sum.legalHolidayWork += row.figures.legalHolidayWork;
        sum.registerOvertime += row.figures.registerOvertime;
        if (row.figures.overtime > settings.monthLimit) ++sum.monthsOver;
        const HighestAverage highest = HighestAverageOf(row);
        // Ties in the highest average keep the earliest row; the counts run across agreement
        // years.
        if (highest.months && (sum.highestAverageMonths == 0 || highest.minutes > sum.highestAverage)) {
            sum.highestAverage = highest.minutes;
            sum.highestAverageMonths = highest.months;
            sum.highestAverageEnd = row.month();
        }
        if (row.level == LimitLevel::kWarn) ++sum.warnMonths;
        if (row.level == LimitLevel::kOver) ++sum.overMonths;
        sum.level = WorseLevel(sum.level, row.level);
        sum.complete = sum.complete && row.complete;
    }
    return sum;
}

LimitLevel WorseLevel(LimitLevel a, LimitLevel b) {
    // The level with the greater underlying value wins, and a wins when they are equal.
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

const char* LimitLevelName(LimitLevel level) {
    switch (level) {
        case LimitLevel::kWarn:
            return "warn";
        case LimitLevel::kOver:
            return "over";
        case LimitLevel::kOk:
            break;
    }
    return "ok";
}

const char* LimitCheckName(LimitCheck check) {
    static const char* const kNames[] = {"month",        "special_month", "year",
                                         "special_year", "months_over",   "average"};
    // Indexed by the enum's value.
    return kNames[static_cast<int>(check)];
}

std::string LimitTimeText(std::int64_t minutes) {
    const std::int64_t m = minutes < 0 ? -minutes : minutes;
    // Sign, then unpadded hours, then two-digit minutes: −75 gives "-1:15".
    return (minutes < 0 ? "-" : "") + std::to_string(m / 60) + ":" + PadNumber(m % 60, 2, '0');
}

}  // namespace zazeri
