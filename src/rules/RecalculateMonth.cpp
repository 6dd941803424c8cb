#include "rules/RecalculateMonth.h"

#include <algorithm>

namespace zazeri {

MonthRecalculation RecalculateMonth(MonthRecord& month, const WorkRules& rules, const PaySettings& pay) {
    MonthRecalculation result;
    const int days = std::clamp(month.dayCount, 0, kMaxMonthDays);
    result.totals = CalculateMonthTotals(std::span(month.rows.data(), days), rules);
    const MonthTotals& t = result.totals;

    const auto dayCount = [&](float value) {
        return FormatDayCount(FormatDecimal(6, 1, value), rules.hankyu05);
    };
    MonthPanel& panel = month.panel;
    panel.overtime = FormatTimeText(t.OvertimeTotal(), 3, true);
    panel.lateNight = FormatTimeText(t.LateNightTotal(), 3, true);
    panel.overtimeSum = FormatTimeText(t.OvertimeTotal() + t.LateNightTotal(), 3, true);
    panel.attendance = dayCount(t.attendance);
    panel.holidayWork = dayCount(t.holidayWork);
    result.pay = ComputePayFigures(t, pay);
    panel.target = FormatTimeText(result.pay.targetRemaining, 3, true);
    panel.workTime = FormatTimeText(t.WorkTimeTotal(), 3, true);
    return result;
}

}  // namespace zazeri
