/*
 * Table view of the month's days that passes its commands on to others. Keys go first to an
 * optional KeyHandler, and double-clicks, context menus and cursor moves become signals that carry
 * 1-based day rows. Tab and Shift+Tab walk only the three tab stops and wrap to the next or the
 * previous row. After each close that is not a revert or a move to another item, an editor is
 * reopened on the cursor cell. editor_ tracks the line editor set through SetEditor, so that
 * commands can commit it and insert into it.
 */
#include "mainwindow/ui/DayGrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>
#include <array>

#include "core/ui/DisplayRoutines.h"
#include "mainwindow/CellStyle.h"

namespace zazeri {

namespace {

// Must stay in ascending column order: moveCursor searches it forwards for the next stop and
// backwards for the previous one.
constexpr std::array<int, 3> kTabStops = {kColClockIn, kColClockOut, kColMemo};

}  // namespace

DayGrid::DayGrid(QWidget* parent) : QTableView(parent) {
    setObjectName("DayStringGrid");
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editing starts as soon as the cursor lands on a cell, so its editor opens without any key
    // being pressed.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    KeepGridLinesReadable(this);
}

int DayGrid::CursorRow() const {
    const QModelIndex index = currentIndex();
    // Model rows are 0-based, while the window counts days from 1 and uses 0 for no cursor.
    return index.isValid() ? index.row() + 1 : 0;
}

int DayGrid::CursorCol() const {
    const QModelIndex index = currentIndex();
    // With no cursor, the memo column is reported.
    return index.isValid() ? index.column() : kColMemo;
}

void DayGrid::SetCursor(int row, int column) {
    // Rows outside 1..rowCount are ignored; the column is not checked.
    if (!model() || row < 1 || row > model()->rowCount()) return;
    setCurrentIndex(model()->index(row - 1, column));
}

void DayGrid::CommitEditor() {
    if (editor_) commitData(editor_);
}

QModelIndex DayGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    // Only Tab and Shift+Tab moves are redirected; arrow keys and the other moves keep Qt's
    // behaviour.
    if (!model() || !current.isValid() || (action != MoveNext && action != MovePrevious))
        return QTableView::moveCursor(action, modifiers);
    int row = current.row();
    int column = current.column();
    if (action == MoveNext) {
        // Example: from clock-out, the next stop is memo; from memo or any column after it, the
        // cursor goes to clock-in on the next row.
        auto next = std::find_if(kTabStops.begin(), kTabStops.end(), [&](int c) { return c > column; });
        if (next != kTabStops.end()) {
            column = *next;
        } else if (row + 1 < model()->rowCount()) {
            ++row;
            column = kTabStops.front();
        }
    } else {
        auto previous = std::find_if(kTabStops.rbegin(), kTabStops.rend(), [&](int c) { return c < column; });
        if (previous != kTabStops.rend()) {
            // Example: from clock-in, or any column before it, the cursor goes to memo on the row
            // above; on the first row it stays put.
            column = *previous;
        } else if (row > 0) {
            --row;
            column = kTabStops.back();
        }
    }
    return model()->index(row, column);
}

bool DayGrid::focusNextPrevChild(bool next) {
    // Tab on the grid itself (no editor open) walks the tab stops like Tab in an editor.
    if (tabKeyNavigation() && currentIndex().isValid()) {
        // Reusing moveCursor keeps Tab on the grid on the same stops; with no current cell, focus
        // moves on as usual.
        const QModelIndex target = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        if (target.isValid()) {
            setCurrentIndex(target);
            return true;
        }
    }
    return QTableView::focusNextPrevChild(next);
}

void DayGrid::keyPressEvent(QKeyEvent* event) {
    if (HandleKey(event)) return;
    QTableView::keyPressEvent(event);
}

void DayGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        SelectClickedCell(this, event);
        const QModelIndex index = indexAt(event->position().toPoint());
        // The current cell moves to the clicked cell without touching the selection that
        // SelectClickedCell made.
        if (index.isValid() && index != currentIndex())
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        // The right press is not passed on, so it neither starts editing nor drags a selection.
        return;
    }
    QTableView::mousePressEvent(event);
}

void DayGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // The press is not passed to QTableView, so the window alone decides what a double-click does.
    if (index.isValid()) EmitDoubleClick(index, event->modifiers());
}

void DayGrid::contextMenuEvent(QContextMenuEvent* event) {
    // The Menu key and Shift+F10 ask for the cursor cell's menu, wherever the mouse pointer is.
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    QModelIndex index = byKey ? currentIndex() : indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // A click outside every cell falls back to the cursor cell; with no cursor, no menu is asked
    // for.
    if (!index.isValid()) index = currentIndex();
    if (!index.isValid()) return;
    // Asked for by key, the menu appears at the cell's lower-left corner instead of at the mouse
    // pointer.
    const QPoint at = byKey ? viewport()->mapToGlobal(visualRect(index).bottomLeft()) : event->globalPos();
    emit CellContextMenu(index.row() + 1, index.column(), at);
}

void DayGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Only a move between two valid cells is reported, so the first placement of the cursor and
    // its clearing are not.
    if (current.isValid() && previous.isValid() && current != previous)
        emit CursorMoved(current.row() + 1, current.column(), previous.row() + 1, previous.column());
}

void DayGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // editor_ is cleared before the base class closes the editor, which may delete it.
    if (editor == editor_) editor_ = nullptr;
    QTableView::closeEditor(editor, hint);
    // The editor stays open on the cursor cell, also after Enter.
    if (hint == QAbstractItemDelegate::NoHint || hint == QAbstractItemDelegate::SubmitModelCache) {
        // Deferred until the base class has finished closing; it is skipped when the grid has lost
        // focus, so leaving the grid does not reopen the editor.
        QTimer::singleShot(0, this, [this] {
            if (currentIndex().isValid() && hasFocus()) edit(currentIndex());
        });
    }
}

bool DayGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString hint = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
        // The tip is hidden after 10 seconds, or sooner when the pointer leaves the cell's
        // rectangle.
        if (hint.isEmpty()) {
            QToolTip::hideText();
        } else {
            // Shown beside the pointer, so that it does not cover the cell being pointed at.
            QToolTip::showText(help->globalPos() + QPoint(16, 0), hint, viewport(), visualRect(index), 10000);
        }
        // Tooltip events are always consumed here, so the base view's own tooltip handling never
        // runs.
        return true;
    }
    return QTableView::viewportEvent(event);
}

}  // namespace zazeri
