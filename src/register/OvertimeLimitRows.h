#pragma once
// The limits of the overtime agreement over the register's months: the months the checks need read from the
// month files (the agreement year of the first month wanted, and the five months before it for the
// averages), then the checks of rules/OvertimeLimits.h over them. Only month files are read.

#include <string>
#include <vector>

#include "register/PeriodSummary.h"
#include "rules/OvertimeLimits.h"

namespace zazeri {

class SettingsStore;

struct LimitSource {
    PeriodSource months;  // where the month files are
    LimitSettings settings;
};

// The limit source of the store's current user.
LimitSource LimitSourceOf(const SettingsStore& store);

// The figures of the months first … last in order (none before 1990/01), on the law's count with the rules'
// breaks and week: the month before first is read too for the week that crosses into it. A month without a
// file counts as zero. A month whose file cannot be read is kept, marked unreadable, and named in *error with
// its reason ("2024/07: …", one line each, CP932); false then.
bool ReadOvertimeMonths(const PeriodSource& source, const WorkRules& rules, YearMonth first, YearMonth last,
                        std::vector<MonthOvertime>* months, std::string* error);

// The law's week as the register month before month left it (none without a readable file).
StatutoryWeek WeekBeforeMonth(const PeriodSource& source, const WorkRules& rules, YearMonth month);

// The agreement year that starts in the agreement's first month of year, and the one that holds month.
Period AgreementYearFrom(int year, const LimitSettings& settings);
Period AgreementYearOf(YearMonth month, const LimitSettings& settings);

// The rows of the months of period, each with every check. shown, when given, stands in for its month's
// file: the register month on screen with what was typed since it was saved. false, with the rows still
// made and the unreadable months named in *error, when a month file could not be read.
bool LimitRowsOf(const LimitSource& source, const Period& period, std::vector<LimitRow>* rows,
                 std::string* error, const MonthOvertime* shown = nullptr);

// The standing of one register month: its row with every check's figure, limit and level. A window showing
// the month passes its live figures as shown (MonthOvertimeOf(month, recalculation.totals), the week before
// it from WeekBeforeMonth), so that what is typed counts before it is saved.
bool MonthLimitStanding(const LimitSource& source, YearMonth month, LimitRow* row, std::string* error,
                        const MonthOvertime* shown = nullptr);

}  // namespace zazeri
