#pragma once
// Paints the day cells as DecideCellStyle says and gives each editable cell its line editor.

#include <QStyledItemDelegate>

#include "mainwindow/CellStyle.h"

namespace zazeri {

class DayGrid;
class DayGridModel;

class DayGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    DayGridDelegate(DayGrid* grid, DayGridModel* model, const CellStyleRules* rules);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The input method is switched on only in the memo column (IMEAutoMode).
    void SetImeAutoMode(bool on) { imeAutoMode_ = on; }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    CellStyle StyleOf(const QModelIndex& index, bool selected) const;

    DayGrid* grid_;
    DayGridModel* model_;
    const CellStyleRules* rules_;
    bool imeAutoMode_ = false;
};

}  // namespace zazeri
