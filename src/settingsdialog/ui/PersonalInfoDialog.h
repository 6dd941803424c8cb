#pragma once
// PersonalInfoDialog "個人情報・CSVﾌｧｲﾙ出力設定": the personal name of the main window's caption and what the
// CSV exports add (a personal file name, a first line of personal information, the data month). 確 定 writes
// into the settings in memory; the settings dialog's 登 録 makes them permanent, its ｷｬﾝｾﾙ discards them.

#include "core/ui/EntryDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zazeri {

class SettingsStore;

class PersonalInfoDialog : public EntryDialog {
    Q_OBJECT

  public:
    // Created once for the run on the run's settings store.
    explicit PersonalInfoDialog(SettingsStore* store, QWidget* parent = nullptr);

    // 確 定: the seven values into the settings in memory, then closed.
    void OkButtonClick();

    QCheckBox* PrivateNameDispCheckBox() const { return privateNameDisp_; }
    QLineEdit* PrivateNameEdit() const { return privateName_; }
    QCheckBox* CSVNameAddCheckBox() const { return csvNameAdd_; }
    QLineEdit* CSVFileNameEdit() const { return csvFileName_; }
    QCheckBox* CSVPrivateInfoAddCheckBox() const { return csvPrivateInfoAdd_; }
    QLineEdit* CSVPrivateInfoEdit() const { return csvPrivateInfo_; }
    QCheckBox* CSVMonthAddCheckBox() const { return csvMonthAdd_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Each text box is enabled exactly while its switch is checked; a disabled box keeps its text.
    void ApplyDependencies();

    SettingsStore* store_;
    QCheckBox* privateNameDisp_;
    QLineEdit* privateName_;
    QCheckBox* csvNameAdd_;
    QLineEdit* csvFileName_;
    QCheckBox* csvPrivateInfoAdd_;
    QLineEdit* csvPrivateInfo_;
    QCheckBox* csvMonthAdd_;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace zazeri
