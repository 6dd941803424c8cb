/*
 * Builds the period bar chart from a calculated period summary and works out its scales and texts.
 * BuildPeriodChart takes at most one target from the pay settings and each month's overtime from
 * the summary's cells. PeriodChartOf adds take-home estimates through MonthTakeHome, which loads
 * and recalculates month files in memory, and the agreement limits through PeriodChartLimitsOf.
 * RoundChartScale searches steps of 1, 2 and 5 times a power of ten for an axis, and
 * RoundChartScaleAround widens one so that a target or limit line stays clear of its ends. The
 * label helpers choose which months get a label.
 */
#include "register/PeriodChart.h"

#include <algorithm>
#include <filesystem>

#include "core/Cp932.h"
#include "core/SettingsRecord.h"
#include "register/LimitTexts.h"
#include "register/MonthStore.h"
#include "register/SettingsRules.h"
#include "rules/RecalculateMonth.h"
#include "rules/WorkRules.h"

namespace zazeri {
namespace {

// Label intervals in months; each divides a year, so January is labelled at every interval.
constexpr int kLabelIntervals[] = {1, 2, 3, 6, 12};
// Beyond any time or amount a register holds; keeps the search for a step finite.
constexpr std::int64_t kLargestStep = 1'000'000'000'000;
// Widening a scale for its mark's room takes a step or two; this bounds it beyond doubt.
constexpr int kMostWidenings = 16;
constexpr std::int64_t kHourUnit = 60;   // hours scale steps are whole hours
constexpr std::int64_t kYenUnit = 1000;  // yen scale steps are whole thousands

std::string TimeLine(const char* caption, MinuteCount minutes) {
    return Cp932Literal(caption) + FormatTimeText(minutes, 4, true);
}

std::int64_t FloorTo(std::int64_t value, std::int64_t step) {
    // Rounds toward minus infinity for either sign: FloorTo(130, 60) = 120 and FloorTo(-130, 60) =
    // -((130 + 59) / 60 * 60) = -180. step must be above zero.
    return value >= 0 ? value / step * step : -((-value + step - 1) / step * step);
}

std::int64_t CeilTo(std::int64_t value, std::int64_t step) {
    // CeilTo(130, 60) = -FloorTo(-130, 60) = 180.
    return -FloorTo(-value, step);
}

}  // namespace

bool PeriodChart::HasData() const {
    return std::any_of(months.begin(), months.end(), [](const PeriodChartMonth& m) { return m.hasData; });
}

LimitLevel PeriodChart::LevelOf(int index) const {
    // Without limits, or for an index outside them, the level is kOk.
    if (!limits || index < 0 || index >= static_cast<int>(limits->levels.size())) return LimitLevel::kOk;
    return limits->levels[index];
}

PeriodChart BuildPeriodChart(const PeriodSummary& summary, const PaySettings& pay,
                             const TakeHomeOf& takeHome) {
    PeriodChart chart;
    const MinuteCount targetTime = ParseTimeText(pay.targetTime);
    // targetIsTime decides which of the two targets can be set, so a chart never gets both.
    if (pay.targetIsTime && targetTime > 0) chart.targetOvertime = targetTime;
    if (!pay.targetIsTime && pay.Kin(6) > 0) chart.targetTakeHome = pay.Kin(6);

    for (int i = 0; i < summary.monthCount; ++i) {
        const PeriodRow& row = summary.rows[i];
        PeriodChartMonth month;
        month.month = AddMonths(summary.period.start, i);
        month.hasData = row.hasData;
        if (row.hasData) {
            // The times as the table shows them, so the bars and the rows tell the same.
            month.overtime = ParseTimeText(row.cells[kPeriodOvertime]);
            month.lateNight = ParseTimeText(row.cells[kPeriodLateNight]);
            // takeHome is asked only with a take-home target and only for months with data; an
            // empty function leaves the estimate unset.
            if (chart.ShowsTakeHome() && takeHome) month.takeHome = takeHome(month.month);
        }
        chart.months.push_back(month);
    }
    return chart;
}

TakeHomeOf MonthTakeHome(const PeriodSource& source, const SettingsRecord& settings) {
    MonthContext context;
    context.dataFolder = source.dataFolder;
    context.cutOffDay = settings.simeDay;
    const WorkRules rules = WorkRulesOf(settings);
    const PaySettings pay = PaySettingsOf(settings);
    // The lambda holds its own copies of context, rules and pay, so it does not depend on settings
    // after this returns.
    return [context, rules, pay](YearMonth month) -> std::optional<std::int64_t> {
        // Only a month file is recalculated: a month without one would be built anew, which needs the
        // holiday table and has no pay to estimate anyway.
        std::error_code ignored;
        // A failing existence check counts as no file.
        if (!std::filesystem::exists(MonthFilePath(context, month.year, month.month), ignored))
            return std::nullopt;
        MonthRecord record;
        std::string error;
        if (!LoadMonth(record, month.year, month.month, context, &error)) return std::nullopt;
        return RecalculateStoredMonth(record, context, rules, pay).pay.takeHome;
    };
}

std::optional<PeriodChartLimits> PeriodChartLimitsOf(const LimitSource& source, const Period& period,
                                                     std::string* error) {
    const LimitSettings& s = source.settings;
    if (!s.enabled) return std::nullopt;
    // The agreement year that holds the period's last month.
    const YearMonth yearStart = AgreementYearStart(period.end, s.yearStartMonth);
    // Reading starts at the earlier of the year's start and the period's start, so the year
    // summary has all its months: with an April start and a period of July to December, April to
    // December is read.
    const YearMonth from = MonthsBetween(yearStart, period.start) > 0 ? yearStart : period.start;
    std::vector<LimitRow> rows;
    // The result is not checked: unreadable months are named in *error and their rows are still
    // used.
    LimitRowsOf(source, {from, period.end}, &rows, error);

    PeriodChartLimits limits;
    limits.monthLimit = s.monthLimit;
    if (s.specialClause) limits.averageLimit = s.averageLimit;
    std::vector<LimitRow> yearRows;
    for (const LimitRow& row : rows) {
        // levels covers only the period's months and yearRows only the year's: for a period of
        // January to June with an April start, levels has six entries and yearRows three.
        if (MonthsBetween(period.start, row.month()) >= 0) limits.levels.push_back(row.level);
        if (MonthsBetween(yearStart, row.month()) >= 0) yearRows.push_back(row);
    }
    const LimitSummary sum = SummariseLimits(yearRows, s);
    // summaryLevel is set even when there are no rows and the summary stays empty.
    if (!yearRows.empty()) limits.summary = LimitYearSummaryText({yearStart, period.end}, sum, s);
    limits.summaryLevel = sum.level;
    return limits;
}

PeriodChart PeriodChartOf(const PeriodSource& source, const SettingsRecord& settings,
                          const PeriodSummary& summary) {
    // No error pointer is passed, so unreadable months leave no message here.
    PeriodChart chart = BuildPeriodChart(summary, PaySettingsOf(settings), MonthTakeHome(source, settings));
    chart.limits = PeriodChartLimitsOf({source, LimitSettingsOf(settings)}, summary.period);
    return chart;
}

std::string ChartMonthLabel(YearMonth month) {
    return std::to_string(month.month) + Cp932Literal("月");
}

std::string ChartYearLabel(YearMonth month) {
    return std::to_string(month.year) + Cp932Literal("年");
}

std::string ChartHoursLabel(MinuteCount minutes) {
    return TrimBlanks(FormatTimeText(minutes, 4, true));
}

std::string ChartYenLabel(std::int64_t yen) {
    return GroupDigits(yen);
}

std::string ChartTargetLabel(const PeriodChart& chart) {
    if (chart.targetOvertime) return Cp932Literal("目標 ") + ChartHoursLabel(*chart.targetOvertime);
    if (chart.targetTakeHome)
        return Cp932Literal("目標手取 ") + ChartYenLabel(*chart.targetTakeHome) + Cp932Literal("円");
    return "";
}

std::string ChartMonthTip(const PeriodChart& chart, int index) {
    if (index < 0 || index >= static_cast<int>(chart.months.size())) return "";
    const PeriodChartMonth& m = chart.months[index];
    std::string tip = ChartYearLabel(m.month) + ChartMonthLabel(m.month);
    if (!m.hasData) return tip + "\n" + ChartNoDataCaption();
    tip += "\n" + TimeLine("普通 ", m.overtime);
    tip += "\n" + TimeLine("深夜 ", m.lateNight);
    tip += "\n" + TimeLine("合計 ", m.OvertimeSum());
    if (m.takeHome) tip += "\n" + Cp932Literal("手取 ") + ChartYenLabel(*m.takeHome) + Cp932Literal("円");
    return tip;
}

std::string ChartNoDataCaption() {
    return Cp932Literal("ﾃﾞｰﾀなし");
}

std::string ChartMonthLimitLabel(MinuteCount minutes) {
    return Cp932Literal("上限 ") + ChartHoursLabel(minutes);
}

std::string ChartAverageLimitLabel(MinuteCount minutes) {
    return Cp932Literal("平均上限 ") + ChartHoursLabel(minutes);
}

std::string ChartOvertimeCaption() {
    return Cp932Literal("普通");
}

std::string ChartLateNightCaption() {
    return Cp932Literal("深夜");
}

std::string ChartTakeHomeCaption() {
    return Cp932Literal("手取（円・右目盛）");
}

ChartScale RoundChartScale(std::int64_t low, std::int64_t high, int maxSteps, std::int64_t unit) {
    // Swapped bounds are accepted, and maxSteps is at least 1.
    if (high < low) std::swap(low, high);
    maxSteps = std::max(maxSteps, 1);
    // The smallest round step that covers low … high in maxSteps steps.
    std::int64_t step = std::max<std::int64_t>(unit, 1);
    // Steps are tried from the smallest, unit, 2 unit, 5 unit, 10 unit and up, and the first that
    // fits is returned. For 0 … 3000 minutes with 5 steps and unit 60: 60, 120 and 300 need 50, 25
    // and 10 steps; 600 needs 5, giving 0 … 3000 by 600.
    for (std::int64_t power = step; power < kLargestStep; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            step = power * factor;
            const std::int64_t first = FloorTo(low, step);
            // At least one step, so equal low and high still give a scale of some height.
            const std::int64_t last = std::max(CeilTo(high, step), first + step);
            if ((last - first) / step <= maxSteps) return {first, last, step};
        }
    }
    // When no step below kLargestStep fits, the last step tried is used.
    return {FloorTo(low, step), std::max(CeilTo(high, step), FloorTo(low, step) + step), step};
}

