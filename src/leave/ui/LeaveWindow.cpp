/*
 * Edits the leave ledger in a table with one row per ledger slot; ledger slots are counted from 1
 * and table rows from 0. showEvent copies the settings, reads the ledger and fills every cell
 * through ShowRow. An edited cell flows back through itemChanged and CellEdited into the slot's
 * field. Leaving the table, or moving the current cell, recalculates when autoCalc is set.
 * filling_ is set while the code itself writes cells or moves the current cell, so those changes
 * are not taken as user edits. The two delete dialogs share ledger_. Saving happens through the 保
 * 存 button, the menu, or closeEvent.
 */
#include "leave/ui/LeaveWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/CornerTextDelegate.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/SpokenNames.h"
#include "core/ui/WindowParts.h"
#include "leave/LeaveCsv.h"
#include "leave/ui/LeaveDeleteDialogs.h"
#include "register/SettingsRules.h"
#include "register/ui/WindowLinks.h"

namespace zazeri {
namespace {

// The table has exactly one row for each ledger slot, so table row r − 1 always shows Slot(r).
constexpr int kRows = LeaveLedger::kSlotCount;
// Tab moves between these columns only.
constexpr int kTabStops[] = {kLeaveColDate, kLeaveColKind, kLeaveColDays, kLeaveColMemo};
// Column widths in blanks of the table font.
const std::vector<int> kColumnWidths{3, 10, 2, 4, 5, 5, 10};

// These hints are indexed by column. The No. column gets no hint because its cells cannot be
// edited.
const char* const kColumnHints[kLeaveColumnCount] = {
    "",
    "日付を入力してください。",
    "曜日が自動的に表示されます。",
    "有給区分を選択してください。\n右ｸﾘｯｸでﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰが表示されます。",
    "日数を入力してください。",
    "残数が計算されます。",
    "メモを入力してください。",
};

// The table: Tab and Shift+Tab go through the tab-stop columns; leaving the first or last stop hands the
// focus to a button.
class LeaveTable : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    // Set by the window. It is called with true when Tab goes past the last stop of the last row
    // or Ctrl+Tab is pressed, and with false when Shift+Tab goes before the first stop of row 1.
    std::function<void(bool forward)> leave;

    // The cell editor being edited, or nullptr.
    QLineEdit* Editor() const {
        return state() == EditingState ? qobject_cast<QLineEdit*>(indexWidget(currentIndex())) : nullptr;
    }
    void CommitEditor() {
        // commitData writes the editor's text into the item. That fires itemChanged and so
        // CellEdited, so the ledger has the typed text before any recalculation, print, save or
        // export.
        if (QLineEdit* editor = Editor()) commitData(editor);
    }

  protected:
    // std::upper_bound and std::lower_bound only work if kTabStops stays in ascending column
    // order. Here row is counted from 1. For example, Tab from the kind column finds the days
    // column. Tab from the memo column, the last stop, goes to the date column of the next row.
    // Shift+Tab from the weekday column finds the kind column with lower_bound and steps back to
    // the date column.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex current = currentIndex();
        if (!current.isValid() || (action != MoveNext && action != MovePrevious))
            return QTableWidget::moveCursor(action, modifiers);
        int row = current.row() + 1;
        int column = current.column();
        if (action == MoveNext) {
            if ((column == kLeaveColMemo && row == kRows) || (modifiers & Qt::ControlModifier))
                return Leave(true);
            const int* next = std::upper_bound(std::begin(kTabStops), std::end(kTabStops), column);
            if (next == std::end(kTabStops)) {
                ++row;
                column = kLeaveColDate;
            } else {
                column = *next;
            }
        } else {
            if (column <= kLeaveColDate && row == 1) return Leave(false);
            const int* stop = std::lower_bound(std::begin(kTabStops), std::end(kTabStops), column);
            if (stop == std::begin(kTabStops)) {
                --row;
                column = kLeaveColMemo;
            } else {
                column = *(stop - 1);
            }
        }
        // The row goes back to counting from 0 for the model.
        return model()->index(row - 1, column);
    }

