/*
 * Rebuilds when the PC was in use from its event log and sets that against the typed clock times.
 * PcStretchesOf replays the events through a use state and cuts stretches where use starts and
 * stops. PcDaysOf assigns stretches, then events, to days, letting early-morning ones continue the
 * day before. CheckPcDay compares one day's result with its clock-in and clock-out texts.
 */
#include "rules/PcDays.h"

#include <map>
#include <set>
#include <string>

namespace zazeri {
namespace {

// A stretch that begins before this minute of its day may continue the day before.
constexpr MinuteCount kContinuesBefore = 5 * 60;
// … when it begins less than this after that day's last stretch ended.
constexpr MinuteCount kContinuesWithin = 60;

// In use means at least one session open, with the screen unlocked and the machine awake. Sessions
// are a set, so a repeated login adds nothing and logging out an unknown session changes nothing.
class UseState {
  public:
    bool InUse() const { return !sessions_.empty() && !locked_ && !asleep_; }

    void Apply(const PcEvent& event) {
        switch (event.kind) {
            case PcEventKind::kBoot:
            case PcEventKind::kShutdown:
                sessions_.clear();
                locked_ = asleep_ = false;
                break;
            case PcEventKind::kLogin:
                // A first login, or the last logout, clears the lock, so an old lock cannot keep a
                // new session out of use.
                if (sessions_.empty()) locked_ = false;
                sessions_.insert(event.session);
                break;
            case PcEventKind::kLogout:
                sessions_.erase(event.session);
                if (sessions_.empty()) locked_ = false;
                break;
            case PcEventKind::kLock:
                locked_ = true;
                break;
            case PcEventKind::kUnlock:
                locked_ = false;
                break;
            case PcEventKind::kSuspend:
                asleep_ = true;
                break;
            case PcEventKind::kResume:
                asleep_ = false;
                break;
            case PcEventKind::kIdle:
            case PcEventKind::kActive:
                break;
        }
    }

  private:
    std::set<std::string> sessions_;
    bool locked_ = false;
    bool asleep_ = false;
};

std::optional<MinuteCount> TypedTime(std::string_view text) {
    if (TrimBlanks(text).empty()) return std::nullopt;
    return ParseTimeText(text);
}

}  // namespace

std::vector<PcStretch> PcStretchesOf(const std::vector<PcEvent>& events, std::int64_t now) {
    std::vector<PcStretch> stretches;
    UseState state;
    std::int64_t start = 0;
    for (const PcEvent& event : events) {
        const bool before = state.InUse();
        state.Apply(event);
        const bool after = state.InUse();
        // Stretches are cut only on changes of InUse; a change within the same second leaves no
        // empty stretch.
        if (!before && after) start = event.time;
        if (before && !after && event.time > start) stretches.push_back({start, event.time});
    }
    // Use still open after the last event runs to now, when now is later.
    if (state.InUse() && now > start) stretches.push_back({start, now});
    return stretches;
}

std::vector<PcDay> PcDaysOf(const std::vector<PcStretch>& stretches, const std::vector<PcEvent>& events) {
    // Keyed by the day's first local minute.
    std::map<std::int64_t, PcDay> days;
    auto dayAt = [&days](std::int64_t dayStart) -> PcDay& {
        PcDay& day = days[dayStart];
        day.date = DateOfLocalMinute(dayStart);
        return day;
    };
    std::optional<std::int64_t> lastDay;  // the day of the previous stretch
    std::int64_t lastEnd = 0;             // and its end (local minutes)
    for (const PcStretch& stretch : stretches) {
        const std::int64_t start = LocalMinuteOf(stretch.start);
        const std::int64_t end = LocalMinuteOf(stretch.end);
        std::int64_t dayStart = LocalMinuteOf(DateOfLocalMinute(start));
        // Example: the day before's stretch ended at 23:40, and this one starts at 0:20. Then 20 <
        // 300 and 40 < 60, so it joins that day, and its end counts past 1440. lastDay is the day
        // a stretch was assigned to, so a chain of such stretches keeps continuing.
        if (start - dayStart < kContinuesBefore && lastDay && *lastDay == dayStart - 1440 &&
            start - lastEnd < kContinuesWithin)
            dayStart = *lastDay;
        PcDay& day = dayAt(dayStart);
        // Stretches come in time order, so the first one that marks the day sets first, and last
        // keeps the latest end.
        if (!day.used) day.first = static_cast<MinuteCount>(start - dayStart);
        day.used = true;
        day.last = std::max(day.last, static_cast<MinuteCount>(end - dayStart));
        lastEnd = end;
        lastDay = dayStart;
    }
    // This runs after every stretch is placed, because an event's day depends on the day before's
    // final last. An event on a day without stretches still creates that day, unused.
    for (const PcEvent& event : events) {
        const std::int64_t at = LocalMinuteOf(event.time);
        std::int64_t dayStart = LocalMinuteOf(DateOfLocalMinute(at));
        const auto before = days.find(dayStart - 1440);
        if (at - dayStart < kContinuesBefore && before != days.end() && before->second.used &&
            at - (before->first + before->second.last) < kContinuesWithin)
            dayStart -= 1440;
        dayAt(dayStart).events.push_back({static_cast<MinuteCount>(at - dayStart), event.kind});
    }
    std::vector<PcDay> list;
    for (auto& entry : days) list.push_back(std::move(entry.second));
    return list;
}

std::string_view PcFlagName(PcFlag flag) {
    switch (flag) {
        case PcFlag::kOk:
            return "ok";
        case PcFlag::kGap:
            return "gap";
        case PcFlag::kNoClock:
            return "no_clock";
        case PcFlag::kNoPc:
            return "no_pc";
        case PcFlag::kNone:
            break;
    }
    return "";
}

PcCheck CheckPcDay(std::string_view clockIn, std::string_view clockOut, const PcDay* pc,
                   MinuteCount threshold) {
    const std::optional<MinuteCount> in = TypedTime(clockIn);
    const std::optional<MinuteCount> out = TypedTime(clockOut);
    const bool typed = in || out;
    const bool used = pc && pc->used;
    PcCheck check;
    if (!used) {
        // The day with no PC use is flagged only when some time was typed.
        check.flag = typed ? PcFlag::kNoPc : PcFlag::kNone;
        return check;
    }
    if (!typed) {
        check.flag = PcFlag::kNoClock;
        return check;
    }
    // Positive gaps mean the PC was in use before clock-in or after clock-out. Example: clock-in
    // 9:00 against first use 8:20 gives 40, which is a gap at threshold 30; a negative gap never
    // flags.
    if (in) check.gapIn = *in - pc->first;
    if (out) check.gapOut = pc->last - *out;
    const bool gap =
        (check.gapIn && *check.gapIn >= threshold) || (check.gapOut && *check.gapOut >= threshold);
    check.flag = gap ? PcFlag::kGap : PcFlag::kOk;
    return check;
}

}  // namespace zazeri
