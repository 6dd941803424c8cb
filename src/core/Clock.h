#pragma once
// The local date and wall-clock time, to the minute, and the one place "now" is read. The engine takes
// the time as a parameter; the programs ask a Clock, which tests (and zazeri-cli's --at) fix.

#include <optional>

#include "core/CalendarDate.h"

namespace zazeri {

// A local date and wall-clock time, as the program read it.
struct LocalTime {
    CalendarDate date;
    int hour = 0;
    int minute = 0;

    bool operator==(const LocalTime&) const = default;
};

class Clock {
  public:
    // The system's local time.
    Clock() = default;
    // A clock that always reads at.
    static Clock FixedAt(LocalTime at);

    LocalTime Now() const;

  private:
    std::optional<LocalTime> fixed_;
};

}  // namespace zazeri
