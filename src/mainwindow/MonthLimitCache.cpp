/*
 * Computes the shown month's standing against the overtime limits. The earlier months are read
 * from their files only when the data folder, the limit settings or the month differ from the
 * cached ones. On every call the figures of the shown month are appended after the cached months
 * before the checks run. Two free functions decide whether a save made a month's level worse and
 * build the notice text for that crossing.
 */
#include "mainwindow/MonthLimitCache.h"

#include "core/Cp932.h"
#include "core/RegisterMonth.h"
#include "register/LimitTexts.h"

namespace zazeri {

std::optional<LimitRow> MonthLimitCache::Standing(const LimitSource& source, const MonthOvertime& shown) {
    // Nothing is returned while the checks are off, or when the shown month lies before
    // kFirstPeriodMonth (a negative distance between the months).
    if (!source.settings.enabled || MonthsBetween(kFirstPeriodMonth, shown.month) < 0) return std::nullopt;
    // The cache is reused only when all three keys match; Forget empties cached_, so the next call
    // never matches and reads the files again.
    const bool same = cached_ && cached_->dataFolder == source.months.dataFolder &&
                      cached_->settings == source.settings && cached_->month == shown.month;
    if (!same) {
        Cached fresh{source.months.dataFolder, source.settings, shown.month, {}};
        error_.clear();
        // Only the months before it: the month on screen is known whatever its file holds (the window said
        // so when it read it).
        ReadOvertimeMonths(source.months, source.settings.workRules,
                           FirstMonthNeeded(shown.month, source.settings.yearStartMonth),
                           AddMonths(shown.month, -1), &fresh.months, &error_);
        // Counts every reread, including one where some months failed; those months are listed in
        // error_.
        ++reads_;
        cached_ = std::move(fresh);
    }
    // A copy is taken, so the cached months never keep the shown month appended.
    std::vector<MonthOvertime> months = cached_->months;
    months.push_back(shown);
    const std::vector<LimitRow> rows = CheckOvertimeLimits(months, source.settings, shown.month);
    if (rows.empty()) return std::nullopt;
    // The standing is the last row the checks return when asked about shown.month.
    return rows.back();
}

bool CrossedLimitLevel(LimitLevel before, LimitLevel after) {
    // Compares the enumerators' integer values, a larger value being a worse level: going from 1
    // to 2 counts as a crossing, while 2 to 2 and 2 to 1 do not.
    return static_cast<int>(after) > static_cast<int>(before);
}

std::string LimitCrossingNotice(const LimitRow& row, const LimitSettings& settings) {
    std::string text = Cp932Literal("36協定: ") + YearMonthLabel(row.month()) + Cp932Literal(" が「") +
                       LimitLevelCaption(row.level) + Cp932Literal("」になりました。");
    // The cause's line is added only when the row holds a check result for its cause.
    if (const LimitCheckResult* cause = row.Find(row.cause)) text += "\n" + LimitCheckText(*cause, settings);
    return text;
}

}  // namespace zazeri
