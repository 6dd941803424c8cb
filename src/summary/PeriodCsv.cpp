/*
 * Turns a built period summary into the bytes of its CSV export, and proposes the file's name. The
 * text starts with the private-info line from the options and, if monthAdd is set, a line with the
 * first and last month. Then come the fixed header and one line per summary row: the month rows,
 * then the labelled summary rows. Header and labels are built once as CP932; every line ends in CR
 * LF.
 */
#include "summary/PeriodCsv.h"

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

const std::string kCrLf = "\r\n";

// No leading zero: April 2024 gives "2024/4".
std::string YearMonthText(YearMonth month) {
    return std::to_string(month.year) + "/" + std::to_string(month.month);
}

// 平日出勤: attendance less holiday attendance; rounded to whole days like the attendance except in the
// average row, which keeps its decimal.
std::string WeekdayAttendance(const PeriodRow& row, bool averageRow, bool hankyu05) {
    // A blank attendance cell gives a blank field rather than a computed 0.
    if (TrimBlanks(row.cells[kPeriodAttendance]).empty()) return "";
    // Holiday attendance is subtracted, e.g. 22 days with 2 on holidays gives 20.
    const float weekdays = ParseDecimalDef(row.cells[kPeriodAttendance], 1, 0) -
                           ParseDecimalDef(row.cells[kPeriodHolidayWork], 1, 0);
    std::string text = FormatDecimal(4, 1, weekdays);
    if (!averageRow) text = FormatDayCount(text, hankyu05);
    return TrimBlanks(text);
}

}  // namespace

std::string PeriodCsvText(const PeriodSummary& summary, const MonthCsvOptions& options, bool hankyu05) {
    static const std::string kHeader = Cp932Literal(
        "年月,平日出勤,休日出勤,出勤合計,有給休暇,代休,欠勤,普通残業,深夜残業,残業合計,勤務時間");
    static const std::array<std::string, 4> kSummaryLabels = {Cp932Literal("合計"), Cp932Literal("平均"),
                                                              Cp932Literal("最高"), Cp932Literal("最低")};
    const Period& p = summary.period;
    std::string out = CsvPrivateInfoLine(options);
    if (options.monthAdd) out += YearMonthText(p.start) + "," + YearMonthText(p.end) + kCrLf;
    out += kHeader + kCrLf;

    for (int tableRow = 1; tableRow <= static_cast<int>(summary.rows.size()); ++tableRow) {
        const PeriodRow& row = summary.rows[tableRow - 1];
        const auto month = PeriodRowMonth(summary, tableRow);
        // Rows past the months take the labels in order: with 12 months, table row 13 is 合計, 14 is
        // 平均, 15 is 最高 and 16 is 最低.
        out += month ? YearMonthText(*month) : kSummaryLabels[tableRow - summary.monthCount - 1];
        // Table row monthCount + 2 is the average row, the only one whose weekday attendance keeps
        // its decimal.
        out += "," + WeekdayAttendance(row, tableRow == summary.monthCount + 2, hankyu05);
        out += "," + TrimBlanks(row.cells[kPeriodHolidayWork]);
        // Not trimmed after the rounding: a one-decimal attendance rounded to whole days keeps its width.
        out += "," + FormatDayCount(TrimBlanks(row.cells[kPeriodAttendance]), hankyu05);
        for (int column = kPeriodLeave; column <= kPeriodAbsence; ++column)
            out += "," + TrimBlanks(row.cells[column]);
        for (int column = kPeriodOvertime; column <= kPeriodWorkTime; ++column)
            out += "," + TrimBlanks(DecimalTimeIfAsked(row.cells[column], options.printTime));
        out += kCrLf;
    }
    return out;
}

std::string PeriodCsvFileName(const Period& period, bool nameAdd, const std::string& fileName) {
    const std::string year = Cp932Literal("年");
    const std::string month = Cp932Literal("月");
    // Every piece is CP932, so the name is in one encoding; CsvProposedName then applies nameAdd
    // and fileName.
    return CsvProposedName(std::to_string(period.start.year) + year + std::to_string(period.start.month) +
                               month + Cp932Literal("～") + std::to_string(period.end.year) + year +
                               std::to_string(period.end.month) + month + ".csv",
                           nameAdd, fileName);
}

}  // namespace zazeri