  private:
    QModelIndex Leave(bool forward) {
        // The focus moves after the view has finished with the key. Returning the current index
        // leaves the cell where it is.
        if (leave) QTimer::singleShot(0, this, [this, forward] { leave(forward); });
        return currentIndex();
    }
};

// The leave-year line along the bottom edge of a row; cell editors that leave the right button to the
// window's menus and take the input method only in the memo column (IMEAutoMode).
class LeaveGridDelegate : public CornerTextDelegate {
  public:
    // The delegate keeps pointers to the window's fields rather than copies. Values that showEvent
    // writes there apply to later paints and editors without building a new delegate.
    LeaveGridDelegate(const LeaveLedger* ledger, const int* yukyuMonth, const bool* imeAutoMode,
                      QObject* parent)
        : CornerTextDelegate(parent), ledger_(ledger), yukyuMonth_(yukyuMonth), imeAutoMode_(imeAutoMode) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = CornerTextDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            PrepareCellEditor(line, index.column() == kLeaveColMemo, *imeAutoMode_);
        return editor;
    }

    // Esc in the cell editor is the window's Esc, as it is in the table itself and in the main grid's
    // editor, not only the end of the edit.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // The key is swallowed even when the editor's window is not a SecondaryWindow, so Esc
            // never reaches the editor itself.
            if (auto* window = qobject_cast<SecondaryWindow*>(editor->window())) emit window->escapePressed();
            return true;
        }
        return CornerTextDelegate::eventFilter(object, event);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        CornerTextDelegate::paint(painter, option, index);
        // The line is drawn under a row when LeaveYearLineBelow finds a leave-year boundary
        // between this slot's date and the next one's. The bound row >= kRows skips the last row,
        // which has no next slot, and keeps Slot(row + 1) in range.
        const int row = index.row() + 1;
        if (row >= kRows ||
            !LeaveYearLineBelow(ledger_->Slot(row).date, ledger_->Slot(row + 1).date, *yukyuMonth_))
            return;
        QStyleOptionViewItem cell = option;
        // The cell's own colours are filled in so that ReadableInCell can choose a pen that shows
        // against this cell's background.
        initStyleOption(&cell, index);
        painter->save();
        painter->setPen(ReadableInCell(Qt::black, cell));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

  private:
    const LeaveLedger* ledger_;
    const int* yukyuMonth_;
    const bool* imeAutoMode_;
};

QLineEdit* NumberField(QWidget* parent, const char* name, const char* hint) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setToolTip(U(hint));
    field->setAlignment(Qt::AlignRight);
    field->setFocusPolicy(Qt::ClickFocus);  // not in the tab order
    FixFigureWidth(field, kWidestDays);
    return field;
}

// Maps a table column to the entry's text. It gives nullptr for the No. column and any other
// column, and CellEdited skips those. ShowRow dereferences the result for every column from 1 up,
// so each of those columns needs a case here.
std::string* EntryField(LeaveEntry& e, int column) {
    switch (column) {
        case kLeaveColDate:
            return &e.date;
        case kLeaveColWeekday:
            return &e.weekday;
        case kLeaveColKind:
            return &e.kind;
        case kLeaveColDays:
            return &e.days;
        case kLeaveColRemaining:
            return &e.remaining;
        case kLeaveColMemo:
            return &e.memo;
        default:
            return nullptr;
    }
}

// The static_cast holds because BuildLayout always creates grid_ as a LeaveTable.
LeaveTable* Table(QTableWidget* grid) {
    return static_cast<LeaveTable*>(grid);
}

}  // namespace

