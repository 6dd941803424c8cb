/*
 * Reads the main program's slash switches from its arguments and finds the first dash option,
 * which it never accepts.
 */
#include "core/CommandLine.h"

#include <string_view>

#include "core/SectionedFile.h"

namespace zazeri {
std::string UnknownOption(const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        if (arg.starts_with('-')) return arg;
    }
    return "";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    if (!args.empty()) {
        line.disp = args.front() == "/Disp";
        line.down = args.front() == "/Down";
    }
    // /SessionEnd counts only after a first /Down, never as the first argument itself.
    for (std::size_t i = 1; i < args.size() && line.down; ++i) {
        if (args[i] == "/SessionEnd") line.sessionEnd = true;
    }
    for (const auto& arg : args) {
        if (EqualsIgnoringAsciiCase(arg, "/M")) line.multiUser = true;
    }
    // With /M any /U: is passed over, so the user stays empty.
    if (line.multiUser) return line;
    for (const auto& arg : args) {
        // The size test skips a bare "/U:" with no name; only the first named one counts.
        if (arg.size() > 3 && EqualsIgnoringAsciiCase(std::string_view(arg).substr(0, 3), "/U:")) {
            line.user = arg.substr(3);
            break;
        }
    }
    return line;
}

}  // namespace zazeri
