/*
 * Builds one labelled box per memo template through BuildRegisterForm. Prepare loads the stored
 * CP932 templates into the boxes and focuses the first one, and Registered converts each box back
 * to CP932 with its blanks trimmed.
 */
#include "mainwindow/ui/PresetMemoDialog.h"

#include <QLineEdit>

#include "core/TextForms.h"
#include "core/ui/QtText.h"

namespace zazeri {

PresetMemoDialog::PresetMemoDialog(QWidget* parent) : EntryDialog(parent) {
    setObjectName("TUseMemoSetForm");
    setWindowTitle(QString::fromUtf8("定型メモを設定"));
    QStringList labels;
    for (int n = 1; n <= kTemplateCount; ++n) labels << QString::fromUtf8("定型メモ (%1)").arg(n);
    const std::vector<QLineEdit*> boxes =
        BuildRegisterForm(labels, QString::fromUtf8("定型メモを設定します。"),
                          fontMetrics().horizontalAdvance(QString(24, QChar(0x3042))), &registerButton_);
    // Relies on the form returning one box per label, in label order.
    for (int i = 0; i < kTemplateCount; ++i) boxes_[i] = boxes[i];
}

void PresetMemoDialog::Prepare(const Templates& templates) {
    for (int i = 0; i < kTemplateCount; ++i) boxes_[i]->setText(FromCp932(templates[i]));
    boxes_[0]->setFocus(Qt::OtherFocusReason);
}

PresetMemoDialog::Templates PresetMemoDialog::Registered() const {
    Templates templates;
    for (int i = 0; i < kTemplateCount; ++i) templates[i] = TrimBlanks(ToCp932(boxes_[i]->text()));
    return templates;
}

}  // namespace zazeri
