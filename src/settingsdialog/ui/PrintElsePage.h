#pragma once
// The settings page 印刷・その他の設定: print options and margins, the two passwords, the buttons of the
// print layout and personal information dialogs, and the window's switches.

#include <QString>
#include <optional>

#include "settingsdialog/ui/SettingPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zazeri {

class SettingsStore;
class PasswordChangeDialog;
class PersonalInfoDialog;

class PrintElsePage : public SettingPage {
    Q_OBJECT

  public:
    // The sub-dialogs of the page write into the store's settings in memory when they are confirmed.
    explicit PrintElsePage(SettingsStore* store, QWidget* parent = nullptr);

    // Also forgets the pending passwords.
    void Fill(const SettingsRecord& record) override;
    // Also stores the pending passwords in their stored form.
    void Store(SettingsRecord& record) const override;

    // A new password through the change dialog; it becomes pending, in force from 登 録 on.
    void PassChangeButtonClick();
    void KinPassChangeButtonClick();
    // The print layout dialog, its name, page and date rows following the switches as they stand.
    void PrintLayoutButtonClick();
    void PrivateInfoButtonClick();

    QComboBox* PrintFormComboBox() const { return printForm_; }
    QLineEdit* MemoLengthBox() const { return printMemoLen_; }
    QCheckBox* PrintNameCheckBox() const { return printName_; }
    QCheckBox* PrintPageCheckBox() const { return printPage_; }
    QCheckBox* PrintDateCheckBox() const { return printDate_; }
    QCheckBox* PrintGraphCheckBox() const { return printGraph_; }
    QLineEdit* TopMarginBox() const { return topMargin_; }
    QLineEdit* LeftMarginBox() const { return leftMargin_; }
    QLineEdit* RightMarginBox() const { return rightMargin_; }
    QLineEdit* BottomMarginBox() const { return bottomMargin_; }
    QPushButton* PrintLayoutButton() const { return printLayoutButton_; }
    QLineEdit* PassEdit() const { return passEdit_; }
    QLineEdit* KinPassEdit() const { return kinPassEdit_; }
    QPushButton* PassChangeButton() const { return passChangeButton_; }
    QPushButton* KinPassChangeButton() const { return kinPassChangeButton_; }
    QPushButton* PrivateInfoButton() const { return privateInfoButton_; }
    QComboBox* IconSelectComboBox() const { return iconSelect_; }
    QLabel* IconImage() const { return iconImage_; }
    PasswordChangeDialog* PassChangeForm() const { return passChangeForm_; }
    PersonalInfoDialog* PrivateInfoForm() const { return privateInfoForm_; }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    QGroupBox* BuildPrinterGroup();
    QGroupBox* BuildPassGroup();
    QGroupBox* BuildElseGroup();
    void ChangePassword(std::optional<QString>& pending, QLineEdit* box);
    void IconSelectChange();

    SettingsStore* store_;
    // Passwords typed in the change dialog and not yet stored; an empty one removes the password.
    std::optional<QString> pendingPass_;
    std::optional<QString> pendingKinPass_;
    PasswordChangeDialog* passChangeForm_ = nullptr;
    PersonalInfoDialog* privateInfoForm_ = nullptr;

    QComboBox* printForm_ = nullptr;
    QLineEdit* printMemoLen_ = nullptr;
    QCheckBox* printTime_ = nullptr;
    QCheckBox* printGraph_ = nullptr;
    QCheckBox* printDate_ = nullptr;
    QCheckBox* printPage_ = nullptr;
    QCheckBox* printGray_ = nullptr;
    QCheckBox* printName_ = nullptr;
    QLineEdit* topMargin_ = nullptr;
    QLineEdit* leftMargin_ = nullptr;
    QLineEdit* rightMargin_ = nullptr;
    QLineEdit* bottomMargin_ = nullptr;
    QPushButton* printLayoutButton_ = nullptr;
    QLineEdit* passEdit_ = nullptr;
    QLineEdit* kinPassEdit_ = nullptr;
    QPushButton* passChangeButton_ = nullptr;
    QPushButton* kinPassChangeButton_ = nullptr;
    QCheckBox* reOpenPassIn_ = nullptr;
    QPushButton* privateInfoButton_ = nullptr;
    QCheckBox* escKeyMin_ = nullptr;
    QCheckBox* windowSize_ = nullptr;
    QCheckBox* autoSave_ = nullptr;
    QCheckBox* autoCalc_ = nullptr;
    QCheckBox* imeAutoMode_ = nullptr;
    QCheckBox* idleProcess_ = nullptr;
    QCheckBox* chikokuRedDisp_ = nullptr;
    QComboBox* iconSelect_ = nullptr;
    QLabel* iconImage_ = nullptr;
};

}  // namespace zazeri
