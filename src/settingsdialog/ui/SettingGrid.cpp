/*
 * A fixed-size table used on the settings pages. Column 0 holds non-editable row labels and
 * editing starts at column 1. Row numbers in the public calls are 1-based while columns are
 * 0-based. A custom delegate draws cell text with a small indent, shows placeholders in empty
 * cells and routes the editor's keys through GridKey. The grid keeps an editor open on the current
 * cell: focusInEvent, SetCurrent and closeEditor reopen it. Tab and Backtab walk the editable
 * cells across rows, and Tab past the last cell, Backtab before the first, or Ctrl+Tab emit
 * leaveRequested.
 */
#include "settingsdialog/ui/SettingGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

#include "core/ui/DisplayRoutines.h"
#include "core/ui/SpokenNames.h"

namespace zazeri {
namespace {

// Cell texts start 2 pixels in from the left edge, so that a column as wide as its characters shows them
// whole (the style's own text margins are wider).
constexpr int kTextIndent = 2;
// A custom item role for the grey hint text. It is shown in empty cells and as the editor's
// placeholder.
constexpr int kPlaceholderRole = Qt::UserRole + 1;

// Clipped to the cell so long text does not spill into the next one, drawn left-aligned and
// vertically centred.
void DrawCellText(QPainter* painter, const QRect& rect, const QString& text) {
    painter->save();
    painter->setClipRect(rect);
    painter->drawText(rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

// The style draws the section background; the text is drawn with the same indent as the cells so
// headings line up with their columns.
class SettingGridHeader : public QHeaderView {
  public:
    using QHeaderView::QHeaderView;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = section;
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        painter->setPen(palette().color(QPalette::ButtonText));
        DrawCellText(painter, rect, model()->headerData(section, orientation()).toString());
    }
};

// The cell editor's keys reach the grid's rules before the item view's own handling of them.
class SettingGridDelegate : public QStyledItemDelegate {
  public:
    explicit SettingGridDelegate(SettingGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // The editor gets the cell's placeholder. Its own context menu is replaced by the grid's
    // signal, with the position mapped to global coordinates.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setPlaceholderText(index.data(kPlaceholderRole).toString());
        editor->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(editor, &QWidget::customContextMenuRequested, grid_, [this, editor](const QPoint& pos) {
            emit grid_->contextMenuRequested(editor->mapToGlobal(pos));
        });
        return editor;
    }

    // The style draws background and selection with the text removed, then the text is drawn by
    // DrawCellText. An empty cell shows its placeholder, in the placeholder colour unless the cell
    // is selected.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        QString text = cell.text;
        cell.text.clear();
        const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        const bool selected = cell.state & QStyle::State_Selected;
        QPalette::ColorRole pen = selected ? QPalette::HighlightedText : QPalette::Text;
        if (text.isEmpty()) {
            text = index.data(kPlaceholderRole).toString();
            if (!selected) pen = QPalette::PlaceholderText;
        }
        painter->setPen(ReadableInCell(cell.palette.color(QPalette::Normal, pen), cell));
        DrawCellText(painter, cell.rect, text);
    }

  protected:
    // QStyledItemDelegate installs itself as the event filter of each editor, so keys GridKey
    // consumes never reach the editor or the delegate's default Tab and Enter handling.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && grid_->GridKey(static_cast<QKeyEvent*>(event))) return true;
        if (event->type() == QEvent::MouseButtonDblClick && grid_->EditorDoubleClick()) return true;
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    SettingGrid* grid_;
};

}  // namespace

SettingGrid::SettingGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    setFont(GridFont());
    KeepGridLinesReadable(this);
    setHorizontalHeader(new SettingGridHeader(Qt::Horizontal, this));
    verticalHeader()->hide();
    // Rows as high as SizeGridToColumns makes them, not the style's minimum.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    // Columns are neither clickable nor resizable by the user.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setItemDelegate(new SettingGridDelegate(this));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { emit contextMenuRequested(viewport()->mapToGlobal(pos)); });
    // The table row is turned into the 1-based row of the public calls: row 0 is reported as 1.
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { emit gridCellDoubleClicked(row + 1, column); });
    // Every cell gets an item, so item() is non-null for all cells inside the grid.
    for (int row = 0; row < rows; ++row) {
        auto* fixed = new NamedCell;
        // Not selectable and never current; drawn in the header's colours.
        fixed->setFlags(Qt::NoItemFlags);
        fixed->setBackground(palette().button());
        fixed->setForeground(palette().buttonText());
        setItem(row, 0, fixed);
        for (int column = 1; column < columns; ++column) setItem(row, column, new NamedCell);
    }
}

// Row 0 or a row past the end finds no item and yields an empty string; Text(1, 2) reads table row
// 0, column 2.
QString SettingGrid::Text(int row, int column) const {
    const QTableWidgetItem* cell = item(row - 1, column);
    return cell ? cell->text() : QString();
}

