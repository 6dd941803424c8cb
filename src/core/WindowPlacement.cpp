/*
 * Computes where a restored window goes and what placement is written back, as pure functions.
 * RestoredPosition and RestoredSize take the stored values, falling back to centred or current
 * ones. OntoScreen then moves the position the shortest way onto the screen the window overlaps
 * most, or onto the nearest screen. PlacementToStore lays whatever position and size are known
 * over the stored placement.
 */
#include "core/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace zazeri {

namespace {

int64_t Overlap(int start, int length, int areaStart, int areaLength) {
    // The length of two spans' intersection, 0 when they are disjoint: start 100 length 200
    // against 0 … 250 gives 250 − 100 = 150.
    return std::max(0, std::min(start + length, areaStart + areaLength) - std::max(start, areaStart));
}

// How far a point lies outside a span, squared; 0 inside it.
int64_t DistanceSquared(int point, int start, int length) {
    // For the point 10 and the span 20 … 50 this is 10, squared to 100; the square is taken in 64
    // bits.
    const int64_t outside = point < start            ? start - point
                            : point > start + length ? point - start - length
                                                     : 0;
    return outside * outside;
}

// Moves a span of length to start inside the area's span; a longer span starts where the area does.
int Inside(int start, int length, int areaStart, int areaLength) {
    // In the area 0 … 1024, start 900 with length 300 becomes max(0, min(900, 724)) = 724; with
    // length 1200 it becomes max(0, −176) = 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

const ScreenArea& ScreenFor(const std::vector<ScreenArea>& screens, const WindowExtent& window,
                            const WindowPosition& position) {
    const auto overlap = [&](const ScreenArea& area) {
        return Overlap(position.left, window.width, area.left, area.width) *
               Overlap(position.top, window.height, area.top, area.height);
    };
    // Overlap is an area, width by height; ties go to the earlier screen, and the list is
    // non-empty because OntoScreen checks it first.
    const auto best = std::max_element(screens.begin(), screens.end(),
                                       [&](const auto& a, const auto& b) { return overlap(a) < overlap(b); });
    if (overlap(*best) > 0) return *best;
    // With no overlap, the screen closest to the window's centre wins, again the first one on a
    // tie.
    const int centreX = position.left + window.width / 2;
    const int centreY = position.top + window.height / 2;
    const auto distance = [&](const ScreenArea& area) {
        return DistanceSquared(centreX, area.left, area.width) +
               DistanceSquared(centreY, area.top, area.height);
    };
    return *std::min_element(screens.begin(), screens.end(),
                             [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

}  // namespace

WindowPosition RestoredPosition(const ScreenExtent& screen, const WindowExtent& window,
                                const StoredPlacement& stored) {
    // Negative when the window is larger than the screen.
    const int centredTop = (screen.height - window.height) / 2;
    const int centredLeft = (screen.width - window.width) / 2;
    WindowPosition position{stored.top.value_or(centredTop), stored.left.value_or(centredLeft)};
    // Only the far side is tested: on a screen 768 high, a top of 730 exceeds 718 and is centred.
    if (position.top > screen.height - 50) position.top = centredTop;
    if (position.left > screen.width - 50) position.left = centredLeft;
    return position;
}

WindowPosition OntoScreen(const std::vector<ScreenArea>& screens, const WindowExtent& window,
                          WindowPosition position) {
    // Without screens there is nothing to fit the window to.
    if (screens.empty()) return position;
    const ScreenArea& area = ScreenFor(screens, window, position);
    return {Inside(position.top, window.height, area.top, area.height),
            Inside(position.left, window.width, area.left, area.width)};
}

WindowExtent RestoredSize(const WindowExtent& current, const StoredPlacement& stored) {
    // Each of height and width falls back on its own.
    return {stored.height.value_or(current.height), stored.width.value_or(current.width)};
}

StoredPlacement PlacementToStore(StoredPlacement stored, const std::optional<WindowPosition>& position,
                                 const std::optional<WindowExtent>& size) {
    // A missing position or size leaves the stored values as they were.
    if (position) {
        stored.top = position->top;
        stored.left = position->left;
    }
    if (size) {
        stored.height = size->height;
        stored.width = size->width;
    }
    return stored;
}

}  // namespace zazeri
