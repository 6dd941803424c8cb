#pragma once
// The usage of zazeri-cli and of each of its commands, from one table: --help, "COMMAND --help",
// "help COMMAND" and a command's own refusal of bad arguments all print the same lines.

#include <string>
#include <string_view>

namespace zazeri::cli {

struct CommandHelp {
    std::string_view name;
    std::string_view synopsis;  // the command with its arguments: "month YEAR MONTH [--save]"
    std::string_view what;      // what it does, one line or more
};

// The command of that name, or null.
const CommandHelp* FindCommandHelp(std::string_view name);

// zazeri-cli --help: the options and every command's synopsis.
std::string ProgramUsage();

// COMMAND --help: the command's synopsis with the options, what it does and what it writes.
std::string CommandUsage(const CommandHelp& help);

}  // namespace zazeri::cli
