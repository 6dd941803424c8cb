#pragma once
// The rest between days (勤務間インターバル): a day whose clock-in comes less than the set interval after
// the clock-out before it. The clock-out before the month's first day may lie in the month before.

#include <array>
#include <optional>

#include "core/MonthRecord.h"
#include "core/TextForms.h"

namespace zazeri {

struct RestIntervalCheck {
    // By row (rows[0] is row 1): the rest before the day's clock-in when it is shorter than the interval.
    std::array<std::optional<MinuteCount>, kMaxMonthDays> shortRest{};
    int shortDays = 0;
};

// Checks every day of month that has a clock-in against the latest clock-out before it (a clock-out past
// midnight included). previous is the register month before, or nullptr; its days count only when its last
// row is the calendar day before month's first (a cut-off day changed in between leaves a gap). An
// interval of 0 or less checks nothing.
RestIntervalCheck CheckRestIntervals(const MonthRecord& month, const MonthRecord* previous,
                                     MinuteCount interval);

}  // namespace zazeri
