/*
 * Loads the settings, then the leave account read from them, and stops at the first failure with
 * one file-error exit.
 */
#include "cli/LedgerCommand.h"

#include "cli/LoadSettings.h"
#include "register/SettingsRules.h"

namespace zazeri::cli {

int LoadUserLedger(const CliContext& context, SettingsStore* store, LeaveLedger* ledger) {
    std::string error;
    if (!LoadSettings(context, *store, &error) || !ReadLeaveLedgerOf(*store, ledger, &error))
        return context.Fail(kExitFileError, error);
    return kExitOk;
}

}  // namespace zazeri::cli
