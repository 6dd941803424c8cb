#pragma once
// DayGridCommands: what the day grid's cells do, on the cursor cell of the shown month: the day kind,
// the clock cells (current, standard, from above, preset time), hand-entered values, memo templates and
// colour, and the grid's context menus and double click that reach them. The window owns the grid and
// the dialogs; this class only acts through them.

#include <QObject>
#include <array>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace zazeri {

class ClockTimeDialog;
class DayGrid;
class DayGridDelegate;
class DayGridModel;
class HandTimeDialog;
class PresetMemoDialog;
class PresetTimeDialog;
class RegisterSession;
class SettingsStore;
struct DesktopServices;

class DayGridCommands : public QObject {
    Q_OBJECT

  public:
    struct Parts {
        QWidget* window = nullptr;  // parent of the menus and the colour dialog
        DayGrid* grid = nullptr;
        DayGridModel* model = nullptr;
        DayGridDelegate* delegate = nullptr;
        // The dialogs, each made at its first use.
        std::function<ClockTimeDialog*()> timeAdjust;
        std::function<HandTimeDialog*()> timeSet;
        std::function<PresetTimeDialog*()> presetTimes;
        std::function<PresetMemoDialog*()> memoTemplates;
    };
    DayGridCommands(Parts parts, RegisterSession& session, const DesktopServices& services);

    // The settings store of the run; without one the commands that need settings do nothing.
    void SetStore(SettingsStore* store) { store_ = store; }
    // A day kind changed (the recalculation follows when AutoCalc is on).
    std::function<void()> kindChanged;
    // A settings save failed (message in CP932).
    std::function<void(const std::string& cp932Message)> showError;

    void SetKind(int kind);
    void CycleKind(int row);
    void CurrentTimeEntry();
    void StandardTimeEntry();
    void CopyFromAbove();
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
    // The day row was written into: the grid shows it.
    void RowEdited(int row);

  private:
    void BuildPopupMenus();
    bool CursorOnDay() const;
    void SaveSettingsRecord();

    Parts parts_;
    RegisterSession& session_;
    const DesktopServices& services_;
    SettingsStore* store_ = nullptr;
    QMenu* selPopupMenu_ = nullptr;
    QMenu* zanTime1PopupMenu_ = nullptr;
    QMenu* zanTime2PopupMenu_ = nullptr;
    QMenu* zanTime3PopupMenu_ = nullptr;
    QMenu* zanTime4PopupMenu_ = nullptr;
    std::array<QAction*, 6> presetItems_{};
    std::array<QAction*, 10> templateItems_{};
};

}  // namespace zazeri
