#pragma once
// The editable grids of the settings pages: a fixed first column, the cell editor always shown, Tab and
// Shift+Tab moving between the editable cells, Esc reported as escapePressed. Leaving the grid by the
// keyboard is the page's choice: Shift+Tab in the first editable cell, Tab in the last one and Ctrl+Tab
// anywhere report leaveRequested.

#include <QTableWidget>

class QLineEdit;

namespace zazeri {

class SettingGrid : public QTableWidget {
    Q_OBJECT

  public:
    // rows and columns count the cells below the header, the fixed first column included.
    SettingGrid(int rows, int columns, QWidget* parent);

    // Who sees the grid's keys, in the grid or its cell editor, before the grid's own rules and the editor.
    class KeyHandler {
      public:
        // The page's own keys: true when the key was taken.
        virtual bool PageKey(const QKeyEvent* event) = 0;

      protected:
        ~KeyHandler() = default;
    };
    void SetKeyHandler(KeyHandler* handler) { keyHandler_ = handler; }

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
    // A double-click on the cell editor, as gridCellDoubleClicked: true when it was taken.
    bool EditorDoubleClick();

  signals:
    // Esc in the grid or its cell editor: the grid does nothing else with it.
    void escapePressed();
    // The keyboard left the grid at its end (forward) or its start; the page moves the focus on.
    void leaveRequested(bool forward);
    // A right click on the grid or on its cell editor, at a global position.
    void contextMenuRequested(const QPoint& globalPos);
    // A double-click on a cell or on the cell editor shown over it, row from 1 and column from 0 as Text
    // counts them (QTableWidget::cellDoubleClicked counts rows from 0 and misses the editor). While anything
    // is connected to it, the editor leaves the double-click to it.
    void gridCellDoubleClicked(int row, int column);

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    bool LeaveKey(const QKeyEvent* event);
    void EditCurrent();
    QModelIndex Leave(bool forward);

    KeyHandler* keyHandler_ = nullptr;
};

}  // namespace zazeri
