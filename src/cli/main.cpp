// zazeri-cli: the register's engine without windows, for scripts and tests.
//   zazeri-cli [--user NAME] [--data-dir DIR] [--utf8 | --cp932] COMMAND [ARGS]
// Built twice: zazeri-cli carries no Qt and hands the report command over to zazeri-report, the same
// program with the report (which draws its pages with Qt) built in. Every other command starts without
// loading a Qt library.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/CommandHelp.h"
#include "core/DataFile.h"

namespace zazeri::cli {
namespace {

// Whether the command, with these arguments, writes: only one that writes may make a new program user.
bool Always(const Args&) {
    return true;
}
bool ConfigSets(const Args& args) {
    return !args.empty() && args[0] == "set";
}
bool MonthSaves(const Args& args) {
    return std::find(args.begin(), args.end(), "--save") != args.end();
}

struct Command {
    std::string_view name;
    int (*run)(const CliContext&, const Args&);
    bool (*writes)(const Args&) = nullptr;  // null: never writes
};

const Command kCommands[] = {
    {"clock-in", CmdClockIn, Always},
    {"clock-out", CmdClockOut, Always},
    {"config", CmdConfig, ConfigSets},
    {"holidays", CmdHolidays},
    {"leave", CmdLeave},
    {"limits", CmdLimits},
    {"month", CmdMonth, MonthSaves},
    {"pay", CmdPay},
    {"pc-log", CmdPcLog},
    {"summary", CmdSummary},
#ifdef ZAZERI_REPORT_PROGRAM
    {"report", CmdReport},
#endif
};

int Usage(const CliContext& context, std::string_view problem) {
    *context.err << "zazeri-cli: " << problem << "\n" << ProgramUsage();
    return kExitBadArguments;
}

// "help [COMMAND]", or "COMMAND --help": the usage on stdout.
int Help(const CliContext& context, std::string_view command) {
    if (command.empty()) {
        *context.out << ProgramUsage();
        return kExitOk;
    }
    const CommandHelp* help = FindCommandHelp(command);
    if (!help) return Usage(context, "unknown command " + std::string(command));
    *context.out << CommandUsage(*help);
    return kExitOk;
}

// --help or -h among a command's arguments; not the VALUE of config set, which may be any text.
bool AsksForHelp(std::string_view command, const Args& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (command == "config" && i == 2) continue;
        if (args[i] == "--help" || args[i] == "-h") return true;
    }
    return false;
}

// A program user exists once it has its settings file. A command that only reads makes none: a name
// mistyped would otherwise become a user of its own, offered from then on by the completion.
int RefuseUnknownUser(const CliContext& context, std::string_view utf8Name) {
    if (::access(UserKeyFile(context.paths, context.user).c_str(), F_OK) == 0) return kExitOk;
    *context.err << "zazeri-cli: there is no program user \"" << utf8Name
                 << "\"; a command that only reads creates none (config set, month --save, clock-in or "
                    "zazeri /U:NAME makes one)\n";
    return kExitBadArguments;
}

#ifndef ZAZERI_REPORT_PROGRAM
// zazeri-report runs the whole command line in this program's place. It lies beside this program in the
// build folder, and in ZAZERI_REPORT_INSTALL_DIR next to bin/ where it is installed.
int HandReportOver(const CliContext& context, char** argv) {
    std::error_code ignored;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ignored);
    const std::filesystem::path folder = (self.empty() ? std::filesystem::path(argv[0]) : self).parent_path();
    const std::string beside = folder / "zazeri-report";
    const std::string installed = folder.parent_path() / ZAZERI_REPORT_INSTALL_DIR / "zazeri-report";
    const std::string& report = ::access(beside.c_str(), X_OK) == 0 ? beside : installed;
    std::cout.flush();
    ::execv(report.c_str(), argv);
    *context.err << "zazeri-cli: report needs " << report << ": " << std::strerror(errno) << "\n";
    return kExitFileError;
}
#endif

int Run(int argc, char** argv) {
    CliContext context;
    context.out = &std::cout;
    context.err = &std::cerr;
    EncodingChoice encoding = EncodingChoice::kByOutput;
    std::string dataDir;
    std::string userUtf8;
    bool userGiven = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool takesValue = arg == "--user" || arg == "--data-dir";
        if (takesValue && i + 1 >= argc) return Usage(context, std::string(arg) + " needs a value");
        if (arg == "--user") {
            userUtf8 = argv[++i];
            userGiven = true;
        } else if (arg == "--data-dir") {
            dataDir = argv[++i];
            if (dataDir.empty()) return Usage(context, "--data-dir needs a folder");
        } else if (arg == "--utf8" || arg == "--cp932") {
            const EncodingChoice choice = arg == "--utf8" ? EncodingChoice::kUtf8 : EncodingChoice::kCp932;
            if (encoding != EncodingChoice::kByOutput && encoding != choice)
                return Usage(context, "--utf8 and --cp932 exclude each other");
            encoding = choice;
        } else if (arg == "--help" || arg == "-h") {
            return Help(context, "");
        } else if (arg == "--version") {
            std::cout << "zazeri-cli " << ZAZERI_VERSION << "\n";
            return kExitOk;
        } else if (arg.starts_with("--")) {
            return Usage(context, "unknown option " + std::string(arg));
        } else {
            break;
        }
    }
    if (i >= argc) return Usage(context, "no command");

    std::string message;
    if (userGiven && !userUtf8.empty() && !CheckUserName(userUtf8, &context.user, &message)) {
        return context.Fail(kExitBadArguments, message);
    }
    context.paths = StorePathsFromEnvironment(dataDir);

    const std::string_view name = argv[i];
    const Args args(argv + i + 1, argv + argc);
    if (name == "help") {
        if (args.size() > 1) return context.FailUsage("help");
        return Help(context, args.empty() ? "" : args[0]);
    }
    if (FindCommandHelp(name) && AsksForHelp(name, args)) return Help(context, name);
#ifndef ZAZERI_REPORT_PROGRAM
    if (name == "report") return HandReportOver(context, argv);
#endif
    context.encoding = ChooseOutputEncoding(encoding, STDOUT_FILENO, *context.err);
    for (const auto& command : kCommands) {
        if (command.name != name) continue;
        const bool writes = command.writes && command.writes(args);
        if (!context.user.empty() && !writes) {
            if (const int status = RefuseUnknownUser(context, userUtf8)) return status;
        }
        const int status = command.run(context, args);
        // A damaged file read, or kept aside before a save replaced it, is told whatever the outcome.
        for (const std::string& notice : TakeDataFileNotices()) context.Fail(status, notice);
        return status;
    }
    return Usage(context, "unknown command " + std::string(name));
}

}  // namespace

}  // namespace zazeri::cli

int main(int argc, char** argv) {
    const int status = zazeri::cli::Run(argc, argv);
    std::cout.flush();
    return std::cout ? status : zazeri::cli::kExitFileError;
}
