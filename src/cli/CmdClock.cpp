// zazeri-cli clock-in | clock-out [--at 'YYYY-MM-DD HH:MM']
// The fully automatic clock entry of the main program's start and end, for login and shutdown hooks.
// Nobody can answer a question here, so where the window would ask before overwriting a clock-out the
// stored time is kept.

#include <cstdio>
#include <ctime>

#include "cli/MonthCommand.h"
#include "core/Cp932.h"
#include "core/SettingsRules.h"
#include "mainwindow/AutoClockEntry.h"
#include "mainwindow/CellStyle.h"

namespace zazeri::cli {
namespace {

bool ParseAt(const std::string& text, LocalTime* at) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, end = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%n", &year, &month, &day, &hour, &minute, &end) != 5 ||
        end != static_cast<int>(text.size()))
        return false;
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59) return false;
    *at = {{year, month, day}, hour, minute};
    return true;
}

LocalTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min};
}

std::string DateText(CalendarDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

int ClockEntry(const CliContext& context, const Args& args, ClockMode kind) {
    const char* name = kind == ClockMode::In ? "clock-in" : "clock-out";
    LocalTime now;
    if (args.empty()) {
        now = LocalNow();
    } else if (args.size() != 2 || args[0] != "--at" || !ParseAt(args[1], &now)) {
        return context.Fail(kExitBadArguments, std::string("usage: ") + name + " [--at 'YYYY-MM-DD HH:MM']");
    }

    ShownMonth shown{SettingsStore(context.paths, context.user), {}, {}};
    std::string error;
    if (!shown.store.Load(&error) || !MonthContextOf(shown.store, &shown.context, &error))
        return context.Fail(kExitFileError, error);
    const SettingsRecord& settings = shown.store.record();
    const AutoEntryTarget target = AutoEntryTargetOf(kind, settings, now);
    const YearMonth ym = target.registerMonth;
    if (!LoadMonth(shown.month, ym.year, ym.month, shown.context, &error))
        return context.Fail(kExitFileError, error);

    const AutoEntryDecision decision =
        DecideAutoEntry(kind, kAutoEntryFull, settings.endOverWrite, target, shown.month);
    const std::string path = MonthFilePath(shown.context, ym.year, ym.month);
    const std::string day = DateText(target.day);
    std::string line;
    switch (decision.action) {
        case AutoEntryAction::kWrite: {
            CellText(shown.month.rows[decision.row - 1], kind == ClockMode::In ? kColClockIn : kColClockOut) =
                target.time.adjusted;
            if (!SaveMonth(shown.month, shown.context, WorkRulesFromSettings(settings),
                           PaySettingsOf(settings), &error))
                return context.Fail(kExitFileError, error);
            line = std::string(name) + " " + day + " " + TrimBlanks(target.time.adjusted) + " written to " +
                   path;
            break;
        }
        case AutoEntryAction::kAsk:  // EndOverWrite 1 would ask in the window
            line = std::string(name) + " " + day + " kept " + Cp932ToUtf8(decision.existing) +
                   " (EndOverWrite asks before overwriting; nothing written to " + path + ")";
            break;
        case AutoEntryAction::kKept:
            line = std::string(name) + " " + day + " kept " + Cp932ToUtf8(decision.existing) +
                   " (nothing written to " + path + ")";
            break;
        case AutoEntryAction::kNoRow:
        case AutoEntryAction::kNothing:
            line = std::string(name) + " " + day +
                   ": the register month has no row for this day (nothing written to " + path + ")";
            break;
    }
    *context.out << line << "\n";
    return kExitOk;
}

}  // namespace

int CmdClockIn(const CliContext& context, const Args& args) {
    return ClockEntry(context, args, ClockMode::In);
}

int CmdClockOut(const CliContext& context, const Args& args) {
    return ClockEntry(context, args, ClockMode::Out);
}

}  // namespace zazeri::cli
