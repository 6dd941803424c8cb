/*
 * Asks for a new password twice in two masked boxes and keeps it only when both match. The owner
 * runs the dialog again for each change. showEvent resets it every time it is shown. OkButtonClick
 * either shows an error and stays open, or stores the text and accepts, after which the owner
 * reads Password().
 */
#include "settingsdialog/ui/PasswordChangeDialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/WindowParts.h"

namespace zazeri {
namespace {

QLineEdit* MaskedBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet("lineedit-password-character: 42");  // "*" for every character
    return box;
}

}  // namespace

PasswordChangeDialog::PasswordChangeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("TPassChangeForm");
    setWindowTitle(QString::fromUtf8("ﾊﾟｽﾜｰﾄﾞ変更"));
    setFont(DialogFont());
    passEdit1_ = MaskedBox(this, "PassEdit1");
    passEdit2_ = MaskedBox(this, "PassEdit2");
    // Neither button is the default: Enter in a box must not confirm a half-typed password.
    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("OkButton");
    okButton_->setAutoDefault(false);
    cancelButton_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancelButton_->setObjectName("CancelButton");
    cancelButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &PasswordChangeDialog::OkButtonClick);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* boxes = new QGridLayout;
    boxes->addWidget(FieldLabel(this, "ﾊﾟｽﾜｰﾄﾞ ", passEdit1_), 0, 0);
    boxes->addWidget(passEdit1_, 0, 1);
    boxes->addWidget(FieldLabel(this, "再入力", passEdit2_), 1, 0);
    boxes->addWidget(passEdit2_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    // The dialog takes a fixed size from its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    passEdit1_->setMinimumWidth(160);
}

void PasswordChangeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The boxes are emptied on every showing, so text typed before a cancel never carries over
    // into the next change.
    passEdit1_->clear();
    passEdit2_->clear();
    // Clears the previous run's result code before the new run starts.
    setResult(0);
    // Centred on the primary screen's available area after the base showEvent. With no primary
    // screen the position is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    passEdit1_->setFocus(Qt::OtherFocusReason);
}

void PasswordChangeDialog::OkButtonClick() {
    // Two empty boxes match and give an empty password. A mismatch leaves password_ and both boxes
    // unchanged.
    if (passEdit1_->text() != passEdit2_->text()) {
        Desktop().Message(this, QMessageBox::Critical, QString::fromUtf8("ﾊﾟｽﾜｰﾄﾞｴﾗｰ"),
                          QString::fromUtf8("入力された2つのﾊﾟｽﾜｰﾄﾞが異なります。"));
        return;
    }
    password_ = passEdit1_->text();
    accept();
}

}  // namespace zazeri
