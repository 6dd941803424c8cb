// Loading, recalculating and exporting a register month, and saving it: what a month change, the month
// command and the save button cost.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "SavedMonth.h"
#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/RegisterMonth.h"
#include "register/MonthCsv.h"
#include "register/MonthStore.h"

namespace zazeri {
namespace {

// Each iteration times a month change followed by the export: the saved bytes are parsed into a
// fresh record, recalculated and turned into CSV text.
void BM_LoadRecalculateCsv(benchmark::State& state) {
    const std::string bytes = SavedMonthBytes(2024, 5);
    const WorkRules rules = WorkRulesOf(NewUserSettings());
    const PaySettings pay;
    for (auto _ : state) {
        MonthRecord m;
        ReadMonthFile(SectionedFile::FromBytes(bytes), m);
        // As SavedMonth does after reading, the year and month are set on the record before it is
        // recalculated.
        m.year = 2024;
        m.month = 5;
        RecalculateMonth(m, rules, pay);
        benchmark::DoNotOptimize(MonthCsvText(m, 2024, 5, {}));
    }
}
BENCHMARK(BM_LoadRecalculateCsv);

void BM_SaveMonth(benchmark::State& state) {
    const std::string folder = (std::filesystem::temp_directory_path() / "zazeri-bench-save").string();
    std::filesystem::create_directories(folder);
    MonthContext context;
    context.dataFolder = folder;
    const WorkRules rules = WorkRulesOf(NewUserSettings());
    const PaySettings pay;
    // The same record is saved every iteration, so each save after the first writes over the file
    // the previous one left in the folder.
    MonthRecord m = SavedMonth(2024, 5);
    std::string error;
    for (auto _ : state) {
        // A failed save ends the benchmark with SaveMonth's own message.
        if (!SaveMonth(m, context, rules, pay, &error)) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveMonth);

}  // namespace
}  // namespace zazeri
