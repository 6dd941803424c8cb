// Loading, recalculating and exporting a register month, and saving it: what a month change, the month
// command and the save button cost.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/MonthStore.h"
#include "core/RegisterMonth.h"
#include "mainwindow/MonthCsv.h"

namespace zazeri {
namespace {

// A month file as a user's month looks after a save: 31 days, working days with overtime, holidays,
// leave, memos.
std::string MonthFileBytes() {
    MonthRecord m;
    FillMonthDates(m, 2024, 5, 31);
    for (int i = 0; i < m.dayCount; ++i) {
        DayRecord& r = m.rows[i];
        const int weekday = i % 7;
        if (weekday >= 5) {
            r.mark = Cp932Literal("○");
            continue;
        }
        r.mark = "  ";
        r.clockIn = PadNumber(8, 2) + ":" + PadNumber(40 + i % 20, 2, '0');
        r.clockOut = PadNumber(18 + i % 5, 2) + ":" + PadNumber(i % 60, 2, '0');
        if (i % 9 == 0) r.memo = Cp932Literal("打ち合わせ、資料作成");
    }
    m.rows[9].mark = Cp932Literal("有");
    PaySettings pay;
    RecalculateMonth(m, MakeWorkRules(WorkRuleTexts{}), pay);
    SectionedFile file;
    WriteMonthFile(m, file);
    return file.Serialise();
}

void BM_LoadRecalculateCsv(benchmark::State& state) {
    const std::string bytes = MonthFileBytes();
    const WorkRules rules = MakeWorkRules(WorkRuleTexts{});
    const PaySettings pay;
    for (auto _ : state) {
        MonthRecord m;
        ReadMonthFile(SectionedFile::FromBytes(bytes), m);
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
    const WorkRules rules = MakeWorkRules(WorkRuleTexts{});
    const PaySettings pay;
    MonthRecord m;
    ReadMonthFile(SectionedFile::FromBytes(MonthFileBytes()), m);
    m.year = 2024;
    m.month = 5;
    m.TakeSnapshot();
    std::string error;
    for (auto _ : state) {
        if (!SaveMonth(m, context, rules, pay, &error)) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveMonth);

}  // namespace
}  // namespace zazeri
