#pragma once
// Fixed colours (the red of a Sunday, the blue of a Saturday, black separators) were chosen for a white
// window. On the background a desktop theme actually gives them they must still read: contrast by relative
// luminance, as the accessibility guidelines measure it, at least 4.5:1.

#include "core/WinColour.h"

namespace zazeri {

inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an RGB colour (0 black … 1 white).
double RelativeLuminance(WinColour rgb);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(WinColour a, WinColour b);

// The colour to draw colour in on background (both RGB, no system colours). A colour that reads
// already is kept, and so is a colour darker than a light background: there the colours look as they were
// designed. Otherwise its lightness (hue and saturation kept) moves away from the background, lighter on a
// dark one and darker on a light one, just far enough to reach kReadableContrast.
WinColour ReadableColour(WinColour colour, WinColour background);

}  // namespace zazeri
