/*
 * Loads a month command's state in two steps that share one ShownMonth. The settings and month
 * context come first, because the data folder used by the lock and by the month load is taken from
 * that context. Each step stops with a file-error exit after its message.
 */
#include "cli/MonthCommand.h"

#include "cli/LoadSettings.h"
#include "register/SettingsRules.h"

namespace zazeri::cli {

int LoadShownSettings(const CliContext& context, ShownMonth* shown) {
    std::string error;
    if (!LoadSettings(context, shown->store, &error) ||
        !MonthContextOf(shown->store, &shown->context, &error))
        return context.Fail(kExitFileError, error);
    return kExitOk;
}

int LoadShownRegisterMonth(const CliContext& context, int y, int m, ShownMonth* shown, bool forWriting) {
    std::string error;
    if (forWriting) {
        // The lock is taken before the load and kept in shown after this call returns, so a later
        // save cannot overwrite a change saved in between.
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
