#pragma once
// Cells of the fixed-pitch list grids (leave window, period summary): the text is drawn whole at 2 pixels
// right of and below the cell's top-left corner and clipped to the cell, as the column widths (so many
// blanks of the grid font) are measured for. Qt's own cell painting keeps a wider margin and would cut such
// a text short with "…". Background, selection and focus are drawn by the style as usual.

#include <QStyledItemDelegate>

namespace zazeri {

class CornerTextDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace zazeri
