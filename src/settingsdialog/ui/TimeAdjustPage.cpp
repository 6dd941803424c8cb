#include "settingsdialog/ui/TimeAdjustPage.h"

namespace zazeri {

TimeAdjustPage::TimeAdjustPage(QWidget* parent) : SettingPage(parent) {}

void TimeAdjustPage::Fill(const SettingsRecord&) {}

void TimeAdjustPage::Store(SettingsRecord&) const {}

}  // namespace zazeri
