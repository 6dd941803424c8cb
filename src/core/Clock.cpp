/*
 * Reads the local time to the minute, or the time FixedAt stored, which Now then always returns.
 */
#include "core/Clock.h"

#include <ctime>

namespace zazeri {

Clock Clock::FixedAt(LocalTime at) {
    Clock clock;
    clock.fixed_ = at;
    return clock;
}

LocalTime Clock::Now() const {
    if (fixed_) return *fixed_;
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min};
}

}  // namespace zazeri
