#include "core/ui/ReadableLabel.h"

#include <QPalette>
#include <QWidget>

#include "core/ui/DisplayRoutines.h"

namespace zazeri {

void SetReadableCaptionColour(QWidget* caption, const QColor& colour) {
    QPalette palette = caption->palette();
    const QColor grounds[] = {palette.color(QPalette::Window), palette.color(QPalette::Button),
                              palette.color(QPalette::Base)};
    // Each step only moves the colour further from the grounds' side, so a few rounds settle on all three.
    QColor readable = colour;
    for (int round = 0; round < 3; ++round)
        for (const QColor& ground : grounds) readable = ReadableOn(readable, ground);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, readable);
    caption->setPalette(palette);
}

}  // namespace zazeri
