#pragma once
// The settings pages were drawn part by part at fixed places. Here each part keeps its place among the
// others and at least its drawn size, and the page is laid out by Qt's layouts from that: in the style and
// font the pages were drawn for they look as drawn, and in any other the parts take the room their
// contents need.

#include <QPoint>
#include <QRect>
#include <QString>

class QGroupBox;
class QWidget;

namespace zazeri {

// A titled group drawn at geometry: it asks for at least the drawn size.
QGroupBox* DrawnGroup(QWidget* parent, const QString& title, QRect geometry);
// A part of the page drawn with its top left corner at drawnAt; one drawn across the page says so.
void PlaceAsDrawn(QWidget* part, QPoint drawnAt, bool across = false);
// The part takes the height the page has to spare (a list that shows more of itself).
void LetGrow(QWidget* part);
// Lays out the page's drawn parts as they were drawn: two columns, each part in the column its left edge
// was drawn in, top to bottom, and the parts drawn across the page between them.
void ArrangeAsDrawn(QWidget* page);

}  // namespace zazeri
