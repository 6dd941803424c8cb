// zazeri-cli month YEAR MONTH [--save]
// The register month recalculated and written as the month CSV; with --save also saved as 保存 saves it.

#include "cli/MonthCommand.h"
#include "register/MonthCsv.h"
#include "register/SettingsRules.h"

namespace zazeri::cli {

int CmdMonth(const CliContext& context, const Args& args) {
    const bool save = args.size() == 3 && args[2] == "--save";
    if (args.size() != 2 && !save) return context.FailUsage("month");
    int year = 0;
    int month = 0;
    if (!ReadYearMonth(context, args[0], args[1], &year, &month)) return kExitBadArguments;

    ShownMonth shown(context);
    if (const int status = LoadShownMonth(context, year, month, &shown, save)) return status;
    const SettingsRecord& settings = shown.store.record();
    if (save) {
        std::string error;
        if (!SaveMonth(shown.month, shown.context, WorkRulesOf(settings), PaySettingsOf(settings), &error))
            return context.Fail(kExitFileError, error);
    } else {
        RecalculateMonth(shown.month, WorkRulesOf(settings), PaySettingsOf(settings));
    }
    context.WriteCp932(MonthCsvText(shown.month, year, month, MonthCsvOptionsOf(settings)));
    return kExitOk;
}

}  // namespace zazeri::cli