// The order matters: ApplySizeLimits measures the layout and table that BuildLayout made, and
// RestorePlacement comes after the limits are set. Both dialogs get the address of ledger_, so
// their deletes change the ledger this window shows.
LeaveWindow::LeaveWindow(SettingsStore* store, QWidget* parent)
    : SecondaryWindow(store, "TYuuKyu", U("有給休暇"), store->startupCopies().windowSize, parent) {
    BuildLayout();
    ApplySizeLimits();
    RestorePlacement();
    const CalendarDate now = TodayDate();
    oldestDialog_ = new DeleteOldestDialog(&ledger_, this);
    beforeDateDialog_ = new DeleteBeforeDialog(&ledger_, now, this);
    for (QDialog* d : {static_cast<QDialog*>(oldestDialog_), static_cast<QDialog*>(beforeDateDialog_)})
        connect(d, &QDialog::accepted, this, [this] {
            ShowLedger();
            ScrollToFreeRow();
        });
    connect(oldestDialog_, &DeleteOldestDialog::escapePressed, this, &SecondaryWindow::escapePressed);
    connect(beforeDateDialog_, &DeleteBeforeDialog::escapePressed, this, &SecondaryWindow::escapePressed);
}

LeaveWindow::~LeaveWindow() {
    // QDialog's destructor hides the window, which takes the focus from the carried balance box: its
    // editingFinished must not reach this window, whose own part is gone by then.
    carriedBalanceBox_->disconnect(this);
}

