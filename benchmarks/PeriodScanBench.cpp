// The 全期間 command: every month from 1990/01 to 2090/12 checked for data in a folder of five years of
// month files, then the summary of the range found.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "SavedMonth.h"
#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/RegisterMonth.h"
#include "register/MonthStore.h"
#include "register/PeriodSummary.h"

namespace zazeri {
namespace {

// 60 month files, 2019/10 … 2024/09.
class DataFolder : public SavedMonthFolder {
  public:
    DataFolder() : SavedMonthFolder("zazeri-bench-period", {2019, 10}, {2024, 9}) {}
};

// The scan alone: 1212 months checked.
void BM_AllPeriodScan(benchmark::State& state) {
    const DataFolder folder;
    PeriodSource source;
    source.dataFolder = folder.path();
    for (auto _ : state) benchmark::DoNotOptimize(AllDataPeriod(source));
}
BENCHMARK(BM_AllPeriodScan)->Unit(benchmark::kMillisecond);

// What the 全期間 button costs: the scan, then the 60-month summary.
void BM_AllPeriodSummary(benchmark::State& state) {
    const DataFolder folder;
    PeriodSource source;
    source.dataFolder = folder.path();
    for (auto _ : state) {
        const auto period = AllDataPeriod(source);
        if (!period) state.SkipWithError("no month with data");
        benchmark::DoNotOptimize(BuildPeriodSummary(source, *period));
    }
}
BENCHMARK(BM_AllPeriodSummary)->Unit(benchmark::kMillisecond);

// What `zazeri-cli summary --all` costs: the scan keeps the figures it reads for the summary.
void BM_AllDataSummary(benchmark::State& state) {
    const DataFolder folder;
    PeriodSource source;
    source.dataFolder = folder.path();
    for (auto _ : state) {
        const auto summary = AllDataSummary(source);
        if (!summary) state.SkipWithError("no month with data");
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_AllDataSummary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zazeri
