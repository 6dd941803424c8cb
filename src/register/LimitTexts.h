#pragma once
// What the windows and the period report say of the overtime agreement's limits (36協定): the main window's
// short standing of a month and its tooltip with every check, and the short summary of an agreement year.
// All texts are CP932.

#include <string>

#include "register/PeriodSummary.h"
#include "rules/OvertimeLimits.h"

namespace zazeri {

// "範囲内", "警告", "超過".
std::string LimitLevelCaption(LimitLevel level);

// One check as the tooltip lists it: what it holds, its figure against its limit, and its level.
std::string LimitCheckText(const LimitCheckResult& check, const LimitSettings& settings);

// The month at a glance: "36協定 38:20 / 45:00" (this month's overtime against the monthly limit).
// lineBreak puts the figures on a line of their own.
std::string LimitStandingText(const LimitRow& row, const LimitSettings& settings, bool lineBreak = false);

// Every check of the month, one line each, its level after it; the register's overtime beside the law's
// where the two differ; the months that could not be read (error, as ReadOvertimeMonths names them), which
// count as zero; and what the law counts.
std::string LimitStandingTip(const LimitRow& row, const LimitSettings& settings,
                             const std::string& error = "");

// The agreement year from its first month to the last of rows in three lines: "36協定 2024/04～2025/03
// 超過", "時間外 520:00 / 720:00、休日労働 12:00", "45:00 超 7か月 / 6、最高平均 85:30 / 80:00（3か月
// 2024/09まで）": each figure beside its limit; then, where the register's own overtime differs from the
// law's, both with a line on why.
std::string LimitYearSummaryText(const Period& year, const LimitSummary& summary,
                                 const LimitSettings& settings);

// The register's overtime beside the law's, "所定外 73:30 / 法定外 63:00", with one line on why they differ;
// "" when they agree.
std::string OvertimeCountsText(std::int64_t registerOvertime, std::int64_t statutoryOvertime);

// What the law's count is.
std::string LawCountNote();

}  // namespace zazeri
