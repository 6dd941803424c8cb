#pragma once
// The settings page 時刻調整設定: rounding of clock times and overtime, automatic clock-in and clock-out.

#include "settingsdialog/ui/SettingPage.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zazeri {

class TimeAdjustPage : public SettingPage {
  public:
    explicit TimeAdjustPage(QWidget* parent = nullptr);

    void Fill(const SettingsRecord& record) override;
    void Store(SettingsRecord& record) const override;
    // The switch ﾃﾞｽｸﾄｯﾌﾟへのﾛｸﾞｲﾝ時に起動する, which the dialog fills and applies itself: it is whether the
    // desktop's autostart entry is there, not a setting.
    void SetLoginStart(bool on);
    bool LoginStart() const;

  private:
    void BuildStartGroup();
    void BuildEndGroup();
    void BuildOptionGroup();
    void BuildOvertimeGroup();
    void BuildClickGroup();
    // The dependency rules, in the order the dialog applies them at filling.
    void StartAdjustChange();
    void StartAutoInChange();
    void EndAdjustChange();
    void EndAutoInChange();
    void ZazeriAdjustChange();

    QButtonGroup* startAdjustRadioGroup_ = nullptr;
    QComboBox* startTimeComboBox_ = nullptr;
    QButtonGroup* startAutoInRadioGroup_ = nullptr;
    QComboBox* startTeijiInComboBox_ = nullptr;
    QButtonGroup* endAdjustRadioGroup_ = nullptr;
    QComboBox* endTimeComboBox_ = nullptr;
    QButtonGroup* endAutoInRadioGroup_ = nullptr;
    QComboBox* endOverWriteComboBox_ = nullptr;
    QButtonGroup* zazeriAdjustRadioGroup_ = nullptr;
    QComboBox* zazeriTimeComboBox_ = nullptr;
    QLineEdit* minimumOvertimeEdit_ = nullptr;
    QCheckBox* noAutoInAdjustCheckBox_ = nullptr;
    QCheckBox* calcTimeAdjustCheckBox_ = nullptr;
    QCheckBox* startPassSkipCheckBox_ = nullptr;
    QCheckBox* startAutoMinimizeCheckBox_ = nullptr;
    QButtonGroup* clickAutoRadioGroup_ = nullptr;
    QCheckBox* loginStartCheckBox_ = nullptr;
};

}  // namespace zazeri
