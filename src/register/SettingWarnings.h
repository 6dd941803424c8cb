#pragma once
// What a setting is accepted with but warned of: where the register's own figures and the law part ways.

#include <string>

#include "core/SettingsRecord.h"

namespace zazeri {

// What a checked value is accepted with, as a warning (UTF-8), or "" when nothing: a rate beyond 60 hours
// below the law's minimum as far as the register can tell (the law asks 150 % of the base hourly wage, which
// the register does not know; the ordinary rate is read as 125 % of it, so 1.2 × the weekday normal rate,
// and the weekday late-night rate plus 0.2 × the normal rate); a standard day longer than eight hours.
std::string SettingValueWarning(const SettingKey& key, const std::string& stored,
                                const SettingsRecord& record);
// The same warnings of a whole record, one line each.
std::string SettingsWarnings(const SettingsRecord& record);

}  // namespace zazeri
