#pragma once
// The working rules of the day calculation, taken from the settings record at each recalculation.

#include "core/SettingsRecord.h"
#include "rules/WorkRules.h"

namespace zazeri {

WorkRuleTexts WorkRuleTextsFromSettings(const SettingsRecord& settings);
WorkRules WorkRulesFromSettings(const SettingsRecord& settings);

}  // namespace zazeri
