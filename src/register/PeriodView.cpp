/*
 * Gathers a run of days into one MonthRecord so it can be shown like a month. FillPeriodDates lays
 * out the dates first, because FillPeriodFromMonthFile matches the stored day lines against those
 * dates. The day lines of up to three month files then overwrite matching rows, and the snapshot
 * is taken last.
 */
#include "register/PeriodView.h"

#include <algorithm>

#include "core/DataFile.h"
#include "core/MonthFile.h"

namespace zazeri {

bool PeriodAccepted(int daysFromStartToEnd) {
    // An end equal to the start gives a one-day period; an end before the start is refused.
    return daysFromStartToEnd >= 0 && daysFromStartToEnd < kMaxPeriodDays;
}

std::array<YearMonth, 3> PeriodMonthFiles(CalendarDate start) {
    std::array<YearMonth, 3> months;
    YearMonth ym{start.year, start.month};
    for (YearMonth& m : months) {
        m = ym;
        // Month 12 rolls over to January: a start in 2024/11 gives 2024/11, 2024/12 and 2025/01.
        if (++ym.month > 12) {
            ym.month = 1;
            ++ym.year;
        }
    }
    return months;
}

void FillPeriodDates(MonthRecord& record, CalendarDate start, int days) {
    const CalendarDate last = FillDateRows(record, start, days);
    record.year = last.year;
    record.month = last.month;
}

int FillPeriodFromMonthFile(MonthRecord& record, const SectionedFile& file) {
    MonthRecord stored;
    ReadMonthFile(file, stored);
    const auto rows = record.rows.begin();
    // Only the first dayCount rows, clamped to the array, are searched.
    const auto end = rows + std::clamp(record.dayCount, 0, kMaxMonthDays);
    int filled = 0;
    for (int i = 0; i < stored.dayCount; ++i) {
        const DayRecord& day = stored.rows[i];
        // Rows are matched by date text, and a stored day outside the period is skipped.
        const auto row = std::find_if(rows, end, [&](const DayRecord& r) { return r.date == day.date; });
        if (row == end) continue;
        *row = day;
        ++filled;
    }
    return filled;
}

bool LoadPeriod(MonthRecord& record, CalendarDate start, int days, const MonthContext& context,
                std::string* error) {
    FillPeriodDates(record, start, days);
    bool ok = true;
    for (const YearMonth& m : PeriodMonthFiles(start)) {
        SectionedFile file;
        bool present = false;
        std::string fileError;
        if (!LoadDataFile(MonthFilePath(context, m.year, m.month), file, &present, &fileError)) {
            // Only the first failing file's message is kept, and the remaining files are still
            // loaded.
            if (ok && error) *error = fileError;
            ok = false;
            continue;
        }
        if (present) FillPeriodFromMonthFile(record, file);
    }
    // Taken after every file is laid in, so the loaded rows are the baseline that later typing is
    // measured against.
    record.TakeSnapshot();
    return ok;
}

}  // namespace zazeri
