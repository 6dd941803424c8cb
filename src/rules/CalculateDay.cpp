#include "rules/CalculateDay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace zazeri {

namespace {

// The timeline covers the day and the following day, one cell per minute.
constexpr std::int64_t kTimelineMinutes = 2880;
constexpr MinuteCount kDayMinutes = 1440;

enum MinuteClass : std::uint8_t { kIdle = 0, kAtWork = 1, kRegular = 2, kOvertime = 3, kLateNight = 4 };

// A run of timeline minutes [first, last): minute p is the cell that ends at clock time p + 1.
struct MinuteRange {
    std::int64_t first;
    std::int64_t last;
    MinuteClass kind;

    bool Holds(std::int64_t p) const { return first <= p && p < last; }
};

// The classification ranges in the order they claim minutes: every minute keeps the first class it gets.
// The early morning is late-night time, then early overtime before the standard start, the standard hours,
// overtime after them, the night, and the next morning after the night is overtime again. Regular hours of
// the following day are deliberately not recognised.
std::array<MinuteRange, 6> ClassRanges(MinuteCount start, MinuteCount end, const WorkRules& rules) {
    const std::int64_t ls = rules.lateNightStart;
    const std::int64_t le = rules.lateNightEnd;
    return {{
        {0, le, kLateNight},
        {le, start, kOvertime},
        {start, end, kRegular},
        {end, ls, kOvertime},
        {ls, le + kDayMinutes, kLateNight},
        {le + kDayMinutes, kTimelineMinutes, kOvertime},
    }};
}

// Each break removes its minutes on the day itself and the same minutes of the following day.
// A break whose end is not after its start removes nothing.
int BreakRanges(const WorkRules& rules, std::array<MinuteRange, 2 * kBreakCount>& out) {
    int count = 0;
    for (const BreakPeriod& b : rules.breaks) {
        if (b.end <= b.start) continue;
        out[count++] = {b.start, b.end, kIdle};
        out[count++] = {std::int64_t{b.start} + kDayMinutes, std::int64_t{b.end} + kDayMinutes, kIdle};
    }
    return count;
}

void AddMinutes(MinuteCounts& counts, MinuteClass kind, std::int64_t minutes) {
    switch (kind) {
        case kRegular:
            counts.regular += static_cast<MinuteCount>(minutes);
            break;
        case kOvertime:
            counts.overtime += static_cast<MinuteCount>(minutes);
            break;
        case kLateNight:
            counts.lateNight += static_cast<MinuteCount>(minutes);
            break;
        default:
            break;
    }
}

}  // namespace

MinuteCounts CountDayMinutesTimeline(MinuteCount in, MinuteCount out, MinuteCount start, MinuteCount end,
                                     const WorkRules& rules) {
    std::array<std::uint8_t, kTimelineMinutes> timeline{};
    // Sets every minute of [first, last) that exists and holds `from` (any code when from is absent).
    const auto paint = [&](std::int64_t first, std::int64_t last, int from, std::uint8_t to) {
        for (std::int64_t p = std::max<std::int64_t>(first, 0); p < std::min(last, kTimelineMinutes); ++p) {
            if (from < 0 || timeline[p] == from) timeline[p] = to;
        }
    };
    paint(in, out, -1, kAtWork);
    for (const MinuteRange& range : ClassRanges(start, end, rules))
        paint(range.first, range.last, kAtWork, range.kind);
    std::array<MinuteRange, 2 * kBreakCount> breaks;
    const int breakCount = BreakRanges(rules, breaks);
    for (int i = 0; i < breakCount; ++i) paint(breaks[i].first, breaks[i].last, -1, kIdle);

    MinuteCounts counts;
    for (const std::uint8_t code : timeline) AddMinutes(counts, static_cast<MinuteClass>(code), 1);
    return counts;
}

