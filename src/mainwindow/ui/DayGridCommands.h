#pragma once
// DayGridCommands: what the day grid's cells do, on the cursor cell of the shown month: the day kind,
// the clock cells (current, standard, from above, preset time), hand-entered values, memo templates and
// colour, and the grid's context menus and double click that reach them. The window owns the grid; the
// changes go to the session, which shows them in the grid.

#include <QObject>
#include <array>
#include <string>

#include "core/DayRecord.h"
#include "mainwindow/ui/DayGrid.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace zazeri {

class DayGridDelegate;
class EntryDialogs;
class RegisterSession;
class SettingsStore;

class DayGridCommands : public QObject {
    Q_OBJECT

  public:
    // window: the parent of the menus and the colour dialog.
    DayGridCommands(QWidget* window, DayGrid* grid, DayGridDelegate* delegate, EntryDialogs& dialogs,
                    RegisterSession& session);

    // The settings store of the run; without one the commands that need settings do nothing.
    void SetStore(SettingsStore* store) { store_ = store; }

    void SetKind(int kind);
    void CycleKind(int row);
    void CurrentTimeEntry();
    void StandardTimeEntry();
    void CopyFromAbove();
    // The cursor day's empty clock-in and clock-out from the PC's first and last use, rounded as the
    // automatic clock entry rounds: typing like any other (saved, or undone by not saving, as always).
    void FillFromPcRecord();
    void PastePreset(int n);
    void ClearCell();
    void ManualValue();
    void InsertMemoTemplate(int n);
    // 設定時刻... and 定型ﾒﾓの設定...: the preset dialogs; 登 録 saves the whole settings record.
    void EditPresetTimes();
    void EditMemoTemplates();
    void MemoColour(bool choose);

    // The double click on a cell: the next kind, a clock time into an empty clock cell (any with Ctrl), a
    // hand value.
    void DoubleClick(int row, int column, Qt::KeyboardModifiers modifiers);
    // The context menu of the cell's column.
    void ContextMenu(int row, int column, const QPoint& globalPos);
    // Ctrl+G, Ctrl+T, Ctrl+U on a clock cell and Ctrl+N on a value cell; true when the key was one of them.
    bool CommandKey(int key, Qt::KeyboardModifiers modifiers);
  signals:
    // A day kind changed (the recalculation follows when AutoCalc is on).
    void kindChanged();
    // A settings save failed (message in CP932).
    void failed(const std::string& cp932Message);

  private:
    void BuildPopupMenus();
    bool CursorOnDay() const;
    // The cursor's day as it is now, and a day's change handed to the session.
    DayRecord CursorDay() const;
    void ChangeDay(int row, const DayRecord& day);
    void ChangeCursorDay(const DayRecord& day) { ChangeDay(grid_->CursorRow(), day); }
    void SaveSettingsRecord();

    QWidget* window_;
    DayGrid* grid_;
    DayGridDelegate* delegate_;
    EntryDialogs& dialogs_;
    RegisterSession& session_;
    SettingsStore* store_ = nullptr;
    // The context menus of the columns: the day kind, the clock cells, the overtime cells, the work time
    // and the memo.
    QMenu* kindMenu_ = nullptr;
    QMenu* clockMenu_ = nullptr;
    QMenu* overtimeMenu_ = nullptr;
    QMenu* workTimeMenu_ = nullptr;
    QMenu* memoMenu_ = nullptr;
    std::array<QAction*, 6> presetItems_{};
    QAction* pcFillItem_ = nullptr;
    std::array<QAction*, 10> templateItems_{};
};

}  // namespace zazeri
