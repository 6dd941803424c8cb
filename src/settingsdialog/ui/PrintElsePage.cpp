#include "settingsdialog/ui/PrintElsePage.h"

namespace zazeri {

PrintElsePage::PrintElsePage(SettingsStore* store, QWidget* parent) : SettingPage(parent), store_(store) {}

void PrintElsePage::Fill(const SettingsRecord&) {}

void PrintElsePage::Store(SettingsRecord&) const {}

}  // namespace zazeri
