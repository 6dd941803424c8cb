#pragma once
// The settings page 印刷・その他の設定: print options and margins, the two passwords, the buttons of the
// print layout and personal information dialogs, and the window's switches.

#include "settingsdialog/ui/SettingPage.h"

namespace zazeri {

class SettingsStore;

class PrintElsePage : public SettingPage {
  public:
    // The sub-dialogs of the page write into the store's settings in memory when they are confirmed.
    explicit PrintElsePage(SettingsStore* store, QWidget* parent = nullptr);

    // Also forgets the pending passwords.
    void Fill(const SettingsRecord& record) override;
    // Also stores the pending passwords in their stored form.
    void Store(SettingsRecord& record) const override;

  private:
    SettingsStore* store_;
};

}  // namespace zazeri
