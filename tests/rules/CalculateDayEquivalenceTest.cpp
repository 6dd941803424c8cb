// CalculateDay counts minutes by interval arithmetic; the timeline of one cell per minute is the plain
// statement of the rules. These tests throw many random days and rules at both and demand the same results.

#include <gtest/gtest.h>

#include <random>

#include "core/Cp932.h"
#include "rules/CalculateDay.h"

namespace zazeri {
namespace {

// Seeded generator of random times, rules and days. A fixed seed gives every run the same draws,
// so a failing case comes back each time with the inputs its assertion prints.
class RandomDays {
  public:
    explicit RandomDays(unsigned seed) : rng_(seed) {}

    // Both ends are included, as with std::uniform_int_distribution: Between(0, 9) can return 0
    // and 9.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    // True when a draw from 1 to 100 is at most percent. Chance(30) holds for 30 of the 100
    // values, Chance(0) never holds and Chance(100) always does.
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    // Mostly plausible clock times on a few-minute grid, sometimes anything at all, including times far
    // outside the two days and negative ones.
    MinuteCount Time() {
        // One draw in ten is any minute from -3000 to 6000, one in ten is exactly 0, and one in
        // ten is any minute of the two days. The other seven land on the five-minute grid from 0
        // to 2880, since 48 * 12 * 5 = 2880.
        switch (Between(0, 9)) {
            case 0:
                return Between(-3000, 6000);
            case 1:
                return 0;
            case 2:
                return Between(0, 2880);
            default:
                return Between(0, 48 * 12) * 5;
        }
    }

    // Four of the thirteen choices give texts the parser must cope with: empty, midnight, an
    // unreadable "ab" and a bare number up to 2400 with no colon. The other nine format a random
    // Time().
    std::string TimeText() {
        switch (Between(0, 12)) {
            case 0:
                return "";
            case 1:
                return "0:00";
            case 2:
                return "ab";
            case 3:
                return std::to_string(Between(0, 2400));  // "830" style
            default:
                return FormatTimeText(Time(), 2, Chance(50));
        }
    }

    // Each field is drawn mostly from a plausible range, with a few draws from the wild Time()
    // range so odd rules are also compared. About 60% of the breaks keep their default. The
    // leave-day values are 0, -0.5 or -1.0, and the compensatory deduction lies between -10:00 and
    // 0.
    WorkRules Rules() {
        WorkRules r;
        for (BreakPeriod& b : r.breaks) {
            if (Chance(60)) continue;
            b = {Time(), Chance(70) ? Time() : Between(0, 24 * 12) * 5};
        }
        // In minutes: the start is 5:00–11:00 (300–660), the end 12:00–20:00, the late night runs
        // from 18:00–24:00 to 1:00–8:00, and each of these is a multiple of 5.
        r.standardStart = Chance(80) ? Between(5 * 12, 11 * 12) * 5 : Time();
        r.standardEnd = Chance(80) ? Between(12 * 12, 20 * 12) * 5 : Time();
        r.lateNightStart = Chance(80) ? Between(18 * 12, 24 * 12) * 5 : Time();
        r.lateNightEnd = Chance(80) ? Between(1 * 12, 8 * 12) * 5 : Time();
        r.halfDayStart = Chance(80) ? r.standardStart : Time();
        r.halfDayEnd = Chance(80) ? Between(10 * 12, 14 * 12) * 5 : Time();
        r.standardWork = Chance(90) ? Between(0, 10 * 12) * 5 : Time();
        r.minimumOvertime = Chance(70) ? 0 : Between(0, 12) * 5;
        r.standardWorkAM = Between(0, 6 * 12) * 5;
        r.standardWorkPM = Between(0, 6 * 12) * 5;
        r.halfDayStandardWork = Between(0, 6 * 12) * 5;
        r.compensatoryDeduction = -Between(0, 10 * 12) * 5;
        r.flexTime = Chance(30);
        r.roundClockTimes = Chance(40);
        r.clockInRounding = Between(-1, 4);
        r.clockInUnit = Between(-1, 7);
        r.clockOutRounding = Between(-1, 4);
        r.clockOutUnit = Between(-1, 7);
        r.overtimeRounding = Between(-1, 4);
        r.overtimeUnit = Between(-1, 7);
        r.compensatoryDayDeducts = Chance(50);
        r.leaveCountsAsWork = Chance(50);
        r.halfDayLeaveAsHalf = Chance(50);
        r.morningLeaveDays = -0.5f * static_cast<float>(Between(0, 2));
        r.afternoonLeaveDays = -0.5f * static_cast<float>(Between(0, 2));
        return r;
    }

