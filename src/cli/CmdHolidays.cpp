// zazeri-cli holidays YEAR
// The national and company holidays of a year as the register will mark them, for the user's holiday table
// and switches: one line per day, "YYYY/MM/DD<TAB>mark<TAB>name", substitute days and days between two
// holidays under their own names. Weekly holidays are not listed.

#include <string>

#include "cli/CliContext.h"
#include "cli/LoadSettings.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/TextForms.h"
#include "register/SettingsRules.h"
#include "rules/HolidayTable.h"

namespace zazeri::cli {
namespace {

bool ParseYear(const std::string& text, int* year) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *year = std::stoi(text);
    return *year >= 1;
}

}  // namespace

int CmdHolidays(const CliContext& context, const Args& args) {
    int year = 0;
    if (args.size() != 1 || !ParseYear(args[0], &year)) {
        return context.FailUsage("holidays");
    }

    SettingsStore store(context.paths, context.user);
    std::string error;
    MonthContext month;
    if (!LoadSettings(context, store, &error) || !MonthContextOf(store, &month, &error))
        return context.Fail(kExitFileError, error);

    std::string listing;
    for (const auto& [date, holiday] : HolidaysOfYear(month.holidays, month.holidaySettings, year)) {
        listing += PadNumber(date.year, 4, '0') + "/" + PadNumber(date.month, 2, '0') + "/" +
                   PadNumber(date.day, 2, '0') + "\t" + holiday.mark + "\t" + holiday.name + "\n";
    }
    context.WriteCp932(listing);
    return kExitOk;
}

}  // namespace zazeri::cli
