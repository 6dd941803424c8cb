/*
 * Asks for a year and a month in two right-aligned boxes. SetMonth fills them, and YearText and
 * MonthText hand back the raw text, which the dialog itself never checks. Move accepts and Cancel
 * rejects. Every showing puts the focus into the year box.
 */
#include "mainwindow/ui/JumpDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/FigureFit.h"
#include "core/ui/WindowParts.h"

namespace zazeri {

namespace {

// The width fits digits zero characters: 4 gives room for "0000", so the year box holds four
// figures and the month box two.
QLineEdit* NumberBox(QWidget* parent, const char* name, const char* hint, int digits) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(QString::fromUtf8(hint));
    box->setAlignment(Qt::AlignRight);
    FixFigureWidth(box, QString(digits, QChar('0')));
    return box;
}

}  // namespace

JumpDialog::JumpDialog(QWidget* parent) : EntryDialog(parent) {
    setObjectName("TJump");
    setWindowTitle(QString::fromUtf8("指定月へ移動"));
    yearEdit_ = NumberBox(this, "YearEdit", "移動したい年を入力します。", 4);
    monthEdit_ = NumberBox(this, "MonthEdit", "移動したい月を入力します。", 2);
    SelectAllOnEntry(yearEdit_);
    SelectAllOnEntry(monthEdit_);
    moveButton_ = new QPushButton(QString::fromUtf8("移動"), this);
    moveButton_->setObjectName("MoveButton");
    moveButton_->setToolTip(QString::fromUtf8("指定した月に移動します。"));
    // Move is the default button, so Enter in either number box moves.
    moveButton_->setDefault(true);
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName("CancelButton");
    cancel->setToolTip(QString::fromUtf8("移動をｷｬﾝｾﾙします。"));
    // Without this, a focused Cancel would become the default while it has the focus, and Enter
    // would cancel instead of moving.
    cancel->setAutoDefault(false);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(yearEdit_);
    boxes->addWidget(FieldLabel(this, "年", yearEdit_));
    boxes->addWidget(monthEdit_);
    boxes->addWidget(FieldLabel(this, "月", monthEdit_));
    boxes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(moveButton_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("指定した月に移動します。"), this));
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    setTabOrder(yearEdit_, monthEdit_);

    connect(moveButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void JumpDialog::SetMonth(int year, int month) {
    yearEdit_->setText(QString::number(year));
    monthEdit_->setText(QString::number(month));
}

QString JumpDialog::YearText() const {
    return yearEdit_->text();
}

QString JumpDialog::MonthText() const {
    return monthEdit_->text();
}

void JumpDialog::showEvent(QShowEvent* event) {
    EntryDialog::showEvent(event);
    // Set after the base handler on every showing, so a reused dialog always starts in the year
    // box.
    yearEdit_->setFocus(Qt::OtherFocusReason);
}

}  // namespace zazeri
