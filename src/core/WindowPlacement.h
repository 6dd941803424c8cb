#pragma once
// Where a restored window goes: the stored position, unless it would put the window off the screen, and the
// stored size. Pure functions of the screen extent and the stored values; the windows apply the result.

#include "core/SettingsStore.h"

namespace zazeri {

struct ScreenExtent {
    int width = 0;
    int height = 0;
};

struct WindowPosition {
    int top = 0;
    int left = 0;
    bool operator==(const WindowPosition&) const = default;
};

struct WindowExtent {
    int height = 0;
    int width = 0;
    bool operator==(const WindowExtent&) const = default;
};

// The stored top and left, centred on the screen when missing; a top below screen height − 50 or a left
// beyond screen width − 50 is replaced by the centred value.
WindowPosition RestoredPosition(const ScreenExtent& screen, const WindowExtent& window,
                                const StoredPlacement& stored);
// The stored height and width, the current ones when missing.
WindowExtent RestoredSize(const WindowExtent& current, const StoredPlacement& stored);

}  // namespace zazeri
