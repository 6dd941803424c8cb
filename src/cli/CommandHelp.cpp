/*
 * Keeps one table of commands that all usage text is built from. FindCommandHelp looks a name up
 * in it, ProgramUsage lists every synopsis, and CommandUsage gives one command's synopsis with its
 * description. Both usage texts add the shared options and the output note, so a change to either
 * shows in every usage at once. The program's usage lists the commands in the table's order.
 */
#include "cli/CommandHelp.h"

namespace zazeri::cli {
namespace {

// The options every command takes, placed between the program name and the command in each usage
// line.
constexpr std::string_view kOptions = "[--user NAME] [--data-dir DIR] [--utf8 | --cp932]";

// The character-set note that ends both usage texts. Its lines carry their own newlines, so only
// CommandUsage's manual reference follows it.
constexpr std::string_view kOutput =
    "Output: the locale's character set (UTF-8) on a terminal or a pipe, CP932 with CR LF (as the data "
    "files\n"
    "and the windows' CSV) to a file; --utf8 or --cp932 writes that one wherever it goes.\n";

// A name must match the typed command word exactly, since FindCommandHelp compares it whole. An
// entry's what may span several lines, each ended by a newline except the last, and CommandUsage
// adds that last newline.
constexpr CommandHelp kHelp[] = {
    {"config", "config get KEY | config set KEY VALUE | config list",
     "Show or change the user's settings; a value is stored only when the settings dialog would store it."},
    {"holidays", "holidays YEAR", "The holidays of a year: date, mark, name."},
    {"month", "month YEAR MONTH [--save]",
     "The register month recalculated, as the month CSV; --save also saves it as the main window does."},
    {"pay", "pay YEAR MONTH", "The pay window's fields after the recalculation, \"label<TAB>value\" a line."},
    {"leave", "leave", "The paid-leave account as CSV."},
    {"summary", "summary START END | summary --all   (START, END as YYYY/MM)",
     "The period summary as CSV; --all from the first to the last month with data."},
    {"limits", "limits [YEAR] [--tsv] [--check]",
     "An agreement year's overtime against the limits of the overtime agreement (36協定), month by month,\n"
     "on the law's count: hours worked beyond 8 a day and 40 a week (KyoteiWeekStart), legal holidays "
     "apart.\n"
     "The law's limits bind with or without a special clause: overtime plus legal-holiday work under 100:00\n"
     "a month, its 2-6-month averages at most 80:00. The agreement's limits (KyoteiMonthLimit 45:00,\n"
     "KyoteiYearLimit 360:00; with a special clause KyoteiTokuYear 720:00, KyoteiTokuCount 6) are settings,\n"
     "each at most the law's cap. Level ok, warn or over; off in every row with KyoteiCheck 0.\n"
     "--tsv as tab-separated columns, --check exits with 1 when a month is over a limit (0, with a line on\n"
     "stderr, while the checks are off)."},
    {"pc-log", "pc-log YEAR MONTH [--tsv] [--check] [--wtmp FILE] [--journal DIR]",
     "The PC's own record beside the typed times, day by day: PC first and last use (login records,\n"
     "journal, the program's own record), the gaps to the clock times and a flag (gap, no_clock, no_pc,\n"
     "ok); --tsv as tab-separated columns, --check exits with 1 when a day is gap or no_clock; --wtmp\n"
     "reads that login-record file (a rotated wtmp.1) in place of /var/log/wtmp, --journal the journal\n"
     "files of DIR."},
    {"clock-in", "clock-in [--at 'YYYY-MM-DD HH:MM']",
     "The automatic clock-in of the main program's start, now or at the given time."},
    {"clock-out", "clock-out [--at 'YYYY-MM-DD HH:MM']",
     "The automatic clock-out of the main program's end, now or at the given time."},
    {"report", "report monthly YEAR MONTH --pdf F | report period START END --pdf F | report leave --pdf F",
     "A printed report written to the PDF file F, as the print preview shows it."},
    {"help", "help [COMMAND]", "The usage of zazeri-cli, or of one command."},
};

}  // namespace

// A linear search by exact, case-sensitive comparison. An unknown name gives null, which a caller
// must check before passing the result to CommandUsage.
const CommandHelp* FindCommandHelp(std::string_view name) {
    for (const CommandHelp& help : kHelp)
        if (help.name == name) return &help;
    return nullptr;
}

std::string ProgramUsage() {
    std::string text = "usage: zazeri-cli " + std::string(kOptions) + " COMMAND [ARGS]\n";
    // Each synopsis gets its own line, indented two spaces, in table order. --help and --version
    // have no table entry, so their line is added after the loop.
    for (const CommandHelp& help : kHelp) text += "  " + std::string(help.synopsis) + "\n";
    text += "  --help | --version\n";
    return text + std::string(kOutput);
}

std::string CommandUsage(const CommandHelp& help) {
    // For example, the pay entry gives "usage: zazeri-cli [--user NAME] … pay YEAR MONTH", then
    // its description, the output note and the manual reference.
    return "usage: zazeri-cli " + std::string(kOptions) + " " + std::string(help.synopsis) + "\n" +
           std::string(help.what) + "\n" + std::string(kOutput) + "See zazeri-cli(1).\n";
}

}  // namespace zazeri::cli
