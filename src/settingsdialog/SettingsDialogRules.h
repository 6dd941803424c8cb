#pragma once
// The rules of the work and pay page of the settings dialog: what a box shows when it is left, what value
// 登 録 reads from it, the tidying of the stored time pairs and the row commands of the break table.

#include <array>
#include <string>
#include <string_view>

#include "register/SettingRanges.h"
#include "rules/WorkRules.h"

namespace zazeri {

// SimeDayMemo when left: below the range (or no number) shows its first day "1", from the month end on
// "31" (both mean what the month calculation does with them); anything else stays as typed.
std::string CutOffDayOnLeave(std::string_view text);
// SimeDayMemo at 登 録.
int CutOffDayValue(std::string_view text);

// The late-night end at 登 録 is LateNightEndValue (SettingRanges.h).

// DaikyuMemo when left: the time as a deduction, so a positive time turns negative (8:00 → "-8:00"); zero
// shows " 0:00".
std::string DeductionTimeOnLeave(std::string_view text);

// A money box while it is edited (the bare number), when it is left (grouped), and its value at 登 録.
std::string MoneyForEditing(std::string_view text);
std::string MoneyOnLeave(std::string_view text);
int MoneyValue(std::string_view text);
// A rate beyond 60 hours (Kin60Zan, Kin60SZan) may stay empty, for the ordinary rate: when left it shows
// empty or grouped, and at 登 録 it is stored empty or in decimal.
std::string RateOnLeave(std::string_view text);
std::string RateValue(std::string_view text);
// IntervalTime when left and at 登 録: the time held within 0:00 … 24:00 (no number: 0:00, no check).
std::string RestIntervalValue(std::string_view text);
// KakeMemo at 登 録: the take-home rate in percent, 100 when it is no number (commas are not removed).
int TakeHomeRateValue(std::string_view text);

// Every time pair of the record in its normal form (NormalTimePair).
void NormaliseTimePairs(SettingsRecord& record);

// The break table's rows 1 … 10, the record's break periods. The commands take the current row and return the
// row that is current afterwards; a row outside the table changes nothing.
using BreakRows = std::array<TimePairText, kBreakCount>;
int MoveBreakRowUp(BreakRows& rows, int row);
int MoveBreakRowDown(BreakRows& rows, int row);
// Rows row … 9 move down (the tenth is lost), row becomes empty.
int InsertBreakRow(BreakRows& rows, int row);
// Rows row+1 … 10 move up, row 10 becomes empty.
int DeleteBreakRow(BreakRows& rows, int row);

}  // namespace zazeri