void SettingGrid::SetText(int row, int column, const QString& text) {
    // A row or column outside the grid is silently ignored.
    if (QTableWidgetItem* cell = item(row - 1, column)) cell->setText(text);
}

QString SettingGrid::Placeholder(int row, int column) const {
    const QTableWidgetItem* cell = item(row - 1, column);
    return cell ? cell->data(kPlaceholderRole).toString() : QString();
}

void SettingGrid::SetPlaceholder(int row, int column, const QString& text) {
    QTableWidgetItem* cell = item(row - 1, column);
    if (!cell) return;
    cell->setData(kPlaceholderRole, text);
    // An open editor on the cell shows it too.
    if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(indexFromItem(cell))))
        editor->setPlaceholderText(text);
}

int SettingGrid::CurrentRow() const {
    const QModelIndex current = currentIndex();
    // 0 means there is no current cell.
    return current.isValid() ? current.row() + 1 : 0;
}

void SettingGrid::SetCurrent(int row, int column) {
    setCurrentCell(row - 1, column);
    // The editor is opened only when focus is inside the grid, so moving the current cell from
    // code while focus is elsewhere does not open one.
    if (hasFocus() || isAncestorOf(QApplication::focusWidget())) EditCurrent();
}

void SettingGrid::CommitEditor() {
    if (QLineEdit* editor = Editor()) commitData(editor);
}

QLineEdit* SettingGrid::Editor() const {
    if (state() != EditingState) return nullptr;
    return qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
}

bool SettingGrid::LeaveKey(const QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    // Ctrl+Tab leaves forward from anywhere, even with no current cell. Backtab leaves only from
    // row 0, column 1, and plain Tab only from the bottom-right cell. Other keys get normal
    // handling.
    if (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ControlModifier)) return Leave(true), true;
    if (!current.isValid()) return false;
    const bool first = current.row() == 0 && current.column() == 1;
    const bool last = current.row() == rowCount() - 1 && current.column() == columnCount() - 1;
    if (event->key() == Qt::Key_Backtab && first) return Leave(false), true;
    if (event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier) && last)
        return Leave(true), true;
    return false;
}

QModelIndex SettingGrid::Leave(bool forward) {
    CommitEditor();
    // The typed text is committed first. The signal is sent from the event loop, after the current
    // key has been fully handled.
    QTimer::singleShot(0, this, [this, forward] { emit leaveRequested(forward); });
    return currentIndex();
}

// Only Tab and Backtab moves are changed; the others keep the table's behaviour.
QModelIndex SettingGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || (action != MoveNext && action != MovePrevious))
        return QTableWidget::moveCursor(action, modifiers);
    int row = current.row();
    // Column 0 is skipped by wrapping to the neighbouring row. With 3 columns, Next from (0,2)
    // goes to (1,1) and Previous from (1,1) goes to (0,2). Past the first or last row the cursor
    // stays put.
    int column = current.column() + (action == MoveNext ? 1 : -1);
    if (column >= columnCount()) {
        ++row;
        column = 1;
    } else if (column < 1) {
        --row;
        column = columnCount() - 1;
    }
    if (row < 0 || row >= rowCount()) return current;
    return model()->index(row, column);
}

bool SettingGrid::GridKey(const QKeyEvent* event) {
    // Escape is always consumed, whether or not an editor is open.
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return true;
    }
    // The page's handler is asked first; only keys it declines are checked for leaving the grid.
    return (keyHandler_ && keyHandler_->PageKey(event)) || LeaveKey(event);
}

bool SettingGrid::EditorDoubleClick() {
    // A grid whose page does nothing on a double-click keeps the editor's own (selecting a word).
    if (!isSignalConnected(QMetaMethod::fromSignal(&SettingGrid::gridCellDoubleClicked))) return false;
    // The commit comes before the signal so that handlers read what was typed.
    CommitEditor();
    emit gridCellDoubleClicked(CurrentRow(), currentIndex().column());
    return true;
}

void SettingGrid::keyPressEvent(QKeyEvent* event) {
    // Keys pressed with no editor open follow the same rules as the editor's.
    if (!GridKey(event)) QTableWidget::keyPressEvent(event);
}

void SettingGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // Focus arriving with no current cell, or on the label column, starts at row 0, column 1.
    if (!currentIndex().isValid() || currentIndex().column() < 1) setCurrentCell(0, 1);
    EditCurrent();
}

void SettingGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // This must be read before the base class closes the editor.
    const bool stays = editor->hasFocus();
    QTableWidget::closeEditor(editor, hint);
    // The editor is always shown: Enter commits the cell but leaves an editor open on it.
    if (stays && state() != EditingState)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) EditCurrent();
        });
}

void SettingGrid::EditCurrent() {
    const QModelIndex current = currentIndex();
    // The editable flag keeps column 0 from ever being edited, and the state check avoids opening
    // a second editor.
    if (current.isValid() && (current.flags() & Qt::ItemIsEditable) && state() != EditingState) edit(current);
}

}  // namespace zazeri
