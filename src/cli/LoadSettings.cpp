/*
 * Sets the settings pages' ranges before Load so that values are held in range as they are read,
 * then reports each value found out of range on stderr.
 */
#include "cli/LoadSettings.h"

#include "register/SettingRanges.h"

namespace zazeri::cli {

bool LoadSettings(const CliContext& context, SettingsStore& store, std::string* error) {
    store.HoldValuesIn(SettingsPageRanges());
    if (!store.Load(error)) return false;
    for (const OutOfRangeValue& value : store.outOfRange())
        *context.err << "zazeri-cli: " << value.told << "\n";
    return true;
}

}  // namespace zazeri::cli
