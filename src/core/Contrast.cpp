/*
 * Measures contrast as the ratio of relative luminances and, where a colour does not reach the
 * readable ratio on a background, moves its HSL lightness the least amount that does. ToHsl and
 * FromHsl carry a colour into and out of HSL for that search.
 */
#include "core/Contrast.h"

#include <algorithm>
#include <cmath>

namespace zazeri {

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    // Undoes the sRGB curve: channel 0 gives 0.0, channel 255 gives 1.0.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl {
    double h = 0;  // 0 … 6, in sixths of the colour circle
    double s = 0;
    double l = 0;
};

Hsl ToHsl(WinColour rgb) {
    const double r = RedOf(rgb) / 255.0, g = GreenOf(rgb) / 255.0, b = BlueOf(rgb) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double chroma = high - low;
    Hsl hsl;
    hsl.l = (high + low) / 2;
    // A grey has no chroma: hue and saturation stay 0, only lightness counts.
    if (chroma <= 0) return hsl;
    hsl.s = chroma / (1 - std::abs(2 * hsl.l - 1));
    if (high == r)
        hsl.h = std::fmod((g - b) / chroma + 6, 6);
    else if (high == g)
        hsl.h = (b - r) / chroma + 2;
    else
        hsl.h = (r - g) / chroma + 4;
    return hsl;
}

WinColour FromHsl(const Hsl& hsl) {
    const double chroma = (1 - std::abs(2 * hsl.l - 1)) * hsl.s;
    const double x = chroma * (1 - std::abs(std::fmod(hsl.h, 2) - 1));
    const double m = hsl.l - chroma / 2;
    double r = 0, g = 0, b = 0;
    // int(h) picks the sixth of the circle the hue lies in; pure red, h 0, takes case 0.
    switch (int(hsl.h) % 6) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    // Rounding can land a hair outside 0 … 255, so each channel is clamped.
    const auto channel = [m](double c) { return std::clamp(int(std::lround((c + m) * 255)), 0, 255); };
    return RgbColour(channel(r), channel(g), channel(b));
}

}  // namespace

double RelativeLuminance(WinColour rgb) {
    return 0.2126 * Linear(RedOf(rgb)) + 0.7152 * Linear(GreenOf(rgb)) + 0.0722 * Linear(BlueOf(rgb));
}

double ContrastRatio(WinColour a, WinColour b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, the highest ratio.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

WinColour ReadableColour(WinColour colour, WinColour background) {
    if (ContrastRatio(colour, background) >= kReadableContrast) return colour;
    const double ground = RelativeLuminance(background);
    const bool darkGround = ContrastRatio(kClWhite, background) >= ContrastRatio(kClBlack, background);
    // On a light ground a colour no lighter than the ground is returned as it is.
    if (!darkGround && RelativeLuminance(colour) <= ground) return colour;
    // Each channel grows with the lightness, so the contrast does too on either side: the least move that
    // reads is found by halving. The far end, white on a dark ground or black on a light one, always reads.
    const Hsl start = ToHsl(colour);
    const auto moved = [&](double step) {
        Hsl hsl = start;
        // Step 0 keeps the colour; step 1 gives lightness 1 (white) on a dark ground, 0 (black) on
        // a light one.
        hsl.l = darkGround ? start.l + step * (1 - start.l) : start.l * (1 - step);
        return FromHsl(hsl);
    };
    double low = 0, high = 1;
    // Each of the 24 halvings keeps high on the side that reads, so the step ends within 1/2^24 of
    // the least one.
    for (int i = 0; i < 24; ++i) {
        const double middle = (low + high) / 2;
        (ContrastRatio(moved(middle), background) >= kReadableContrast ? high : low) = middle;
    }
    return moved(high);
}

}  // namespace zazeri
