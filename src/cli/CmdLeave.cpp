// zazeri-cli leave
// The leave account as the leave window's CSV export writes it.

#include "cli/CliContext.h"
#include "core/SettingsRules.h"
#include "core/SettingsStore.h"
#include "leave/LeaveCsv.h"

namespace zazeri::cli {

int CmdLeave(const CliContext& context, const Args& args) {
    if (!args.empty()) return context.Fail(kExitBadArguments, "usage: leave");
    SettingsStore store(context.paths, context.user);
    std::string error;
    LeaveLedger ledger;
    if (!store.Load(&error) ||
        !ledger.Load(UserDataPath(store.paths(), store.currentUser(), "Vacation.dat"), &error))
        return context.Fail(kExitFileError, error);
    context.WriteCp932(LeaveCsvText(ledger, MonthCsvOptionsOf(store.record())));
    return kExitOk;
}

}  // namespace zazeri::cli
