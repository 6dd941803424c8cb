// The leave ledger's and the holiday table's files: a full ledger of 500 entries and a table of 366 days
// read and written, each beside the floor of parsing (and serialising) the same bytes alone; and a month
// save that marks a day 有 with a full ledger beside the same save with an empty one.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "SavedMonth.h"
#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/SectionedFile.h"
#include "register/LeaveLedger.h"
#include "register/MonthStore.h"
#include "rules/HolidayTable.h"

namespace zazeri {
namespace {

// 500 entries over about two years, several on the same date, 20 days granted after every 19 taken: a
// long-kept ledger, whose balance stays within a few dozen days.
LeaveLedger FullLedger() {
    LeaveLedger ledger;
    ledger.SetCarriedBalance("12.0");
    for (int slot = 1; slot <= LeaveLedger::kSlotCount; ++slot) {
        LeaveEntry& e = ledger.Slot(slot);
        const int day = slot * 7 / 5;
        e.date = "20" + PadNumber(22 + day / 336, 2, '0') + "/" + PadNumber(day / 28 % 12 + 1, 2, '0') + "/" +
                 PadNumber(day % 28 + 1, 2, '0');
        const bool granted = slot % 20 == 0;
        e.kind = LeaveKindText(granted         ? LeaveKind::Increase
                               : slot % 7 == 0 ? LeaveKind::Morning
                                               : LeaveKind::Yukyu);
        e.days = granted ? "20.0" : slot % 7 == 0 ? "-0.5" : "-1.0";
        if (slot % 3 == 0) e.memo = Cp932Literal("通院");
    }
    ledger.Recalculate();
    return ledger;
}

std::string FullLedgerBytes() {
    SectionedFile file;
    FullLedger().WriteTo(file);
    return file.Serialise();
}

HolidayTable CompanyTable() {
    HolidayTable table;
    for (int day = 1; day <= HolidayTable::kDayCount; day += 9) {
        table.SetMark(day, StoredHolidayMark());
        table.SetName(day, Cp932Literal("創立記念日"));
    }
    return table;
}

std::string HolidayBytes() {
    SectionedFile file;
    CompanyTable().WriteTo(file);
    return file.Serialise();
}

// The floors: the same bytes parsed, and parsed and serialised again.
void Parse(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) benchmark::DoNotOptimize(SectionedFile::FromBytes(bytes));
}
void ParseSerialise(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) benchmark::DoNotOptimize(SectionedFile::FromBytes(bytes).Serialise());
}

void BM_LedgerParseFloor(benchmark::State& state) {
    Parse(state, FullLedgerBytes());
}
BENCHMARK(BM_LedgerParseFloor);

void BM_LedgerRead(benchmark::State& state) {
    const std::string bytes = FullLedgerBytes();
    LeaveLedger ledger;
    for (auto _ : state) {
        ledger.ReadFrom(SectionedFile::FromBytes(bytes));
        benchmark::DoNotOptimize(ledger.Slot(500));
    }
}
BENCHMARK(BM_LedgerRead);

// What every load, save and change of the ledger does after reading: dates and days normalised, the
// entries in date order, the balances recomputed. Argument 1 starts each time from the entries in reverse.
void BM_LedgerRecalculate(benchmark::State& state) {
    const LeaveLedger ordered = FullLedger();
    LeaveLedger shuffled = ordered;
    for (int slot = 1; slot <= LeaveLedger::kSlotCount / 2; ++slot)
        std::swap(shuffled.Slot(slot), shuffled.Slot(LeaveLedger::kSlotCount + 1 - slot));
    LeaveLedger ledger = ordered;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            state.PauseTiming();
            ledger = shuffled;
            state.ResumeTiming();
        }
        ledger.Recalculate();
        benchmark::DoNotOptimize(ledger.CurrentBalance());
    }
}
BENCHMARK(BM_LedgerRecalculate)->Arg(0)->Arg(1);

void BM_LedgerRoundTripFloor(benchmark::State& state) {
    ParseSerialise(state, FullLedgerBytes());
}
BENCHMARK(BM_LedgerRoundTripFloor);

void BM_LedgerWrite(benchmark::State& state) {
    const std::string bytes = FullLedgerBytes();
    const LeaveLedger ledger = FullLedger();
    for (auto _ : state) {
        SectionedFile file = SectionedFile::FromBytes(bytes);
        ledger.WriteTo(file);
        benchmark::DoNotOptimize(file.Serialise());
    }
}
BENCHMARK(BM_LedgerWrite);

void BM_HolidayParseFloor(benchmark::State& state) {
    Parse(state, HolidayBytes());
}
BENCHMARK(BM_HolidayParseFloor);

void BM_HolidayRead(benchmark::State& state) {
    const std::string bytes = HolidayBytes();
    for (auto _ : state) {
        HolidayTable table;
        table.ReadFrom(SectionedFile::FromBytes(bytes));
        benchmark::DoNotOptimize(table.Mark(1));
    }
}
BENCHMARK(BM_HolidayRead);

void BM_HolidayRoundTripFloor(benchmark::State& state) {
    ParseSerialise(state, HolidayBytes());
}
BENCHMARK(BM_HolidayRoundTripFloor);

void BM_HolidayWrite(benchmark::State& state) {
    const std::string bytes = HolidayBytes();
    const HolidayTable table = CompanyTable();
    for (auto _ : state) {
        SectionedFile file = SectionedFile::FromBytes(bytes);
        table.WriteTo(file);
        benchmark::DoNotOptimize(file.Serialise());
    }
}
BENCHMARK(BM_HolidayWrite);

// A save that marks one day 有: the month file and the ledger are both written. Argument 0 starts from an
// empty ledger (the floor), 500 from a full one; every iteration starts from the same files.
void BM_SaveLeaveDay(benchmark::State& state) {
    const std::string folder = (std::filesystem::temp_directory_path() / "zazeri-bench-leave").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    MonthContext context;
    context.dataFolder = folder;
    const WorkRules rules = WorkRulesOf(NewUserSettings());
    const PaySettings pay;
    const std::string ledgerBytes = state.range(0) > 0 ? FullLedgerBytes() : std::string();
    const MonthRecord saved = SavedMonth(2024, 5);
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(LeaveFilePath(context));
        if (!ledgerBytes.empty()) WriteFileAtomic(LeaveFilePath(context), ledgerBytes, nullptr);
        MonthRecord m = saved;
        m.rows[20].mark = Cp932Literal("有");
        state.ResumeTiming();
        if (!SaveMonth(m, context, rules, pay, &error)) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveLeaveDay)->Arg(0)->Arg(500);

}  // namespace
}  // namespace zazeri
