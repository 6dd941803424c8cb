// zazeri-cli pc-log YEAR MONTH [--tsv] [--check] [--wtmp FILE] [--journal DIR]
// The PC's own record beside the typed times of a register month: each day's clock-in and clock-out, the
// PC's first and last use, the two gaps and the day's flag. With --tsv exactly the columns of kColumns
// after a header line. The output is UTF-8. A source that cannot be read is named on stderr and the rest
// is used. --check exits 1 when any day is flagged gap or no_clock.

#include <ctime>

#include "cli/MonthCommand.h"
#include "core/Clock.h"
#include "core/Cp932.h"
#include "register/PcLog.h"

namespace zazeri::cli {
namespace {

constexpr const char* kColumns[] = {"date",    "clock_in", "clock_out", "pc_first",
                                    "pc_last", "gap_in",   "gap_out",   "flag"};
constexpr int kColumnCount = sizeof(kColumns) / sizeof(kColumns[0]);
constexpr const char* kTextHeads[kColumnCount] = {"date",    "in",     "out",     "PC first",
                                                  "PC last", "gap in", "gap out", "flag"};
// The text table's column widths: the date (with its weekday) left-aligned, the times right-aligned.
constexpr int kWidths[kColumnCount] = {13, 5, 5, 8, 7, 6, 7, 0};

// --check: a day's typed times differ from the PC's record, or the PC was used and nothing was typed.
constexpr int kExitFlagged = 1;

struct Options {
    std::string year;
    std::string month;
    bool tsv = false;
    bool check = false;
    std::string wtmp;
    std::string journal;
};

bool ReadOptions(const Args& args, Options* options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--tsv") {
            options->tsv = true;
        } else if (arg == "--check") {
            options->check = true;
        } else if (arg == "--wtmp" && i + 1 < args.size() && !args[i + 1].empty()) {
            options->wtmp = args[++i];
        } else if (arg == "--journal" && i + 1 < args.size() && !args[i + 1].empty()) {
            options->journal = args[++i];
        } else if (arg.starts_with("--")) {
            return false;
        } else if (options->year.empty()) {
            options->year = arg;
        } else if (options->month.empty()) {
            options->month = arg;
        } else {
            return false;
        }
    }
    return !options->month.empty();
}

std::vector<std::string> Cells(const PcLogRow& row, const DayRecord& typed, bool text) {
    const bool used = row.pc && row.pc->used;
    std::string date = PcLogDateText(row.date);
    if (text) date += " " + Cp932ToUtf8(typed.weekday);
    return {date,
            Cp932ToUtf8(TrimBlanks(typed.clockIn)),
            Cp932ToUtf8(TrimBlanks(typed.clockOut)),
            used ? PcTimeText(row.pc->first) : "",
            used ? PcTimeText(row.pc->last) : "",
            PcTimeText(row.check.gapIn),
            PcTimeText(row.check.gapOut),
            std::string(PcFlagName(row.check.flag))};
}

std::string TsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line + "\n";
}

// Display width of UTF-8 text in a terminal: the weekday is one wide character.
std::size_t Columns(const std::string& text) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        columns += length >= 3 ? 2 : 1;
        i += length;
    }
    return columns;
}

std::string TextLine(const std::vector<std::string>& cells) {
    std::string line =
        cells[0] + std::string(kWidths[0] - std::min<std::size_t>(kWidths[0], Columns(cells[0])), ' ');
    for (int i = 1; i < kColumnCount; ++i) {
        const std::size_t width = kWidths[i];
        const std::size_t columns = cells[i].size();
        line +=
            (i == kColumnCount - 1 ? "  " : "  " + std::string(columns < width ? width - columns : 0, ' '));
        line += cells[i];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + "\n";
}

std::int64_t NowSeconds() {
    const LocalTime now = Clock().Now();
    return StartOfLocalDay(now.date) + now.hour * 3600 + now.minute * 60;
}

}  // namespace

int CmdPcLog(const CliContext& context, const Args& args) {
    Options options;
    if (!ReadOptions(args, &options)) return context.FailUsage("pc-log");
    int year = 0;
    int month = 0;
    if (!ReadYearMonth(context, options.year, options.month, &year, &month)) return kExitBadArguments;

    ShownMonth shown(context);
    if (const int status = LoadShownMonth(context, year, month, &shown)) return status;
    const PcLogSettings settings = PcLogSettingsOf(shown.store.record());
    if (!settings.enabled) {
        *context.err << "zazeri-cli: the PC's record is switched off (PcLog 0): nothing is read\n";
        return kExitOk;
    }
    PcSources sources = PcSourcesOfUser(shown.context.dataFolder);
    if (!options.wtmp.empty()) sources.loginRecords = options.wtmp;
    if (!options.journal.empty()) sources.journalFolder = options.journal;
    const RegisterRange range = RegisterMonthRange(year, month, shown.context.cutOffDay);
    CalendarDate last = range.first;
    for (int i = 1; i < range.dayCount; ++i) last = NextDay(last);
    const PcSourceEvents read = ReadPcSources(sources, range.first, last);
    for (const std::string& failure : read.failures)
        *context.err << "zazeri-cli: pc-log: cannot read " << failure << "\n";

    const std::vector<PcLogRow> rows =
        PcLogRowsOf(shown.month, range.first, read, NowSeconds(), settings.gapThreshold);
    std::string text = options.tsv ? TsvLine({std::begin(kColumns), std::end(kColumns)})
                                   : TextLine({std::begin(kTextHeads), std::end(kTextHeads)});
    bool flagged = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string> cells = Cells(rows[i], shown.month.rows[i], !options.tsv);
        text += options.tsv ? TsvLine(cells) : TextLine(cells);
        flagged |= rows[i].check.flag == PcFlag::kGap || rows[i].check.flag == PcFlag::kNoClock;
    }
    context.WriteUtf8(text);
    return options.check && flagged ? kExitFlagged : kExitOk;
}

}  // namespace zazeri::cli
