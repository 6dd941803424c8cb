#pragma once
// What the leave commands share: the user's settings and leave account loaded.

#include "cli/CliContext.h"
#include "core/SettingsStore.h"
#include "register/LeaveLedger.h"

namespace zazeri::cli {

// Loads the user's settings (a first use writes the first-run values) and the leave account. Returns the
// exit status: kExitOk, or kExitFileError after the message.
int LoadUserLedger(const CliContext& context, SettingsStore* store, LeaveLedger* ledger);

}  // namespace zazeri::cli
