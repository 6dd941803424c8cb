/*
 * Builds the password entry dialog and the gate that asks through it. The constructor lays out a
 * label, a masked edit and an accept/cancel row. On each show the dialog centres itself on the
 * primary screen and, after a short delay, raises itself and takes the focus. PasswordGate runs
 * one dialog on the stack for every attempt, clears the edit each time, and reports the dialog
 * through openDialog only while it exists.
 */
#include "mainwindow/ui/PasswordDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "core/PasswordValue.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"

namespace zazeri {

namespace {

constexpr int kAttempts = 3;
constexpr int kFocusDelayMs = 100;

QMessageBox::StandardButton AskWrongPassword(QWidget* parent) {
    return Desktop().Ask(parent, QMessageBox::Warning, QString::fromUtf8("ﾊﾟｽﾜｰﾄﾞｴﾗｰ"),
                         QString::fromUtf8("ﾊﾟｽﾜｰﾄﾞが違います。"), QMessageBox::Ok | QMessageBox::Cancel,
                         QMessageBox::Ok, QMessageBox::Cancel);
}

}  // namespace

PasswordDialog::PasswordDialog(QWidget* parent) : EntryDialog(parent) {
    setObjectName("TPass");
    setWindowTitle(QString::fromUtf8("ﾊﾟｽﾜｰﾄﾞ入力"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    passEdit_ = new QLineEdit(this);
    passEdit_->setObjectName("PassEdit");
    passEdit_->setEchoMode(QLineEdit::Password);
    passEdit_->setStyleSheet("lineedit-password-character: 42");  // "*" for every character
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QHBoxLayout* buttons = AcceptCancelRow(QString::fromUtf8("入  力"), "OKButton", &ok, &cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FieldLabel(this, "ﾊﾟｽﾜｰﾄﾞを入力してください｡", passEdit_));
    layout->addWidget(passEdit_);
    layout->addLayout(buttons);
}

void PasswordDialog::showEvent(QShowEvent* event) {
    EntryDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame geometry includes the window frame, so the whole window is centred and not
        // just its contents.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    // Started from a tray or at login the dialog can come up behind other windows.
    QTimer::singleShot(kFocusDelayMs, this, [this] {
        raise();
        activateWindow();
        passEdit_->setFocus(Qt::OtherFocusReason);
    });
}

void PasswordDialog::keyPressEvent(QKeyEvent* event) {
    // ｷｬﾝｾﾙ is this dialog's cancel button, so Esc answers it (no minimising past a password).
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    EntryDialog::keyPressEvent(event);
}

bool PasswordGate(const std::string& storedPassword, QWidget* parent, QPointer<PasswordDialog>* openDialog) {
    // An empty stored password passes without any dialog.
    if (storedPassword.empty()) return true;
    PasswordDialog dialog(parent);
    if (openDialog) *openDialog = &dialog;
    bool passed = false;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // Cleared before each attempt, so a wrong entry is not shown again.
        dialog.PassEdit()->clear();
        // Cancel or Esc ends the gate with passed still false.
        if (Desktop().Exec(dialog) != QDialog::Accepted) break;
        if (CheckPassword(storedPassword, ToCp932(dialog.PassEdit()->text()))) {
            passed = true;
            break;
        }
        // Anything but OK stops the loop; after the third wrong entry the warning still appears,
        // and the loop then ends either way.
        if (AskWrongPassword(parent) != QMessageBox::Ok) break;
    }
    dialog.PassEdit()->clear();
    // Reset before the stack dialog is destroyed, so the caller never holds a pointer to a dead
    // dialog.
    if (openDialog) *openDialog = nullptr;
    return passed;
}

}  // namespace zazeri
