#pragma once
// The settings page 休日・ｶﾚﾝﾀﾞｰ設定: company days off, the holiday calendar grid, the switches of the
// national holidays, the leave options and the grid's background colours.

#include <array>
#include <functional>
#include <vector>

#include "core/WinColour.h"
#include "rules/HolidayTable.h"
#include "settingsdialog/ui/SettingPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zazeri {

class SettingGrid;

class HolidayPage : public SettingPage {
  public:
    explicit HolidayPage(QWidget* parent = nullptr);

    // Also takes the working copies of the nine background colours and their switches.
    void Fill(const SettingsRecord& record) override;
    // Also gives back the colour working copies.
    void Store(SettingsRecord& record) const override;

    // The holiday grid from a holiday table, and back. Beside the user's rows the grid shows, greyed, the
    // national holidays of the current year as the switches on the page would mark them, and a caption
    // names that year.
    void FillHolidays(const HolidayTable& table);
    void StoreHolidays(HolidayTable& table) const;


    SettingGrid* YearHolidayStringGrid() const;

  private:
    void BuildWeekGroup();
    void BuildRuleHolidayGroup();
    // The holiday switches of the check boxes into the record.
    void StoreHolidaySwitches(SettingsRecord& record) const;
    void BuildGridGroup();
    void BuildHalfDayGroup();
    void BuildColourGroup();
    void BuildLeaveGroup();

    void CellColorComboBoxChange();
    void CellColorPanelClick();
    void YukyuMokuZanDispChange();
    void ShowNationalHolidays();

    std::array<QCheckBox*, 7> weekCheckBoxes_{};
    QComboBox* gridLineSelectComboBox_ = nullptr;
    std::vector<QCheckBox*> holidayCheckBoxes_;  // in the order of the page's table of holiday switches
    SettingGrid* grid_ = nullptr;
    QLabel* gridYearLabel_ = nullptr;
    QLineEdit* morningLeaveDaysEdit_ = nullptr;
    QLineEdit* afternoonLeaveDaysEdit_ = nullptr;
    QComboBox* cellColorComboBox_ = nullptr;
    QCheckBox* cellColorCheckBox_ = nullptr;
    QLabel* cellColorPanel_ = nullptr;
    QCheckBox* yuukyuKinmuCheckBox_ = nullptr;
    QCheckBox* hankyu05CheckBox_ = nullptr;
    QCheckBox* yukyuMokuZanDispCheckBox_ = nullptr;
    QLineEdit* targetLeaveBalanceEdit_ = nullptr;
    QLineEdit* leaveStartMonthEdit_ = nullptr;

    // The working copies of CellColor0 … 8 and CellColorCheck0 … 8.
    std::array<WinColour, 9> cellColors_{};
    std::array<bool, 9> cellColorChecks_{};
};

}  // namespace zazeri
