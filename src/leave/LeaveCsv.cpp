/*
 * Writes the leave ledger as CSV text. The private-info line and a fixed header come first, then
 * one line per entry from slot 1 up to the entry count. Dates are rewritten without leading zeros,
 * and the other fields are trimmed and joined with commas.
 */
#include "leave/LeaveCsv.h"

#include <algorithm>

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

const std::string kCrLf = "\r\n";

// "2024/04/01" → "2024/4/1": the numbers in characters 1–4, 6–7 and 9–10.
std::string CsvDate(const std::string& date) {
    // The check on the start keeps substr from throwing std::out_of_range when a date is shorter
    // than the part asked for. std::to_string drops the leading zeros: "04" becomes "4".
    auto number = [&](size_t at, size_t length) {
        return std::to_string(ParseIntDef(at < date.size() ? date.substr(at, length) : "", 0));
    };
    return number(0, 4) + "/" + number(5, 2) + "/" + number(8, 2);
}

}  // namespace

std::string LeaveCsvText(const LeaveLedger& ledger, const MonthCsvOptions& options) {
    static const std::string kHeader = Cp932Literal("No,日付,曜日,区分,日数,残数,メモ");
    std::string out = CsvPrivateInfoLine(options) + kHeader + kCrLf;
    // The clamp keeps Slot within 1 … kSlotCount even if the entry count is negative or too large.
    // A count of 0 writes only the header lines.
    const int count = std::clamp(ledger.EntryCount(), 0, LeaveLedger::kSlotCount);
    for (int slot = 1; slot <= count; ++slot) {
        const LeaveEntry& e = ledger.Slot(slot);
        out += std::to_string(slot) + "," + CsvDate(TrimBlanks(e.date));
        for (const std::string* field : {&e.weekday, &e.kind, &e.days, &e.remaining, &e.memo})
            out += "," + TrimBlanks(*field);
        out += kCrLf;
    }
    return out;
}

std::string LeaveCsvFileName(bool nameAdd, const std::string& fileName) {
    return CsvProposedName(Cp932Literal("有給休暇.csv"), nameAdd, fileName);
}

}  // namespace zazeri
