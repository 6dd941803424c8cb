/*
 * Paints a grid cell in two passes. First the style draws the cell with its text taken out, so the
 * background, selection and focus come out as usual. Then the saved text is drawn by hand at the
 * cell's corner, in a pen made readable on the ground the cell was painted on.
 */
#include "core/ui/CornerTextDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "core/ui/DisplayRoutines.h"

namespace zazeri {

void CornerTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // Emptied so that drawControl paints no text of its own; the copy kept in text is drawn below.
    cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    // Disabled cells take the Disabled group, cells of the active window Normal, all others
    // Inactive; selected cells then use HighlightedText.
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const bool selected = cell.state & QStyle::State_Selected;
    // save and restore keep the clip, font and pen set here from reaching the cells painted after
    // this one.
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setFont(cell.font);
    painter->setPen(ReadableInCell(
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text), cell));
    painter->drawText(cell.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      text);
    painter->restore();
}

}  // namespace zazeri
