#pragma once
// Colours as the settings and data files store them: a Windows colour value 0x00BBGGRR, or a system
// colour written as 0x80000000 plus the system colour index. The UI turns them into screen colours.

#include <cstdint>

namespace zazeri {

using WinColour = std::int32_t;

constexpr WinColour SystemColour(int index) {
    return static_cast<WinColour>(0x80000000u | unsigned(index));
}

constexpr WinColour kClWindow = SystemColour(5);
constexpr WinColour kClWindowText = SystemColour(8);
constexpr WinColour kClHighlight = SystemColour(13);
constexpr WinColour kClHighlightText = SystemColour(14);
constexpr WinColour kClBtnFace = SystemColour(15);
constexpr WinColour kClBtnHighlight = SystemColour(20);

constexpr WinColour RgbColour(int r, int g, int b) {
    return WinColour(r | (g << 8) | (b << 16));
}

constexpr WinColour kClRed = RgbColour(255, 0, 0);
constexpr WinColour kClBlue = RgbColour(0, 0, 255);
constexpr WinColour kClBlack = RgbColour(0, 0, 0);
constexpr WinColour kClWhite = RgbColour(255, 255, 255);

constexpr bool IsSystemColour(WinColour c) {
    return c < 0;
}
constexpr int SystemColourIndex(WinColour c) {
    return int(unsigned(c) & 0xFFu);
}
constexpr int RedOf(WinColour c) {
    return c & 0xFF;
}
constexpr int GreenOf(WinColour c) {
    return (c >> 8) & 0xFF;
}
constexpr int BlueOf(WinColour c) {
    return (c >> 16) & 0xFF;
}

}  // namespace zazeri
