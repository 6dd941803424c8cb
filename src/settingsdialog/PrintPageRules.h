#pragma once
// The entry rules of the printing page: the memo width of the reports and the page margins.

#include <string>
#include <string_view>

#include "register/SettingRanges.h"

namespace zazeri {

// The memo width box on leaving: a width below the narrowest (kMinPrintMemo) becomes "10"; anything else
// stays as typed.
std::string MemoWidthOnExit(std::string_view text);
// The memo width as 登 録 stores it (10 when unreadable).
int StoredMemoWidth(std::string_view text);

// A margin box on leaving: millimetres with one decimal, a negative value made positive ("-12.34" → "12.3").
std::string MarginOnExit(std::string_view text);

}  // namespace zazeri
