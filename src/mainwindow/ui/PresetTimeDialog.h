#pragma once
// PresetTimeDialog "良く使う時刻を設定": the six preset times that the clock cells' menu pastes.

#include <array>
#include <string>

#include "core/ui/EntryDialog.h"

class QLineEdit;
class QPushButton;

namespace zazeri {

class PresetTimeDialog : public EntryDialog {
    Q_OBJECT

  public:
    static constexpr int kPresetCount = 6;
    using Presets = std::array<std::string, kPresetCount>;

    explicit PresetTimeDialog(QWidget* parent = nullptr);

    // The boxes show the stored presets (CP932) as times; a blank preset leaves its box empty.
    void Prepare(const Presets& presets);
    // What 登 録 stores: every box as a time, an empty box as an empty preset.
    Presets Registered() const;

    QLineEdit* Box(int n) const { return boxes_[n - 1]; }
    QPushButton* RegisterButton() const { return registerButton_; }

  private:
    std::array<QLineEdit*, kPresetCount> boxes_{};
    QPushButton* registerButton_;
};

}  // namespace zazeri
