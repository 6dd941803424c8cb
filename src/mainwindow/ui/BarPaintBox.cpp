/*
 * Paints a segmented bar from the figures that SetFigures stored; each call stores them and asks
 * for a repaint. The segment width is the widget width divided by 45, so a widget narrower than 45
 * pixels, or one with no percentage, shows only the button face. A negative percentage turns every
 * segment red and spaces the tick marks wider apart. Filled segments are solid, and the others are
 * outlined in a paler tone.
 */
#include "mainwindow/ui/BarPaintBox.h"

#include <QPainter>
#include <algorithm>

#include "core/ui/DisplayRoutines.h"

namespace zazeri {

BarPaintBox::BarPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName("BarPaintBox");
}

void BarPaintBox::SetFigures(std::optional<int> percent, int filledSegments) {
    percent_ = percent;
    filled_ = filledSegments;
    update();
}

void BarPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(rect(), face);
    const int wb = width();
    const int hb = height();
    // Example: a width of 450 gives s = 10, and n = (450 + 11) / 10 = 46 segments.
    const int s = wb / 45;
    if (!percent_ || s <= 0) return;
    const int p = *percent_;
    const int n = (wb + s + 1) / s;
    // filled_ is clamped, so a count above the number of segments drawn paints nothing extra.
    const int filled = std::min(filled_, n);
    // The segments' colours were chosen for a light face; on a dark one they are made to read on it.
    const bool darkFace = face.lightnessF() < 0.5;
    const auto onFace = [&](const QColor& colour) { return darkFace ? ReadableOn(colour, face) : colour; };
    // Tick marks along the top edge.
    painter.setPen(ReadableOn(Qt::black, face));
    painter.setBrush(Qt::NoBrush);
    // For a non-negative percentage, every 3rd segment boundary gets a tick and every 15th a wider
    // one; for a negative one, every 9th and every 45th.
    const int tick = p >= 0 ? 3 : 9;
    const int wideTick = p >= 0 ? 15 : 45;
    for (int i = 1; i <= n; ++i) {
        if (i % tick != 0) continue;
        const int widen = i % wideTick == 0 ? 1 : 0;
        // The tick is centred on the boundary at i*s. Example: with s = 10 and i = 15, the wide
        // tick spans x 149 to 151.
        const int left = i * s - 1 - widen;
        const int right = i * s + 1 + widen;  // exclusive
        painter.drawRect(left, 0, right - left - 1, 1);
    }
    for (int i = 1; i <= n; ++i) {
        QColor colour;
        QColor pale;
        if (p < 0) {
            colour = QColor(255, 0, 0);
            pale = QColor(255, 128, 128);
        } else if (i <= 15) {
            colour = QColor(0, 255, 255);
            pale = QColor(128, 255, 255);
        } else if (i <= 30) {
            colour = QColor(0, 0, 255);
            pale = QColor(128, 128, 255);
        } else {
            colour = QColor(255, 255, 0);
            pale = QColor(255, 255, 128);
        }
        const int left = (i - 1) * s + 1;
        // Clamped so that the last segment never runs past the widget's right edge.
        const int right = std::min(i * s - 1, wb);  // exclusive
        // Segments start at y = 3, below the row of ticks.
        const QRect segment(left, 3, right - left, hb - 1 - 3);
        if (i <= filled) {
            painter.fillRect(segment, onFace(colour));
        } else {
            painter.setPen(onFace(pale));
            painter.drawRect(segment.adjusted(0, 0, -1, -1));
        }
    }
}

}  // namespace zazeri
