#pragma once
// The settings page 勤務・金額設定: cut-off day, work times, breaks, pay and targets.

#include "settingsdialog/ui/SettingPage.h"

namespace zazeri {

class WorkPayPage : public SettingPage {
  public:
    explicit WorkPayPage(QWidget* parent = nullptr);

    void Fill(const SettingsRecord& record) override;
    void Store(SettingsRecord& record) const override;
};

}  // namespace zazeri
