#pragma once
// The settings page 勤務・金額設定: cut-off day, work times, breaks, pay and targets.

#include <QStringList>

#include "settingsdialog/ui/SettingGrid.h"
#include "settingsdialog/ui/SettingPage.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;

namespace zazeri {

class WorkPayPage : public SettingPage, private SettingGrid::KeyHandler {
  public:
    explicit WorkPayPage(QWidget* parent = nullptr);

    void Fill(const SettingsRecord& record) override;
    // The break table goes into the break periods after the other time texts.
    void Store(SettingsRecord& record) const override;

    // The cut-off day 登 録 would store.
    int CutOffDay() const;
    // The standard work times longer than a day (kLongestStandardWork) that 登 録 would store, a line each
    // with its label and time ("標準勤務時間 (終日) 30:00").
    QStringList LongStandardWork() const;

    SettingGrid* BreakGrid() const { return breakGrid_; }
    QMenu* GridPopupMenu() const { return popupMenu_; }

    // The commands of the break table's menu on its current row.
    void MoveRowUp();
    void MoveRowDown();
    void InsertRow();
    void DeleteRow();

  private:
    void BuildWorkGroup(QWidget* group);
    void BuildPayGroup(QWidget* group);
    void BuildTargetGroup(QWidget* group);
    void BuildHoursGroup(QWidget* group);
    void BuildGridMenu();
    // Ctrl+Insert and Ctrl+Delete in the break table, before its cell editor reads them.
    bool PageKey(const QKeyEvent* event) override;
    void TargetClicked(QCheckBox* clicked);
    void ApplyTargetRule();
    void ApplyDaikyuRule();
    template <typename Command>
    void RowCommand(Command command);

    QLineEdit* Box(const char* name) const;

    QLineEdit* cutOffDayEdit_ = nullptr;
    QCheckBox* flexTimeCheckBox_ = nullptr;
    QCheckBox* mokuTimeCheckBox_ = nullptr;
    QCheckBox* mokuTedoriCheckBox_ = nullptr;
    QCheckBox* daikyuCheckBox_ = nullptr;
    QLineEdit* takeHomeRateEdit_ = nullptr;
    SettingGrid* breakGrid_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    // What the law says of the values on the page: a standard day past eight hours, a rate beyond 60 hours
    // below the law's; empty while nothing.
    QLabel* lawNote_ = nullptr;
    void UpdateLawNote();
};

}  // namespace zazeri
