// zazeri-cli summary START END | summary --all
// The period summary as the period window's CSV export writes it. START and END are YYYY/MM within
// 1990/01 … 2090/12; a month out of range is refused, not brought into range. --all takes the first and the
// last month with data; without any, the twelve months from SyukeiMonth that contain today, as the window
// opens with.

#include <ctime>

#include "cli/LoadSettings.h"
#include "cli/PeriodArgs.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "register/SettingsRules.h"
#include "summary/PeriodCsv.h"

namespace zazeri::cli {
namespace {

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

int CmdSummary(const CliContext& context, const Args& args) {
    const bool all = args.size() == 1 && args[0] == "--all";
    if (!all && args.size() != 2) return context.FailUsage("summary");

    Period period;
    if (!all && !ReadPeriod(context, args[0], args[1], &period)) return kExitBadArguments;

    SettingsStore store(context.paths, context.user);
    std::string error;
    if (!LoadSettings(context, store, &error)) return context.Fail(kExitFileError, error);
    const PeriodSource source = PeriodSourceOf(store);
    error.clear();
    // A month file that cannot be read is named, not left out without a word.
    std::optional<PeriodSummary> summary;
    if (all) summary = AllDataSummary(source, &error);
    if (!error.empty()) return context.Fail(kExitFileError, error);
    if (!summary) {
        if (all) period = CurrentYear(store.record().syukeiMonth, Today());
        summary = BuildPeriodSummary(source, period, &error);
    }
    if (!error.empty()) return context.Fail(kExitFileError, error);
    context.WriteCp932(PeriodCsvText(*summary, MonthCsvOptionsOf(store.record()), source.halfDayLeaveAsHalf));
    return kExitOk;
}

}  // namespace zazeri::cli
