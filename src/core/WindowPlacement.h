#pragma once
// Where a restored window goes: the stored position, unless it would put the window off the screen, and the
// stored size. Pure functions of the screen extent and the stored values; the windows apply the result.

#include <optional>
#include <vector>

#include "core/SettingsStore.h"

namespace zazeri {

struct ScreenExtent {
    int width = 0;
    int height = 0;
};

// The usable part of one screen, in desktop coordinates.
struct ScreenArea {
    int left = 0;
    int top = 0;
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
// The position that puts a window of this extent (its frame included) wholly on one screen: the screen it
// overlaps most, or the nearest when it overlaps none, reached by the shortest move. A window larger than
// that screen keeps its top and left edge on the screen's, so that its title bar and menu stay in reach. A
// position stored on another desktop, or one a window system that cannot tell positions left negative, so
// comes back into view. Unchanged without screens.
WindowPosition OntoScreen(const std::vector<ScreenArea>& screens, const WindowExtent& window,
                          WindowPosition position);
// The stored height and width, the current ones when missing.
WindowExtent RestoredSize(const WindowExtent& current, const StoredPlacement& stored);
// What is stored at a window's end: the stored placement with the window's position laid over it when the
// window system told it (a Wayland client is never told where its window is, and what it reads instead
// would misplace the window on the next start elsewhere), and its size when given.
StoredPlacement PlacementToStore(StoredPlacement stored, const std::optional<WindowPosition>& position,
                                 const std::optional<WindowExtent>& size);

}  // namespace zazeri
