#pragma once
// One row of a register month. Every field is text (CP932) as shown in the grid and stored in the month
// file; the day calculation rewrites the clock and value texts in place.

#include <cstdint>
#include <string>

namespace zazeri {

struct DayRecord {
    std::string date;       // " 3/ 1": month and day, each right-aligned in two characters
    std::string weekday;    // 日 月 火 水 木 金 土
    std::string mark;       // the DayKind mark
    std::string clockIn;    // time texts, hour width 2
    std::string clockOut;   // may lie beyond 24:00
    std::string overtime;   // normal overtime (普通)
    std::string lateNight;  // late-night overtime (深夜)
    std::string workTime;   // work time (勤務)
    std::string memo;
    std::string overtimeHand;  // "*" when typed by the user and excluded from recalculation
    std::string lateNightHand;
    std::string workTimeHand;
    std::string legalHoliday;     // "*" on a legal holiday (法定休日)
    std::int32_t memoColour = 0;  // a Windows colour value (0x00BBGGRR); 0 = the normal colour

    bool operator==(const DayRecord&) const = default;
};

}  // namespace zazeri
