// zazeri-cli: the register's engine without windows, for scripts and tests.
//   zazeri-cli [--user NAME] [--data-dir DIR] [--utf8] COMMAND [ARGS]
// Built twice: zazeri-cli carries no Qt and hands the report command over to zazeri-report, the same
// program with the report (which draws its pages with Qt) built in. Every other command starts without
// loading a Qt library.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "cli/CliContext.h"
#include "core/Cp932.h"

namespace zazeri::cli {
namespace {

struct Command {
    std::string_view name;
    int (*run)(const CliContext&, const Args&);
};

const Command kCommands[] = {
    {"clock-in", CmdClockIn}, {"clock-out", CmdClockOut}, {"config", CmdConfig}, {"holidays", CmdHolidays},
    {"leave", CmdLeave},      {"limits", CmdLimits},      {"month", CmdMonth},   {"pay", CmdPay},
    {"summary", CmdSummary},
#ifdef ZAZERI_REPORT_PROGRAM
    {"report", CmdReport},
#endif
};

const char kUsage[] =
    "usage: zazeri-cli [--user NAME] [--data-dir DIR] [--utf8] COMMAND [ARGS]\n"
    "  config get KEY | config set KEY VALUE | config list\n"
    "  holidays YEAR\n"
    "  month YEAR MONTH [--save]\n"
    "  pay YEAR MONTH\n"
    "  leave\n"
    "  summary START END | summary --all   (START, END as YYYY/MM)\n"
    "  limits [YEAR] [--tsv] [--check]\n"
    "  clock-in | clock-out [--at 'YYYY-MM-DD HH:MM']\n"
    "  report monthly YEAR MONTH --pdf F | report period START END --pdf F | report leave --pdf F\n"
    "  --help | --version\n";

int Usage(const CliContext& context, std::string_view problem) {
    *context.err << "zazeri-cli: " << problem << "\n" << kUsage;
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
        } else if (arg == "--utf8") {
            context.utf8 = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return kExitOk;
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
#ifndef ZAZERI_REPORT_PROGRAM
    if (name == "report") return HandReportOver(context, argv);
#endif
    const Args args(argv + i + 1, argv + argc);
    for (const auto& command : kCommands) {
        if (command.name == name) return command.run(context, args);
    }
    return Usage(context, "unknown command " + std::string(name));
}

}  // namespace

void CliContext::WriteCp932(std::string_view bytes) const {
    if (utf8) {
        *out << Cp932ToUtf8(bytes);
    } else {
        out->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

int CliContext::Fail(int status, std::string_view cp932Message) const {
    *err << "zazeri-cli: " << Cp932ToUtf8(cp932Message) << "\n";
    return status;
}

}  // namespace zazeri::cli

int main(int argc, char** argv) {
    const int status = zazeri::cli::Run(argc, argv);
    std::cout.flush();
    return std::cout ? status : zazeri::cli::kExitFileError;
}
