#include "register/SettingConflicts.h"

#include <algorithm>
#include <array>

#include "register/AutoClockEntry.h"

namespace zazeri {
namespace {

bool IsOn(const std::string& stored) {
    return stored != "0";
}

}  // namespace

PlaceClash PrintPlaceClash(const PrintPlaces& p) {
    if (p.nameShown && p.name == p.month) return PlaceClash::kNameMonth;
    if (p.pageShown && p.dateShown && p.page == p.date) return PlaceClash::kPageDate;
    return PlaceClash::kNone;
}

const char* PlaceClashMessage(PlaceClash clash) {
    switch (clash) {
        case PlaceClash::kNameMonth:
            return "[所属と氏名]と[一覧表年月]の印刷位置を同じ設定にする事はできません。";
        case PlaceClash::kPageDate:
            return "[ﾍﾟｰｼﾞ数]と[印刷日付]の印刷位置を同じ設定にする事はできません。";
        case PlaceClash::kNone:
            break;
    }
    return "";
}

std::string SettingValueConflict(const SettingKey& key, const std::string& stored,
                                 const SettingsRecord& record) {
    if ((key.name == "StartPassSkip" || key.name == "StartAutoMinimize") && IsOn(stored) &&
        record.startAutoIn == kAutoEntryNone) {
        return key.name +
               " can be 1 only while StartAutoIn is 1 (完全自動) or 2 (ｳｨﾝﾄﾞｳ入力): with 起動時の自動入力 "
               "しない the page turns it off";
    }
    // Each pair of a header or footer line is judged on the keys that make it: a place, or the switch that
    // prints one of its texts. A clash already stored in the other pair (a file edited by hand) blocks
    // nothing here; only the pair a value changes is held to the rule.
    struct PlacePair {
        PlaceClash clash;
        std::array<const char*, 4> keys;
        const char* told;
    };
    static const PlacePair kPairs[] = {
        {PlaceClash::kNameMonth,
         {"NamePosition", "MonthPosition", "PrintName", ""},
         "NamePosition and MonthPosition while PrintName is 1"},
        {PlaceClash::kPageDate,
         {"PagePosition", "DatePosition", "PrintPage", "PrintDate"},
         "PagePosition and DatePosition while PrintPage and PrintDate are 1"},
    };
    for (const PlacePair& pair : kPairs) {
        if (std::find(pair.keys.begin(), pair.keys.end(), key.name) == pair.keys.end()) continue;
        SettingsRecord changed = record;
        key.set(changed, stored);
        const bool nameMonth = pair.clash == PlaceClash::kNameMonth;
        const PrintPlaces places{changed.namePosition,           changed.monthPosition,
                                 changed.pagePosition,           changed.datePosition,
                                 nameMonth && changed.printName, !nameMonth && changed.printPage,
                                 !nameMonth && changed.printDate};
        if (PrintPlaceClash(places) == pair.clash)
            return std::string(PlaceClashMessage(pair.clash)) + " (" + pair.told + ")";
    }
    return "";
}

}  // namespace zazeri
