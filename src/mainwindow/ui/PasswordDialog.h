#pragma once
// PasswordDialog "ﾊﾟｽﾜｰﾄﾞ入力" and the password gate that asks through it: up to three attempts, each wrong
// one answered by a warning with OK (try again) and Cancel (give up).

#include <QPointer>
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

// True when the stored password (its stored form, CP932) is empty or typed within three attempts; the
// typed text counts with its ASCII letters upper-cased. The dialog is created for this use and released
// afterwards; *openDialog points at it while it is shown (so a tray click can bring it to the front).
bool PasswordGate(const std::string& storedPassword, QWidget* parent,
                  QPointer<PasswordDialog>* openDialog = nullptr);

}  // namespace zazeri