// The same counts by interval arithmetic: the work period is cut at every boundary of a class range or a
// break that falls inside it; within one piece every minute has the same class and break state, so the
// piece is classified by its first minute.
MinuteCounts CountDayMinutes(MinuteCount in, MinuteCount out, MinuteCount start, MinuteCount end,
                             const WorkRules& rules) {
    const std::int64_t first = std::max<std::int64_t>(in, 0);
    const std::int64_t last = std::min<std::int64_t>(out, kTimelineMinutes);
    if (first >= last) return {};

    const std::array<MinuteRange, 6> classes = ClassRanges(start, end, rules);
    std::array<MinuteRange, 2 * kBreakCount> breaks;
    const int breakCount = BreakRanges(rules, breaks);

    std::array<std::int64_t, 2 + 2 * 6 + 4 * kBreakCount> cuts;
    int cutCount = 0;
    const auto cut = [&](std::int64_t p) {
        if (p > first && p < last) cuts[cutCount++] = p;
    };
    cuts[cutCount++] = first;
    cuts[cutCount++] = last;
    for (const MinuteRange& range : classes) {
        cut(range.first);
        cut(range.last);
    }
    for (int i = 0; i < breakCount; ++i) {
        cut(breaks[i].first);
        cut(breaks[i].last);
    }
    // A handful of cuts: insertion sort beats the general sort here.
    for (int i = 1; i < cutCount; ++i) {
        const std::int64_t p = cuts[i];
        int j = i;
        for (; j > 0 && cuts[j - 1] > p; --j) cuts[j] = cuts[j - 1];
        cuts[j] = p;
    }

    MinuteCounts counts;
    for (int i = 0; i + 1 < cutCount; ++i) {
        const std::int64_t p = cuts[i];
        const std::int64_t length = cuts[i + 1] - p;
        if (length == 0) continue;
        if (std::any_of(breaks.begin(), breaks.begin() + breakCount,
                        [p](const MinuteRange& b) { return b.Holds(p); }))
            continue;
        const auto owner =
            std::find_if(classes.begin(), classes.end(), [p](const MinuteRange& r) { return r.Holds(p); });
        if (owner != classes.end()) AddMinutes(counts, owner->kind, length);
    }
    return counts;
}

