#pragma once
// The month recalculation: every day calculated in order, the seven side-panel texts written, and the pay
// figures computed for the pay window.

#include "core/MonthRecord.h"
#include "rules/MonthTotals.h"
#include "rules/PayFigures.h"
#include "rules/WorkRules.h"

namespace zazeri {

struct MonthRecalculation {
    MonthTotals totals;
    PayFigures pay;
};

// Rewrites the rows 1 … dayCount and month.panel; returns what the pay window shows. week is the law's week
// as the month before left it (WeekAfter of its rows): the statutory overtime of a week that began there.
MonthRecalculation RecalculateMonth(MonthRecord& month, const WorkRules& rules, const PaySettings& pay,
                                    const StatutoryWeek& week = {});

}  // namespace zazeri
