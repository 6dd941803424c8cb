/*
 * Reads the overtime figures of a run of register months from their month files and runs the
 * agreement's limit checks over them. ReadOvertimeMonths walks the months in order and hands one
 * StatutoryWeek to each month's read, starting from the week WeekBeforeMonth gets out of the month
 * before. LimitRowsOf reads back from FirstMonthNeeded, lets the on-screen month's figures replace
 * its file's, and passes every month to CheckOvertimeLimits. MonthLimitStanding is LimitRowsOf
 * over a single month.
 */
#include "register/OvertimeLimitRows.h"

#include <algorithm>

#include "core/SettingsStore.h"
#include "register/SettingsRules.h"

namespace zazeri {
namespace {

// On equal months a is returned.
YearMonth Later(YearMonth a, YearMonth b) {
    return MonthsBetween(a, b) > 0 ? b : a;
}

}  // namespace

LimitSource LimitSourceOf(const SettingsStore& store) {
    return {PeriodSourceOf(store), LimitSettingsOf(store.record())};
}

bool ReadOvertimeMonths(const PeriodSource& source, const WorkRules& rules, YearMonth first, YearMonth last,
                        std::vector<MonthOvertime>* months, std::string* error) {
    months->clear();
    bool allRead = true;
    // Months before kFirstPeriodMonth are never read, so the figures start at from, which may be
    // later than first.
    const YearMonth from = Later(first, kFirstPeriodMonth);
    StatutoryWeek week = WeekBeforeMonth(source, rules, from);
    for (YearMonth m = from; MonthsBetween(m, last) >= 0; m = AddMonths(m, 1)) {
        MonthOvertime figures;
        std::string message;
        if (!ReadMonthOvertime(source, m, rules, week, &figures, &message)) {
            allRead = false;
            // Failures are appended to whatever *error already holds, with a newline only between
            // lines.
            if (error) *error += (error->empty() ? "" : "\n") + YearMonthLabel(m) + ": " + message;
        }
        // Figures are pushed even for a failed month, so months keeps one entry per month from
        // from to last.
        months->push_back(figures);
    }
    return allRead;
}

StatutoryWeek WeekBeforeMonth(const PeriodSource& source, const WorkRules& rules, YearMonth month) {
    StatutoryWeek week;
    const YearMonth before = AddMonths(month, -1);
    // Before the first period month there is no month to read, and the default week is returned; a
    // failed read is ignored too.
    if (MonthsBetween(kFirstPeriodMonth, before) < 0) return week;
    MonthOvertime ignored;
    ReadMonthOvertime(source, before, rules, week, &ignored, nullptr);
    return week;
}

Period AgreementYearFrom(int year, const LimitSettings& settings) {
    // A bad start month is clamped: 0 gives January, 13 gives December.
    return YearFrom({year, std::clamp(settings.yearStartMonth, 1, 12)});
}

Period AgreementYearOf(YearMonth month, const LimitSettings& settings) {
    return YearFrom(AgreementYearStart(month, settings.yearStartMonth));
}

bool LimitRowsOf(const LimitSource& source, const Period& period, std::vector<LimitRow>* rows,
                 std::string* error, const MonthOvertime* shown) {
    std::vector<MonthOvertime> months;
    // Reading starts before period.start so the averages and year totals have their earlier
    // months; period.start tells CheckOvertimeLimits where the rows begin.
    const YearMonth first = FirstMonthNeeded(period.start, source.settings.yearStartMonth);
    const bool allRead =
        ReadOvertimeMonths(source.months, source.settings.workRules, first, period.end, &months, error);
    if (shown) {
        // A shown month outside the months read replaces nothing.
        for (MonthOvertime& m : months)
            if (m.month == shown->month) m = *shown;
    }
    *rows = CheckOvertimeLimits(months, source.settings, period.start);
    return allRead;
}

bool MonthLimitStanding(const LimitSource& source, YearMonth month, LimitRow* row, std::string* error,
                        const MonthOvertime* shown) {
    std::vector<LimitRow> rows;
    const bool allRead = LimitRowsOf(source, {month, month}, &rows, error, shown);
    *row = rows.empty() ? LimitRow{} : rows.back();
    return allRead;
}

}  // namespace zazeri