namespace {

const std::string kHandMark = "*";

// How a day's minutes are counted and rounded: the fast way, or the plain way the fast one must match.
struct CalculationMethod {
    MinuteCounts (*countMinutes)(MinuteCount, MinuteCount, MinuteCount, MinuteCount, const WorkRules&);
    MinuteCount (*roundMinutes)(MinuteCount, int, int);
};

// The day's regular hours: the half-day values on a 半 day, the ordinary ones otherwise.
struct StandardHours {
    MinuteCount start;
    MinuteCount end;
    MinuteCount work;
};

StandardHours DayStandardHours(DayKind kind, const WorkRules& rules) {
    if (kind == DayKind::HalfDay) return {rules.halfDayStart, rules.halfDayEnd, rules.halfDayStandardWork};
    return {rules.standardStart, rules.standardEnd, rules.standardWork};
}

MinuteCount ClockMinutes(const std::string& text) {
    const MinuteCount m = ParseTimeText(text);
    return IsClockTime(m) ? m : 0;
}

// Rounds minutes the way the register rounds a time text, so the result is exactly what a user who rounds
// the shown text would get.
MinuteCount RoundMinutesAsText(MinuteCount minutes, int mode, int unitIndex) {
    return ParseTimeText(RoundTimeText(FormatTimeText(minutes, 2, false), mode, RoundingUnit(unitIndex)));
}

// The same, skipping the texts when the rounding leaves the value as it is: no rounding mode or a unit of
// one minute, and a value whose hours fit the two-digit field the text is written with.
MinuteCount RoundMinutes(MinuteCount minutes, int mode, int unitIndex) {
    const bool rounds = mode >= kRoundDown && mode <= kRoundUp && RoundingUnit(unitIndex) > 1;
    if (!rounds && minutes > -100 * 60 && minutes < 100 * 60) return minutes;
    return RoundMinutesAsText(minutes, mode, unitIndex);
}

// The mark in its exact form; an unknown mark becomes the ordinary working day.
DayKind NormaliseMark(std::string& mark) {
    const auto& table = DayKindTable();
    for (int i = 0; i < kDayKindCount; ++i) {
        if (mark == table[i].mark) return static_cast<DayKind>(i);
    }
    const DayKind kind = DayKindOfMark(mark);
    mark = DayKindMark(kind);
    return kind;
}

// What a flex-time day's work is measured against, by day kind.
MinuteCount FlexStandard(DayKind kind, const StandardHours& hours, const WorkRules& rules) {
    switch (kind) {
        case DayKind::Work:
        case DayKind::Absence:
        case DayKind::HalfDay:
            return hours.work;
        case DayKind::LeaveAM:
            return rules.standardWorkAM;
        case DayKind::LeavePM:
            return rules.standardWorkPM;
        default:
            return 0;
    }
}

// The work time a flex-time day is credited with beyond its counted values.
MinuteCount FlexCredit(DayKind kind, const StandardHours& hours, const WorkRules& rules) {
    switch (kind) {
        case DayKind::Work:
        case DayKind::HalfDay:
            return hours.work;
        case DayKind::LeaveAM:
            return rules.standardWorkAM;
        case DayKind::LeavePM:
            return rules.standardWorkPM;
        default:
            return 0;
    }
}

// Paid leave counted as work time: the hours taken as leave.
MinuteCount LeaveCredit(DayKind kind, const StandardHours& hours, const WorkRules& rules) {
    switch (kind) {
        case DayKind::Leave:
            return hours.work;
        case DayKind::LeaveAM:
            return rules.standardWorkPM;  // the morning, taken as leave
        case DayKind::LeavePM:
            return rules.standardWorkAM;
        default:
            return 0;
    }
}

void CountDayKind(DayKind kind, const WorkRules& rules, DayResult& result) {
    (kind == DayKind::Holiday ? result.holidayDays : result.nonHolidayDays) = 1;
    switch (kind) {
        case DayKind::Leave:
            result.leaveDays = 1;
            break;
        case DayKind::LeaveAM:
            result.leaveDays = std::fabs(rules.morningLeaveDays);
            break;
        case DayKind::LeavePM:
            result.leaveDays = std::fabs(rules.afternoonLeaveDays);
            break;
        case DayKind::Compensatory:
            result.compensatoryDays = 1;
            break;
        case DayKind::Absence:
            result.absenceDays = 1;
            break;
        default:
            break;
    }
}

// A day's value held within its two-digit field, so that its text reads back as the value the month sums.
MinuteCount DayValue(std::int64_t minutes) {
    return ClampToTimeField(minutes, 2);
}

MinuteCount HandOrComputed(const std::string& hand, const std::string& text, MinuteCount computed) {
    return hand == kHandMark ? DayValue(ParseTimeText(text)) : computed;
}

DayResult Calculate(DayRecord& day, const WorkRules& rules, const CalculationMethod& method) {
    DayResult result;

    // The clock texts are rewritten in their normal form; a typed midnight clock-in stays visible.
    const DayClockTimes clock = ReadDayClockTimes(day);
    MinuteCount in = clock.clockIn;
    MinuteCount out = clock.clockOut;
    day.clockIn = FormatTimeText(in, 2, clock.hasClockIn);
    day.clockOut = FormatTimeText(out, 2, false);
    result.bothTimes = !day.clockIn.empty() && !day.clockOut.empty();
    result.clockIn = in;
    result.clockOut = out;

    const DayKind kind = NormaliseMark(day.mark);
    result.kind = kind;
    CountDayKind(kind, rules, result);
    const StandardHours hours = DayStandardHours(kind, rules);
    const bool halfLeave = kind == DayKind::LeaveAM || kind == DayKind::LeavePM;
    const float attendance = (halfLeave && rules.halfDayLeaveAsHalf) ? 0.5f : 1.0f;
    if (result.bothTimes) result.attendance = attendance;

    if (rules.roundClockTimes) {
        in = method.roundMinutes(in, rules.clockInRounding, rules.clockInUnit);
        out = method.roundMinutes(out, rules.clockOutRounding, rules.clockOutUnit);
    }
    result.minutes = method.countMinutes(in, out, hours.start, hours.end, rules);
    const MinuteCount regular = result.minutes.regular;
    MinuteCount overtime = result.minutes.overtime;
    const MinuteCount lateNight = result.minutes.lateNight;

    const bool flexDay = rules.flexTime && (kind == DayKind::Leave || result.bothTimes ||
                                            kind == DayKind::Compensatory || kind == DayKind::Absence);
    if (kind == DayKind::Holiday) {
        // All non-late-night work on a holiday is overtime.
        if (result.bothTimes) {
            result.holidayWorkDays = 1;
            result.holidayAttendance = 1;
            overtime += regular;
        }
    } else {
        bool regularCounted = false;
        if (result.bothTimes) {
            if (kind == DayKind::Leave) {  // work on a paid-leave day is all overtime
                overtime += regular;
                regularCounted = true;
            }
            result.nonHolidayAttendance = attendance;
        }
        // Under flex time the overtime is the day's work beyond its standard, negative when it fell short.
        if (flexDay) {
            if (!regularCounted) overtime += regular;
            overtime -= FlexStandard(kind, hours, rules);
        }
    }

    MinuteCount ot = 0;
    MinuteCount ln = 0;
    const MinuteCount extra = overtime + lateNight;
    if (extra >= rules.minimumOvertime || extra < 0) {
        ot = method.roundMinutes(DayValue(overtime), rules.overtimeRounding, rules.overtimeUnit);
        ln = method.roundMinutes(DayValue(lateNight), rules.overtimeRounding, rules.overtimeUnit);
    }
    MinuteCount work = ot + ln;
    if (rules.compensatoryDayDeducts && kind == DayKind::Compensatory) {
        work = 0;
        ot = rules.compensatoryDeduction;
        ln = 0;
    }
    if (rules.flexTime) {
        if (flexDay) work += FlexCredit(kind, hours, rules);
    } else if (kind != DayKind::Holiday && kind != DayKind::Leave) {
        work += regular;
    }
    if (rules.leaveCountsAsWork) work += LeaveCredit(kind, hours, rules);
    if (!result.bothTimes && kind != DayKind::Leave && kind != DayKind::Compensatory) ot = ln = work = 0;

    result.overtime = HandOrComputed(day.overtimeHand, day.overtime, ot);
    result.lateNight = HandOrComputed(day.lateNightHand, day.lateNight, ln);
    result.workTime = HandOrComputed(day.workTimeHand, day.workTime, DayValue(work));
    day.overtime = FormatTimeText(result.overtime, 2, day.overtimeHand == kHandMark);
    day.lateNight = FormatTimeText(result.lateNight, 2, day.lateNightHand == kHandMark);
    day.workTime = FormatTimeText(result.workTime, 2, day.workTimeHand == kHandMark);

    result.category = DayCategoryOf(kind, day.legalHoliday);

    // The statistics use the times as entered, not as rounded for the calculation.
    if (kind == DayKind::Work && result.bothTimes) {
        result.normalWorkingDays = 1;
        result.clockInForAverage = result.clockIn;
        result.clockOutForAverage = result.clockOut;
        result.overtimeForAverage = result.overtime + result.lateNight;
    }
    if (!rules.flexTime && (kind == DayKind::Work || kind == DayKind::HalfDay)) {
        if (!day.clockIn.empty() && result.clockIn > hours.start) result.lateArrivals = 1;
        if (!day.clockOut.empty() && result.clockOut < hours.end) result.earlyLeaves = 1;
    }
    return result;
}

}  // namespace

