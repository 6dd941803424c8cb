#include "mainwindow/MonthLimitCache.h"

#include <algorithm>

#include "core/Cp932.h"
#include "core/RegisterMonth.h"
#include "register/LimitTexts.h"

namespace zazeri {

std::optional<LimitRow> MonthLimitCache::Standing(const LimitSource& source, const MonthOvertime& shown) {
    if (!source.settings.enabled) return std::nullopt;
    const bool same = cached_ && cached_->dataFolder == source.months.dataFolder &&
                      cached_->settings == source.settings && cached_->month == shown.month;
    if (!same) {
        Cached fresh{source.months.dataFolder, source.settings, shown.month, {}};
        error_.clear();
        // The month itself is read too: it keeps its place in the order, and shown replaces it below.
        ReadOvertimeMonths(source.months, FirstMonthNeeded(shown.month, source.settings.yearStartMonth),
                           shown.month, &fresh.months, &error_);
        ++reads_;
        // The month on screen is known whatever its file holds (the window said so when it read it).
        const std::string own = YearMonthLabel(shown.month) + ":";
        std::string others;
        for (std::size_t at = 0; at < error_.size();) {
            const std::size_t end = std::min(error_.find('\n', at), error_.size());
            const std::string line = error_.substr(at, end - at);
            if (line.rfind(own, 0) != 0) others += (others.empty() ? "" : "\n") + line;
            at = end + 1;
        }
        error_ = others;
        cached_ = std::move(fresh);
    }
    std::vector<MonthOvertime> months = cached_->months;
    if (months.empty() || !(months.back().month == shown.month)) return std::nullopt;
    // The shown month's file may be the unreadable one; what is on screen is known all the same.
    months.back() = shown;
    const std::vector<LimitRow> rows = CheckOvertimeLimits(months, source.settings, shown.month);
    if (rows.empty()) return std::nullopt;
    return rows.back();
}

bool CrossedLimitLevel(LimitLevel before, LimitLevel after) {
    return static_cast<int>(after) > static_cast<int>(before);
}

std::string LimitCrossingNotice(const LimitRow& row, const LimitSettings& settings) {
    std::string text = Cp932Literal("36協定: ") + YearMonthLabel(row.month()) + Cp932Literal(" が「") +
                       LimitLevelCaption(row.level) + Cp932Literal("」になりました。");
    if (const LimitCheckResult* cause = row.Find(row.cause)) text += "\n" + LimitCheckText(*cause, settings);
    return text;
}

}  // namespace zazeri
