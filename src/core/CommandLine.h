#pragma once
// The switches of the main program's command line: "/U:name" (the start-up user), "/M" (several users, the
// default user first), "/Disp" and "/Down" (the idle program handing back), and "/SessionEnd" after "/Down"
// (handed back because the session ends, not by the idle program's own Exit).

#include <string>
#include <vector>

namespace zazeri {

struct CommandLine {
    std::string user;         // as typed (UTF-8); empty with "/M" or without "/U:"
    bool multiUser = false;   // "/M" anywhere, any case
    bool disp = false;        // "/Disp" as the first argument, exactly
    bool down = false;        // "/Down" as the first argument, exactly
    bool sessionEnd = false;  // with "/Down": "/SessionEnd" anywhere after it, exactly
};

// args are the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The first argument that is an option in the "-" form, which the program has none of (--help and
// --version are answered before); empty when there is none. The "/" switches keep their own old rule: one
// that is not the program's ("/disp" for "/Disp") is passed over, and the program starts as without it.
std::string UnknownOption(const std::vector<std::string>& args);

}  // namespace zazeri
