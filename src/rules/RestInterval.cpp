#include "rules/RestInterval.h"

#include <algorithm>
#include <span>

#include "core/RegisterMonth.h"
#include "rules/CalculateDay.h"

namespace zazeri {
namespace {

constexpr MinuteCount kDayMinutes = 24 * 60;

std::span<const DayRecord> Rows(const MonthRecord& month) {
    return {month.rows.data(), static_cast<std::size_t>(std::clamp(month.dayCount, 0, kMaxMonthDays))};
}

// A row's month and day from its date text (" 3/ 1").
std::optional<std::pair<int, int>> MonthAndDay(const DayRecord& row) {
    const std::size_t slash = row.date.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const int month = ParseIntDef(row.date.substr(0, slash), 0);
    const int day = ParseIntDef(row.date.substr(slash + 1), 0);
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    return std::pair{month, day};
}

// The register month before holds the day just before the month's first.
bool FollowsOn(const MonthRecord& previous, const MonthRecord& month) {
    const auto rows = Rows(previous);
    if (rows.empty() || month.dayCount < 1) return false;
    const auto last = MonthAndDay(rows.back());
    const auto first = MonthAndDay(month.rows[0]);
    if (!last || !first) return false;
    // The year decides only whether February has a 29th, and a row of February 28 or 29 is the last of a
    // register month only in the calendar months, so February's own year.
    const int year = last->first == 12 && first->first == 1 ? previous.year : month.year;
    if (!IsValidDate(year, last->first, last->second)) return false;
    const CalendarDate next = NextDay({year, last->first, last->second});
    return next.month == first->first && next.day == first->second;
}

// Walks the days in order. lastOut is the latest clock-out so far, counted from the 0:00 of the day
// being looked at; each day moves it back by a day.
class RestWalk {
  public:
    // The rest before this day's clock-in, when both it and an earlier clock-out exist.
    std::optional<MinuteCount> Day(const DayRecord& row) {
        const DayClockTimes clock = ReadDayClockTimes(row);
        std::optional<MinuteCount> rest;
        if (clock.hasClockIn && lastOut_) rest = clock.clockIn - *lastOut_;
        // A later clock-out wins: an earlier day's shift can run past this day's whole one.
        if (clock.hasClockOut && (!lastOut_ || clock.clockOut > *lastOut_)) lastOut_ = clock.clockOut;
        if (lastOut_) *lastOut_ -= kDayMinutes;
        return rest;
    }

  private:
    std::optional<MinuteCount> lastOut_;
};

}  // namespace

RestIntervalCheck CheckRestIntervals(const MonthRecord& month, const MonthRecord* previous,
                                     MinuteCount interval) {
    RestIntervalCheck check;
    if (interval <= 0) return check;
    RestWalk walk;
    if (previous && FollowsOn(*previous, month))
        for (const DayRecord& row : Rows(*previous)) walk.Day(row);
    const auto rows = Rows(month);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<MinuteCount> rest = walk.Day(rows[i]);
        if (!rest || *rest >= interval) continue;
        check.shortRest[i] = rest;
        ++check.shortDays;
    }
    return check;
}

}  // namespace zazeri