void LeaveWindow::BuildLayout() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);

    auto* top = new QHBoxLayout;
    carriedBalanceBox_ = NumberField(this, "KuriZanMemo", "有給休暇の繰越し残日数です。");
    currentBalanceBox_ = NumberField(this, "NowZanMemo", "有給休暇の現在残日数です。");
    currentBalanceBox_->setReadOnly(true);
    currentBalanceBox_->setFocusPolicy(Qt::NoFocus);
    top->addWidget(FieldLabel(this, "繰越残日数", carriedBalanceBox_));
    top->addWidget(carriedBalanceBox_);
    top->addWidget(FieldLabel(this, "現在残日数", currentBalanceBox_));
    top->addWidget(currentBalanceBox_);
    top->addStretch();
    calcButton_ = HintButton(this, "再計算", "CalcButton", "日付での並べ替えと残日数の再計算を行います。");
    auto* save = HintButton(this, "保 存", "SaveButton", "有給休暇を保存します。");
    auto* del = HintButton(this, "削 除...", "DelButton", "有給休暇の削除を行います。");
    cancelButton_ = HintButton(this, "閉じる", "CancelButton", "ｳｨﾝﾄﾞｳを閉じて、ﾒｲﾝｳｲﾝﾄﾞｳに戻ります。");
    for (QPushButton* b : {calcButton_, save, del, cancelButton_}) top->addWidget(b);
    layout->addLayout(top);

    auto* table = new LeaveTable(kRows, kLeaveColumnCount, this);
    grid_ = table;
    grid_->setObjectName("VacStringGrid");
    grid_->setAccessibleName(U("有給休暇の一覧"));
    grid_->setFont(GridFont());
    KeepGridLinesReadable(grid_);
    grid_->setHorizontalHeaderLabels(
        {"No.", U("  日  付  "), U("曜"), U("区分"), U("日 数"), U("残 数"), U("  メ  モ  ")});
    grid_->verticalHeader()->hide();
    // The columns always fit across (the memo column takes what the others leave): only rows scroll.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A double-click is a command here (today's date, the next kind), so it does not open the editor.
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->setItemDelegate(new LeaveGridDelegate(&ledger_, &yukyuMonth_, &imeAutoMode_, grid_));
    // Every cell gets an item. ShowRow and CellEdited call item(row, column) without checking for
    // null.
    for (int row = 1; row <= kRows; ++row) {
        auto* number = new NamedCell(FromCp932(LeaveRowNumberText(row)));
        number->setFlags(Qt::ItemIsEnabled);
        number->setBackground(palette().button());
        grid_->setItem(row - 1, kLeaveColNo, number);
        for (int column = 1; column < kLeaveColumnCount; ++column)
            grid_->setItem(row - 1, column, new NamedCell);
    }
    // The smallest table holds 11 rows. The window starts 60 pixels wider than that and twice its
    // height.
    const QSize size = SizeGridToColumns(grid_, 11, kColumnWidths, true);
    grid_->setMinimumSize(size);
    KeepGridColumnsFitted(grid_, kColumnWidths);
    layout->addWidget(grid_, 1);
    resize(size.width() + 60, size.height() * 2);
    SelectAllOnEntry(carriedBalanceBox_);

    // Tab past the end focuses 再計算, the first button of the top row. Shift+Tab before the start
    // focuses 閉じる, the last one.
    table->leave = [this](bool forward) {
        (forward ? static_cast<QWidget*>(calcButton_) : cancelButton_)->setFocus();
    };
    // Leaving the table, or the cell editor in it, for another control of this window recalculates.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // The check on the window excludes focus moving to another window, which includes the
        // delete dialogs and the context menus.
        const auto inTable = [this](QWidget* w) { return w && (w == grid_ || grid_->isAncestorOf(w)); };
        // Once the cell editor, closing on the way out, has committed its text.
        if (isVisible() && inTable(old) && !inTable(now) && now && now->window() == this)
            QTimer::singleShot(0, this, &LeaveWindow::AutoRecalculate);
    });
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // ShowRow's setText also fires itemChanged. Without the filling_ check, every redraw would
        // be written back into the ledger and would call ShowRow again.
        if (!filling_) CellEdited(item->row() + 1, item->column());
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int, int column) {
        if (filling_) return;
        // With IMEAutoMode off, the attribute is left as it is for every column.
        if (imeAutoMode_) grid_->setAttribute(Qt::WA_InputMethodEnabled, column == kLeaveColMemo);
        AutoRecalculate();
    });
    connect(grid_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { CellDoubleClick(row + 1, column); });
    connect(grid_, &QWidget::customContextMenuRequested, this, &LeaveWindow::ContextMenu);
    connect(carriedBalanceBox_, &QLineEdit::editingFinished, this, &LeaveWindow::CarriedEdited);
    connect(calcButton_, &QPushButton::clicked, this, &LeaveWindow::RecalculateClick);
    connect(save, &QPushButton::clicked, this, &LeaveWindow::SaveClick);
    // The button opens only the delete-by-count dialog. Delete-by-date is reached from the 編集
    // menu.
    connect(del, &QPushButton::clicked, this, [this] { Desktop().Exec(*oldestDialog_); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::close);

    // One after the other: as arguments of one call their order would be the compiler's choice.
    QMenu* file = bar->addMenu(U("ﾌｧｲﾙ(&F)"));
    QMenu* edit = bar->addMenu(U("編集(&E)"));
    QMenu* view = bar->addMenu(U("表示(&V)"));
    BuildMenus(file, edit, view);
}

void LeaveWindow::ApplySizeLimits() {
    // The table of the seven columns from 11 rows up to all rows and 50 blanks wider, with what the window
    // holds around it.
    const QMargins margins = layout()->contentsMargins();
    const QSize around(margins.left() + margins.right(),
                       layout()->totalMinimumSize().height() - grid_->minimumHeight());
    // The 50 extra blanks are measured in the table's font, so the allowance grows with that font.
    const int blank = QFontMetrics(grid_->font()).horizontalAdvance(QChar(' '));
    const QSize largest = SizeGridToColumns(grid_, kRows, kColumnWidths, true) + QSize(50 * blank, 0);
    LimitWindowSize(this, layout()->totalMinimumSize(), largest + around);
}

