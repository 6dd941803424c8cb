/*
 * Produces the month's CSV text: an optional private-info line, an optional year/month line, the
 * header, one row per register day, then a totals row taken from the month's panel. Calendar dates
 * are walked forward from the first row's date cell, and every time field is trimmed and, when
 * asked, turned into a decimal time.
 */
#include "register/MonthCsv.h"

#include <algorithm>

#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/RegisterMonth.h"
#include "core/TextForms.h"
#include "rules/DayKind.h"

namespace zazeri {
namespace {

const std::string kCrLf = "\r\n";

std::string TimeField(const std::string& text, bool printTime) {
    return TrimBlanks(DecimalTimeIfAsked(text, printTime));
}

}  // namespace

std::string MonthCsvText(const MonthRecord& month, int yearBox, int monthBox,
                         const MonthCsvOptions& options) {
    static const std::string kHeader = Cp932Literal("日付,曜日,休日,出勤,退社,普通,深夜,合計,勤務,メモ");
    static const std::string kTotal = Cp932Literal("合計");

    std::string out;
    out += CsvPrivateInfoLine(options);
    if (options.monthAdd) out += std::to_string(yearBox) + "/" + std::to_string(monthBox) + kCrLf;
    out += kHeader + kCrLf;

    // The first row's date cell gives the start; a register month that starts in December lies partly in
    // the year before the displayed one.
    const std::string& first = month.rows[0].date;
    // The date cell is read as month in characters 0-1 and day in 3-4; text that does not parse
    // gives 0.
    CalendarDate date{yearBox, ParseIntDef(first.substr(0, 2), 0),
                      ParseIntDef(first.size() > 3 ? first.substr(3, 2) : "", 0)};
    // For example, yearBox 2024 and a first row of 12/21 start at 2023/12/21; a first row of 12/01
    // stays in 2024.
    if (date.day != 1 && date.month == 12) --date.year;

    // The clamp keeps a bad dayCount from reading outside rows.
    const int days = std::clamp(month.dayCount, 0, kMaxMonthDays);
    for (int i = 0; i < days; ++i) {
        const DayRecord& row = month.rows[i];
        const std::string sum = DayOvertimeSumText(row);
        out += std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day) +
               "," + row.weekday;
        out += "," + TrimBlanks(DayKindTable()[static_cast<int>(DayKindOfMark(row.mark))].longName);
        out += "," + TrimBlanks(row.clockIn) + "," + TrimBlanks(row.clockOut);
        out += "," + TimeField(row.overtime, options.printTime) + "," +
               TimeField(row.lateNight, options.printTime);
        out += "," + TimeField(sum, options.printTime) + "," + TimeField(row.workTime, options.printTime);
        out += "," + TrimBlanks(row.memo) + kCrLf;
        // NextDay carries the date across month and year ends.
        date = NextDay(date);
    }
    // The label and four empty fields place the four totals under the 普通, 深夜, 合計 and 勤務 columns;
    // the final "," leaves the memo field empty.
    out += kTotal + ",,,,";
    for (const std::string* total :
         {&month.panel.overtime, &month.panel.lateNight, &month.panel.overtimeSum, &month.panel.workTime})
        out += "," + TimeField(*total, options.printTime);
    out += "," + kCrLf;
    return out;
}

std::string MonthCsvFileName(int yearBox, int monthBox, bool nameAdd, const std::string& fileName) {
    return CsvProposedName(
        std::to_string(yearBox) + Cp932Literal("年") + std::to_string(monthBox) + Cp932Literal("月") + ".csv",
        nameAdd, fileName);
}

}  // namespace zazeri
