#include "cli/PeriodArgs.h"

#include <optional>

#include "core/Cp932.h"

namespace zazeri::cli {
namespace {

// "2024/4" → the year and month texts; nothing when the argument is not digits "/" digits.
std::optional<std::pair<std::string, std::string>> SplitYearMonth(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return std::nullopt;
    std::string year = text.substr(0, slash);
    std::string month = text.substr(slash + 1);
    for (const std::string* part : {&year, &month})
        if (part->size() > 4 || part->find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
    return std::make_pair(year, month);
}

}  // namespace

bool ReadPeriod(const CliContext& context, const std::string& start, const std::string& end, Period* period) {
    const auto s = SplitYearMonth(start);
    const auto e = SplitYearMonth(end);
    if (!s || !e) {
        context.Fail(kExitBadArguments, "START and END are YYYY/MM");
        return false;
    }
    *period = PeriodFromFields(s->first, s->second, e->first, e->second);
    if (IsPeriodInOrder(*period)) return true;
    context.Fail(kExitBadArguments, Cp932Literal("集計期間の設定が異常です。"));
    return false;
}

}  // namespace zazeri::cli
