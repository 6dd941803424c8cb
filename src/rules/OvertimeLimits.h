#pragma once
// The limits of the overtime agreement (36協定) and of the law around it, checked month by month: overtime
// against the monthly and yearly limits; with a special clause, overtime plus legal-holiday work against the
// special monthly limit (which must stay below it), the averages over every 2 … 6 consecutive months against
// the average limit, the agreement year against the special yearly limit, and the count of months over the
// monthly limit against the months allowed. The figures are the register's own: overtime beyond the user's
// standard day, which errs on the safe side where that day is shorter than the law's eight hours. These
// checks only read the figures; nothing of the register changes with them.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DayRecord.h"
#include "core/RegisterMonth.h"
#include "core/TextForms.h"
#include "rules/MonthTotals.h"

namespace zazeri {

// The limits as the settings give them (times in minutes); LimitSettingsOf (SettingsRules.h) reads them, and
// the defaults are those of the settings keys.
struct LimitSettings {
    bool enabled = false;
    int yearStartMonth = 1;  // the agreement year's first month
    MinuteCount monthLimit = 0;
    MinuteCount yearLimit = 0;
    bool specialClause = false;
    MinuteCount specialMonthLimit = 0;  // overtime plus legal-holiday work stays below it
    MinuteCount specialYearLimit = 0;
    MinuteCount averageLimit = 0;
    int monthsOverAllowed = 0;  // months over the monthly limit in one agreement year
    int warnPercent = 100;      // a figure at or past this share of its limit warns

    bool operator==(const LimitSettings&) const = default;
};

// What one register month contributes.
struct MonthOvertime {
    YearMonth month;
    MinuteCount overtime = 0;          // normal and late-night overtime of the days that are no legal holiday
    MinuteCount legalHolidayWork = 0;  // normal and late-night overtime of the legal holidays
    bool readable = true;              // false: the month file could not be read, and the figures are unknown

    MinuteCount Total() const { return overtime + legalHolidayWork; }
};

// A month's figures from its recalculation's totals, and from its day rows as the recalculation left them.
// Neither figure goes below zero: a flex-time shortfall or a deduction is no negative overtime for the law.
MonthOvertime MonthOvertimeOf(YearMonth month, const MonthTotals& totals);
MonthOvertime MonthOvertimeOf(YearMonth month, std::span<const DayRecord> rows);

enum class LimitLevel { kOk, kWarn, kOver };

// The checks, in the order a list of them is shown.
enum class LimitCheck {
    kMonth,         // overtime against the monthly limit
    kSpecialMonth,  // overtime plus legal-holiday work against the special monthly limit (below it)
    kYear,          // the agreement year's overtime so far against the yearly limit
    kSpecialYear,   // the same against the special yearly limit
    kMonthsOver,    // the months over the monthly limit so far against the months allowed
    kAverage,       // the highest 2 … 6-month average of overtime plus legal-holiday work ending this month
};

// One check of one month. Times are minutes; kMonthsOver counts months.
struct LimitCheckResult {
    LimitCheck check = LimitCheck::kMonth;
    std::int64_t figure = 0;
    std::int64_t limit = 0;
    std::int64_t warnLevel = 0;  // the figure from which the check warns (rounded up)
    LimitLevel level = LimitLevel::kOk;
    int averageMonths = 0;  // kAverage: how many months the highest average spans
};

constexpr int kAverageSpans = 5;  // 2, 3, 4, 5 and 6 months

// The standing of one month.
struct LimitRow {
    MonthOvertime figures;
    // The average of overtime plus legal-holiday work over the 2 … 6 months ending this month, in whole
    // minutes rounded up (so that an average past its limit by a fraction never shows as the limit); none
    // while fewer months are known before it.
    std::array<std::optional<MinuteCount>, kAverageSpans> averages;
    MinuteCount yearToDate = 0;  // overtime of the agreement year up to and including this month
    int monthsOver = 0;          // months of the agreement year so far over the monthly limit
    // False when a month these figures are built from could not be read (it counts as zero here).
    bool complete = true;
    LimitLevel level = LimitLevel::kOk;
    LimitCheck cause = LimitCheck::kMonth;  // the first check at the row's level (when it is not kOk)
    std::vector<LimitCheckResult> checks;   // every check the settings ask for, in LimitCheck order

    YearMonth month() const { return figures.month; }
    // The check of that kind, or nullptr when the settings do not ask for it.
    const LimitCheckResult* Find(LimitCheck check) const;
};

// The first month of the agreement year that holds month.
YearMonth AgreementYearStart(YearMonth month, int yearStartMonth);

// The months that must be known before from for the rows from it on: the start of from's agreement year, and
// the five months before that for the averages.
YearMonth FirstMonthNeeded(YearMonth from, int yearStartMonth);

// The rows of every month of months from `from` on. months are consecutive and in order; those before from
// only feed the averages and the agreement year so far. An average is known when all the months it spans
// are in months. With the checks off (enabled false) the rows hold their figures without checks, at kOk.
std::vector<LimitRow> CheckOvertimeLimits(std::span<const MonthOvertime> months,
                                          const LimitSettings& settings, YearMonth from);

// What rows come to together: the agreement year's short summary.
struct LimitSummary {
    std::int64_t overtime = 0;  // of all the rows
    std::int64_t legalHolidayWork = 0;
    int monthsOver = 0;  // rows whose overtime passes the monthly limit
    // The highest known 2 … 6-month average, how many months it spans and the month it ends with; 0 months
    // when no average is known.
    MinuteCount highestAverage = 0;
    int highestAverageMonths = 0;
    YearMonth highestAverageEnd;
    int warnMonths = 0;  // rows at kWarn
    int overMonths = 0;  // rows at kOver
    LimitLevel level = LimitLevel::kOk;
    bool complete = true;  // every row complete
};
LimitSummary SummariseLimits(std::span<const LimitRow> rows, const LimitSettings& settings);

// The worse of two levels.
LimitLevel WorseLevel(LimitLevel a, LimitLevel b);
// "ok", "warn", "over".
const char* LimitLevelName(LimitLevel level);
// "month", "special_month", "year", "special_year", "months_over", "average".
const char* LimitCheckName(LimitCheck check);
// A time figure as H:MM ("45:01", "0:00", "360:00").
std::string LimitTimeText(std::int64_t minutes);

}  // namespace zazeri
