#pragma once
// A caption in a colour of its own (the red of Sunday, the blue of Saturday) on whatever a style paints
// behind a caption: styles draw a check box's or a label's text on the window, on a button face or on a
// field's base, and take its colour from any of the three text roles.

#include <QColor>

class QWidget;

namespace zazeri {

// The caption's text in colour as it reads at 4.5:1 on each of those grounds (kept as designed where it
// reads already, as on a light palette), in every text role.
void SetReadableCaptionColour(QWidget* caption, const QColor& colour);

}  // namespace zazeri
