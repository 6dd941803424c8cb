#pragma once
// The texts of the monthly overtime report: the captions and values of the first page's summary box, the
// column header and one line per day, laid out in blank-padded fixed-width fields for a fixed-pitch font,
// and which day rows are shaded. All texts are CP932 bytes.

#include <string>
#include <string_view>

#include "core/DayRecord.h"
#include "rules/MonthTotals.h"

namespace zazeri {

// Captions of the summary box: the nine day counts and the eight time totals.
const std::string& MonthlyDayCountsCaption();
const std::string& MonthlyTimeTotalsCaption();

// The column header; its memo column is printMemo × 2 bytes wide (printMemo × 2 − 20 trailing blanks
// beyond the 20 of the default).
std::string MonthlyColumnHeader(int printMemo);

// "%4d年%2d月分": 2024年 5月分.
std::string MonthlyYearMonthText(int year, int month);
// The print job's title: the year-month text followed by " 残業一覧".
std::string MonthlyJobTitle(int year, int month);

// The nine day counts of the month in the caption's columns; attendance counts rounded to whole days
// unless half days are counted (Hankyu05).
std::string MonthlyDayCountsLine(const MonthTotals& totals, bool hankyu05);

// The eight time totals as the pay window shows them (weekday and holiday normal and late-night, their
// sums, the work time), in decimal hours when printTime. The legal-holiday totals are not among them.
std::string MonthlyTimeTotalsLine(const MonthTotals& totals, bool printTime);

// The hours beyond the month's 60th under the time totals, normal, late-night and both, each in a field of
// 11 bytes ending under its caption; printed only in a month that has such hours.
const std::string& MonthlyBeyondSixtyCaption();
std::string MonthlyBeyondSixtyLine(const MonthTotals& totals, bool printTime);
bool MonthlyPrintsBeyondSixty(const MonthTotals& totals);

// The month's legal-holiday work, normal, late-night and both, each in a field of 14 bytes ending under its
// caption: the windows' overtime totals count it, the eight totals above do not. Printed only in a month
// that has any.
const std::string& MonthlyLegalHolidayCaption();
std::string MonthlyLegalHolidayLine(const MonthTotals& totals, bool printTime);
bool MonthlyPrintsLegalHoliday(const MonthTotals& totals);

// One day row. Overtime values of a holiday (kind "○") are printed in brackets; memoWidth is the memo
// column in bytes after the table-width cut (MemoWidth).
std::string MonthlyDayLine(const DayRecord& day, bool printTime, std::size_t memoWidth);

// Whether a day row is shaded (a light-grey band in the mid-tone form, grey text in the ruled form): with
// PrintGary the holiday rows, otherwise every second row of a page in the mid-tone form and none in the
// ruled form. rowsOnPage counts this row.
bool MonthlyRowShaded(int printForm, bool printGary, int rowsOnPage, std::string_view kindCell);

}  // namespace zazeri
