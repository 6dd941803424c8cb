#pragma once
// The limits of the overtime agreement (36協定) and of the law around it, checked month by month on the law's
// count (rules/StatutoryHours.h: hours worked beyond 8 a day and 40 a week, legal-holiday work apart):
// overtime against the agreement's monthly and yearly limits; overtime plus legal-holiday work below 100
// hours a month and its averages over every 2 … 6 consecutive months at most 80 hours, which the law sets
// whether or not the agreement has a special clause (a special clause may set them lower); with a special
// clause, the agreement year against the special yearly limit and the count of months over the monthly
// limit against the months allowed. These checks only read the figures; nothing of the register changes
// with them.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DayRecord.h"
#include "core/RegisterMonth.h"
#include "core/TextForms.h"
#include "rules/MonthTotals.h"
#include "rules/StatutoryHours.h"
#include "rules/WorkRules.h"

namespace zazeri {

// The law's caps (Labour Standards Act art. 36): an agreement may set its limits up to them, no higher.
constexpr MinuteCount kLawMonthLimit = 45 * 60;
constexpr MinuteCount kLawYearLimit = 360 * 60;
constexpr MinuteCount kLawSpecialMonthLimit = 100 * 60;  // overtime plus legal-holiday work stays below it
constexpr MinuteCount kLawSpecialYearLimit = 720 * 60;
constexpr MinuteCount kLawAverageLimit = 80 * 60;
constexpr int kLawMonthsOverAllowed = 6;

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
    WorkRules workRules;        // the breaks and the week's first day the law's count reads

    bool operator==(const LimitSettings&) const = default;
};

// What one register month contributes.
struct MonthOvertime {
    YearMonth month;
    MinuteCount overtime = 0;          // statutory overtime: beyond 8 hours a day and 40 a week
    MinuteCount legalHolidayWork = 0;  // every hour worked on the legal holidays
    // The register's own overtime (normal and late-night, legal holidays apart, not below zero): shown beside
    // the law's where the two differ.
    MinuteCount registerOvertime = 0;
    bool readable = true;  // false: the month file could not be read, and the figures are unknown

    MinuteCount Total() const { return overtime + legalHolidayWork; }
};

// A month's figures from its recalculation's totals, and from its day rows with the law's week as the month
// before left it (week holds the week after the month on return).
MonthOvertime MonthOvertimeOf(YearMonth month, const MonthTotals& totals);
MonthOvertime MonthOvertimeOf(YearMonth month, std::span<const DayRecord> rows, const WorkRules& rules,
                              StatutoryWeek& week);

enum class LimitLevel { kOk, kWarn, kOver };

// The checks, in the order a list of them is shown.
enum class LimitCheck {
    kMonth,         // overtime against the monthly limit
    kSpecialMonth,  // overtime plus legal-holiday work below the special monthly limit, or the law's 100
                    // hours
    kYear,          // the agreement year's overtime so far against the yearly limit
    kSpecialYear,   // the same against the special yearly limit
    kMonthsOver,    // the months over the monthly limit so far against the months allowed
    kAverage,  // the highest 2 … 6-month average of overtime plus legal-holiday work ending this month,
               // against the special clause's average limit, or the law's 80 hours
};

// True for the checks whose limit the law sets whatever the agreement says (kSpecialMonth, kAverage).
bool IsLawsLimit(LimitCheck check);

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
    std::int64_t registerOvertime = 0;  // the register's own overtime of all the rows
    int monthsOver = 0;                 // rows whose overtime passes the monthly limit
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
// "ok", "warn", "over"; "off" while the checks are off.
const char* LimitLevelName(LimitLevel level);
constexpr const char* kLimitsOffName = "off";
// "month", "special_month", "year", "special_year", "months_over", "average".
const char* LimitCheckName(LimitCheck check);
// A time figure as H:MM ("45:01", "0:00", "360:00").
std::string LimitTimeText(std::int64_t minutes);

}  // namespace zazeri
