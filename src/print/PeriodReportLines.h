#pragma once
// The texts of the printed period report: the period line, the print job title, the column header and one
// line per table row of the period summary (the months, then 合計, 平均, 最高, 最低), and how each row is
// shaded. All texts are CP932; the columns are blank-padded for a fixed-pitch font.

#include <string>

#include "register/PeriodSummary.h"

namespace zazeri {

// "2023年 4月～2024年 3月"
std::string PeriodReportPeriodText(const Period& period);
// The period text followed by " 残業一覧".
std::string PeriodReportJobTitle(const Period& period);
// The column header line, blanks significant.
const std::string& PeriodReportColumnHeader();

struct PeriodReportOptions {
    bool hankyu05 = false;   // 平日出勤 with one decimal instead of whole days
    bool printTime = false;  // the four times as decimal hours
};

// The line of table row k (1 … rows in the summary). The last row, the minimum, keeps the decimal of its
// 平日出勤, as that row has always been printed.
std::string PeriodReportLine(const PeriodSummary& summary, int k, const PeriodReportOptions& options);

// The background of a detail band.
enum class PeriodRowShade { kWhite, kLightGrey, kSilver };

// Form 0: month rows alternate white (odd rows of the page) and light grey (even rows); the four summary
// rows are silver (合計, 最高) and light grey (平均, 最低). Any other form: white. n is the row count of the
// table, k the row, rowsOnPage the rows on the page with this one.
PeriodRowShade PeriodReportRowShade(int printForm, int k, int n, int rowsOnPage);

}  // namespace zazeri
