#pragma once
// What the month commands share: the user's settings with the register month loaded as the main window
// shows it ("YEAR MONTH" are read by PeriodArgs.h).

#include <string>

#include "cli/CliContext.h"
#include "cli/PeriodArgs.h"
#include "core/FolderLock.h"
#include "core/SettingsStore.h"
#include "register/MonthStore.h"

namespace zazeri::cli {

struct ShownMonth {
    explicit ShownMonth(const CliContext& context) : store(context.paths, context.user) {}

    SettingsStore store;
    MonthContext context;
    MonthRecord month;
    // A command that writes the month holds its folder's lock from before the load to after the save:
    // a change another program saved in between would otherwise be overwritten by this one's older copy.
    FolderLock writeLock;
};

// Loads the user's settings (a first use writes the first-run values) and the holiday table. Returns the
// exit status: kExitOk, or kExitFileError after the message.
int LoadShownSettings(const CliContext& context, ShownMonth* shown);

// Loads the register month y/m, after the data folder's lock when forWriting (kept in shown->writeLock).
// Returns kExitOk, or kExitFileError after the message (also when the lock cannot be had).
int LoadShownRegisterMonth(const CliContext& context, int y, int m, ShownMonth* shown, bool forWriting);

// Both of the above.
int LoadShownMonth(const CliContext& context, int y, int m, ShownMonth* shown, bool forWriting = false);

}  // namespace zazeri::cli
