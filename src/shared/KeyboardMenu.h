#pragma once
// Shift+F10 opens a widget's context menu, as the Menu key does: keyboards without a Menu key (most
// laptops) and screen-reader users reach every context menu this way.

namespace zazeri {

// For the whole application, once; later calls change nothing.
void OpenContextMenusWithShiftF10();

}  // namespace zazeri
