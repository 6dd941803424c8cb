#pragma once
// What zazeri and nappo answer before Qt is started: --help and --version work over SSH and in scripts, and
// a start without any display ends with one plain line instead of Qt's platform-plugin abort.

#include <optional>

namespace zazeri {

struct ProgramDescription {
    const char* name;   // the program file's name, as the lines start with it
    const char* usage;  // the whole --help text
};

// With "--help" (or "-h") or "--version" among the arguments: prints that text to stdout and gives 0.
// Else, when a window is needed and there is no display to show it on: prints the one line to stderr and
// gives 1. Else nothing, and the program starts.
std::optional<int> AnswerBeforeWindows(int argc, char* argv[], const ProgramDescription& program,
                                       bool needsDisplay);

// The environment variable is set and not empty.
bool IsSetInEnvironment(const char* name);

// A display Qt can open: QT_QPA_PLATFORM chosen by the user, or a Wayland or X11 display in the environment.
bool HasDisplay();

}  // namespace zazeri
