#pragma once
// What every CSV export (month, leave, period) shares: the options of the settings and the first lines.

#include <string>

namespace zazeri {

struct MonthCsvOptions {
    bool privateInfoAdd = false;  // CSVPrivateInfoAdd
    std::string privateInfo;      // CSVPrivateInfo, as stored
    bool monthAdd = false;        // CSVMonthAdd
    bool printTime = false;       // PrintTime: times as decimal hours
};

// What every CSV export shares: the proposed name with CSVFileName and a blank in front when asked, and
// the CSVPrivateInfo first line (with its CR LF) when asked and not blank.
std::string CsvProposedName(std::string name, bool nameAdd, const std::string& fileName);
std::string CsvPrivateInfoLine(const MonthCsvOptions& options);

}  // namespace zazeri