    // One mark in twenty is 休, which is not a listed kind. The clock texts are empty in an extra
    // 10% beyond TimeText's own empty case, and each hand mark is set one time in ten.
    DayRecord Day() {
        static const std::string kHand = "*";
        DayRecord day;
        const auto& kinds = DayKindTable();
        day.mark = Chance(95) ? kinds[Between(0, kDayKindCount - 1)].mark : Cp932Literal("休");
        day.clockIn = Chance(90) ? TimeText() : "";
        day.clockOut = Chance(90) ? TimeText() : "";
        day.overtime = TimeText();
        day.lateNight = TimeText();
        day.workTime = TimeText();
        day.overtimeHand = Chance(10) ? kHand : "";
        day.lateNightHand = Chance(10) ? kHand : "";
        day.workTimeHand = Chance(10) ? kHand : "";
        day.legalHoliday = Chance(30) ? kHand : "";
        return day;
    }

  private:
    std::mt19937 rng_;
};

// Out is half the time an independent Time(), so it may fall before in, and otherwise in plus up
// to 30 hours. Start and end mix the full-day and half-day standards. ASSERT stops at the first
// mismatch and prints the inputs.
TEST(CountDayMinutes, MatchesTheTimeline) {
    RandomDays random(20240601);
    for (int i = 0; i < 40000; ++i) {
        const WorkRules rules = random.Rules();
        const MinuteCount in = random.Time();
        const MinuteCount out = random.Chance(50) ? random.Time() : in + random.Between(0, 1800);
        const MinuteCount start = random.Chance(50) ? rules.standardStart : rules.halfDayStart;
        const MinuteCount end = random.Chance(50) ? rules.standardEnd : rules.halfDayEnd;
        const MinuteCounts expected = CountDayMinutesTimeline(in, out, start, end, rules);
        const MinuteCounts counted = CountDayMinutes(in, out, start, end, rules);
        ASSERT_EQ(counted, expected) << "in " << in << " out " << out << " start " << start << " end " << end
                                     << " late night " << rules.lateNightStart << "-" << rules.lateNightEnd
                                     << " first break " << rules.breaks[0].start << "-"
                                     << rules.breaks[0].end;
    }
}

// Both calculations rewrite the day's texts, so each one gets its own copy. Comparing the records
// checks that the texts are rewritten alike, and comparing the results checks every counted value.
TEST(CalculateDay, MatchesTheTimelineCalculation) {
    RandomDays random(19990401);
    for (int i = 0; i < 20000; ++i) {
        const WorkRules rules = random.Rules();
        const DayRecord entered = random.Day();
        DayRecord fast = entered;
        DayRecord reference = entered;
        const DayResult result = CalculateDay(fast, rules);
        const DayResult expected = CalculateDayTimeline(reference, rules);
        ASSERT_EQ(fast, reference) << "clock " << entered.clockIn << " - " << entered.clockOut;
        ASSERT_EQ(result, expected) << "clock " << entered.clockIn << " - " << entered.clockOut;
    }
}

// The random rules above must actually reach the interesting situations, or the comparison proves little.
TEST(CalculateDay, RandomDaysCoverTheInterestingCases) {
    // Same seed and same calls per round as the test above, so the counts describe the first 2000
    // of the days compared there.
    RandomDays random(19990401);
    int nights = 0, regular = 0, negative = 0, bothTimes = 0;
    for (int i = 0; i < 2000; ++i) {
        const WorkRules rules = random.Rules();
        DayRecord day = random.Day();
        const DayResult r = CalculateDay(day, rules);
        // Each bool adds 0 or 1. The thresholds need about 5% of days with late night and regular
        // minutes, 1% with a shortfall and 25% with both clock times.
        nights += r.minutes.lateNight > 0;
        regular += r.minutes.regular > 0;
        negative += r.overtime < 0;
        bothTimes += r.bothTimes;
    }
    EXPECT_GT(nights, 100);
    EXPECT_GT(regular, 100);
    EXPECT_GT(negative, 20);
    EXPECT_GT(bothTimes, 500);
}

}  // namespace
}  // namespace zazeri
