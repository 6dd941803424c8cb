#pragma once
// The month's pay estimate, the overtime still missing to the target, the averages, and the texts of the
// pay window's fields — all computed from the month totals and the pay settings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/TextForms.h"
#include "rules/MonthTotals.h"

namespace zazeri {

// The settings the pay figures read.
struct PaySettings {
    std::array<std::int32_t, 12> kin{};  // Kin01 … Kin12
    // The rates of overtime beyond the month's 60th hour, normal and late-night (Kin60Zan, Kin60SZan);
    // without one, those hours are paid as the other hours of their kind.
    std::array<std::optional<std::int32_t>, 2> beyond60Rate{};
    bool targetIsTime = false;  // the target is an overtime time, not a take-home amount
    std::string targetTime;     // the target overtime (first time of its pair), as stored
    bool halfDayLeaveAsHalf = false;
    bool flexTime = false;

    std::int32_t Kin(int n) const { return kin[n - 1]; }
};

struct PayFigures {
    // Overtime pay by kind: weekday normal, weekday late-night, holiday normal, holiday late-night,
    // legal-holiday normal, legal-holiday late-night.
    std::array<std::int64_t, 6> overtimePay{};
    // Overtime pay of the hours beyond 60 at their own rates, normal and late-night; 0 without a rate (the
    // hours are then in overtimePay).
    std::array<std::int64_t, 2> beyond60Pay{};
    std::int64_t overtimePayTotal = 0;  // 残業手当
    std::int64_t gross = 0;             // 支給合計
    std::int64_t takeHome = 0;          // 手取金額
    MinuteCount targetRemaining = 0;    // 目標まで, never below -99:00
    MinuteCount averageClockIn = 0;
    MinuteCount averageClockOut = 0;
    MinuteCount averageOvertime = 0;
};

constexpr MinuteCount kTargetRemainingFloor = -5940;

PayFigures ComputePayFigures(const MonthTotals& totals, const PaySettings& settings);

// One field of the pay window.
struct PayField {
    std::string group;  // the group caption (CP932)
    std::string label;  // CP932
    std::string name;   // the field's control name, e.g. "ZanKinMemo"
    std::string text;   // CP932, as the field shows it
    bool enabled = true;
    bool red = false;  // a time field whose value is negative
};

// Every field of the pay window, group by group, in the window's order.
std::vector<PayField> PayFieldTexts(const MonthTotals& totals, const PayFigures& figures,
                                    const PaySettings& settings);

}  // namespace zazeri
