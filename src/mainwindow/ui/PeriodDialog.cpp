/*
 * Builds a dialog with two date pickers for a period and an OK button that closes it only after
 * PeriodAccepted approves the day span; otherwise an error box is shown and the dialog stays open.
 * SetPeriod writes both pickers and marks the dialog as dated, so DateOnce fills in the current
 * calendar month only while no period has been set yet, and later opens keep the dates last shown.
 */
#include "mainwindow/ui/PeriodDialog.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/DesktopServices.h"
#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "register/PeriodView.h"

namespace zazeri {

namespace {

// Each picker is fitted to figure width, opens a calendar popup and shows dates as yyyy/MM/dd.
QDateEdit* DatePicker(QWidget* parent, const char* name, const char* hint) {
    auto* picker = new QDateEdit(parent);
    FitFigureWidth(picker);
    picker->setObjectName(name);
    picker->setToolTip(U(hint));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    return picker;
}

}  // namespace

PeriodDialog::PeriodDialog(QWidget* parent) : EntryDialog(parent) {
    setObjectName("TTokuSyukeiForm");
    setWindowTitle(U("任意期間一覧"));
    auto* group = new QGroupBox(U("任意期間"), this);
    startDateTimePicker_ = DatePicker(group, "StartDateTimePicker", "残業一覧を表示する開始日。");
    endDateTimePicker_ = DatePicker(group, "EndDateTimePicker", "残業一覧を表示する終了日。");
    auto* dates = new QHBoxLayout;
    // The two dates stand on either side of "～"; a screen reader names them apart.
    startDateTimePicker_->setAccessibleName(U("開始日"));
    endDateTimePicker_->setAccessibleName(U("終了日"));
    dates->addWidget(startDateTimePicker_);
    dates->addWidget(new QLabel(U("～"), group));
    dates->addWidget(endDateTimePicker_);
    auto* inGroup = new QVBoxLayout(group);
    inGroup->addWidget(new QLabel(U("任意の期間を 31日の範囲で入力して下さい。"), group));
    inGroup->addLayout(dates);

    QPushButton* cancel = nullptr;
    QHBoxLayout* buttons = AcceptCancelRow(U("OK"), "OkButton", &okButton_, &cancel);
    okButton_->setToolTip(U("設定した期間の残業一覧を表示します。"));
    cancel->setToolTip(U("任意期間一覧をｷｬﾝｾﾙします。"));
    // OK closes the dialog only for a period it can show.
    disconnect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(okButton_, &QPushButton::clicked, this, &PeriodDialog::OkButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
}

void PeriodDialog::DateOnce(const QDate& today) {
    if (dated_) return;
    // For a 30-day month the end is the first plus 29 days, so the 30th.
    const QDate first(today.year(), today.month(), 1);
    SetPeriod(first, first.addDays(today.daysInMonth() - 1));
}

void PeriodDialog::SetPeriod(const QDate& start, const QDate& end) {
    startDateTimePicker_->setDate(start);
    endDateTimePicker_->setDate(end);
    // After this, DateOnce does nothing, even for a later month.
    dated_ = true;
}

QDate PeriodDialog::StartDate() const {
    return startDateTimePicker_->date();
}

QDate PeriodDialog::EndDate() const {
    return endDateTimePicker_->date();
}

void PeriodDialog::OkButtonClick() {
    // daysTo counts end minus start, so a single-day period gives 0 and an end before the start
    // gives a negative count; PeriodAccepted decides which counts pass.
    if (PeriodAccepted(int(StartDate().daysTo(EndDate())))) {
        accept();
        return;
    }
    const QString caption = U("集計期間ｴﾗｰ");
    const QString text = U("集計期間を正しく設定して下さい。");
    Desktop().Message(this, QMessageBox::Critical, caption, text);
}

void PeriodDialog::showEvent(QShowEvent* event) {
    EntryDialog::showEvent(event);
    // OK takes the focus on every show, so Enter accepts the dates as they stand.
    okButton_->setFocus(Qt::OtherFocusReason);
}

}  // namespace zazeri
