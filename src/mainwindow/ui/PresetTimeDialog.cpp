/*
 * Builds six right-aligned preset-time boxes through BuildRegisterForm. Prepare shows each stored
 * preset after PresetTimeText has formatted it, and focuses the first box. Registered sends each
 * box's CP932 text through PresetTimeText again, so what is stored is in the same form that
 * Prepare displays.
 */
#include "mainwindow/ui/PresetTimeDialog.h"

#include <QLineEdit>

#include "core/ui/QtText.h"
#include "register/DayEntry.h"

namespace zazeri {

PresetTimeDialog::PresetTimeDialog(QWidget* parent) : EntryDialog(parent) {
    setObjectName("TUseTimeSetForm");
    setWindowTitle(QString::fromUtf8("良く使う時刻を設定"));
    QStringList labels;
    for (int n = 1; n <= kPresetCount; ++n) labels << QString::fromUtf8("良く使う時刻 (%1)").arg(n);
    const std::vector<QLineEdit*> boxes =
        BuildRegisterForm(labels, QString::fromUtf8("良く使う時刻を設定します。"),
                          fontMetrics().horizontalAdvance(QStringLiteral("000:00")), &registerButton_);
    for (int i = 0; i < kPresetCount; ++i) {
        boxes_[i] = boxes[i];
        // Right alignment lines up the colons of times that have different hour widths.
        boxes_[i]->setAlignment(Qt::AlignRight);
    }
}

void PresetTimeDialog::Prepare(const Presets& presets) {
    for (int i = 0; i < kPresetCount; ++i) boxes_[i]->setText(FromCp932(PresetTimeText(presets[i])));
    boxes_[0]->setFocus(Qt::OtherFocusReason);
}

PresetTimeDialog::Presets PresetTimeDialog::Registered() const {
    Presets presets;
    // Typed text is converted to CP932 before PresetTimeText normalises it.
    for (int i = 0; i < kPresetCount; ++i) presets[i] = PresetTimeText(ToCp932(boxes_[i]->text()));
    return presets;
}

}  // namespace zazeri
