#pragma once
// The month as a CSV file: what the export writes, byte for byte (CP932, CR LF line ends).

#include <string>

#include "core/MonthRecord.h"

namespace zazeri {

struct MonthCsvOptions {
    bool privateInfoAdd = false;  // CSVPrivateInfoAdd
    std::string privateInfo;      // CSVPrivateInfo, as stored
    bool monthAdd = false;        // CSVMonthAdd
    bool printTime = false;       // PrintTime: times as decimal hours
};

// The whole file for the displayed register month yearBox/monthBox.
std::string MonthCsvText(const MonthRecord& month, int yearBox, int monthBox, const MonthCsvOptions& options);

// The name the save dialog proposes: "2001年1月.csv", with CSVFileName and a blank in front when asked.
std::string MonthCsvFileName(int yearBox, int monthBox, bool nameAdd, const std::string& fileName);

// What every CSV export shares: the proposed name with CSVFileName and a blank in front when asked, and
// the CSVPrivateInfo first line (with its CR LF) when asked and not blank.
std::string CsvProposedName(std::string name, bool nameAdd, const std::string& fileName);
std::string CsvPrivateInfoLine(const MonthCsvOptions& options);

}  // namespace zazeri
