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
#include "mainwindow/ui/HandTimeDialog.h"
#include "mainwindow/ui/MenuItems.h"
#include "mainwindow/ui/PresetMemoDialog.h"
#include "mainwindow/ui/PresetTimeDialog.h"
#include "register/DayEntry.h"
#include "register/RegisterSession.h"
#include "rules/DayKind.h"
#include "rules/WorkRules.h"

namespace zazeri {

DayGridCommands::DayGridCommands(Parts parts, RegisterSession& session, const DesktopServices& services)
    : QObject(parts.window), parts_(parts), session_(session), services_(services) {
    BuildPopupMenus();
}

void DayGridCommands::BuildPopupMenus() {
    selPopupMenu_ = new QMenu(parts_.window);
    selPopupMenu_->setObjectName("SelPopupMenu");
    for (int kind = 0; kind < kDayKindCount; ++kind) {
        QAction* item = selPopupMenu_->addAction(FromCp932(DayKindTable()[kind].menuCaption));
        connect(item, &QAction::triggered, this, [this, kind] { SetKind(kind); });
    }

    const auto addEditItems = [this](QMenu* menu) {
        AddEditorItems(menu, [this] { return parts_.grid->Editor(); });
    };

    zanTime1PopupMenu_ = new QMenu(parts_.window);
    zanTime1PopupMenu_->setObjectName("ZanTime1PopupMenu");
    connect(AddItem(zanTime1PopupMenu_, "現在時刻入力...", "NowTimeItem", QKeySequence(Qt::CTRL | Qt::Key_G)),
            &QAction::triggered, this, &DayGridCommands::CurrentTimeEntry);
    connect(
        AddItem(zanTime1PopupMenu_, "定時時刻入力", "StandardTimeItem", QKeySequence(Qt::CTRL | Qt::Key_T)),
        &QAction::triggered, this, &DayGridCommands::StandardTimeEntry);
    connect(
        AddItem(zanTime1PopupMenu_, "上の時刻を貼り付け", "UpTimeItem", QKeySequence(Qt::CTRL | Qt::Key_U)),
        &QAction::triggered, this, &DayGridCommands::CopyFromAbove);
    QMenu* presets = zanTime1PopupMenu_->addMenu(U("設定時刻を貼り付け"));
    for (int i = 0; i < 6; ++i) {
        presetItems_[i] = presets->addAction(QString::number(i + 1));
        connect(presetItems_[i], &QAction::triggered, this, [this, i] { PastePreset(i + 1); });
    }
    presets->addSeparator();
    connect(presets->addAction(U("設定時刻...")), &QAction::triggered, this,
            &DayGridCommands::EditPresetTimes);
    zanTime1PopupMenu_->addSeparator();
    connect(zanTime1PopupMenu_->addAction(U("時刻クリア")), &QAction::triggered, this,
            &DayGridCommands::ClearCell);
    zanTime1PopupMenu_->addSeparator();
    addEditItems(zanTime1PopupMenu_);

    const auto valueMenu = [&](const char* name, const char* manual, const char* clear) {
        auto* menu = new QMenu(parts_.window);
        menu->setObjectName(name);
        connect(AddItem(menu, manual, "ManualItem", QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered,
                this, &DayGridCommands::ManualValue);
        menu->addSeparator();
        connect(menu->addAction(U(clear)), &QAction::triggered, this, &DayGridCommands::ClearCell);
        menu->addSeparator();
        addEditItems(menu);
        return menu;
    };
    zanTime2PopupMenu_ = valueMenu("ZanTime2PopupMenu", "任意残業時間入力...", "残業時間クリア");
    zanTime3PopupMenu_ = valueMenu("ZanTime3PopupMenu", "任意勤務時間入力...", "勤務時間クリア");

    zanTime4PopupMenu_ = new QMenu(parts_.window);
    zanTime4PopupMenu_->setObjectName("ZanTime4PopupMenu");
    QMenu* templates = zanTime4PopupMenu_->addMenu(U("定型ﾒﾓを貼り付け"));
    for (int i = 0; i < 10; ++i) {
        templateItems_[i] = templates->addAction(QString::number(i + 1));
        connect(templateItems_[i], &QAction::triggered, this, [this, i] { InsertMemoTemplate(i + 1); });
    }
    templates->addSeparator();
    connect(templates->addAction(U("定型ﾒﾓの設定...")), &QAction::triggered, this,
            &DayGridCommands::EditMemoTemplates);
    addEditItems(zanTime4PopupMenu_);
    zanTime4PopupMenu_->addSeparator();
    connect(zanTime4PopupMenu_->addAction(U("ﾒﾓの色設定...(&M)")), &QAction::triggered, this,
            [this] { MemoColour(true); });
    connect(zanTime4PopupMenu_->addAction(U("ﾒﾓを標準色に戻す")), &QAction::triggered, this,
            [this] { MemoColour(false); });

    // Preset and template captions follow the settings each time their menu opens.
    connect(zanTime1PopupMenu_, &QMenu::aboutToShow, this, [this] {
        if (!store_) return;
        for (int i = 0; i < 6; ++i) {
            const PresetItem item = PresetTimeItem(store_->record().presetTimes[i]);
            presetItems_[i]->setText(FromCp932(item.caption));
            presetItems_[i]->setEnabled(item.enabled);
        }
    });
    connect(zanTime4PopupMenu_, &QMenu::aboutToShow, this, [this] {
        if (!store_) return;
        for (int i = 0; i < 10; ++i) {
            const PresetItem item = MemoTemplateItem(store_->record().useMemo[i]);
            templateItems_[i]->setText(FromCp932(item.caption));
            templateItems_[i]->setEnabled(item.enabled);
        }
    });
}

bool DayGridCommands::CursorOnDay() const {
    const int row = parts_.grid->CursorRow();
    return row >= 1 && row <= parts_.model->DayCount();
}

void DayGridCommands::RowEdited(int row) {
    parts_.model->RowChanged(row);
    parts_.grid->viewport()->update();
}

void DayGridCommands::SetKind(int kind) {
    parts_.grid->CommitEditor();
    if (!CursorOnDay() || kind < 0 || kind >= kDayKindCount) return;
    const int row = parts_.grid->CursorRow();
    parts_.model->Day(row).mark = DayKindMark(DayKind(kind));
    RowEdited(row);
    if (kindChanged) kindChanged();
}

void DayGridCommands::CycleKind(int row) {
    if (row < 1 || row > parts_.model->DayCount()) return;
    parts_.model->Day(row).mark = NextKindMark(parts_.model->Day(row).mark);
    RowEdited(row);
    if (kindChanged) kindChanged();
}

void DayGridCommands::CurrentTimeEntry() {
    parts_.grid->CommitEditor();
    const int column = parts_.grid->CursorCol();
    if (!CursorOnDay() || (column != kColClockIn && column != kColClockOut)) return;
    const int row = parts_.grid->CursorRow();
    const ClockMode mode = column == kColClockIn ? ClockMode::In : ClockMode::Out;
    if (!store_) return;
    const SettingsRecord& r = store_->record();
    const ClockRounding rounding = mode == ClockMode::In ? ClockRounding{r.startAdjustSelect, r.startTime2}
                                                         : ClockRounding{r.endAdjustSelect, r.endTime2};
    const LocalTime now = services_.clock.Now();
    const AdjustedTime time = AdjustedCurrentTime(
        now.hour, now.minute, mode, ParseTimeText(r.standardHours.first), rounding, r.noAutoInAdjust);
    ClockTimeDialog* dialog = parts_.timeAdjust();
    dialog->Prepare(mode, DayLabel(parts_.model->Day(row)), time, ClockStep(rounding));
    if (dialog->exec() != QDialog::Accepted) return;
    CellText(parts_.model->Day(row), column) = dialog->Time();
    RowEdited(row);
}

void DayGridCommands::StandardTimeEntry() {
    parts_.grid->CommitEditor();
    const int column = parts_.grid->CursorCol();
    if (!CursorOnDay() || (column != kColClockIn && column != kColClockOut)) return;
    const int row = parts_.grid->CursorRow();
    if (!store_) return;
    CellText(parts_.model->Day(row), column) =
        StandardTimeText(parts_.model->Day(row), column, store_->record());
    RowEdited(row);
}

void DayGridCommands::CopyFromAbove() {
    parts_.grid->CommitEditor();
    const int column = parts_.grid->CursorCol();
    if (!CursorOnDay() || (column != kColClockIn && column != kColClockOut)) return;
    const int row = parts_.grid->CursorRow();
    if (auto text = TimeFromAbove(session_.Month(), row, column)) {
        CellText(parts_.model->Day(row), column) = *text;
        RowEdited(row);
    }
}

void DayGridCommands::PastePreset(int n) {
    parts_.grid->CommitEditor();
    const int column = parts_.grid->CursorCol();
    if (!store_ || !CursorOnDay() || (column != kColClockIn && column != kColClockOut) || n < 1 || n > 6)
        return;
    const int row = parts_.grid->CursorRow();
    CellText(parts_.model->Day(row), column) = store_->record().presetTimes[n - 1];
    RowEdited(row);
}

void DayGridCommands::ClearCell() {
    parts_.grid->CommitEditor();
    const int column = parts_.grid->CursorCol();
    if (!CursorOnDay() || column < kColClockIn || column > kColWorkTime) return;
    const int row = parts_.grid->CursorRow();
    CellText(parts_.model->Day(row), column).clear();
    RowEdited(row);
}

void DayGridCommands::ManualValue() {
    parts_.grid->CommitEditor();
    const int column = parts_.grid->CursorCol();
    if (!CursorOnDay() || column < kColOvertime || column > kColWorkTime) return;
    const int row = parts_.grid->CursorRow();
    parts_.timeSet()->Edit(parts_.model->Day(row), column);
    RowEdited(row);
}

void DayGridCommands::InsertMemoTemplate(int n) {
    if (!store_ || !CursorOnDay() || parts_.grid->CursorCol() != kColMemo || n < 1 || n > 10) return;
    QLineEdit* editor = parts_.grid->Editor();
    if (!editor) {
        parts_.grid->edit(parts_.grid->currentIndex());
        editor = parts_.grid->Editor();
    }
    // Inserted at the caret as a paste would, without touching the user's clipboard.
    if (editor) editor->insert(FromCp932(store_->record().useMemo[n - 1]));
}

void DayGridCommands::EditPresetTimes() {
    if (!store_) return;
    PresetTimeDialog* dialog = parts_.presetTimes();
    store_->Refresh(nullptr);  // the presets as they are now; an unreadable key is told by the save
    dialog->Prepare(store_->record().presetTimes);
    if (dialog->exec() != QDialog::Accepted) return;
    store_->record().presetTimes = dialog->Registered();
    SaveSettingsRecord();
}

void DayGridCommands::EditMemoTemplates() {
    if (!store_) return;
    PresetMemoDialog* dialog = parts_.memoTemplates();
    store_->Refresh(nullptr);  // the templates as they are now; an unreadable key is told by the save
    dialog->Prepare(store_->record().useMemo);
    if (dialog->exec() != QDialog::Accepted) return;
    store_->record().useMemo = dialog->Registered();
    SaveSettingsRecord();
}

void DayGridCommands::SaveSettingsRecord() {
    std::string error;
    if (!store_->Save(&error) && showError) showError(error);
}

void DayGridCommands::MemoColour(bool choose) {
    parts_.grid->CommitEditor();
    if (!CursorOnDay() || parts_.grid->CursorCol() != kColMemo) return;
    const int row = parts_.grid->CursorRow();
    PickColour(parts_.window, parts_.model->Day(row).memoColour, choose);
    RowEdited(row);
    if (QLineEdit* editor = parts_.grid->Editor())
        parts_.delegate->setEditorData(editor, parts_.grid->currentIndex());
}

void DayGridCommands::DoubleClick(int row, int column, Qt::KeyboardModifiers modifiers) {
    if (row < 1 || row > parts_.model->DayCount() || session_.PeriodActive()) return;
    parts_.grid->CommitEditor();
    if (column <= kColKind) {
        CycleKind(row);
    } else if (column == kColClockIn || column == kColClockOut) {
        const bool empty = TrimBlanks(CellText(parts_.model->Day(row), column)).empty();
        if (!empty && !(modifiers & Qt::ControlModifier)) return;
        parts_.grid->SetCursor(row, column);
        const bool shift = modifiers & Qt::ShiftModifier;
        const int clickAutoSelect = store_ ? store_->record().clickAutoSelect : 0;
        const bool current = (shift && clickAutoSelect == 0) || (!shift && clickAutoSelect == 1);
        if (current) {
            CurrentTimeEntry();
        } else {
            StandardTimeEntry();
        }
    } else if (column <= kColWorkTime) {
        parts_.grid->SetCursor(row, column);
        ManualValue();
    }
}

void DayGridCommands::ContextMenu(int row, int column, const QPoint& globalPos) {
    if (row < 1 || row > parts_.model->DayCount()) return;
    QMenu* menu = column <= kColKind        ? selPopupMenu_
                  : column <= kColClockOut  ? zanTime1PopupMenu_
                  : column <= kColLateNight ? zanTime2PopupMenu_
                  : column == kColWorkTime  ? zanTime3PopupMenu_
                                            : zanTime4PopupMenu_;
    menu->popup(globalPos);
}

bool DayGridCommands::CommandKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::ControlModifier) return false;
    const int column = parts_.grid->CursorCol();
    const bool clock = column == kColClockIn || column == kColClockOut;
    const bool value = column >= kColOvertime && column <= kColWorkTime;
    if (clock && key == Qt::Key_G) return CurrentTimeEntry(), true;
    if (clock && key == Qt::Key_T) return StandardTimeEntry(), true;
    if (clock && key == Qt::Key_U) return CopyFromAbove(), true;
    if (value && key == Qt::Key_N) return ManualValue(), true;
    return false;
}

}  // namespace zazeri
