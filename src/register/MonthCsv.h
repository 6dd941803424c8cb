#pragma once
// The month as a CSV file: what the export writes, byte for byte (CP932, CR LF line ends).

#include <string>

#include "core/CsvOptions.h"
#include "core/MonthRecord.h"

namespace zazeri {

// The whole file for the displayed register month yearBox/monthBox.
std::string MonthCsvText(const MonthRecord& month, int yearBox, int monthBox, const MonthCsvOptions& options);

// The name the save dialog proposes: "2001年1月.csv", with CSVFileName and a blank in front when asked.
std::string MonthCsvFileName(int yearBox, int monthBox, bool nameAdd, const std::string& fileName);

}  // namespace zazeri
