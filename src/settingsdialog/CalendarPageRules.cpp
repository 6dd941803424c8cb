/*
 * Rewrites a settings box's text when it is left, maps the colour list's entries to their stored
 * colour slots, and toggles the holiday mark of a row.
 */
#include "settingsdialog/CalendarPageRules.h"

#include <algorithm>
#include <array>

#include "core/TextForms.h"
#include "register/SettingRanges.h"
#include "rules/HolidayTable.h"

namespace zazeri {

std::string HalfDayDeductionText(std::string_view text) {
    // Example: "0.5" is made -0.5 and shown "-0.5"; unreadable text reads as 0.
    return FormatDecimal(0, 1, AsHalfDayDeduction(ParseDecimalDef(text, 1, 0)));
}

std::string DayCountText(std::string_view text) {
    return FormatDecimal(0, 1, ParseDecimalDef(text, 1, 0));
}

std::string LeaveStartMonthText(std::string_view text) {
    const int month = ParseIntDef(text, 0);
    if (month < kLeaveStartMonthRange.low) return std::to_string(kLeaveStartMonthRange.low);
    if (month > kLeaveStartMonthRange.high) return std::to_string(kLeaveStartMonthRange.high);
    // Text within the range is returned unchanged, not reformatted.
    return std::string(text);
}

int CellColourSlot(int entry) {
    // Entry 6 (半ドン) maps to slot 8, entries 7 and 8 (土曜, 日曜) to slots 6 and 7.
    static constexpr std::array<int, kCellColourEntryCount> kSlots = {0, 1, 2, 3, 4, 5, 8, 6, 7};
    // at throws std::out_of_range for an entry outside 0 to 8.
    return kSlots.at(entry);
}

std::string ToggledHolidayMark(std::string_view mark) {
    return IsHolidayMark(mark) ? std::string(4, ' ') : StoredHolidayMark();
}

}  // namespace zazeri