void LeaveWindow::BuildMenus(QMenu* file, QMenu* edit, QMenu* view) {
    QAction* save = file->addAction(U("保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    AddFileItems(
        file, [this] { PrintClick(); }, [this] { ExportCsv(); });
    QMenu* del = edit->addMenu(U("削除(&D)"));
    QAction* byCount = del->addAction(U("件数指定(&N)..."));
    QAction* byDate = del->addAction(U("日付指定(&D)..."));
    QAction* calc = view->addAction(U("再計算(&C)"));
    connect(save, &QAction::triggered, this, &LeaveWindow::SaveClick);
    connect(byCount, &QAction::triggered, this, [this] { Desktop().Exec(*oldestDialog_); });
    connect(byDate, &QAction::triggered, this, [this] { Desktop().Exec(*beforeDateDialog_); });
    connect(calc, &QAction::triggered, this, &LeaveWindow::RecalculateClick);

    selPopupMenu_ = new QMenu(this);
    selPopupMenu_->setObjectName("SelPopupMenu");
    // There is one item for each kind from tag 1 up, and tag 0 gets none. SetKind rejects the same
    // range.
    for (int tag = 1; tag < kLeaveKindCount; ++tag) {
        QAction* item = selPopupMenu_->addAction(FromCp932(LeaveKindCaption(static_cast<LeaveKind>(tag))));
        connect(item, &QAction::triggered, this, [this, tag] { SetKind(tag); });
    }
    selPopup2Menu_ = new QMenu(this);
    selPopup2Menu_->setObjectName("SelPopup2Menu");
    connect(selPopup2Menu_->addAction(U("ﾒﾓの色設定...(&M)")), &QAction::triggered, this,
            [this] { MemoColour(true); });
    connect(selPopup2Menu_->addAction(U("ﾒﾓを標準色に戻す")), &QAction::triggered, this,
            [this] { MemoColour(false); });
    selPopup2Menu_->addSeparator();
    // The items act on whatever cell editor is open when they are triggered, or on nullptr when
    // none is.
    AddEditorItems(selPopup2Menu_, [this] { return Table(grid_)->Editor(); });
}

void LeaveWindow::ShowRow(int row) {
    // The earlier value is restored instead of clearing filling_. ShowLedger calls this with
    // filling_ already set, and clearing it here would let later rows' setText calls reach
    // CellEdited.
    const bool wasFilling = filling_;
    filling_ = true;
    LeaveEntry& e = ledger_.Slot(row);
    for (int column = 1; column < kLeaveColumnCount; ++column) {
        QTableWidgetItem* item = grid_->item(row - 1, column);
        item->setText(FromCp932(*EntryField(e, column)));
        item->setForeground(ToQColor(LeaveCellTextColour(e, column), grid_->palette()));
        const WinColour background = LeaveCellBackground(e, {}, cellRules_);
        // The window colour is stored as no value, so the view draws its default background and
        // selection for that cell.
        item->setData(Qt::BackgroundRole, background == kClWindow
                                              ? QVariant()
                                              : QVariant(ToQColor(background, grid_->palette())));
        item->setToolTip(column == kLeaveColMemo && !e.memo.empty() ? FromCp932(e.memo)
                                                                    : U(kColumnHints[column]));
    }
    filling_ = wasFilling;
}

void LeaveWindow::ShowLedger() {
    filling_ = true;
    for (int row = 1; row <= kRows; ++row) ShowRow(row);
    carriedBalanceBox_->setText(FromCp932(ledger_.CarriedBalance()));
    currentBalanceBox_->setText(FromCp932(ledger_.CurrentBalance()));
    filling_ = false;
    // The year lines depend on the next row's date, so one changed row can move the line drawn
    // under the row above it. The whole viewport is repainted.
    grid_->viewport()->update();
}

// Makes the first free row current. With 5 entries that is row 6, and with a full ledger it stays
// at kRows. An empty ledger leaves the view as it is.
void LeaveWindow::ScrollToFreeRow() {
    const int last = ledger_.EntryCount();
    if (last == 0) return;
    filling_ = true;
    const int target = std::min(last + 1, kRows);
    grid_->scrollToItem(grid_->item(target - 1, kLeaveColDate), QAbstractItemView::PositionAtBottom);
    // Setting the current cell under filling_ keeps currentCellChanged from recalculating again.
    grid_->setCurrentCell(target - 1, kLeaveColDate);
    filling_ = false;
    // The grid is focused only when it is visible and enabled. showEvent also calls this and then
    // moves the focus to 閉じる itself.
    if (isVisible() && isEnabled()) grid_->setFocus();
}

void LeaveWindow::RecalculateClick() {
    // The open editor is committed first, so the text still being typed is sorted and counted.
    Table(grid_)->CommitEditor();
    ledger_.Recalculate();
    ShowLedger();
    ScrollToFreeRow();
}

// Unlike RecalculateClick, this neither commits the editor nor scrolls, so the current cell stays
// where the user put it.
void LeaveWindow::AutoRecalculate() {
    if (!store_->record().autoCalc) return;
    ledger_.Recalculate();
    ShowLedger();
}

void LeaveWindow::PrintClick() {
    Table(grid_)->CommitEditor();
    // links is set only by ShowLeaveWindow. Without it, nothing is printed.
    if (links) links->PreviewLeaveReport(this, ledger_, [this] { RecalculateClick(); });
}

bool LeaveWindow::SaveClick() {
    Table(grid_)->CommitEditor();
    // The carried balance is normalised into the ledger first, even if the box never lost focus.
    CarriedEdited();
    std::string error;
    // The result is returned so that closeEvent can keep the window open when the write fails.
    const bool ok = ledger_.Save(LeaveFilePathOf(*store_), &error);
    if (!ok) ShowError(FromCp932(error));
    if (const QString notices = DataFileNoticesText(); !notices.isEmpty()) ShowError(notices);
    ShowLedger();
    return ok;
}

int LeaveWindow::CurrentRow() const {
    return grid_->currentRow() + 1;
}

void LeaveWindow::CellEdited(int row, int column) {
    if (row < 1 || row > kRows) return;
    if (std::string* field = EntryField(ledger_.Slot(row), column))
        *field = ToCp932(grid_->item(row - 1, column)->text());
    ShowRow(row);
}

void LeaveWindow::CarriedEdited() {
    // The box is given the same normalised text that the ledger stores, so the two stay equal.
    const std::string text = FormatDecimal(0, 1, ParseDecimalDef(ToCp932(carriedBalanceBox_->text()), 1, 0));
    carriedBalanceBox_->setText(FromCp932(text));
    ledger_.SetCarriedBalance(text);
}

void LeaveWindow::SetKind(int tag) {
    // CurrentRow gives 0 when there is no current cell, since currentRow is −1. The check below
    // rejects 0.
    const int row = CurrentRow();
    if (row < 1 || row > kRows || tag < 1 || tag >= kLeaveKindCount) return;
    Table(grid_)->CommitEditor();
    SetLeaveEntryKind(ledger_.Slot(row), static_cast<LeaveKind>(tag), ledger_);
    ShowRow(row);
    AutoRecalculate();
}

// A double-click is a command, not an edit. On the date or weekday column it fills in today's date
// and moves to the kind column without recalculating. On the kind column it cycles the kind and
// recalculates only when the kind changed.
void LeaveWindow::CellDoubleClick(int row, int column) {
    if (row < 1 || row > kRows) return;
    LeaveEntry& e = ledger_.Slot(row);
    if (column == kLeaveColDate || column == kLeaveColWeekday) {
        FillLeaveEntryDate(e, Desktop().clock.Now().date);
        ShowRow(row);
        filling_ = true;
        grid_->setCurrentCell(row - 1, kLeaveColKind);
        filling_ = false;
    } else if (column == kLeaveColKind) {
        const bool cycled = CycleLeaveEntryKind(e, ledger_);
        ShowRow(row);
        if (cycled) AutoRecalculate();
    }
}

void LeaveWindow::MemoColour(bool choose) {
    const int row = CurrentRow();
    if (row < 1 || row > kRows) return;
    // The memo menu's two items pass true (ﾒﾓの色設定) and false (ﾒﾓを標準色に戻す).
    PickColour(this, ledger_.Slot(row).memoColour, choose);
    ShowRow(row);
}

void LeaveWindow::ContextMenu(const QPoint& pos) {
    const QModelIndex index = grid_->indexAt(pos);
    if (!index.isValid()) return;
    // A right-click on an unselected cell makes that cell current, so SetKind and MemoColour act
    // on the clicked row.
    if (!grid_->selectionModel()->isSelected(index)) grid_->setCurrentCell(index.row(), index.column());
    // Only the kind and memo columns have a menu. A right-click anywhere else shows nothing.
    QMenu* menu = index.column() == kLeaveColKind   ? selPopupMenu_
                  : index.column() == kLeaveColMemo ? selPopup2Menu_
                                                    : nullptr;
    if (menu) menu->popup(grid_->viewport()->mapToGlobal(pos));
}

void LeaveWindow::ExportCsv() {
    Table(grid_)->CommitEditor();
    // LeaveCsvText expects a recalculated ledger, so this recalculates and redraws first. The text
    // is built only when ExportCsvFile calls the lambda.
    ledger_.Recalculate();
    ShowLedger();
    const SettingsRecord& record = store_->record();
    ExportCsvFile(this, *store_, LeaveCsvFileName(record.csvNameAdd, record.csvFileName),
                  [&] { return LeaveCsvText(ledger_, MonthCsvOptionsOf(record)); });
}

void LeaveWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const SettingsRecord& r = store_->record();
    // The settings are copied at each show, so changes to them made while the window was hidden
    // take effect. The delegate reads these fields through its pointers.
    yukyuMonth_ = r.yukyuMonth;
    imeAutoMode_ = r.imeAutoMode;
    for (int i = 0; i < kCellColourCount; ++i) {
        cellRules_.cellColorCheck[i] = r.cellColorCheck[i];
        cellRules_.cellColor[i] = r.cellColor[i];
    }
    std::string error;
    // The ledger is read from its file again at each show. Edits that were not saved when the
    // window closed are lost at this point.
    if (!ReadLeaveLedgerOf(*store_, &ledger_, &error)) ShowError(FromCp932(error));
    ShowLedger();
    ScrollToFreeRow();
    cancelButton_->setFocus();
}

