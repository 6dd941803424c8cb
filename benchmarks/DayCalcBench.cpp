// The day calculation over one register month, as the month recalculation runs it on every cell change.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/Cp932.h"
#include "rules/CalculateDay.h"

namespace zazeri {
namespace {

// A realistic 31-day month: working days with some overtime, two nights past midnight, weekends (one
// worked), paid leave, a morning leave, a compensatory day off, a day with only a clock-in and a hand-entered
// value.
std::vector<DayRecord> RealisticMonth() {
    static const std::string kHandMark = "*";
    struct Row {
        const char* mark;
        const char* in;
        const char* out;
        const char* handOvertime = nullptr;
    };
    const Row rows[] = {
        {"  ", "8:55", "18:40"}, {"  ", "8:50", "19:10"}, {"○", "", ""},
        {"○", "", ""},           {"  ", "8:58", "17:30"}, {"  ", "8:45", "21:15"},
        {"  ", "9:02", "2:30"},  {"  ", "8:50", "18:00"}, {"  ", "8:55", "20:05", " 3:00"},
        {"○", "10:00", "15:30"}, {"○", "", ""},           {"有", "", ""},
        {"  ", "8:40", "19:45"}, {"  ", "8:52", "18:20"}, {"前", "13:00", "19:00"},
        {"  ", "8:57", "22:40"}, {"○", "", ""},           {"○", "", ""},
        {"  ", "8:49", "18:50"}, {"  ", "8:51", "17:05"}, {"代", "", ""},
        {"  ", "8:46", "23:55"}, {"  ", "8:59", "1:10"},  {"○", "", ""},
        {"○", "", ""},           {"  ", "8:44", "18:30"}, {"  ", "8:53", "19:20"},
        {"  ", "8:50", ""},      {"  ", "8:48", "18:10"}, {"半", "8:50", "13:30"},
        {"○", "", ""},
    };
    std::vector<DayRecord> month;
    for (const Row& row : rows) {
        DayRecord day;
        day.mark = Cp932Literal(row.mark);
        day.clockIn = row.in;
        day.clockOut = row.out;
        day.memo = Cp932Literal("打ち合わせ資料の作成と客先対応");
        if (row.handOvertime) {
            day.overtime = row.handOvertime;
            day.overtimeHand = kHandMark;
        }
        month.push_back(day);
    }
    return month;
}

WorkRules MonthRules(bool rounding) {
    SettingsRecord texts = NewUserSettings();
    texts.breaks[1] = {"18:00", "18:30"};  // an evening break before overtime
    if (rounding) {
        texts.calcTimeAdjust = true;
        texts.startAdjustSelect = 3, texts.startTime2 = 3;
        texts.endAdjustSelect = 1, texts.endTime2 = 3;
        texts.zazeriAdjustSelect = 1, texts.zazeriTime2 = 3;
    }
    return WorkRulesOf(texts);
}

using DayCalculation = DayResult (*)(DayRecord&, const WorkRules&);

// The month's rows are recalculated in place, as a recalculation of the shown month does; after the first
// pass their texts are in the form the calculation writes.
void RecalculateInPlace(benchmark::State& state, DayCalculation calculate, bool rounding) {
    const WorkRules rules = MonthRules(rounding);
    std::vector<DayRecord> month = RealisticMonth();
    for (auto _ : state) {
        for (DayRecord& day : month) benchmark::DoNotOptimize(calculate(day, rules));
    }
    state.SetLabel("one iteration = 31 days");
}

// A fresh copy of the entered month each iteration: the copy is included in the time.
void RecalculateFreshCopy(benchmark::State& state, bool rounding) {
    const WorkRules rules = MonthRules(rounding);
    const std::vector<DayRecord> entered = RealisticMonth();
    for (auto _ : state) {
        std::vector<DayRecord> month = entered;
        for (DayRecord& day : month) benchmark::DoNotOptimize(CalculateDay(day, rules));
        benchmark::DoNotOptimize(month.data());
    }
    state.SetLabel("one iteration = copy + 31 days");
}

void BM_MonthCalculateDay(benchmark::State& state) {
    RecalculateInPlace(state, CalculateDay, false);
}
void BM_MonthCalculateDayRounding(benchmark::State& state) {
    RecalculateInPlace(state, CalculateDay, true);
}
void BM_MonthCalculateDayTimeline(benchmark::State& state) {
    RecalculateInPlace(state, CalculateDayTimeline, false);
}
void BM_MonthCalculateDayFreshCopy(benchmark::State& state) {
    RecalculateFreshCopy(state, false);
}

void BM_ParseTimeText(benchmark::State& state) {
    const char* texts[] = {"8:00", "17:30", " 9:05", "26:00", "1230", "８：００"};
    std::vector<std::string> inputs;
    for (const char* t : texts) inputs.push_back(Cp932Literal(t));
    for (auto _ : state) {
        for (const std::string& text : inputs) benchmark::DoNotOptimize(ParseTimeText(text));
    }
    state.SetLabel("one iteration = 6 texts");
}

BENCHMARK(BM_MonthCalculateDay);
BENCHMARK(BM_MonthCalculateDayRounding);
BENCHMARK(BM_MonthCalculateDayFreshCopy);
BENCHMARK(BM_MonthCalculateDayTimeline);
BENCHMARK(BM_ParseTimeText);

}  // namespace
}  // namespace zazeri
