/*
 * Builds the two texts every CSV export shares, each given only when its option asks for it and
 * its setting is not blank after trimming.
 */
#include "core/CsvOptions.h"

#include "core/TextForms.h"

namespace zazeri {

namespace {
const char kCrLf[] = "\r\n";
}  // namespace

std::string CsvProposedName(std::string name, bool nameAdd, const std::string& fileName) {
    if (nameAdd && !TrimBlanks(fileName).empty()) name = fileName + " " + name;
    return name;
}

std::string CsvPrivateInfoLine(const MonthCsvOptions& options) {
    if (!options.privateInfoAdd || TrimBlanks(options.privateInfo).empty()) return "";
    return options.privateInfo + kCrLf;
}

}  // namespace zazeri
