#pragma once
// Month files whose day rows hold given overtime typed by hand, without clock times, as a save leaves them:
// the normal and late-night values of the working days add up to the month's overtime, those of legal
// holidays ("○" with the legal-holiday mark) to its legal-holiday work, on the register's count and the
// law's alike (typed overtime without clock times is statutory overtime whole).

#include <algorithm>
#include <string>

#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/RegisterMonth.h"
#include "core/SectionedFile.h"

namespace zazeri::testing {

struct LimitMonth {
    YearMonth month;
    MinuteCount overtime = 0;
    MinuteCount legalHolidayWork = 0;
};

// Hands out minutes in day-sized pieces, every second piece as late-night overtime.
inline void SpreadOver(MonthRecord& m, int first, int last, MinuteCount minutes, MinuteCount piece) {
    for (int r = first; r <= last && minutes > 0; ++r) {
        const MinuteCount part = std::min(minutes, piece);
        DayRecord& row = m.rows[r];
        (r % 2 ? row.lateNight : row.overtime) = FormatTimeText(part, 2, false);
        (r % 2 ? row.lateNightHand : row.overtimeHand) = "*";
        minutes -= part;
    }
}

inline void WriteLimitMonth(const std::string& folder, const LimitMonth& month) {
    MonthRecord m;
    FillMonthDates(m, month.month.year, month.month.month, 31);
    for (int r = 0; r < m.dayCount; ++r) m.rows[r].mark = "  ";
    // The last four days are legal holidays.
    for (int r = m.dayCount - 4; r < m.dayCount; ++r) {
        m.rows[r].mark = Cp932Literal("○");
        m.rows[r].legalHoliday = "*";
    }
    SpreadOver(m, 0, m.dayCount - 5, month.overtime, 8 * 60);
    SpreadOver(m, m.dayCount - 4, m.dayCount - 1, month.legalHolidayWork, 30 * 60);
    SectionedFile file;
    WriteMonthFile(m, file);
    file.Save(folder + "/" + MonthFileName(month.month.year, month.month.month), nullptr);
}

}  // namespace zazeri::testing
