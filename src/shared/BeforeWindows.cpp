/*
 * Answers --help, -h and --version before any display check, so these work even without a screen.
 * Otherwise, a program that needs a window fails with one line to stderr when no display variable
 * is set.
 */
#include "shared/BeforeWindows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zazeri {

bool IsSetInEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset, e.g. DISPLAY set to nothing.
    return value && *value;
}

bool HasDisplay() {
    return IsSetInEnvironment("QT_QPA_PLATFORM") || IsSetInEnvironment("WAYLAND_DISPLAY") ||
           IsSetInEnvironment("DISPLAY");
}

std::optional<int> AnswerBeforeWindows(int argc, char* argv[], const ProgramDescription& program,
                                       bool needsDisplay) {
    // Whichever of help or version comes first among the arguments decides the output.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(program.usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", program.name, ZAZERI_VERSION);
            return 0;
        }
    }
    // A program that needs no window starts whether or not a display is set.
    if (!needsDisplay || HasDisplay()) return std::nullopt;
    std::fprintf(stderr,
                 "%s: 画面のあるデスクトップ環境で起動してください / needs a graphical session "
                 "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                 program.name);
    return 1;
}

}  // namespace zazeri
