/*
 * Edits one hand-entered time cell of a day row, along with its mark that keeps it out of
 * recalculation and, on holiday rows, the legal-holiday mark. Edit runs Prepare to fill the label,
 * tooltips, boxes and value from the row and column. It then shows the dialog modally through the
 * desktop services, and Apply hands the box's text and both marks to ApplyManualValue. Esc never
 * closes the dialog by itself, and Enter accepts only from the value box.
 */
#include "mainwindow/ui/HandTimeDialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/DesktopServices.h"
#include "core/ui/QtText.h"
#include "register/DayEntry.h"
#include "rules/DayKind.h"

namespace zazeri {

HandTimeDialog::HandTimeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TTimeSet");
    setWindowTitle(QString::fromUtf8("残業時間入力"));
    zanTimeLabel_ = new QLabel(this);
    valueBox_ = new QLineEdit(this);
    zanTimeLabel_->setBuddy(valueBox_);
    valueBox_->setObjectName("ZanTimeMemo");
    valueBox_->setAlignment(Qt::AlignRight);
    valueBox_->installEventFilter(this);
    noCalcCheckBox_ = new QCheckBox(this);
    noCalcCheckBox_->setObjectName("NoCalcCheckBox");
    houteiKyujituCheckBox_ = new QCheckBox(QString::fromUtf8("法定休日である （給与計算で使用）"), this);
    houteiKyujituCheckBox_->setObjectName("HouteiKyujituCheckBox");
    houteiKyujituCheckBox_->setToolTip(QString::fromUtf8("ﾁｪｯｸすると法定休日の単価で残業が計算されます。"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zanTimeLabel_);
    layout->addWidget(valueBox_);
    layout->addWidget(noCalcCheckBox_);
    layout->addWidget(houteiKyujituCheckBox_);
    setTabOrder(noCalcCheckBox_, houteiKyujituCheckBox_);
    setTabOrder(houteiKyujituCheckBox_, valueBox_);
}

// The column picks the word used in the title, label and tooltips, so one dialog serves every
// hand-entered value column.
void HandTimeDialog::Prepare(const DayRecord& row, int column) {
    const QString word = FromCp932(ManualValueWord(column));
    setWindowTitle(word + QString::fromUtf8("入力"));
    noCalcCheckBox_->setText(word + QString::fromUtf8("を[再計算]の対象外とする"));
    noCalcCheckBox_->setToolTip(QString::fromUtf8("ﾁｪｯｸすると") + word +
                                QString::fromUtf8("が[再計算]の対象外となります。"));
    valueBox_->setToolTip(QString::fromUtf8("任意の") + word + QString::fromUtf8("を入力します。"));
    zanTimeLabel_->setText(FromCp932(DayLabel(row)) + QString::fromUtf8("の") + word);
    noCalcCheckBox_->setChecked(ValueHandMark(row, column) == "*");
    // Only holiday-kind rows can carry the legal-holiday mark: on any other row the box is
    // disabled and shown unchecked, even when the row's field holds "*".
    const bool holiday = row.mark == DayKindMark(DayKind::Holiday);
    houteiKyujituCheckBox_->setEnabled(holiday);
    houteiKyujituCheckBox_->setChecked(holiday && row.legalHoliday == "*");
    // The cell text goes through ParseTimeText and FormatTimeText, so the box starts with the
    // formatted time rather than the raw stored text.
    valueBox_->setText(FromCp932(FormatTimeText(ParseTimeText(CellText(row, column)), 2, true)));
    // The focus starts on the check box, so the value's text is selected only when the user moves
    // into the box.
    noCalcCheckBox_->setFocus();
}

void HandTimeDialog::Apply(DayRecord& row, int column) const {
    // A disabled box counts as unchecked, so a non-holiday row always passes false for the
    // legal-holiday mark.
    ApplyManualValue(row, column, ToCp932(valueBox_->text()), noCalcCheckBox_->isChecked(),
                     houteiKyujituCheckBox_->isEnabled() && houteiKyujituCheckBox_->isChecked());
}

void HandTimeDialog::Edit(DayRecord& row, int column) {
    Prepare(row, column);
    // Whatever closes it, the value shown is taken; a session's end closes it like any other box.
    Desktop().Exec(*this);
    Apply(row, column);
}

void HandTimeDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Esc is not passed to QDialog, so it does not reject here; the main window's Esc action
    // decides what closes.
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    if (enter && (event->modifiers() & Qt::ControlModifier)) return;
    if (enter && valueBox_->hasFocus()) {
        accept();
        return;
    }
    if (enter) return;  // no default button: Enter elsewhere does nothing
    QDialog::keyPressEvent(event);
}

bool HandTimeDialog::eventFilter(QObject* object, QEvent* event) {
    if (object == valueBox_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, valueBox_, &QLineEdit::selectAll);
    return QDialog::eventFilter(object, event);
}

}  // namespace zazeri
