#include "app/DownWithoutDisplay.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "shared/BeforeWindows.h"

namespace zazeri {

// The X server ends with the session, often before nappo hears of it and starts us: without a display Qt
// would abort before the closing sequence runs. Qt tries the platforms of a ";" list in order, so offscreen
// at the end is taken only when the others cannot connect (and at once when there is nothing to try).
void AllowDownWithoutDisplay(int argc, char* argv[]) {
    if (argc < 2 || std::strcmp(argv[1], "/Down") != 0) return;
    std::string platforms;
    if (IsSetInEnvironment("QT_QPA_PLATFORM")) {
        platforms = std::getenv("QT_QPA_PLATFORM");
    } else {
        if (IsSetInEnvironment("WAYLAND_DISPLAY")) platforms += "wayland;";
        if (IsSetInEnvironment("DISPLAY")) platforms += "xcb;";
    }
    if (!platforms.empty() && platforms.back() != ';') platforms += ';';
    platforms += "offscreen";
    setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
}

}  // namespace zazeri
