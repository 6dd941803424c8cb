#include "cli/MonthCommand.h"

#include "core/Cp932.h"
#include "core/SettingsRules.h"
#include "core/TextForms.h"

namespace zazeri::cli {

bool ReadYearMonth(const CliContext& context, const std::string& year, const std::string& month, int* y,
                   int* m) {
    *y = ParseIntDef(year, 0);
    *m = ParseIntDef(month, 0);
    if (*y >= 1990 && *y <= 2090 && *m >= 1 && *m <= 12) return true;
    context.Fail(kExitBadArguments, Utf8ToCp932("YEAR must be 1990 … 2090 and MONTH 1 … 12"));
    return false;
}

int LoadShownMonth(const CliContext& context, int y, int m, ShownMonth* shown) {
    std::string error;
    if (!shown->store.Load(&error) || !MonthContextOf(shown->store, &shown->context, &error) ||
        !LoadMonth(shown->month, y, m, shown->context, &error))
        return context.Fail(kExitFileError, error);
    return kExitOk;
}

}  // namespace zazeri::cli
