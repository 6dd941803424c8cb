#pragma once
// PresetMemoDialog "定型メモを設定": the ten memo templates that the memo cells' menu inserts.

#include <array>
#include <string>

#include "core/ui/EntryDialog.h"

class QLineEdit;
class QPushButton;

namespace zazeri {

class PresetMemoDialog : public EntryDialog {
    Q_OBJECT

  public:
    static constexpr int kTemplateCount = 10;
    using Templates = std::array<std::string, kTemplateCount>;

    explicit PresetMemoDialog(QWidget* parent = nullptr);

    // The boxes show the stored templates (CP932).
    void Prepare(const Templates& templates);
    // What 登 録 stores: every box trimmed.
    Templates Registered() const;

    QLineEdit* Box(int n) const { return boxes_[n - 1]; }
    QPushButton* RegisterButton() const { return registerButton_; }

  private:
    std::array<QLineEdit*, kTemplateCount> boxes_{};
    QPushButton* registerButton_;
};

}  // namespace zazeri