void LeaveWindow::closeEvent(QCloseEvent* event) {
    // The open editor is committed first, so its text counts toward IsModified.
    Table(grid_)->CommitEditor();
    if (ledger_.IsModified()) {
        // A save that fails keeps the window and its edits, with the message.
        if (NobodyToAsk() || (store_->record().autoSave && !Desktop().ShiftHeld())) {
            if (!SaveClick()) {
                event->ignore();
                return;
            }
        } else {
            const QMessageBox::StandardButton answer = Desktop().AskSave(this);
            // Cancel, or a Yes whose save fails, keeps the window open. No closes it without
            // saving.
            if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !SaveClick())) {
                event->ignore();
                return;
            }
        }
    }
    SavePlacement();
    QDialog::closeEvent(event);
}

// Keeps one leave window per owner: it is found again with findChild. links and the Esc connection
// are set only when the window is first created.
void ShowLeaveWindow(WindowLinks& links, QWidget* owner, SettingsStore* store) {
    if (!store) return;
    // The leave days of the month shown reach the ledger by its save.
    if (store->record().autoSave && !Desktop().ShiftHeld()) links.SaveMonthShown();
    auto* window = owner->findChild<LeaveWindow*>();
    if (!window) {
        window = new LeaveWindow(store, owner);
        window->links = &links;
        QObject::connect(window, &SecondaryWindow::escapePressed, window, [&links] { links.EscAction(); });
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace zazeri
