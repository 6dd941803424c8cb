#pragma once
// Reading the months of a command line: "YEAR MONTH" of the month commands and "START END" (YYYY/MM each)
// of the period commands, through one reading of a year and a month. A year is one of the register's
// (1990 … 2090, as the windows' year boxes take them) and a month 1 … 12; anything else is refused with a
// message, never brought into range.

#include <string>

#include "cli/CliContext.h"
#include "register/PeriodSummary.h"

namespace zazeri::cli {

constexpr int kFirstYear = kFirstPeriodMonth.year;
constexpr int kLastYear = kLastPeriodMonth.year;

// YEAR from an argument; false after a message otherwise.
bool ReadYear(const CliContext& context, const std::string& year, int* y);
// YEAR and MONTH from two arguments; false after a message otherwise.
bool ReadYearMonth(const CliContext& context, const std::string& year, const std::string& month, int* y,
                   int* m);

// The period of two YYYY/MM arguments; false after a message when an argument is not YYYY/MM, names a year
// or month out of range, or the end lies before the start.
bool ReadPeriod(const CliContext& context, const std::string& start, const std::string& end, Period* period);

}  // namespace zazeri::cli
