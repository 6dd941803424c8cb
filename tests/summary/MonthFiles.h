/*
 * Writes month files in the sectioned format holding the System totals and one DayData line per
 * day, so that summary tests can build a data folder. StoredMonth carries the values, with
 * defaults for a month of zero times. WriteStoredMonth derives the day count from year and month
 * and names the file with MonthFileName.
 */
#pragma once
// Month files with just what the period summary reads: the stored totals and the day marks.

#include <string>
#include <utility>
#include <vector>

#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/SectionedFile.h"
#include "core/TextForms.h"

namespace zazeri::testing {

struct StoredMonth {
    int year = 2024;
    int month = 4;
    std::string attendance;   // SyukinDay
    std::string holidayWork;  // KyujituDay
    std::string overtime = "0:00";
    std::string lateNight = "0:00";
    std::string workTime = "0:00";
    std::vector<std::pair<int, std::string>> marks = {};  // day, mark (UTF-8)
};

inline void WriteStoredMonth(const std::string& folder, const StoredMonth& m) {
    SectionedFile file;
    const int days = DaysInMonth(m.year, m.month);
    file.Write("System", "LastDay", std::to_string(days));
    file.Write("System", "SyukinDay", m.attendance);
    file.Write("System", "KyujituDay", m.holidayWork);
    file.Write("System", "ZazeriTime", m.overtime);
    file.Write("System", "ShinyaTime", m.lateNight);
    file.Write("System", "KinmuTime", m.workTime);
    for (int day = 1; day <= days; ++day) {
        // Days without a mark get two spaces. When a day is listed twice, the later mark wins.
        std::string mark = "  ";
        for (const auto& [d, text] : m.marks)
            if (d == day) mark = Cp932Literal(text);
        // The key is the day padded with a space to width 2, and the value repeats it. For
        // example, day 3 of April gives " 3" and "4/ 3,x,  ,,,,,,,,,,,,".
        file.Write("DayData", PadNumber(day, 2, ' '),
                   std::to_string(m.month) + "/" + PadNumber(day, 2, ' ') + ",x," + mark + ",,,,,,,,,,,,");
    }
    file.Save(folder + "/" + MonthFileName(m.year, m.month), nullptr);
}

}  // namespace zazeri::testing
