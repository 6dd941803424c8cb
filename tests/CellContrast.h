// How the cells of a table read as drawn: a screenshot of the table's viewport, each cell's ground (its most
// frequent colour) and ink (the colour that stands out most from it), under a light and a dark palette.
#pragma once

#include <QAbstractItemView>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>

#include "core/Contrast.h"
#include "core/ui/QtText.h"

namespace zazeri::testing {

// A light theme: the style's own palette.
inline QPalette LightPalette(const QWidget* widget) {
    return widget->style()->standardPalette();
}

// A dark theme as common desktops give it: light text on dark grounds, in every colour group.
inline QPalette DarkPalette() {
    QPalette dark;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(0x35, 0x35, 0x35)},
        {QPalette::WindowText, QColor(0xee, 0xee, 0xec)},
        {QPalette::Base, QColor(0x2d, 0x2d, 0x2d)},
        {QPalette::AlternateBase, QColor(0x32, 0x32, 0x32)},
        {QPalette::Text, QColor(0xee, 0xee, 0xec)},
        {QPalette::Button, QColor(0x35, 0x35, 0x35)},
        {QPalette::ButtonText, QColor(0xee, 0xee, 0xec)},
        {QPalette::Highlight, QColor(0x15, 0x53, 0x9e)},
        {QPalette::HighlightedText, QColor(0xff, 0xff, 0xff)},
        {QPalette::Light, QColor(0x45, 0x45, 0x45)},
        {QPalette::Midlight, QColor(0x3c, 0x3c, 0x3c)},
        {QPalette::Mid, QColor(0x30, 0x30, 0x30)},
        {QPalette::Dark, QColor(0x20, 0x20, 0x20)},
        {QPalette::Shadow, QColor(0x10, 0x10, 0x10)},
        {QPalette::BrightText, QColor(0xff, 0xff, 0xff)},
    };
    for (const auto& [role, colour] : roles) dark.setColor(role, colour);
    return dark;
}

// Glyphs without soft edges, so that their pixels show the colour they are drawn in.
inline QFont SharpFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

struct CellInk {
    QColor ground;
    QColor ink;
    double ratio = 1;
};

// The colour in the part of an image that stands out most from the ground: a glyph's or a line's own colour
// where it covers whole pixels.
inline QColor InkIn(const QImage& image, const QRect& part, const QColor& ground) {
    QColor ink = ground;
    double best = 1;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const double ratio = ContrastRatio(FromQColor(pixel), FromQColor(ground));
            if (ratio > best) best = ratio, ink = pixel;
        }
    return ink;
}

// The cell's inside (its edges, where grid and separator lines run, left out).
inline CellInk ReadCell(const QImage& shot, const QRect& cell) {
    const QRect inside = cell.adjusted(1, 1, -1, -1) & shot.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[shot.pixel(x, y)];
    CellInk read;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) most = it.value(), read.ground = QColor(it.key());
    }
    read.ink = read.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ContrastRatio(FromQColor(QColor(it.key())), FromQColor(read.ground));
        if (ratio > read.ratio) read.ratio = ratio, read.ink = QColor(it.key());
    }
    return read;
}

// Empty when the ink reads on its ground (4.5:1); otherwise what is wrong. The one colour let through below
// it is the pure red the program was designed with, kept as it is on a light ground (4.0:1 on white).
inline QString ContrastProblem(const CellInk& cell) {
    if (cell.ratio >= kReadableContrast) return {};
    const bool lightGround = RelativeLuminance(FromQColor(cell.ground)) > 0.5;
    if (lightGround && cell.ink == QColor(255, 0, 0)) return {};
    return QString("%1 on %2 reads %3:1").arg(cell.ink.name(), cell.ground.name()).arg(cell.ratio, 0, 'f', 2);
}

}  // namespace zazeri::testing
