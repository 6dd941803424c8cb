#pragma once
// What the PC itself recorded of a user's working day: boots and shutdowns, logins and logouts, the screen
// locked and unlocked, sleep and wake. Only the time and the kind of each event are kept, never what ran
// or what the user did. The login records, the journal and the program's own record each give these.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/CalendarDate.h"

namespace zazeri {

enum class PcEventKind {
    kBoot,
    kShutdown,
    kLogin,
    kLogout,
    kLock,
    kUnlock,
    kSuspend,
    kResume,
    kIdle,    // the desktop reported the user idle
    kActive,  // and back again
};

struct PcEvent {
    std::int64_t time = 0;  // seconds since the epoch
    PcEventKind kind = PcEventKind::kBoot;
    std::string session;  // for a login or logout: which session it opens or closes, per source

    bool operator==(const PcEvent&) const = default;
};

// The kind's word in the program's own record ("boot", "lock", …), and the kind of such a word.
std::string_view PcEventWord(PcEventKind kind);
bool PcEventKindOfWord(std::string_view word, PcEventKind* kind);
// The kind as the windows name it (ログイン, ロック, …), CP932.
const std::string& PcEventLabel(PcEventKind kind);

// Events in time order; events of one second keep the order they were given in.
void SortPcEvents(std::vector<PcEvent>& events);

// Local wall-clock time as a count of minutes, so that a day is 1440 of them whatever the time zone does:
// the local date's day number × 1440 + the minute of the day.
std::int64_t LocalMinuteOf(std::int64_t seconds);
std::int64_t LocalMinuteOf(CalendarDate date);  // its 0:00
CalendarDate DateOfLocalMinute(std::int64_t localMinute);
// The first second of a local date (as the system's time zone has it).
std::int64_t StartOfLocalDay(CalendarDate date);

}  // namespace zazeri