ChartScale RoundChartScaleAround(std::int64_t low, std::int64_t high, std::int64_t mark, bool roomBelow,
                                 int maxSteps, std::int64_t unit) {
    // The mark is taken into the range so the scale holds it.
    low = std::min(low, mark);
    high = std::max(high, mark);
    // A mark inside with room on both sides needs two steps at the least.
    if (roomBelow) maxSteps = std::max(maxSteps, 2);
    ChartScale scale = RoundChartScale(low, high, maxSteps, unit);
    // Each widening moves an end by a whole step, so the mark soon lies inside; a coarser step that the
    // wider range may need is checked again.
    for (int i = 0; i < kMostWidenings; ++i) {
        // An end is too close when the mark lies less than half a step from it; doubling the
        // distance keeps odd steps exact. With 0 … 3000 by 600 and mark 2820, 2 × 180 < 600, so
        // high becomes 3600; 600 would then need 6 steps, so 1200 is taken, and 2 × 780 ≥ 1200
        // ends the loop.
        const bool lowTooClose = roomBelow && 2 * (mark - scale.first) < scale.step;
        const bool highTooClose = 2 * (scale.last - mark) < scale.step;
        if (!lowTooClose && !highTooClose) break;
        if (lowTooClose) low = scale.first - scale.step;
        if (highTooClose) high = scale.last + scale.step;
        scale = RoundChartScale(low, high, maxSteps, unit);
    }
    return scale;
}

