#pragma once
// PasswordChangeDialog "ﾊﾟｽﾜｰﾄﾞ変更": a new password typed twice, for the start-up or the pay-window
// password. It never sees the stored password; the caller reads the new one after an OK result.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zazeri {

class PasswordChangeDialog : public QDialog {
    Q_OBJECT

  public:
    explicit PasswordChangeDialog(QWidget* parent = nullptr);

    // The new password of the last OK ("" removes the password).
    QString Password() const { return password_; }

    // OK: two different texts are refused with an error box and the dialog stays open.
    void OkButtonClick();

    QLineEdit* PassEdit1() const { return passEdit1_; }
    QLineEdit* PassEdit2() const { return passEdit2_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString password_;
    QLineEdit* passEdit1_;
    QLineEdit* passEdit2_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace zazeri
