// zazeri-cli limits [YEAR] [--tsv] [--check]
// The months of an agreement year of the overtime agreement (36協定) against its limits: the year that starts
// in YEAR's first month of the agreement (KyoteiStartMonth), by default the one that holds today's register
// month. One line per month, then a summary; with --tsv exactly the columns of kColumns after a header line.
// The figures are the law's count: overtime beyond 8 hours a day and 40 a week, legal-holiday work apart.
// Times are H:MM; the output is UTF-8. --check exits 1 when any month is over; a month file that cannot be
// read is named and exits 1 too, as nothing can be said of that year. With the checks off every month's
// level is "off", and --check says on stderr that nothing was judged.

#include "cli/LoadSettings.h"
#include "cli/PeriodArgs.h"
#include "core/Clock.h"
#include "core/SettingsStore.h"
#include "register/OvertimeLimitRows.h"

namespace zazeri::cli {
namespace {

constexpr const char* kColumns[] = {
    "month", "overtime", "legal_holiday_work", "total",       "avg2", "avg3", "avg4",
    "avg5",  "avg6",     "year_to_date",       "months_over", "level"};
constexpr int kColumnCount = sizeof(kColumns) / sizeof(kColumns[0]);
// The widths of the text table's columns (the month left-aligned, the rest right-aligned).
constexpr int kWidths[kColumnCount] = {7, 8, 9, 8, 6, 6, 6, 6, 6, 8, 4, 0};
constexpr const char* kTextHeads[kColumnCount] = {"month", "overtime", "legal hol", "total",
                                                  "avg2",  "avg3",     "avg4",      "avg5",
                                                  "avg6",  "to date",  "over",      "level"};

// --check: a month is over a limit.
constexpr int kExitOverALimit = 1;

struct Options {
    std::string year;
    bool tsv = false;
    bool check = false;
};

std::string LevelText(const LimitRow& row, bool withCause, bool enabled) {
    if (!enabled) return kLimitsOffName;
    std::string text = LimitLevelName(row.level);
    if (withCause && row.level != LimitLevel::kOk)
        text += std::string(" (") + LimitCheckName(row.cause) + ")";
    return text;
}

std::vector<std::string> Cells(const LimitRow& row, bool withCause, bool enabled) {
    std::vector<std::string> cells = {YearMonthLabel(row.month()), LimitTimeText(row.figures.overtime),
                                      LimitTimeText(row.figures.legalHolidayWork),
                                      LimitTimeText(row.figures.Total())};
    for (const auto& average : row.averages) cells.push_back(average ? LimitTimeText(*average) : "");
    cells.push_back(LimitTimeText(row.yearToDate));
    cells.push_back(std::to_string(row.monthsOver));
    cells.push_back(LevelText(row, withCause, enabled));
    return cells;
}

std::string TsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line + "\n";
}

std::string TextLine(const std::vector<std::string>& cells) {
    std::string line = cells[0] + std::string(kWidths[0] - cells[0].size(), ' ');
    for (int i = 1; i < kColumnCount; ++i) {
        const std::size_t width = kWidths[i];
        line += "  " + (cells[i].size() < width ? std::string(width - cells[i].size(), ' ') : "") + cells[i];
    }
    return line + "\n";
}

std::string Summary(const Period& year, const std::vector<LimitRow>& rows, const LimitSettings& s) {
    const LimitSummary sum = SummariseLimits(rows, s);
    std::string text = "\nagreement year " + YearMonthLabel(year.start) + " - " + YearMonthLabel(year.end) +
                       ", special clause " + (s.specialClause ? "on" : "off") + "\n";
    text += "  statutory overtime (beyond 8:00 a day, 40:00 a week) " + LimitTimeText(sum.overtime) + " of " +
            LimitTimeText(s.specialClause ? s.specialYearLimit : s.yearLimit);
    if (s.specialClause) text += " (ordinary yearly limit " + LimitTimeText(s.yearLimit) + ")";
    text += ", legal-holiday work " + LimitTimeText(sum.legalHolidayWork) + "\n";
    text += "  months over " + LimitTimeText(s.monthLimit) + ": " + std::to_string(sum.monthsOver);
    if (s.specialClause) text += " of " + std::to_string(s.monthsOverAllowed) + " allowed";
    text += "\n";
    if (sum.highestAverageMonths) {
        text += "  highest average " + LimitTimeText(sum.highestAverage) + " over " +
                std::to_string(sum.highestAverageMonths) + " months ending " +
                YearMonthLabel(sum.highestAverageEnd);
        text += s.specialClause ? " (limit " + LimitTimeText(s.averageLimit) + ")"
                                : " (the law's limit " + LimitTimeText(kLawAverageLimit) + ")";
        text += "\n";
    }
    text += "  the law's limits, with or without a special clause: overtime plus legal-holiday work under " +
            LimitTimeText(kLawSpecialMonthLimit) + " a month, its 2-6-month averages at most " +
            LimitTimeText(kLawAverageLimit) + "\n";
    if (!s.enabled) return text + "  checks off (KyoteiCheck 0): no month is judged\n";
    text += std::string("  level ") + LimitLevelName(sum.level) + ": " + std::to_string(sum.overMonths) +
            " months over, " + std::to_string(sum.warnMonths) + " at a warning level (" +
            std::to_string(s.warnPercent) + "% of a limit)\n";
    return text;
}

bool ReadOptions(const CliContext& context, const Args& args, Options* options) {
    for (const std::string& arg : args) {
        if (arg == "--tsv") {
            options->tsv = true;
        } else if (arg == "--check") {
            options->check = true;
        } else if (options->year.empty() && !arg.starts_with("--")) {
            options->year = arg;
        } else {
            context.FailUsage("limits");
            return false;
        }
    }
    return true;
}

}  // namespace

int CmdLimits(const CliContext& context, const Args& args) {
    Options options;
    if (!ReadOptions(context, args, &options)) return kExitBadArguments;
    int year = 0;
    if (!options.year.empty() && !ReadYear(context, options.year, &year)) return kExitBadArguments;

    SettingsStore store(context.paths, context.user);
    std::string error;
    if (!LoadSettings(context, store, &error)) return context.Fail(kExitFileError, error);
    const LimitSource source = LimitSourceOf(store);
    const Period agreementYear =
        options.year.empty()
            ? AgreementYearOf(RegisterMonthOf(Clock().Now().date, store.record().simeDay), source.settings)
            : AgreementYearFrom(year, source.settings);
    std::vector<LimitRow> rows;
    error.clear();
    if (!LimitRowsOf(source, agreementYear, &rows, &error)) return context.Fail(kExitFileError, error);

    std::string text = options.tsv ? TsvLine({std::begin(kColumns), std::end(kColumns)})
                                   : TextLine({std::begin(kTextHeads), std::end(kTextHeads)});
    for (const LimitRow& row : rows)
        text += options.tsv ? TsvLine(Cells(row, false, source.settings.enabled))
                            : TextLine(Cells(row, true, source.settings.enabled));
    if (!options.tsv) text += Summary(agreementYear, rows, source.settings);
    context.WriteUtf8(text);

    if (!source.settings.enabled)
        return options.check
                   ? context.Fail(kExitOk, "limits: the checks are off (KyoteiCheck 0): nothing was judged")
                   : kExitOk;
    const bool over = SummariseLimits(rows, source.settings).level == LimitLevel::kOver;
    return options.check && over ? kExitOverALimit : kExitOk;
}

}  // namespace zazeri::cli
