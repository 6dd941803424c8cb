/*
 * Turns command-line text into years, months and periods through one chain: ReadDigits, ParseYear,
 * ParseYearMonth and, for YYYY/MM, ParseMonthArgument. The Parse functions return an empty string
 * on success or else a UTF-8 problem. The public Read functions turn a problem into a
 * bad-arguments failure through Refuse, which converts the message to CP932 first.
 */
#include "cli/PeriodArgs.h"

#include <optional>

#include "core/Cp932.h"

namespace zazeri::cli {
namespace {

// Digits only, four at most: no sign, blank or other form a number could take elsewhere.
std::optional<int> ReadDigits(const std::string& text) {
    // The four-digit limit keeps std::stoi from overflowing. The digit-only check keeps out the
    // signs and leading blanks stoi would otherwise accept. "0042" still reads as 42 and then
    // fails the year range.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// The one reading of a year; "" or the problem (UTF-8).
std::string ParseYear(const std::string& year, int* y) {
    const std::optional<int> digits = ReadDigits(year);
    if (!digits || *digits < kFirstYear || *digits > kLastYear)
        return "YEAR must be " + std::to_string(kFirstYear) + " … " + std::to_string(kLastYear) + ", not \"" +
               year + "\"";
    *y = *digits;
    return "";
}

// The one reading of a year and a month; "" or the problem (UTF-8).
std::string ParseYearMonth(const std::string& year, const std::string& month, YearMonth* ym) {
    int y = 0;
    if (std::string problem = ParseYear(year, &y); !problem.empty()) return problem;
    const std::optional<int> m = ReadDigits(month);
    if (!m || *m < 1 || *m > 12) return "MONTH must be 1 … 12, not \"" + month + "\"";
    *ym = {y, *m};
    return "";
}

// "2024/4" → 2024/4; "" or the problem.
std::string ParseMonthArgument(const std::string& text, YearMonth* ym) {
    // Only the first slash splits the text, so "2024/4/1" leaves "4/1" as the month, which
    // ReadDigits refuses.
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return "START and END are YYYY/MM, not \"" + text + "\"";
    const std::string problem = ParseYearMonth(text.substr(0, slash), text.substr(slash + 1), ym);
    // The argument is put before the problem so the message shows whether START or END failed.
    return problem.empty() ? "" : text + ": " + problem;
}

bool Refuse(const CliContext& context, const std::string& utf8Problem) {
    // Fail's return value is dropped because each caller returns kExitBadArguments itself.
    context.Fail(kExitBadArguments, Utf8ToCp932(utf8Problem));
    return false;
}

}  // namespace

bool ReadYear(const CliContext& context, const std::string& year, int* y) {
    if (const std::string problem = ParseYear(year, y); !problem.empty()) return Refuse(context, problem);
    return true;
}

bool ReadYearMonth(const CliContext& context, const std::string& year, const std::string& month, int* y,
                   int* m) {
    YearMonth ym;
    if (const std::string problem = ParseYearMonth(year, month, &ym); !problem.empty())
        return Refuse(context, problem);
    *y = ym.year;
    *m = ym.month;
    return true;
}

bool ReadPeriod(const CliContext& context, const std::string& start, const std::string& end, Period* period) {
    // START is read before END, and the first bad argument ends the reading, so only one message
    // is ever printed.
    for (const auto& [text, month] : {std::pair{&start, &period->start}, std::pair{&end, &period->end}}) {
        if (const std::string problem = ParseMonthArgument(*text, month); !problem.empty())
            return Refuse(context, problem);
    }
    // The order check comes after both months are read because it needs both of them.
    if (IsPeriodInOrder(*period)) return true;
    return Refuse(context, "集計期間の設定が異常です。");
}

}  // namespace zazeri::cli
