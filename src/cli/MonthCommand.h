#pragma once
// What the month commands share: reading "YEAR MONTH", and the user's settings with the register month
// loaded as the main window shows it.

#include <string>

#include "cli/CliContext.h"
#include "core/MonthStore.h"
#include "core/SettingsStore.h"

namespace zazeri::cli {

struct ShownMonth {
    SettingsStore store;
    MonthContext context;
    MonthRecord month;
};

// YEAR (1990 … 2090) and MONTH (1 … 12) from two arguments; false after a message otherwise.
bool ReadYearMonth(const CliContext& context, const std::string& year, const std::string& month, int* y,
                   int* m);

// Loads the user's settings (a first use writes the first-run values), the holiday table and the register
// month y/m. Returns the exit status: kExitOk, or kExitFileError after the message.
int LoadShownMonth(const CliContext& context, int y, int m, ShownMonth* shown);

}  // namespace zazeri::cli
