/*
 * Builds the warnings for settings that are accepted even though they part ways with the law: a
 * rate beyond 60 hours below a floor worked out from kin[3] and kin[4], and a standard day longer
 * than kStatutoryDay. SettingValueWarning writes the checked value into a copy of the record and
 * runs only the checks that the key can change. SettingsWarnings runs every check on a whole
 * record. Both join the non-empty texts with newlines.
 */
#include "register/SettingWarnings.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/TextForms.h"
#include "rules/OvertimeLimits.h"
#include "rules/StatutoryHours.h"
#include "rules/WorkRules.h"

namespace zazeri {
namespace {

// A stored integer: decimal, or hexadecimal after "0x"; nothing when unreadable.
std::optional<int> ReadInteger(std::string_view text) {
    const int value = ReadSettingInteger(text, 0);
    // An unreadable text gives back each default in turn, so the two reads differ; a readable "0"
    // gives 0 both times.
    if (value != ReadSettingInteger(text, 1)) return std::nullopt;
    return value;
}

// The least rate beyond 60 hours the law allows as far as the record tells; nothing for an empty rate.
struct RateFloor {
    const char* key;
    std::string SettingsRecord::*rate;
    // Kin60Zan: kin[3] 1250 gives 7500, a floor of 1500; Kin60SZan: kin[4] 1500 with kin[3] 1250
    // gives 8750, a floor of 1750.
    std::int64_t (*floorTimesFive)(const SettingsRecord&);  // five times the least rate, kept whole
};
const RateFloor kRateFloors[] = {
    {"Kin60Zan", &SettingsRecord::kin60Zan,
     [](const SettingsRecord& r) { return std::int64_t{r.kin[3]} * 6; }},
    {"Kin60SZan", &SettingsRecord::kin60SZan,
     [](const SettingsRecord& r) { return std::int64_t{r.kin[4]} * 5 + std::int64_t{r.kin[3]}; }},
};

std::string RateWarning(const RateFloor& f, const SettingsRecord& r) {
    const std::optional<int> rate = ReadInteger(r.*f.rate);
    if (!rate || std::int64_t{*rate} * 5 >= f.floorTimesFive(r)) return "";
    return std::string(f.key) + " " + std::to_string(*rate) + " は " +
           std::to_string((f.floorTimesFive(r) + 4) / 5) +
           " を下回っています：月60時間を超える時間外労働の割増賃金は基礎時給の150%以上（深夜は175%以上）です"
           "（平日普通単価 Kin04 を125%として比べています）。";
}

std::string StandardDayWarning(const SettingsRecord& r) {
    const MinuteCount day = StandardDayWorked(WorkRulesOf(r));
    // Only a day longer than kStatutoryDay warns; a day exactly equal to it passes.
    if (day <= kStatutoryDay) return "";
    return "定時の勤務時間（Time11、休憩を除く）は " + LimitTimeText(day) +
           " です：法律では8時間を超えた時間は時間外労働ですが、残業時間（所定外）には表示されません。";
}

}  // namespace

std::string SettingValueWarning(const SettingKey& key, const std::string& stored,
                                const SettingsRecord& record) {
    SettingsRecord changed = record;
    key.set(changed, stored);
    std::string warnings;
    const auto add = [&warnings](const std::string& w) {
        if (!w.empty()) warnings += (warnings.empty() ? "" : "\n") + w;
    };
    for (const RateFloor& f : kRateFloors)
        if (key.name == f.key || key.name == "Kin04" || key.name == "Kin05") add(RateWarning(f, changed));
    const bool shapesTheDay = key.kind == SettingKind::kTimePair && key.name.starts_with("Time") &&
                              ParseIntDef(key.name.substr(4), 0) <= 11;
    if (shapesTheDay) add(StandardDayWarning(changed));
    return warnings;
}

std::string SettingsWarnings(const SettingsRecord& record) {
    std::string warnings;
    for (const std::string& w : {RateWarning(kRateFloors[0], record), RateWarning(kRateFloors[1], record),
                                 StandardDayWarning(record)})
        if (!w.empty()) warnings += (warnings.empty() ? "" : "\n") + w;
    return warnings;
}

}  // namespace zazeri
