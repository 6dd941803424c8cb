/*
 * Tests how a colour is checked and adjusted against the background it is drawn on. ContrastRatio
 * is symmetric and runs from 1 for equal colours to 21 for black on white. ReadableColour keeps a
 * colour that already reads or that sits on a light ground. Otherwise it moves the colour lighter
 * or darker until it just reaches kReadableContrast, keeping its hue.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Contrast.h"

namespace zazeri {
namespace {

// Backgrounds the program meets: a light window, the dark windows of common dark themes, and a pale cell
// colour a user chose in light days.
constexpr WinColour kWhite = RgbColour(255, 255, 255);
constexpr WinColour kLightButton = RgbColour(239, 239, 239);
constexpr WinColour kAdwaitaDarkBase = RgbColour(45, 45, 45);
constexpr WinColour kFusionDarkBase = RgbColour(42, 42, 42);
constexpr WinColour kDarkButton = RgbColour(53, 53, 53);
constexpr WinColour kPaleYellow = RgbColour(255, 255, 128);

// The dark-window checks show the need for ReadableColour: the weekend blue and red fall well
// short of a readable ratio there.
TEST(Contrast, RatiosOfKnownPairs) {
    EXPECT_NEAR(ContrastRatio(kClBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kWhite, kWhite), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kClBlue, kWhite), 8.59, 0.01);
    EXPECT_NEAR(ContrastRatio(kClRed, kWhite), 4.00, 0.01);
    // The figures behind the complaint: Saturday's blue and Sunday's red on a dark window.
    EXPECT_LT(ContrastRatio(kClBlue, kAdwaitaDarkBase), 2.0);
    EXPECT_LT(ContrastRatio(kClRed, kAdwaitaDarkBase), 3.5);
    EXPECT_EQ(ContrastRatio(kClRed, kWhite), ContrastRatio(kWhite, kClRed));
}

// A colour that ReadableColour must return unchanged on its background, labelled for the failure
// message.
struct KeptCase {
    const char* what;
    WinColour colour;
    WinColour background;
};

TEST(Contrast, ColoursThatReadOrSitOnALightGroundAreKept) {
    const KeptCase cases[] = {
        {"Saturday blue on white", kClBlue, kWhite},
        {"black separator on white", kClBlack, kWhite},
        {"black tick on a light button face", kClBlack, kLightButton},
        // 4.0:1, but on a light ground the designed colours stay as they are.
        {"Sunday red on white", kClRed, kWhite},
        {"a pale grid line under white", RgbColour(208, 208, 208), kWhite},
        {"white text on a dark window", kWhite, kAdwaitaDarkBase},
        {"pale blue on a dark window", RgbColour(128, 128, 255), kClBlack},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadableColour(c.colour, c.background), c.colour) << c.what;
}

struct MovedCase {
    const char* what;
    WinColour colour;
    WinColour background;
    // Whether the drawn colour must have a higher relative luminance than the original, as on a
    // dark ground, or a lower one, as white on pale yellow.
    bool lighter;
};

int Highest(WinColour c) {
    return std::max({RedOf(c), GreenOf(c), BlueOf(c)});
}
int Lowest(WinColour c) {
    return std::min({RedOf(c), GreenOf(c), BlueOf(c)});
}
// Which channel leads and which trails: the hue as far as a colour moved in lightness can show it.
std::pair<int, int> ChannelOrder(WinColour c) {
    // Ties go to the first channel in red, green, blue order, because max_element and min_element
    // return the first extreme; e.g. (0, 0, 128) gives (2, 0).
    const int channels[] = {RedOf(c), GreenOf(c), BlueOf(c)};
    return {int(std::max_element(channels, channels + 3) - channels),
            int(std::min_element(channels, channels + 3) - channels)};
}

TEST(Contrast, WeakColoursMoveJustFarEnoughAndKeepTheirHue) {
    const MovedCase cases[] = {
        {"Saturday blue on Adwaita-dark", kClBlue, kAdwaitaDarkBase, true},
        {"Saturday blue on Fusion dark", kClBlue, kFusionDarkBase, true},
        {"Sunday red on Adwaita-dark", kClRed, kAdwaitaDarkBase, true},
        {"Sunday red on a dark button face", kClRed, kDarkButton, true},
        {"black separator on a dark window", kClBlack, kAdwaitaDarkBase, true},
        {"a dark grid line on a dark window", RgbColour(53, 53, 53), kFusionDarkBase, true},
        {"a dark theme's white text on a pale cell colour", kWhite, kPaleYellow, false},
        {"navy on a dark window", RgbColour(0, 0, 128), kClBlack, true},
    };
    for (const auto& c : cases) {
        const WinColour drawn = ReadableColour(c.colour, c.background);
        const double ratio = ContrastRatio(drawn, c.background);
        EXPECT_GE(ratio, kReadableContrast) << c.what;
        // The upper bound catches overshoot: the drawn colour's ratio must land in
        // [kReadableContrast, kReadableContrast + 0.25).
        EXPECT_LT(ratio, kReadableContrast + 0.25) << c.what << ": moved further than needed";
        if (c.lighter)
            EXPECT_GT(RelativeLuminance(drawn), RelativeLuminance(c.colour)) << c.what;
        else
            EXPECT_LT(RelativeLuminance(drawn), RelativeLuminance(c.colour)) << c.what;
        // A colour with distinct channels must keep which channel leads and which trails. A grey
        // has no such order, so it must stay grey instead, as the black separator and the (53, 53,
        // 53) grid line must.
        if (Highest(c.colour) != Lowest(c.colour)) {
            EXPECT_EQ(ChannelOrder(drawn), ChannelOrder(c.colour)) << c.what;
        } else {
            EXPECT_EQ(Highest(drawn), Lowest(drawn)) << c.what << ": a grey stays grey";
        }
    }
}

// Lightening red or blue on the dark window must leave its main channel at 255 and the other two
// equal, so the hue leans toward neither neighbour.
TEST(Contrast, PureHuesKeepTheirTwoOtherChannelsEqual) {
    for (const WinColour colour : {kClRed, kClBlue}) {
        const WinColour drawn = ReadableColour(colour, kAdwaitaDarkBase);
        const int others[] = {RedOf(drawn), GreenOf(drawn), BlueOf(drawn)};
        const int main = colour == kClRed ? 0 : 2;
        EXPECT_EQ(others[(main + 1) % 3], others[(main + 2) % 3]);
        EXPECT_EQ(others[main], 255);
    }
}

}  // namespace
}  // namespace zazeri
