#pragma once
// The calculation of one register day: from the day's kind, clock times and the working rules it computes
// the normal overtime, late-night overtime and work time, rewrites the day's texts in their normal form and
// reports what the day adds to the month counters.

#include <string_view>

#include "core/DayRecord.h"
#include "core/TextForms.h"
#include "rules/DayKind.h"
#include "rules/WorkRules.h"

namespace zazeri {

// Which pay rates a day's values are summed under.
enum class DayCategory : int { Weekday = 0, Holiday = 1, LegalHoliday = 2 };

// The minutes at work by class, breaks removed, before any rule of the day kind is applied.
struct MinuteCounts {
    MinuteCount regular = 0;    // inside the day's standard hours
    MinuteCount overtime = 0;   // outside them, not late-night
    MinuteCount lateNight = 0;  // inside the late-night period

    bool operator==(const MinuteCounts&) const = default;
};

// One day's values and what it adds to each month counter. Every counter holds this day's increment,
// so the month adds the fields up without looking at the day again.
struct DayResult {
    DayKind kind = DayKind::Work;  // after normalising the mark
    DayCategory category = DayCategory::Weekday;
    bool bothTimes = false;  // clock-in and clock-out are both present

    MinuteCounts minutes;  // the counted minutes the values were computed from

    // The values as written back into the day (a value typed by hand included).
    MinuteCount overtime = 0;   // 普通
    MinuteCount lateNight = 0;  // 深夜
    MinuteCount workTime = 0;   // 勤務

    // The entered clock times as rewritten (unrounded; the clock-out includes the next day's 24 hours).
    MinuteCount clockIn = 0;
    MinuteCount clockOut = 0;

    float days = 1;
    float nonHolidayDays = 0;
    float holidayDays = 0;
    float leaveDays = 0;
    float compensatoryDays = 0;
    float absenceDays = 0;
    float attendance = 0;  // every day with both times, holidays included
    float nonHolidayAttendance = 0;
    float holidayAttendance = 0;
    float holidayWorkDays = 0;

    // Ordinary working days with both times feed the month's averages; other days leave these at 0.
    int normalWorkingDays = 0;
    MinuteCount clockInForAverage = 0;
    MinuteCount clockOutForAverage = 0;
    MinuteCount overtimeForAverage = 0;  // normal plus late-night overtime

    int lateArrivals = 0;
    int earlyLeaves = 0;

    bool operator==(const DayResult&) const = default;
};

// The category of a day of that kind: a holiday ("○") with the legal-holiday mark "*" is a legal holiday,
// any other holiday a holiday, every other kind a weekday.
DayCategory DayCategoryOf(DayKind kind, std::string_view legalHolidayMark);

// A clock time the register's two days hold, 0:00 … 48:00; the calculation treats any other as not entered.
bool IsClockTime(MinuteCount minutes);

// A day's clock times as the calculation reads them. A clock-in typed as 0:00 is entered, a clock-out of
// 0:00 is not; a clock-out typed before the clock-in was left after midnight and lies 24 hours later.
struct DayClockTimes {
    bool hasClockIn = false;
    bool hasClockOut = false;
    MinuteCount clockIn = 0;
    MinuteCount clockOut = 0;
};
DayClockTimes ReadDayClockTimes(const DayRecord& day);

// Calculates the day and rewrites its clock-in, clock-out, mark and three value texts in place.
DayResult CalculateDay(DayRecord& day, const WorkRules& rules);

// The same calculation counting minutes on a 2880-cell timeline, one cell per minute of the day and the
// next day, and rounding every value through its time text. It is the plain statement of the rules that
// CalculateDay's interval arithmetic and shortcuts must match.
DayResult CalculateDayTimeline(DayRecord& day, const WorkRules& rules);

// The minutes worked from clock time in to out, classified against the late-night period of the rules
// and the day's standard hours start … end, with the breaks of the rules removed.
MinuteCounts CountDayMinutes(MinuteCount in, MinuteCount out, MinuteCount start, MinuteCount end,
                             const WorkRules& rules);
MinuteCounts CountDayMinutesTimeline(MinuteCount in, MinuteCount out, MinuteCount start, MinuteCount end,
                                     const WorkRules& rules);

}  // namespace zazeri
