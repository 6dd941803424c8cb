#pragma once
// Fields that show a figure are as wide as the widest value they can show, measured the way their own style
// and font draw them, and measured again whenever either changes (another style, a larger desktop font):
// a figure cut at its first digit reads as a different figure.

#include <QString>

class QAbstractSpinBox;
class QLabel;
class QLineEdit;

namespace zazeri {

// Widest values of the figures the windows show.
inline const QString kWidestTime = QStringLiteral("-999:59");
inline const QString kWidestDays = QStringLiteral("-999.5");

// The width a line edit of this style and font needs to show text whole, without scrolling it.
int LineEditWidthFor(const QLineEdit* box, const QString& text);

// The box exactly as wide as widest needs (a compact field of a bar), or at least that wide.
void FixFigureWidth(QLineEdit* box, const QString& widest);
void FitFigureWidth(QLineEdit* box, const QString& widest);
// A spin box or date box a little wider than Qt makes it: Qt leaves its text no room for the margins and the
// caret of the line edit inside, which then scrolls the figure by a pixel.
void FitFigureWidth(QAbstractSpinBox* box);
// The label as wide as widest needs, and no narrower than atLeast; or at least as wide as widest needs.
void FixFigureWidth(QLabel* label, const QString& widest, int atLeast);
void FitFigureWidth(QLabel* label, const QString& widest);

}  // namespace zazeri
