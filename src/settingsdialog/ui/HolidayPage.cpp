#include "settingsdialog/ui/HolidayPage.h"

namespace zazeri {

HolidayPage::HolidayPage(QWidget* parent) : SettingPage(parent) {}

void HolidayPage::Fill(const SettingsRecord&) {}

void HolidayPage::Store(SettingsRecord&) const {}

void HolidayPage::FillHolidays(const HolidayTable&) {}

void HolidayPage::StoreHolidays(HolidayTable&) const {}

}  // namespace zazeri
