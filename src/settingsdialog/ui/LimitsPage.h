#pragma once
// The settings page 36協定: the limits of the overtime agreement the register checks its months against,
// with the special clause and the warning level. The checks only add display: nothing here changes a figure
// of the register.

#include <array>

#include "settingsdialog/ui/SettingPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace zazeri {

class LimitsPage : public SettingPage {
    Q_OBJECT

  public:
    explicit LimitsPage(QWidget* parent = nullptr);

    void Fill(const SettingsRecord& record) override;
    void Store(SettingsRecord& record) const override;

    // The boxes of the settings keys, in the order of kLimitBoxes (LimitsPage.cpp).
    static constexpr int kBoxCount = 8;
    QLineEdit* Box(int index) const { return boxes_[index]; }
    QCheckBox* CheckBox() const { return check_; }
    QCheckBox* SpecialClauseBox() const { return special_; }
    QComboBox* WeekStartBox() const { return weekStart_; }
    // Why the last value typed was not taken (the law's cap it passed), empty while nothing was refused.
    QLabel* RefusalLabel() const { return refusal_; }

  private:
    // The boxes of the special clause follow its switch, and every box the checks' switch.
    void UpdateEnabled();

    QCheckBox* check_ = nullptr;
    QCheckBox* special_ = nullptr;
    QGroupBox* specialGroup_ = nullptr;
    QComboBox* weekStart_ = nullptr;
    QLabel* refusal_ = nullptr;
    std::array<QLineEdit*, kBoxCount> boxes_{};
};

}  // namespace zazeri
