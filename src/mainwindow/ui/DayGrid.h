#pragma once
// DayGrid: the day grid of the main window. Tab walks clock-in, clock-out and memo only; the
// editor is always open on the cursor cell; keys, double-clicks and right-clicks are passed to the
// window, which owns the commands.

#include <QLineEdit>
#include <QPointer>
#include <QTableView>

namespace zazeri {

class DayGrid : public QTableView {
    Q_OBJECT

  public:
    explicit DayGrid(QWidget* parent = nullptr);

    // Who sees every key press in the grid or its editor before the grid handles it.
    class KeyHandler {
      public:
        // True consumes the key.
        virtual bool GridKey(QKeyEvent* event) = 0;

      protected:
        ~KeyHandler() = default;
    };
    void SetKeyHandler(KeyHandler* handler) { keyHandler_ = handler; }

    // Cursor as the window sees it: day row (1-based) and column; row 0 when there is none.
    int CursorRow() const;
    int CursorCol() const;
    void SetCursor(int row, int column);
    // Text of the open editor (the cursor cell), committing first.
    void CommitEditor();
    // The open line editor of the cursor cell, if any.
    QLineEdit* Editor() const { return editor_; }
    void SetEditor(QLineEdit* editor) { editor_ = editor; }

    // Delegate hooks.
    bool HandleKey(QKeyEvent* event) { return keyHandler_ && keyHandler_->GridKey(event); }
    void EmitDoubleClick(const QModelIndex& index, Qt::KeyboardModifiers modifiers) {
        emit CellDoubleClicked(index.row() + 1, index.column(), modifiers);
    }

  signals:
    void CellDoubleClicked(int row, int column, Qt::KeyboardModifiers modifiers);
    void CellContextMenu(int row, int column, const QPoint& globalPos);
    void CursorMoved(int row, int column, int oldRow, int oldColumn);

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    QPointer<QLineEdit> editor_;
    KeyHandler* keyHandler_ = nullptr;
};

}  // namespace zazeri
