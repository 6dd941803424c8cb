#pragma once
// What a screen reader says for the parts a window cannot name by a caption of its own: the cells of an
// editable list grid, empty ones included, and the drop-down lists, which Qt names by their current item.

#include <QTableWidgetItem>

class QWidget;

namespace zazeri {

// A cell of a list grid (a QTableWidget whose first column numbers or dates its rows) named by its row and
// column, then what it shows: "No. 3 日付 2024/06/03", "No 2 終了" while empty.
class NamedCell : public QTableWidgetItem {
  public:
    using QTableWidgetItem::QTableWidgetItem;

    QVariant data(int role) const override;
    QTableWidgetItem* clone() const override { return new NamedCell(*this); }
};

// The name NamedCell gives the cell at row, column (from 0) of table.
QString CellSpokenName(const QTableWidget* table, int row, int column);

// Every drop-down list under root that no label names gets a label relation: a label of its accessible name,
// not shown (the list has no caption on the form), with the list as its buddy. A screen reader says a
// list's label, not its accessible name, before its current item. Called once the window is built.
void LabelTheChoices(QWidget* root);

}  // namespace zazeri
