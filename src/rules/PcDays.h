#pragma once
// A day's PC times from the PC's own record, and how they compare with the typed clock times.
//
// A stretch is a time in which the user was logged in, with the screen unlocked and the machine awake. Each
// stretch belongs to the day it began on; one that began between 0:00 and 4:59 less than an hour after the
// previous day's last one ended continues that day, as a clock-out past midnight belongs to the day before.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/CalendarDate.h"
#include "core/PcEvent.h"
#include "core/TextForms.h"

namespace zazeri {

struct PcStretch {
    std::int64_t start = 0;  // seconds since the epoch
    std::int64_t end = 0;

    bool operator==(const PcStretch&) const = default;
};

// The stretches of events sorted by time. A session still open at the last event runs until now; a boot
// or a shutdown ends every session (a session cut by a crash ends at the next boot).
std::vector<PcStretch> PcStretchesOf(const std::vector<PcEvent>& events, std::int64_t now);

struct PcDayEvent {
    MinuteCount minute = 0;  // from the day's 0:00, past 1440 after midnight
    PcEventKind kind = PcEventKind::kBoot;
};

struct PcDay {
    CalendarDate date;
    bool used = false;      // a stretch began on the day
    MinuteCount first = 0;  // the first stretch's start, from the day's 0:00
    MinuteCount last = 0;   // the last stretch's end, past 1440 when it ended after midnight
    std::vector<PcDayEvent> events;
};

// The days of the stretches and events, in date order. An event belongs to its own date, or to the day
// before when it came before 5:00 within an hour of that day's last stretch.
std::vector<PcDay> PcDaysOf(const std::vector<PcStretch>& stretches, const std::vector<PcEvent>& events);

enum class PcFlag { kNone, kOk, kGap, kNoClock, kNoPc };
// "ok", "gap", "no_clock", "no_pc"; "" for kNone.
std::string_view PcFlagName(PcFlag flag);

struct PcCheck {
    std::optional<MinuteCount> gapIn;   // clock-in − PC first
    std::optional<MinuteCount> gapOut;  // PC last − clock-out
    PcFlag flag = PcFlag::kNone;
};

// The day's typed clock-in and clock-out texts (either may be blank) against its PC times (null: the PC
// shows no use). gap when either gap is at or past threshold minutes.
PcCheck CheckPcDay(std::string_view clockIn, std::string_view clockOut, const PcDay* pc,
                   MinuteCount threshold);

}  // namespace zazeri
