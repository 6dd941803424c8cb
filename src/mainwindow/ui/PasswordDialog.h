#pragma once
// PasswordDialog "ﾊﾟｽﾜｰﾄﾞ入力" and the password gate that asks through it: up to three attempts, each wrong
// one answered by a warning with OK (try again) and Cancel (give up).

#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <string>

#include "core/ui/EntryDialog.h"

class QLineEdit;

namespace zazeri {

class PasswordDialog : public EntryDialog {
    Q_OBJECT

  public:
    explicit PasswordDialog(QWidget* parent = nullptr);

    QLineEdit* PassEdit() const { return passEdit_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLineEdit* passEdit_;
};

// How a gate asks. Both default to the real dialogs; tests answer them.
struct PasswordPrompts {
    // Shows the dialog modally; QDialog::Accepted or QDialog::Rejected.
    std::function<int(PasswordDialog&)> execPass;
    // The wrong-password warning; QMessageBox::Ok or QMessageBox::Cancel.
    std::function<QMessageBox::StandardButton(QWidget* parent)> askWrongPassword;
};

// True when the stored password (its stored form, CP932) is empty or typed within three attempts; the
// typed text counts with its ASCII letters upper-cased. The dialog is created for this use and released
// afterwards; *openDialog points at it while it is shown (so a tray click can bring it to the front).
bool PasswordGate(const std::string& storedPassword, const PasswordPrompts& prompts, QWidget* parent,
                  QPointer<PasswordDialog>* openDialog = nullptr);

}  // namespace zazeri
