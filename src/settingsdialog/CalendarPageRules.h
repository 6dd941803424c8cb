#pragma once
// The text rules of the settings pages for time adjustment and for holidays and calendar: what a box shows
// once it is left, the colour slot behind each entry of the colour list, and the toggling of a holiday mark.

#include <string>
#include <string_view>

namespace zazeri {

// A half-day leave deduction as shown after leaving its box: one decimal, a positive value made negative
// (0.5 → "-0.5"); unreadable text is 0.
std::string HalfDayDeductionText(std::string_view text);
// A day count as shown after leaving its box: one decimal, sign kept; unreadable text is 0.
std::string DayCountText(std::string_view text);
// The first month of the leave year as shown after leaving its box: a number below 0 becomes "0", one above
// 12 becomes "12"; any other text stays as typed, so that an emptied or unreadable box is read with its
// default when the settings are registered.
std::string LeaveStartMonthText(std::string_view text);

constexpr int kCellColourEntryCount = 9;
// The colour slot (CellColor<n>) of an entry of the colour list 休日, 有給, 午前, 午後, 代休, 欠勤, 半ドン,
// 土曜, 日曜: the list shows 半ドン before the weekend days, which were given their slots first.
int CellColourSlot(int entry);

// A double-click on a mark cell: a marked row gets four blanks, any other row " ○ ".
std::string ToggledHolidayMark(std::string_view mark);

}  // namespace zazeri