std::optional<ChartScale> ChartHoursScale(const PeriodChart& chart, int maxSteps) {
    if (!chart.HasData()) return std::nullopt;
    std::int64_t low = 0;
    // Starting at 0 and 60 makes every hours scale hold zero and at least one hour.
    std::int64_t high = kHourUnit;
    for (const PeriodChartMonth& m : chart.months) {
        if (!m.hasData) continue;
        low = std::min<std::int64_t>({low, m.overtime, m.lateNight});
        // The stacked height takes only the positive parts; each value alone counts too, so a
        // negative value's bar stays within the scale.
        high = std::max<std::int64_t>(
            {high, std::max(m.overtime, 0) + std::max(m.lateNight, 0), m.overtime, m.lateNight});
    }
    // The hours keep their foot at zero or below, where the bars stand; the highest line keeps room above.
    std::optional<std::int64_t> top;
    for (const MinuteCount line : ChartHourLines(chart))
        top = std::max<std::int64_t>(top.value_or(line), line);
    // Hour lines need room only above; the foot stays at zero or below, where the bars stand.
    if (top) return RoundChartScaleAround(low, high, *top, false, maxSteps, kHourUnit);
    return RoundChartScale(low, high, maxSteps, kHourUnit);
}

std::vector<MinuteCount> ChartHourLines(const PeriodChart& chart) {
    std::vector<MinuteCount> lines;
    if (chart.targetOvertime) lines.push_back(*chart.targetOvertime);
    if (chart.limits) {
        lines.push_back(chart.limits->monthLimit);
        if (chart.limits->averageLimit) lines.push_back(*chart.limits->averageLimit);
    }
    return lines;
}

std::optional<ChartScale> ChartYenScale(const PeriodChart& chart, int maxSteps) {
    // Without a take-home target there is no yen scale, and no estimate is asked for.
    if (!chart.HasData() || !chart.targetTakeHome) return std::nullopt;
    const std::int64_t target = *chart.targetTakeHome;
    std::int64_t low = target;
    std::int64_t high = target;
    for (const PeriodChartMonth& m : chart.months) {
        if (!m.takeHome) continue;
        low = std::min(low, *m.takeHome);
        high = std::max(high, *m.takeHome);
    }
    return RoundChartScaleAround(low, high, target, true, maxSteps, kYenUnit);
}

int ChartLabelInterval(double slotWidth, double labelWidth) {
    for (const int interval : kLabelIntervals)
        if (slotWidth * interval >= labelWidth) return interval;
    return kLabelIntervals[std::size(kLabelIntervals) - 1];
}

bool ChartMonthLabelled(YearMonth month, int interval) {
    // (month − 1) % interval: interval 3 labels January, April, July and October; an interval of
    // zero or below labels none.
    return interval > 0 && (month.month - 1) % interval == 0;
}

}  // namespace zazeri
