/*
 * Builds the CP932 texts of the printed period report: the period and job title, a fixed column
 * header, one line per summary table row, and each row's shade. PeriodReportLine reads the row's
 * cells by the kPeriod column constants, derives the weekday attendance, and puts each cell into a
 * fixed-width field; the time columns are converted to decimal hours when asked.
 */
#include "print/PeriodReportLines.h"

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {

std::string PeriodReportPeriodText(const Period& period) {
    static const std::string kYear = Cp932Literal("年");
    static const std::string kMonth = Cp932Literal("月");
    static const std::string kTo = Cp932Literal("～");
    const auto yearMonth = [&](YearMonth m) {
        // PadNumber pads the month to two places, so April 2023 reads "2023年 4月".
        return PadNumber(m.year, 4) + kYear + PadNumber(m.month, 2) + kMonth;
    };
    return yearMonth(period.start) + kTo + yearMonth(period.end);
}

std::string PeriodReportJobTitle(const Period& period) {
    static const std::string kSuffix = Cp932Literal(" 残業一覧");
    return PeriodReportPeriodText(period) + kSuffix;
}

const std::string& PeriodReportColumnHeader() {
    static const std::string kHeader = Cp932Literal(
        "   年 月   平日出勤  休日出勤  出勤合計  有給休暇   代休    欠勤   普通残業  深夜残業  残業合計  "
        "勤務時間  ");
    return kHeader;
}

std::string PeriodReportLine(const PeriodSummary& summary, int k, const PeriodReportOptions& options) {
    static const std::string kDay = Cp932Literal("日");
    const int n = static_cast<int>(summary.rows.size());
    // A row outside 1 … n gives an empty line.
    if (k < 1 || k > n) return "";
    const auto& cells = summary.rows[k - 1].cells;
    const bool hasAttendance = !TrimBlanks(cells[kPeriodAttendance]).empty();
    // Without attendance, two blanks take the place of "日", which is also two bytes in CP932, so
    // later columns keep their place.
    const std::string s = hasAttendance ? kDay : std::string("  ");

    // 平日出勤: the attendance less the holiday attendance.
    std::string weekday;
    if (hasAttendance) {
        // For example, attendance 20.5 less holiday work 2.0 gives 18.5, formatted as "18.5" in 4
        // places.
        const float days = ParseDecimalDef(cells[kPeriodAttendance], 1, 0) -
                           ParseDecimalDef(cells[kPeriodHolidayWork], 1, 0);
        weekday = FormatDecimal(4, 1, days);
        // The last row keeps its decimal; every other row goes through FormatDayCount with the
        // hankyu05 setting.
        if (k != n) weekday = FormatDayCount(weekday, options.hankyu05);
    }

    std::string line = PadLeftFixed(cells[0], 9);
    line += PadLeftFixed(weekday, 7) + s;
    line += PadLeftFixed(cells[kPeriodHolidayWork], 8) + s;
    line += PadLeftFixed(cells[kPeriodAttendance], 8) + s;
    line += PadLeftFixed(cells[kPeriodLeave], 8) + s;
    line += PadLeftFixed(cells[kPeriodSubstitute], 6) + s;
    line += PadLeftFixed(cells[kPeriodAbsence], 6) + s;
    // This loop needs the overtime through work-time column constants to be consecutive.
    for (int column = kPeriodOvertime; column <= kPeriodWorkTime; ++column)
        line += PadLeftFixed(DecimalTimeIfAsked(cells[column], options.printTime), 10);
    return line + "  ";
}

PeriodRowShade PeriodReportRowShade(int printForm, int k, int n, int rowsOnPage) {
    if (printForm != 0) return PeriodRowShade::kWhite;
    // The last four rows alternate from the end. With n = 16, rows 13 and 15 are silver and rows
    // 14 and 16 light grey.
    if (k > n - 4) return (n - k) % 2 == 1 ? PeriodRowShade::kSilver : PeriodRowShade::kLightGrey;
    return rowsOnPage % 2 == 0 ? PeriodRowShade::kLightGrey : PeriodRowShade::kWhite;
}

}  // namespace zazeri
