// zazeri /Down at the end of a session, when the display may already be gone.
#pragma once

namespace zazeri {

// When the first argument is "/Down", lets Qt fall back to the offscreen platform if no display can be
// opened, so the clock-out is still recorded. Call before the QApplication is made.
void AllowDownWithoutDisplay(int argc, char* argv[]);

}  // namespace zazeri