bool IsClockTime(MinuteCount minutes) {
    return minutes >= 0 && minutes <= kTimelineMinutes;
}

DayClockTimes ReadDayClockTimes(const DayRecord& day) {
    DayClockTimes t;
    t.clockIn = ClockMinutes(day.clockIn);
    t.hasClockIn = t.clockIn != 0 || TrimBlanks(NormaliseWidth(day.clockIn)).starts_with('0');
    MinuteCount out = ClockMinutes(day.clockOut);
    // One already written past 24:00 is on the next day as it stands: moving it again would push it a day
    // further on every save.
    if (t.hasClockIn && out != 0 && out <= t.clockIn && out < kDayMinutes) out += kDayMinutes;
    t.clockOut = out;
    t.hasClockOut = out != 0;
    return t;
}

DayResult CalculateDay(DayRecord& day, const WorkRules& rules) {
    return Calculate(day, rules, {CountDayMinutes, RoundMinutes});
}

DayResult CalculateDayTimeline(DayRecord& day, const WorkRules& rules) {
    return Calculate(day, rules, {CountDayMinutesTimeline, RoundMinutesAsText});
}

DayCategory DayCategoryOf(DayKind kind, std::string_view legalHolidayMark) {
    if (kind != DayKind::Holiday) return DayCategory::Weekday;
    return legalHolidayMark == kHandMark ? DayCategory::LegalHoliday : DayCategory::Holiday;
}

}  // namespace zazeri
