/*
 * Carries out the day grid's commands on the session's month. The context menus are built once per
 * column group, and they, the double-clicks, the Ctrl shortcuts and the entry dialogs all end by
 * handing a changed cursor day to the session. Most commands first commit the open editor, so that
 * typed text is neither lost nor overwritten. They then check that the cursor is on a day row and
 * in a fitting column. Commands that need settings take them from store_ and do nothing while it
 * is null. The captions of the preset and template items are refreshed from store_ each time their
 * menu opens.
 */
#include "mainwindow/ui/DayGridCommands.h"

#include <QLineEdit>
#include <QMenu>

#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "mainwindow/ui/ClockTimeDialog.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridDelegate.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/EntryDialogs.h"
#include "mainwindow/ui/HandTimeDialog.h"
#include "mainwindow/ui/MenuItems.h"
#include "mainwindow/ui/PresetMemoDialog.h"
#include "mainwindow/ui/PresetTimeDialog.h"
#include "register/DayEntry.h"
#include "register/PcLog.h"
#include "register/RegisterSession.h"
#include "rules/DayKind.h"
#include "rules/WorkRules.h"

namespace zazeri {
namespace {

// The PC's row of a day of the grid's model, or null when the grid shows no PC record.
const PcLogRow* PcRowOfModel(const DayGrid* grid, int row) {
    // Null when the grid's model is not a DayGridModel; otherwise whatever PcRow gives for the
    // row.
    const auto* model = qobject_cast<const DayGridModel*>(grid->model());
    return model ? model->PcRow(row) : nullptr;
}

}  // namespace

DayGridCommands::DayGridCommands(QWidget* window, DayGrid* grid, DayGridDelegate* delegate,
                                 EntryDialogs& dialogs, RegisterSession& session)
    : QObject(window),
      window_(window),
      grid_(grid),
      delegate_(delegate),
      dialogs_(dialogs),
      session_(session) {
    // The menus are built once here; afterwards only their captions, visibility and enabled states
    // change.
    BuildPopupMenus();
}

void DayGridCommands::BuildPopupMenus() {
    // Parented to the window, so Qt deletes them together with it.
    kindMenu_ = new QMenu(window_);
    kindMenu_->setObjectName("SelPopupMenu");
    // One item for each day kind, in DayKindTable order; the captured index is what SetKind
    // receives.
    for (int kind = 0; kind < kDayKindCount; ++kind) {
        QAction* item = kindMenu_->addAction(FromCp932(DayKindTable()[kind].menuCaption));
        connect(item, &QAction::triggered, this, [this, kind] { SetKind(kind); });
    }

    const auto addEditItems = [this](QMenu* menu) {
        // The editor is looked up when an item acts, because the open editor changes as the cursor
        // moves.
        AddEditorItems(menu, [this] { return grid_->Editor(); });
    };

    clockMenu_ = new QMenu(window_);
    clockMenu_->setObjectName("ZanTime1PopupMenu");
    connect(AddItem(clockMenu_, "現在時刻入力...", "NowTimeItem", QKeySequence(Qt::CTRL | Qt::Key_G)),
            &QAction::triggered, this, &DayGridCommands::CurrentTimeEntry);
    connect(AddItem(clockMenu_, "定時時刻入力", "StandardTimeItem", QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, &DayGridCommands::StandardTimeEntry);
    connect(AddItem(clockMenu_, "上の時刻を貼り付け", "UpTimeItem", QKeySequence(Qt::CTRL | Qt::Key_U)),
            &QAction::triggered, this, &DayGridCommands::CopyFromAbove);
    QMenu* presets = clockMenu_->addMenu(U("設定時刻を貼り付け"));
    // Items 1–6 paste presetTimes[0] to [5]; their captions are only numbers until the menu first
    // opens.
    for (int i = 0; i < 6; ++i) {
        presetItems_[i] = presets->addAction(QString::number(i + 1));
        connect(presetItems_[i], &QAction::triggered, this, [this, i] { PastePreset(i + 1); });
    }
    presets->addSeparator();
    connect(presets->addAction(U("設定時刻...")), &QAction::triggered, this,
            &DayGridCommands::EditPresetTimes);
    // After the register's own items, so that they keep their places in the menu.
    pcFillItem_ = AddItem(clockMenu_, "PCの記録から出退社を入力", "PcFillItem");
    connect(pcFillItem_, &QAction::triggered, this, &DayGridCommands::FillFromPcRecord);
    clockMenu_->addSeparator();
    connect(clockMenu_->addAction(U("時刻クリア")), &QAction::triggered, this, &DayGridCommands::ClearCell);
    clockMenu_->addSeparator();
    addEditItems(clockMenu_);

    // The overtime and work-time menus differ only in object name and captions, so both are built
    // by this one lambda.
    const auto valueMenu = [&](const char* name, const char* manual, const char* clear) {
        auto* menu = new QMenu(window_);
        menu->setObjectName(name);
        connect(AddItem(menu, manual, "ManualItem", QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered,
                this, &DayGridCommands::ManualValue);
        menu->addSeparator();
        connect(menu->addAction(U(clear)), &QAction::triggered, this, &DayGridCommands::ClearCell);
        menu->addSeparator();
        addEditItems(menu);
        return menu;
    };
    overtimeMenu_ = valueMenu("ZanTime2PopupMenu", "任意残業時間入力...", "残業時間クリア");
    workTimeMenu_ = valueMenu("ZanTime3PopupMenu", "任意勤務時間入力...", "勤務時間クリア");

    memoMenu_ = new QMenu(window_);
    memoMenu_->setObjectName("ZanTime4PopupMenu");
    QMenu* templates = memoMenu_->addMenu(U("定型ﾒﾓを貼り付け"));
    // Ten template items insert useMemo[0] to [9].
    for (int i = 0; i < 10; ++i) {
        templateItems_[i] = templates->addAction(QString::number(i + 1));
        connect(templateItems_[i], &QAction::triggered, this, [this, i] { InsertMemoTemplate(i + 1); });
    }
    templates->addSeparator();
    connect(templates->addAction(U("定型ﾒﾓの設定...")), &QAction::triggered, this,
            &DayGridCommands::EditMemoTemplates);
    addEditItems(memoMenu_);
    memoMenu_->addSeparator();
    connect(memoMenu_->addAction(U("ﾒﾓの色設定...(&M)")), &QAction::triggered, this,
            [this] { MemoColour(true); });
    connect(memoMenu_->addAction(U("ﾒﾓを標準色に戻す")), &QAction::triggered, this,
            [this] { MemoColour(false); });

    // Preset and template captions follow the settings each time their menu opens.
    connect(clockMenu_, &QMenu::aboutToShow, this, [this] {
        if (!store_) return;
        // The PC item is shown only while PC logging is on, and enabled only when the PC record
        // offers a clock-in or a clock-out for the cursor day.
        const PcLogRow* pc = CursorOnDay() ? PcRowOfModel(grid_, grid_->CursorRow()) : nullptr;
        const PcClockFill fill = pc ? PcClockFillOf(CursorDay(), *pc, store_->record()) : PcClockFill{};
        pcFillItem_->setVisible(store_->record().pcLog);
        pcFillItem_->setEnabled(!fill.clockIn.empty() || !fill.clockOut.empty());
        for (int i = 0; i < 6; ++i) {
            const PresetItem item = PresetTimeItem(store_->record().presetTimes[i]);
            presetItems_[i]->setText(FromCp932(item.caption));
            presetItems_[i]->setEnabled(item.enabled);
        }
    });
    connect(memoMenu_, &QMenu::aboutToShow, this, [this] {
        if (!store_) return;
        for (int i = 0; i < 10; ++i) {
            const PresetItem item = MemoTemplateItem(store_->record().useMemo[i]);
            templateItems_[i]->setText(FromCp932(item.caption));
            templateItems_[i]->setEnabled(item.enabled);
        }
    });
}

// Fills in only the times that the PC record offers, and leaves the other cell as it was.
void DayGridCommands::FillFromPcRecord() {
    grid_->CommitEditor();
    if (!CursorOnDay() || !store_) return;
    const PcLogRow* pc = PcRowOfModel(grid_, grid_->CursorRow());
    if (!pc) return;
    DayRecord day = CursorDay();
    const PcClockFill fill = PcClockFillOf(day, *pc, store_->record());
    if (fill.clockIn.empty() && fill.clockOut.empty()) return;
    if (!fill.clockIn.empty()) day.clockIn = fill.clockIn;
    if (!fill.clockOut.empty()) day.clockOut = fill.clockOut;
    ChangeCursorDay(day);
}

bool DayGridCommands::CursorOnDay() const {
    const int row = grid_->CursorRow();
    // Row 0 (no cursor) and rows past the month's dayCount do not count as days.
    return row >= 1 && row <= session_.Month().dayCount;
}

DayRecord DayGridCommands::CursorDay() const {
    // Callers check CursorOnDay first, since row 0 would index before rows; the copy returned is
    // the one that gets edited.
    return session_.Month().rows[grid_->CursorRow() - 1];
}

void DayGridCommands::ChangeDay(int row, const DayRecord& day) {
    session_.ChangeDay(row, day);
    // The viewport is repainted, so the changed row shows at once.
    grid_->viewport()->update();
}

void DayGridCommands::SetKind(int kind) {
    grid_->CommitEditor();
    if (!CursorOnDay() || kind < 0 || kind >= kDayKindCount) return;
    DayRecord day = CursorDay();
    // Out-of-range kinds are rejected above, so the cast always names a listed kind.
    day.mark = DayKindMark(DayKind(kind));
    ChangeCursorDay(day);
    // Emitted after the change, so listeners already see the new mark.
    emit kindChanged();
}

void DayGridCommands::CycleKind(int row) {
    // Acts on any day row, not only the cursor's, since a double-click on the kind column passes
    // its own row.
    if (row < 1 || row > session_.Month().dayCount) return;
    DayRecord day = session_.Month().rows[row - 1];
    // Each call sets the mark that NextKindMark gives for the current one, so repeated
    // double-clicks step through the marks.
    day.mark = NextKindMark(day.mark);
    ChangeDay(row, day);
    emit kindChanged();
}

void DayGridCommands::CurrentTimeEntry() {
    grid_->CommitEditor();
    const int column = grid_->CursorCol();
    if (!CursorOnDay() || (column != kColClockIn && column != kColClockOut)) return;
    const ClockMode mode = column == kColClockIn ? ClockMode::In : ClockMode::Out;
    if (!store_) return;
    const SettingsRecord& r = store_->record();
    // Clock-in and clock-out each have their own rounding choice and step.
    const ClockRounding rounding = mode == ClockMode::In ? ClockRounding{r.startAdjustSelect, r.startTime2}
                                                         : ClockRounding{r.endAdjustSelect, r.endTime2};
    const LocalTime now = Desktop().clock.Now();
    const AdjustedTime time = AdjustedCurrentTime(
        now.hour, now.minute, mode, ParseTimeText(r.standardHours.first), rounding, r.noAutoInAdjust);
    ClockTimeDialog& dialog = dialogs_.ClockTime();
    DayRecord day = CursorDay();
    dialog.Prepare(mode, DayLabel(day), time, ClockStep(rounding));
    // A cancelled dialog leaves the day untouched.
    if (Desktop().Exec(dialog) != QDialog::Accepted) return;
    // Time is normalized, so the cell gets the same text that the dialog showed on OK.
    CellText(day, column) = dialog.Time();
    ChangeCursorDay(day);
}

void DayGridCommands::StandardTimeEntry() {
    grid_->CommitEditor();
    const int column = grid_->CursorCol();
    if (!CursorOnDay() || (column != kColClockIn && column != kColClockOut)) return;
    if (!store_) return;
    DayRecord day = CursorDay();
    CellText(day, column) = StandardTimeText(day, column, store_->record());
    ChangeCursorDay(day);
}

void DayGridCommands::CopyFromAbove() {
    grid_->CommitEditor();
    const int column = grid_->CursorCol();
    if (!CursorOnDay() || (column != kColClockIn && column != kColClockOut)) return;
    // Nothing changes when TimeFromAbove finds no time above.
    if (auto text = TimeFromAbove(session_.Month(), grid_->CursorRow(), column)) {
        DayRecord day = CursorDay();
        CellText(day, column) = *text;
        ChangeCursorDay(day);
    }
}

void DayGridCommands::PastePreset(int n) {
    grid_->CommitEditor();
    const int column = grid_->CursorCol();
    // n is 1-based, matching the menu captions; anything outside 1–6 is ignored.
    if (!store_ || !CursorOnDay() || (column != kColClockIn && column != kColClockOut) || n < 1 || n > 6)
        return;
    DayRecord day = CursorDay();
    CellText(day, column) = store_->record().presetTimes[n - 1];
    ChangeCursorDay(day);
}

void DayGridCommands::ClearCell() {
    grid_->CommitEditor();
    const int column = grid_->CursorCol();
    // Columns from clock-in to work time are cleared; the memo and kind columns are not.
    if (!CursorOnDay() || column < kColClockIn || column > kColWorkTime) return;
    DayRecord day = CursorDay();
    CellText(day, column).clear();
    ChangeCursorDay(day);
}

void DayGridCommands::ManualValue() {
    grid_->CommitEditor();
    const int column = grid_->CursorCol();
    if (!CursorOnDay() || column < kColOvertime || column > kColWorkTime) return;
    DayRecord day = CursorDay();
    // The dialog edits the copy in place, and the copy is handed on even when the dialog changed
    // nothing.
    dialogs_.HandValue().Edit(day, column);
    ChangeCursorDay(day);
}

void DayGridCommands::InsertMemoTemplate(int n) {
    if (!store_ || !CursorOnDay() || grid_->CursorCol() != kColMemo || n < 1 || n > 10) return;
    QLineEdit* editor = grid_->Editor();
    if (!editor) {
        // With no editor open, one is opened first; if none gets registered, nothing is inserted.
        grid_->edit(grid_->currentIndex());
        editor = grid_->Editor();
    }
    // Inserted at the caret as a paste would, without touching the user's clipboard.
    if (editor) editor->insert(FromCp932(store_->record().useMemo[n - 1]));
}

void DayGridCommands::EditPresetTimes() {
    if (!store_) return;
    PresetTimeDialog& dialog = dialogs_.PresetTimes();
    store_->Refresh(nullptr);  // the presets as they are now; an unreadable key is told by the save
    dialog.Prepare(store_->record().presetTimes);
    if (Desktop().Exec(dialog) != QDialog::Accepted) return;
    // The dialog's list replaces the whole preset list, and the settings record is then saved.
    store_->record().presetTimes = dialog.Registered();
    SaveSettingsRecord();
}

void DayGridCommands::EditMemoTemplates() {
    if (!store_) return;
    PresetMemoDialog& dialog = dialogs_.MemoTemplates();
    store_->Refresh(nullptr);  // the templates as they are now; an unreadable key is told by the save
    dialog.Prepare(store_->record().useMemo);
    if (Desktop().Exec(dialog) != QDialog::Accepted) return;
    store_->record().useMemo = dialog.Registered();
    SaveSettingsRecord();
}

void DayGridCommands::SaveSettingsRecord() {
    std::string error;
    // A failed save is reported through failed with the store's message.
    if (!store_->Save(&error)) emit failed(error);
}

void DayGridCommands::MemoColour(bool choose) {
    grid_->CommitEditor();
    if (!CursorOnDay() || grid_->CursorCol() != kColMemo) return;
    DayRecord day = CursorDay();
    // choose is passed on, so one call covers both picking a colour and going back to the standard
    // one.
    PickColour(window_, day.memoColour, choose);
    ChangeCursorDay(day);
    // The open editor is reloaded from the model, so it shows the new colour at once.
    if (QLineEdit* editor = grid_->Editor()) delegate_->setEditorData(editor, grid_->currentIndex());
}

void DayGridCommands::DoubleClick(int row, int column, Qt::KeyboardModifiers modifiers) {
    // Ignored while a period is active; this check comes before the commit, so the editor's text
    // stays uncommitted then.
    if (row < 1 || row > session_.Month().dayCount || session_.PeriodActive()) return;
    grid_->CommitEditor();
    if (column <= kColKind) {
        CycleKind(row);
    } else if (column == kColClockIn || column == kColClockOut) {
        const bool empty = TrimBlanks(CellText(session_.Month().rows[row - 1], column)).empty();
        // A filled clock cell is entered again only with Ctrl held, so a stray double-click cannot
        // overwrite a time.
        if (!empty && !(modifiers & Qt::ControlModifier)) return;
        grid_->SetCursor(row, column);
        const bool shift = modifiers & Qt::ShiftModifier;
        const int clickAutoSelect = store_ ? store_->record().clickAutoSelect : 0;
        // With clickAutoSelect 0, a plain double-click enters the standard time and Shift the
        // current time; with 1 it is the reverse; any other value always gives the standard time.
        const bool current = (shift && clickAutoSelect == 0) || (!shift && clickAutoSelect == 1);
        if (current) {
            CurrentTimeEntry();
        } else {
            StandardTimeEntry();
        }
    } else if (column <= kColWorkTime) {
        grid_->SetCursor(row, column);
        ManualValue();
    }
}

void DayGridCommands::ContextMenu(int row, int column, const QPoint& globalPos) {
    if (row < 1 || row > session_.Month().dayCount) return;
    // The menu is picked by column ranges in column order; any column past work time gets the memo
    // menu.
    QMenu* menu = column <= kColKind        ? kindMenu_
                  : column <= kColClockOut  ? clockMenu_
                  : column <= kColLateNight ? overtimeMenu_
                  : column == kColWorkTime  ? workTimeMenu_
                                            : memoMenu_;
    menu->popup(globalPos);
}

bool DayGridCommands::CommandKey(int key, Qt::KeyboardModifiers modifiers) {
    // Only Ctrl alone counts; Ctrl+Shift and other combinations fall through to the grid.
    if (modifiers != Qt::ControlModifier) return false;
    const int column = grid_->CursorCol();
    const bool clock = column == kColClockIn || column == kColClockOut;
    const bool value = column >= kColOvertime && column <= kColWorkTime;
    // The comma runs the command and then returns true, so the key is consumed even when the
    // command did nothing.
    if (clock && key == Qt::Key_G) return CurrentTimeEntry(), true;
    if (clock && key == Qt::Key_T) return StandardTimeEntry(), true;
    if (clock && key == Qt::Key_U) return CopyFromAbove(), true;
    if (value && key == Qt::Key_N) return ManualValue(), true;
    return false;
}

}  // namespace zazeri
