#pragma once
// The editable grids of the settings pages: a fixed first column, the cell editor always shown, Tab and
// Shift+Tab moving between the editable cells, Esc running the main window's Esc action. Leaving the grid
// by the keyboard is the page's choice: Shift+Tab in the first editable cell, Tab in the last one and
// Ctrl+Tab anywhere call leave.

#include <QTableWidget>
#include <functional>

class QLineEdit;

namespace zazeri {

class SettingGrid : public QTableWidget {
  public:
    // rows and columns count the cells below the header, the fixed first column included.
    SettingGrid(int rows, int columns, QWidget* parent);

    std::function<void(bool forward)> leave;
    std::function<void()> escAction;
    // A right click on the grid or on its cell editor, at a global position.
    std::function<void(const QPoint& globalPos)> contextMenu;
    // The page's own keys in the grid (before the editor's): true when the key was taken.
    std::function<bool(const QKeyEvent* event)> keyCommand;
    // A double-click on a cell or on the cell editor shown over it (row from 1, column from 0); when set, the
    // editor leaves the double-click to it.
    std::function<void(int row, int column)> cellDoubleClick;

    // Cells by row from 1 (the header is row 0) and column from 0 (the fixed column).
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    // A text shown greyed in a cell while the cell is empty, in the cell editor too: what the day is
    // anyway. It is never part of the cell's text.
    QString Placeholder(int row, int column) const;
    void SetPlaceholder(int row, int column, const QString& text);
    // Row of the current cell (from 1), 0 when there is none.
    int CurrentRow() const;
    void SetCurrent(int row, int column);

    // What the open cell editor holds goes into its cell.
    void CommitEditor();
    // The cell editor being edited, or nullptr.
    QLineEdit* Editor() const;

    // Esc, the page's keys and the keys that leave the grid: true when the key was taken.
    bool GridKey(const QKeyEvent* event);

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    bool LeaveKey(const QKeyEvent* event);
    void EditCurrent();
    QModelIndex Leave(bool forward);
};

}  // namespace zazeri
