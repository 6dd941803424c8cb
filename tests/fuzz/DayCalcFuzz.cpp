// The day calculation: the fast interval method must give exactly what the timeline gives, a day
// calculated again must not change (a save repeated is a save once), and every value written into the
// day must read back as the value the month totals count.

#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "FuzzRules.h"
#include "rules/CalculateDay.h"

using namespace zazeri;
using namespace zazeri::fuzz;

namespace {

// A written value reads back as the counted one: nothing is cut off by the width of the field.
bool ReadsBack(const std::string& text, MinuteCount value) {
    return ParseTimeText(text) == value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const WorkRules rules = WorkRulesOf(RuleTexts(in));
    const DayRecord typed = DayRow(in);

    DayRecord fast = typed;
    DayRecord timeline = typed;
    const DayResult fastResult = CalculateDay(fast, rules);
    const DayResult timelineResult = CalculateDayTimeline(timeline, rules);
    FUZZ_REQUIRE(fastResult == timelineResult);
    FUZZ_REQUIRE(fast == timeline);

    DayRecord again = fast;
    const DayResult againResult = CalculateDay(again, rules);
    FUZZ_REQUIRE(again == fast);
    FUZZ_REQUIRE(againResult == fastResult);

    FUZZ_REQUIRE(ReadsBack(fast.overtime, fastResult.overtime));
    FUZZ_REQUIRE(ReadsBack(fast.lateNight, fastResult.lateNight));
    FUZZ_REQUIRE(ReadsBack(fast.workTime, fastResult.workTime));
    FUZZ_REQUIRE(fastResult.clockIn >= 0 && fastResult.clockIn <= 2880);
    FUZZ_REQUIRE(fastResult.clockOut >= 0 && fastResult.clockOut <= 2880);

    // The minute counts alone, for any clock and standard times, absurd ones included.
    const MinuteCount from = in.Between(-5000, 8000);
    const MinuteCount to = in.Between(-5000, 8000);
    const MinuteCount start = in.Between(-5000, 8000);
    const MinuteCount end = in.Between(-5000, 8000);
    const MinuteCounts counts = CountDayMinutes(from, to, start, end, rules);
    FUZZ_REQUIRE(counts == CountDayMinutesTimeline(from, to, start, end, rules));
    FUZZ_REQUIRE(counts.regular >= 0 && counts.overtime >= 0 && counts.lateNight >= 0);
    FUZZ_REQUIRE(counts.regular + counts.overtime + counts.lateNight <= 2880);
    return 0;
}
