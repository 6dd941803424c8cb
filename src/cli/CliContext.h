#pragma once
// What every zazeri-cli command gets: where the files are, whose they are, and where its output goes.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/UserRoot.h"

namespace zazeri::cli {

// Exit status: success, a file that cannot be read or written, bad arguments; and of a clock entry that
// wrote nothing: the day keeps the time it has (filled before, or the clock-out not after the clock-in), or
// the register month has no row for the day.
constexpr int kExitOk = 0;
constexpr int kExitFileError = 1;
constexpr int kExitBadArguments = 2;
constexpr int kExitTimeKept = 3;
constexpr int kExitNoDayRow = 4;

// The character set of what a command writes to stdout.
enum class OutputEncoding {
    kCp932,  // the data files' own: a CSV goes to a regular file byte for byte as the windows write it
    kUtf8,
};

struct CliContext {
    StorePaths paths;
    std::string user;  // CP932, empty for the default user
    OutputEncoding encoding = OutputEncoding::kCp932;
    std::ostream* out = nullptr;
    std::ostream* err = nullptr;

    // Every command's output goes through one of these two, whichever form its text has at hand: both
    // write it in the chosen encoding (ChooseOutputEncoding in CliOutput.h).
    void WriteCp932(std::string_view bytes) const;
    void WriteUtf8(std::string_view text) const;
    // A message (CP932, as the engine gives it) on stderr in UTF-8; returns the exit status given.
    int Fail(int status, std::string_view cp932Message) const;
    // The command's usage line on stderr; returns kExitBadArguments.
    int FailUsage(std::string_view command) const;
};

using Args = std::vector<std::string>;

// One function per command; each file Cmd<Name>.cpp holds one.
int CmdClockIn(const CliContext& context, const Args& args);
int CmdClockOut(const CliContext& context, const Args& args);
int CmdConfig(const CliContext& context, const Args& args);
int CmdHolidays(const CliContext& context, const Args& args);
int CmdMonth(const CliContext& context, const Args& args);
int CmdPay(const CliContext& context, const Args& args);
int CmdLeave(const CliContext& context, const Args& args);
int CmdLimits(const CliContext& context, const Args& args);
int CmdPcLog(const CliContext& context, const Args& args);
int CmdSummary(const CliContext& context, const Args& args);
int CmdReport(const CliContext& context, const Args& args);

}  // namespace zazeri::cli
