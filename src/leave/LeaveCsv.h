#pragma once
// The leave account as a CSV file: what the export writes, byte for byte (CP932, CR LF line ends).

#include <string>

#include "core/CsvOptions.h"
#include "register/LeaveLedger.h"

namespace zazeri {

// The whole file for a recalculated ledger: the entries 1 … EntryCount.
std::string LeaveCsvText(const LeaveLedger& ledger, const MonthCsvOptions& options);

// "有給休暇.csv", with CSVFileName and a blank in front when asked.
std::string LeaveCsvFileName(bool nameAdd, const std::string& fileName);

}  // namespace zazeri
