// zazeri-cli pay YEAR MONTH
// The pay window's fields after the month's recalculation, "label<TAB>value" a line.

#include "cli/MonthCommand.h"
#include "register/SettingsRules.h"

namespace zazeri::cli {

// Prints the pay fields in PayFieldTexts's order, one "label<TAB>value" line each, in CP932. Any
// failure before that returns its status with nothing written.
int CmdPay(const CliContext& context, const Args& args) {
    if (args.size() != 2) return context.FailUsage("pay");
    int year = 0;
    int month = 0;
    if (!ReadYearMonth(context, args[0], args[1], &year, &month)) return kExitBadArguments;

    ShownMonth shown(context);
    if (const int status = LoadShownMonth(context, year, month, &shown)) return status;
    // A single PaySettings value feeds both the recalculation and the field texts, so the two see
    // the same settings.
    const PaySettings pay = PaySettingsOf(shown.store.record());
    const MonthRecalculation r =
        RecalculateStoredMonth(shown.month, shown.context, WorkRulesOf(shown.store.record()), pay);
    std::string lines;
    for (const PayField& field : PayFieldTexts(r.totals, r.pay, pay))
        lines += field.label + "\t" + field.text + "\n";
    context.WriteCp932(lines);
    return kExitOk;
}

}  // namespace zazeri::cli
