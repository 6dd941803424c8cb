/*
 * Recalculates a register month in place: totals from its day rows and the law's week, then the
 * side-panel texts, then the pay figures, whose target gap fills the panel's target text.
 */
#include "rules/RecalculateMonth.h"

#include <algorithm>
#include <cstdint>

#include "core/MonthFile.h"

namespace zazeri {

MonthRecalculation RecalculateMonth(MonthRecord& month, const WorkRules& rules, const PaySettings& pay,
                                    const StatutoryWeek& week) {
    MonthRecalculation result;
    // The clamp keeps the span inside rows even for a negative or oversized dayCount.
    const int days = std::clamp(month.dayCount, 0, kMaxMonthDays);
    result.totals = CalculateMonthTotals(std::span(month.rows.data(), days), rules, week);
    const MonthTotals& t = result.totals;

    const auto dayCount = [&](float value) {
        return FormatDayCount(FormatDecimal(6, 1, value), rules.halfDayLeaveAsHalf);
    };
    MonthPanel& panel = month.panel;
    panel.overtime = MonthTotalText(t.OvertimeTotal());
    panel.lateNight = MonthTotalText(t.LateNightTotal());
    panel.overtimeSum = MonthTotalText(std::int64_t{t.OvertimeTotal()} + t.LateNightTotal());
    panel.attendance = dayCount(t.attendance);
    panel.holidayWork = dayCount(t.holidayWork);
    result.pay = ComputePayFigures(t, pay);
    panel.target = MonthTotalText(result.pay.targetRemaining);
    panel.workTime = MonthTotalText(t.WorkTimeTotal());
    return result;
}

}  // namespace zazeri
