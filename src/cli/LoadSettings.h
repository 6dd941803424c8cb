#pragma once
// The settings as every command reads them: held in the ranges of the settings pages, with a value out of
// range on disk said on stderr.

#include <string>

#include "cli/CliContext.h"
#include "core/SettingsStore.h"

namespace zazeri::cli {

// Loads the user's settings into store (SettingsStore::Load). A value out of range in the file is read as
// the nearest value in range, or the key's default where there is none, and said once on stderr:
// "Zazeri.conf: SimeDay 45 is out of 1 … 31; 31 is used". A command that saves writes the value used.
bool LoadSettings(const CliContext& context, SettingsStore& store, std::string* error);

}  // namespace zazeri::cli
