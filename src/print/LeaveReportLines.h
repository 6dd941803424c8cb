#pragma once
// The texts of the leave report: the column header and one line per ledger entry, in blank-padded
// fixed-width fields for a fixed-pitch font. All texts are CP932 bytes.

#include <string>

#include "register/LeaveLedger.h"

namespace zazeri {

// The column header; its memo column is printMemo × 2 bytes wide (64 bytes with the default 10).
std::string LeaveColumnHeader(int printMemo);

// The print job's title, "有給休暇一覧".
const std::string& LeaveJobTitle();

// The line of ledger slot `slot` with the cells the leave window shows; memoWidth is the memo column in
// bytes after the table-width cut (MemoWidth).
std::string LeaveReportLine(int slot, const LeaveEntry& entry, std::size_t memoWidth);

}  // namespace zazeri
