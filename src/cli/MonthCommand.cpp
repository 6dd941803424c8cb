#include "cli/MonthCommand.h"

#include "core/Cp932.h"
#include "core/TextForms.h"
#include "register/SettingsRules.h"

namespace zazeri::cli {

bool ReadYearMonth(const CliContext& context, const std::string& year, const std::string& month, int* y,
                   int* m) {
    *y = ParseIntDef(year, 0);
    *m = ParseIntDef(month, 0);
    if (*y >= kFirstYear && *y <= kLastYear && *m >= 1 && *m <= 12) return true;
    context.Fail(kExitBadArguments, Utf8ToCp932("YEAR must be 1990 … 2090 and MONTH 1 … 12"));
    return false;
}

int LoadShownSettings(const CliContext& context, ShownMonth* shown) {
    std::string error;
    if (!shown->store.Load(&error) || !MonthContextOf(shown->store, &shown->context, &error))
        return context.Fail(kExitFileError, error);
    return kExitOk;
}

int LoadShownRegisterMonth(const CliContext& context, int y, int m, ShownMonth* shown, bool forWriting) {
    std::string error;
    if (forWriting) {
        shown->writeLock = FolderLock::Take(shown->context.dataFolder, &error);
        if (!shown->writeLock.held()) return context.Fail(kExitFileError, error);
    }
    if (!LoadMonth(shown->month, y, m, shown->context, &error)) return context.Fail(kExitFileError, error);
    return kExitOk;
}

int LoadShownMonth(const CliContext& context, int y, int m, ShownMonth* shown, bool forWriting) {
    if (const int status = LoadShownSettings(context, shown)) return status;
    return LoadShownRegisterMonth(context, y, m, shown, forWriting);
}

}  // namespace zazeri::cli
