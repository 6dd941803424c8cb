#pragma once
// The bar chart of a period: each month's normal and late-night overtime as the period summary read them,
// the overtime target or, with a take-home target, each month's take-home estimate as the pay window
// computes it. Plain data and texts (CP932); the windows and the report paint it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "register/OvertimeLimitRows.h"
#include "register/PeriodSummary.h"
#include "rules/PayFigures.h"

namespace zazeri {

struct SettingsRecord;

struct PeriodChartMonth {
    YearMonth month;
    bool hasData = false;                  // without data the month keeps its slot but shows no bar
    MinuteCount overtime = 0;              // 普通
    MinuteCount lateNight = 0;             // 深夜
    std::optional<std::int64_t> takeHome;  // only while the target is a take-home amount

    MinuteCount OvertimeSum() const { return overtime + lateNight; }
};

// The overtime agreement's limits over a chart's months, while the checks are on.
struct PeriodChartLimits {
    MinuteCount monthLimit = 0;               // the monthly limit's line
    std::optional<MinuteCount> averageLimit;  // the 2 … 6-month averages' line, with the special clause
    std::vector<LimitLevel> levels;           // each month's worst level, in the chart's order
    // The agreement year that holds the last month, from its first month to the last: one line (CP932).
    std::string summary;
    LimitLevel summaryLevel = LimitLevel::kOk;
};

struct PeriodChart {
    std::vector<PeriodChartMonth> months;
    std::optional<MinuteCount> targetOvertime;   // a time target above 0:00
    std::optional<std::int64_t> targetTakeHome;  // a take-home target above 0
    std::optional<PeriodChartLimits> limits;

    // The level of month index (within the limits when the checks are off).
    LimitLevel LevelOf(int index) const;

    bool ShowsTakeHome() const { return targetTakeHome.has_value(); }
    // Whether any month of the period has data: without, the chart has nothing to scale.
    bool HasData() const;
};

// A month's take-home estimate, or nothing when it cannot be had.
using TakeHomeOf = std::function<std::optional<std::int64_t>(YearMonth)>;

// The chart of a calculated summary. The target follows the pay settings: a time target (targetIsTime and
// a time above 0:00) draws its line; a take-home target (not targetIsTime and Kin06 above 0) asks takeHome
// for every month with data.
PeriodChart BuildPeriodChart(const PeriodSummary& summary, const PaySettings& pay,
                             const TakeHomeOf& takeHome);

// What the pay window shows as 手取金額 for a month of the folder: the month file loaded and recalculated
// by the settings, in memory only. Nothing when the month has no file or it cannot be read.
TakeHomeOf MonthTakeHome(const PeriodSource& source, const SettingsRecord& settings);

// The limits over period's months read from the month files (with the agreement year that holds its last
// month); nothing while the checks are off. Months that could not be read are named in *error.
std::optional<PeriodChartLimits> PeriodChartLimitsOf(const LimitSource& source, const Period& period,
                                                     std::string* error = nullptr);

// BuildPeriodChart with the settings' targets, the limits, and take-home estimates from the source's month
// files.
PeriodChart PeriodChartOf(const PeriodSource& source, const SettingsRecord& settings,
                          const PeriodSummary& summary);

// Texts of the chart, CP932.
std::string ChartMonthLabel(YearMonth month);             // "4月"
std::string ChartYearLabel(YearMonth month);              // "2024年"
std::string ChartHoursLabel(MinuteCount minutes);         // "20:00" (scale and target)
std::string ChartYenLabel(std::int64_t yen);              // "230,000"
std::string ChartTargetLabel(const PeriodChart& chart);   // "目標 20:00", "目標手取 230,000円", or ""
std::string ChartNoDataCaption();                         // "ﾃﾞｰﾀなし"
std::string ChartMonthLimitLabel(MinuteCount minutes);    // "上限 45:00"
std::string ChartAverageLimitLabel(MinuteCount minutes);  // "平均上限 80:00"
// The lines a month's tooltip shows: year and month, 普通, 深夜, 合計 and, when shown, 手取.
std::string ChartMonthTip(const PeriodChart& chart, int index);

// The legend's captions.
std::string ChartOvertimeCaption();   // "普通"
std::string ChartLateNightCaption();  // "深夜"
std::string ChartTakeHomeCaption();   // "手取（円・右目盛）"

// A scale of round steps that holds low … high: from first to last in steps of step, at most maxSteps
// steps. Steps are 1, 2 or 5 times a power of ten of unit (60 for hours: whole hours).
struct ChartScale {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t step = 1;
};
ChartScale RoundChartScale(std::int64_t low, std::int64_t high, int maxSteps, std::int64_t unit);

// The same with mark at least half a step below the scale's top and, with roomBelow, half a step above its
// foot, so that a line drawn at mark never lies on an end of the scale nor on the axis there. With room on
// both sides the scale takes two steps even where maxSteps allows one.
ChartScale RoundChartScaleAround(std::int64_t low, std::int64_t high, std::int64_t mark, bool roomBelow,
                                 int maxSteps, std::int64_t unit);

// The scales of a chart with room for maxSteps steps, and none without data. The hours scale holds
// every bar, zero, the overtime target and the limits' lines (the highest of them with room above it); the
// yen scale, with a take-home target, holds the estimates and the target, which keeps room on both sides.
std::optional<ChartScale> ChartHoursScale(const PeriodChart& chart, int maxSteps);
// The lines drawn against the hours scale: the overtime target, the monthly limit, the average limit.
std::vector<MinuteCount> ChartHourLines(const PeriodChart& chart);
std::optional<ChartScale> ChartYenScale(const PeriodChart& chart, int maxSteps);

// Every how many months a month label is written so that labels of labelWidth fit into slots of slotWidth
// (1, 2, 3, 6 or 12), and whether a month gets one with that interval (January always does).
int ChartLabelInterval(double slotWidth, double labelWidth);
bool ChartMonthLabelled(YearMonth month, int interval);

}  // namespace zazeri
