// The limits of the overtime agreement over ten years of months (what the period summary's 全期間 would
// colour): the checks alone over figures in memory, and with the month files read. Both must stay within one
// screen frame (16 ms).

#include <benchmark/benchmark.h>

#include "SavedMonth.h"
#include "register/OvertimeLimitRows.h"
#include "register/SettingsRules.h"

namespace zazeri {
namespace {

constexpr YearMonth kFirst{2015, 4};
constexpr YearMonth kLast{2025, 3};  // ten agreement years

// 2014/11 … 2025/03: ten agreement years and the five months before them.
class TenYearsOfMonths : public SavedMonthFolder {
  public:
    TenYearsOfMonths() : SavedMonthFolder("zazeri-bench-limits", AddMonths(kFirst, -5), kLast) {}
};

// The checks alone: 125 months of figures, every check of every month from 2015/04.
void BM_LimitChecksTenYears(benchmark::State& state) {
    const LimitSettings settings = LimitSettingsOf(SettingsRecord());
    std::vector<MonthOvertime> months;
    for (YearMonth m = AddMonths(kFirst, -5); MonthsBetween(m, kLast) >= 0; m = AddMonths(m, 1)) {
        const int i = static_cast<int>(months.size());
        months.push_back({m, 30 * 60 + (i * 997) % (40 * 60), (i % 7) * 90, true});
    }
    for (auto _ : state) benchmark::DoNotOptimize(CheckOvertimeLimits(months, settings, kFirst));
}
BENCHMARK(BM_LimitChecksTenYears)->Unit(benchmark::kMillisecond);

// The same with the 125 month files read, as the rows of a period are made.
void BM_LimitRowsTenYearsOfFiles(benchmark::State& state) {
    const TenYearsOfMonths folder;
    LimitSource source;
    source.months.dataFolder = folder.path();
    source.settings = LimitSettingsOf(SettingsRecord());
    std::vector<LimitRow> rows;
    for (auto _ : state) {
        if (!LimitRowsOf(source, {kFirst, kLast}, &rows, nullptr)) state.SkipWithError("a month unread");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_LimitRowsTenYearsOfFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zazeri
