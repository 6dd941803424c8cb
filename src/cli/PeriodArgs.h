#pragma once
// Reading "START END" (YYYY/MM each) of the period commands.

#include <string>

#include "cli/CliContext.h"
#include "register/PeriodSummary.h"

namespace zazeri::cli {

// The period of two YYYY/MM arguments, brought into 1990/01 … 2090/12 as the period window's fields are;
// false after a message when an argument is not YYYY/MM or the end lies before the start.
bool ReadPeriod(const CliContext& context, const std::string& start, const std::string& end, Period* period);

}  // namespace zazeri::cli
