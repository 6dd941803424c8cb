// zazeri-cli leave
// The leave account as the leave window's CSV export writes it.

#include "cli/LedgerCommand.h"
#include "leave/LeaveCsv.h"
#include "register/SettingsRules.h"

namespace zazeri::cli {

int CmdLeave(const CliContext& context, const Args& args) {
    if (!args.empty()) return context.FailUsage("leave");
    SettingsStore store(context.paths, context.user);
    LeaveLedger ledger;
    if (const int status = LoadUserLedger(context, &store, &ledger)) return status;
    context.WriteCp932(LeaveCsvText(ledger, MonthCsvOptionsOf(store.record())));
    return kExitOk;
}

}  // namespace zazeri::cli
