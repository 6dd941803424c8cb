#pragma once
// LeaveWindow "有給休暇": the leave ledger as an editable table of 500 slots with the carried and current
// balances, kinds by menu and double-click, memo colours, two ways of deleting old entries, recalculation,
// saving with the close check, and the leave CSV.

#include <QMessageBox>
#include <functional>

#include "core/CalendarDate.h"
#include "core/ui/SecondaryWindow.h"
#include "register/LeaveGrid.h"
#include "register/LeaveLedger.h"

class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace zazeri {

class SettingsStore;
class DeleteOldestDialog;
class DeleteBeforeDialog;
class WindowLinks;

class LeaveWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    // The store must outlive the window.
    LeaveWindow(SettingsStore* store, QWidget* parent = nullptr);
    ~LeaveWindow() override;

    // The other windows (the report preview); without it the print command does nothing.
    WindowLinks* links = nullptr;

    LeaveLedger& Ledger() { return ledger_; }
    QTableWidget* Grid() const { return grid_; }
    DeleteOldestDialog* OldestDialog() const { return oldestDialog_; }
    DeleteBeforeDialog* BeforeDateDialog() const { return beforeDateDialog_; }

    // 再計算 with the cursor on the first free row; 保 存.
    void RecalculateClick();
    bool SaveClick();
    // 印刷: the ledger, recalculated, in the preview window.
    void PrintClick();
    // The kind menu on the current row (tag 1 … 6).
    void SetKind(int tag);
    // A double-click on a cell (row 1 … 500, column 0 … 6).
    void CellDoubleClick(int row, int column);
    void MemoColour(bool choose);
    void ExportCsv();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    void ApplySizeLimits();
    void BuildMenus(QMenu* file, QMenu* edit, QMenu* view);
    // The table and the balances from the ledger (the edits of the table go straight into the ledger).
    void ShowLedger();
    void ShowRow(int row);
    void ScrollToFreeRow();
    void AutoRecalculate();
    void CellEdited(int row, int column);
    void CarriedEdited();
    int CurrentRow() const;
    void ContextMenu(const QPoint& pos);

    LeaveLedger ledger_;
    LeaveCellRules cellRules_;
    bool filling_ = false;
    int yukyuMonth_ = 0;  // YukyuMonth: the month a leave year starts with
    bool imeAutoMode_ = false;
    QLineEdit* carriedBalanceBox_ = nullptr;
    QLineEdit* currentBalanceBox_ = nullptr;
    QPushButton* calcButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QMenu* selPopupMenu_ = nullptr;
    QMenu* selPopup2Menu_ = nullptr;
    DeleteOldestDialog* oldestDialog_ = nullptr;
    DeleteBeforeDialog* beforeDateDialog_ = nullptr;
};

// The main window's 有給休暇: the month saved first when AutoSave is on and Shift is not held, then the
// one leave window of the main window shown.
void ShowLeaveWindow(WindowLinks& links, QWidget* owner, SettingsStore* store);

}  // namespace zazeri
