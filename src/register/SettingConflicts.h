#pragma once
// What one setting says against another: the pairs of header and footer texts that may not share a place,
// the switches that need an automatic clock-in. The print layout dialog and the settings pages refuse such a
// combination, and the command line holds a value typed for a key against the same rules.

#include <string>

#include "core/SettingsRecord.h"

namespace zazeri {

// The print layout dialog refuses two texts of the same header or footer line at one place: the name with
// the year-month, the page number with the print date, each pair only while both are printed.
struct PrintPlaces {
    int name = 0;
    int month = 0;
    int page = 0;
    int date = 0;
    bool nameShown = true;
    bool pageShown = true;
    bool dateShown = true;
};
enum class PlaceClash { kNone, kPageDate, kNameMonth };
// When both pairs clash, the name and year-month pair is the one told.
PlaceClash PrintPlaceClash(const PrintPlaces& places);
// The dialog's message of a clash (UTF-8).
const char* PlaceClashMessage(PlaceClash clash);

// What another setting of record says against a checked value: the message (UTF-8), or "" when nothing.
// StartPassSkip and StartAutoMinimize are on only with an automatic clock-in; two texts of a header or
// footer line never share a place; a clash already stored in the other pair of lines blocks nothing.
std::string SettingValueConflict(const SettingKey& key, const std::string& stored,
                                 const SettingsRecord& record);

}  // namespace zazeri
