#pragma once
// The settings page 時刻調整設定: rounding of clock times and overtime, automatic clock-in and clock-out.

#include "settingsdialog/ui/SettingPage.h"

namespace zazeri {

class TimeAdjustPage : public SettingPage {
  public:
    explicit TimeAdjustPage(QWidget* parent = nullptr);

    void Fill(const SettingsRecord& record) override;
    void Store(SettingsRecord& record) const override;
};

}  // namespace zazeri
