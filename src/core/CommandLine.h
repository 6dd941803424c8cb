#pragma once
// The switches of the main program's command line: "/U:name" (the start-up user), "/M" (several users, the
// default user first), "/Disp" and "/Down" (the idle program handing back).

#include <string>
#include <vector>

namespace zazeri {

struct CommandLine {
    std::string user;        // as typed (UTF-8); empty with "/M" or without "/U:"
    bool multiUser = false;  // "/M" anywhere, any case
    bool disp = false;       // "/Disp" as the first argument, exactly
    bool down = false;       // "/Down" as the first argument, exactly
};

// args are the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The first argument that looks like an option ("-…" or "/…") but is none of the program's; empty when
// there is none. Plain words pass: nappo's hand-back gives its tray icon number after /Disp.
std::string UnknownOption(const std::vector<std::string>& args);

}  // namespace zazeri
