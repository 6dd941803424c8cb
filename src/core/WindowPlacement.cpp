#include "core/WindowPlacement.h"

namespace zazeri {

WindowPosition RestoredPosition(const ScreenExtent& screen, const WindowExtent& window,
                                const StoredPlacement& stored) {
    const int centredTop = (screen.height - window.height) / 2;
    const int centredLeft = (screen.width - window.width) / 2;
    WindowPosition position{stored.top.value_or(centredTop), stored.left.value_or(centredLeft)};
    if (position.top > screen.height - 50) position.top = centredTop;
    if (position.left > screen.width - 50) position.left = centredLeft;
    return position;
}

WindowExtent RestoredSize(const WindowExtent& current, const StoredPlacement& stored) {
    return {stored.height.value_or(current.height), stored.width.value_or(current.width)};
}

}  // namespace zazeri
