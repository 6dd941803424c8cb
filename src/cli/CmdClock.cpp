// zazeri-cli clock-in | clock-out [--at 'YYYY-MM-DD HH:MM']
// The fully automatic clock entry of the main program's start and end, for login and shutdown hooks.
// Nobody can answer a question here, so where the window would ask before overwriting a clock-out the
// stored time is kept. An entry that writes nothing says why on stderr and exits with its own status:
// kExitTimeKept when the day keeps the time it has (a second login of the day), kExitNoDayRow when the
// register month has no row for the day, which needs the user.

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "cli/MonthCommand.h"
#include "cli/PeriodArgs.h"
#include "core/Clock.h"
#include "core/Cp932.h"
#include "core/DayGridLayout.h"
#include "register/AutoClockEntry.h"
#include "register/SettingsRules.h"

namespace zazeri::cli {
namespace {

// Exactly "YYYY-MM-DD HH:MM", in the years the register takes.
bool ParseAt(const std::string& text, LocalTime* at) {
    static constexpr std::string_view kForm = "0000-00-00 00:00";
    if (text.size() != kForm.size()) return false;
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return false;
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        return std::stoi(text.substr(at, length));
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2);
    if (year < kFirstYear || year > kLastYear || !IsValidDate(year, month, day) || hour > 23 || minute > 59)
        return false;
    *at = {{year, month, day}, hour, minute};
    return true;
}

std::string DateText(CalendarDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// The days a register month file holds, for a day it lacks: a file laid out under another cut-off day.
std::string RowsText(const MonthRecord& month, int cutOffDay) {
    if (month.dayCount < 1) return "";
    const auto date = [&](int row) { return Cp932ToUtf8(TrimBlanks(month.rows[row - 1].date)); };
    return "; its rows run " + date(1) + " … " + date(std::min(month.dayCount, kMaxMonthDays)) +
           ", laid out under another cut-off day than SimeDay " + std::to_string(cutOffDay);
}

int ClockEntry(const CliContext& context, const Args& args, ClockMode kind) {
    const char* name = kind == ClockMode::In ? "clock-in" : "clock-out";
    Clock clock;
    if (!args.empty()) {
        LocalTime at;
        if (args.size() != 2 || args[0] != "--at" || !ParseAt(args[1], &at)) {
            return context.Fail(kExitBadArguments,
                                Utf8ToCp932(std::string("usage: ") + name +
                                            " [--at 'YYYY-MM-DD HH:MM'] (a year of 1990 … 2090)"));
        }
        clock = Clock::FixedAt(at);
    }
    const LocalTime now = clock.Now();

    ShownMonth shown(context);
    if (const int status = LoadShownSettings(context, &shown)) return status;
    const SettingsRecord& settings = shown.store.record();
    const AutoEntryTarget target = AutoEntryTargetOf(kind, settings, now);
    const YearMonth ym = target.registerMonth;
    if (ym.year < kFirstYear || ym.year > kLastYear) {
        return context.Fail(kExitBadArguments,
                            Utf8ToCp932(std::string(name) + ": the register month of " +
                                        DateText(target.day) + " lies outside 1990 … 2090"));
    }
    // Held from the load to the save: two entries at once each see the other's.
    if (const int status = LoadShownRegisterMonth(context, ym.year, ym.month, &shown, true)) return status;

    const AutoEntryDecision decision =
        DecideAutoEntry(kind, kAutoEntryFull, settings.endOverWrite, target, shown.month);
    const std::string path = MonthFilePath(shown.context, ym.year, ym.month);
    const std::string day = DateText(target.day);
    const std::string time = TrimBlanks(target.time.adjusted);
    const std::string nothing = " (nothing written to " + path + ")";
    const std::string existing = Cp932ToUtf8(decision.existing);
    std::string why;
    int status = kExitTimeKept;
    switch (decision.action) {
        case AutoEntryAction::kWrite: {
            CellText(shown.month.rows[decision.row - 1], kind == ClockMode::In ? kColClockIn : kColClockOut) =
                target.time.adjusted;
            std::string error;
            if (!SaveMonth(shown.month, shown.context, WorkRulesOf(settings), PaySettingsOf(settings),
                           &error))
                return context.Fail(kExitFileError, error);
            *context.out << name << " " << day << " " << time << " written to " << path << "\n";
            return kExitOk;
        }
        case AutoEntryAction::kAsk:  // EndOverWrite 1 would ask in the window
            why = " kept " + existing + ": EndOverWrite 1 asks before overwriting, and nobody answers here";
            break;
        case AutoEntryAction::kKept:
            why = " kept " + existing +
                  (kind == ClockMode::In ? ": a clock-in is never overwritten"
                                         : ": EndOverWrite 2 never overwrites a clock-out");
            break;
        case AutoEntryAction::kNotAfterClockIn:
            why = " " + time + " is not after the clock-in " +
                  Cp932ToUtf8(TrimBlanks(shown.month.rows[decision.row - 1].clockIn)) +
                  "; the next clock-out fills the day";
            break;
        case AutoEntryAction::kNoRow:
        case AutoEntryAction::kNothing:
            why = ": the register month has no row for this day" + RowsText(shown.month, settings.simeDay);
            status = kExitNoDayRow;
            break;
    }
    // The path goes out as the file system has it.
    *context.err << "zazeri-cli: " << name << " " << day << why << nothing << "\n";
    return status;
}

}  // namespace

int CmdClockIn(const CliContext& context, const Args& args) {
    return ClockEntry(context, args, ClockMode::In);
}

int CmdClockOut(const CliContext& context, const Args& args) {
    return ClockEntry(context, args, ClockMode::Out);
}

}  // namespace zazeri::cli
