#include "core/CommandLine.h"

#include <string_view>

namespace zazeri {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) {
            return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    if (!args.empty()) {
        line.disp = args.front() == "/Disp";
        line.down = args.front() == "/Down";
    }
    for (const auto& arg : args) {
        if (SameIgnoringCase(arg, "/M")) line.multiUser = true;
    }
    if (line.multiUser) return line;
    for (const auto& arg : args) {
        if (arg.size() > 3 && SameIgnoringCase(std::string_view(arg).substr(0, 3), "/U:")) {
            line.user = arg.substr(3);
            break;
        }
    }
    return line;
}

}  // namespace zazeri
