#include "settingsdialog/ui/WorkPayPage.h"

namespace zazeri {

WorkPayPage::WorkPayPage(QWidget* parent) : SettingPage(parent) {}

void WorkPayPage::Fill(const SettingsRecord&) {}

void WorkPayPage::Store(SettingsRecord&) const {}

}  // namespace zazeri
