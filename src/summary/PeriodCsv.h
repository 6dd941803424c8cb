#pragma once
// The period summary as a CSV file: what the export writes, byte for byte (CP932, CR LF line ends).

#include <string>

#include "core/CsvOptions.h"
#include "register/PeriodSummary.h"

namespace zazeri {

// The whole file for a built summary. hankyu05: attendance with one decimal instead of whole days.
std::string PeriodCsvText(const PeriodSummary& summary, const MonthCsvOptions& options, bool hankyu05);

// The name the save dialog proposes: "2024年4月～2025年3月.csv", with CSVFileName and a blank in front
// when asked.
std::string PeriodCsvFileName(const Period& period, bool nameAdd, const std::string& fileName);

}  // namespace zazeri
