/*
 * Holds the box rules of the work and pay page, the values they yield when the settings are
 * registered, and the row commands of the break table, whose rows are numbered from 1.
 */
#include "settingsdialog/SettingsDialogRules.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/TextForms.h"

namespace zazeri {
namespace {

bool InTable(int row) {
    return row >= 1 && row <= kBreakCount;
}

}  // namespace

std::string CutOffDayOnLeave(std::string_view text) {
    // Unreadable text reads as 0, which falls below the range and shows its first day.
    const int day = ParseIntDef(text, 0);
    if (day < kCutOffDayRange.low) return std::to_string(kCutOffDayRange.low);
    // Any day from the month-end value on shows the range's top.
    if (day >= kCutOffMonthEnd) return std::to_string(kCutOffDayRange.high);
    return std::string(text);
}

int CutOffDayValue(std::string_view text) {
    // Unreadable text counts as 31.
    return ParseIntDef(text, 31);
}

std::string DeductionTimeOnLeave(std::string_view text) {
    return FormatTimeText(AsDeduction(ParseTimeText(text)), 2, true);
}

std::string MoneyForEditing(std::string_view text) {
    return RemoveCommas(text);
}

std::string MoneyOnLeave(std::string_view text) {
    return GroupThousands(RemoveCommas(text));
}

int MoneyValue(std::string_view text) {
    // Commas are removed first, so "1,200" reads as 1200; unreadable text is 0.
    return ParseIntDef(RemoveCommas(text), 0);
}

namespace {

// A typed rate; nothing for an empty box and for what is no rate, which then pays the ordinary rate rather
// than none.
std::optional<int> TypedRate(std::string_view text) {
    const std::string digits = RemoveCommas(text);
    const int value = ParseIntDef(digits, 0);
    // Parsing twice with different defaults tells unreadable or empty text (0 against 1) from a
    // typed 0; such text and a negative number give no rate.
    if (value != ParseIntDef(digits, 1) || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::string RateOnLeave(std::string_view text) {
    const std::optional<int> rate = TypedRate(text);
    return rate ? GroupThousands(std::to_string(*rate)) : std::string();
}

std::string RateValue(std::string_view text) {
    const std::optional<int> rate = TypedRate(text);
    return rate ? std::to_string(*rate) : std::string();
}

std::string RestIntervalValue(std::string_view text) {
    // Clamped between 0 and kMaxRestInterval before formatting; unreadable text parses to 0:00.
    return RestIntervalText(std::clamp(ParseTimeText(text), 0, kMaxRestInterval));
}

int TakeHomeRateValue(std::string_view text) {
    return ParseIntDef(text, 100);
}

void NormaliseTimePairs(SettingsRecord& record) {
    for (TimePairText* pair : TimePairsInKeyOrder(record)) *pair = NormalTimePair(*pair);
}

int MoveBreakRowUp(BreakRows& rows, int row) {
    // Example: row 3 swaps with row 2 and 2 is returned; row 1 cannot move up.
    if (row <= 1 || row > kBreakCount) return row;
    std::swap(rows[row - 1], rows[row - 2]);
    return row - 1;
}

int MoveBreakRowDown(BreakRows& rows, int row) {
    // Row 10 has no row below it, so it stays where it is.
    if (row < 1 || row >= kBreakCount) return row;
    std::swap(rows[row - 1], rows[row]);
    return row + 1;
}

int InsertBreakRow(BreakRows& rows, int row) {
    if (!InTable(row)) return row;
    // Example: for row 4, rows 4 to 9 shift to 5 to 10 and the old row 10 is overwritten.
    std::move_backward(rows.begin() + row - 1, rows.end() - 1, rows.end());
    rows[row - 1] = {};
    return row;
}

int DeleteBreakRow(BreakRows& rows, int row) {
    if (!InTable(row)) return row;
    // The current row stays the same number and now holds the row that was below it.
    std::move(rows.begin() + row, rows.end(), rows.begin() + row - 1);
    rows.back() = {};
    return row;
}

}  // namespace zazeri
