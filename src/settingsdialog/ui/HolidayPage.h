#pragma once
// The settings page 休日・ｶﾚﾝﾀﾞｰ設定: company days off, the holiday calendar grid, the rule holidays, the
// leave options and the grid's background colours.

#include "rules/HolidayTable.h"
#include "settingsdialog/ui/SettingPage.h"

namespace zazeri {

class HolidayPage : public SettingPage {
  public:
    explicit HolidayPage(QWidget* parent = nullptr);

    // Also takes the working copies of the nine background colours and their switches.
    void Fill(const SettingsRecord& record) override;
    // Also gives back the colour working copies.
    void Store(SettingsRecord& record) const override;

    // The holiday grid from a holiday table, and back.
    void FillHolidays(const HolidayTable& table);
    void StoreHolidays(HolidayTable& table) const;
};

}  // namespace zazeri
