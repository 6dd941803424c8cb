#pragma once
// PrintSetupDialog "ﾍｯﾀﾞ文字列・印刷ﾌｫﾝﾄ設定": the report titles, the name line, the paper orientation of
// each report, the six report fonts and the positions of the header and footer items. It edits the settings
// record in memory; the settings dialog's 登 録 makes them permanent.

#include <QString>
#include <array>
#include <functional>

#include "core/SettingsRecord.h"
#include "core/ui/EntryDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zazeri {

class PrintSetupDialog : public EntryDialog {
    Q_OBJECT

  public:
    // The font rows, by the tags of their buttons less one.
    enum FontRow : int { kTitleRow, kNameRow, kMonthRow, kListRow, kPageRow, kDateRow };

    // record receives the confirmed values; it must outlive the dialog. The three switches are those of the
    // settings dialog's printing page as they stand: they enable the name, page and date rows.
    PrintSetupDialog(SettingsRecord* record, bool printName, bool printPage, bool printDate,
                     QWidget* parent = nullptr);

    // Opens the dialog modally on record; true when 確 定 stored the values.
    static bool Edit(QWidget* parent, SettingsRecord* record, bool printName, bool printPage, bool printDate,
                     std::function<void()> escAction);

    // Replaceable in tests: the font chooser (face UTF-8, size, style; false when cancelled).
    std::function<bool(QString* face, int* size, int* style)> chooseFont;

    // 確 定: the position checks, then the values into the record and the dialog accepted.
    bool OkButtonClick();
    // A font button (tag 1 … 6).
    void FontButtonClick(int tag);

    QLineEdit* TitleEdit(int report) const { return titleEdits_[report]; }  // 0 monthly, 1 period, 2 leave
    QLineEdit* NameTitleEdit() const { return nameTitleEdit_; }
    QComboBox* MukiComboBox(int report) const { return mukiBoxes_[report]; }
    QLineEdit* FontEdit(int row) const { return fontEdits_[row]; }
    QPushButton* FontButton(int row) const { return fontButtons_[row]; }
    // nullptr for the list row, which has no position.
    QComboBox* PositionComboBox(int row) const { return positionBoxes_[row]; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    void BuildLayout();
    void ShowValues();
    void ShowFont(int row);
    void EnableRow(int row, bool enabled);

    SettingsRecord* record_;
    std::array<ReportFont, kReportFontCount> fonts_;  // the working copies
    std::array<QLineEdit*, 3> titleEdits_{};
    QLineEdit* nameTitleEdit_ = nullptr;
    QLabel* nameTitleLabel_ = nullptr;
    std::array<QComboBox*, 3> mukiBoxes_{};
    std::array<QLabel*, kReportFontCount> fontLabels_{};
    std::array<QLineEdit*, kReportFontCount> fontEdits_{};
    std::array<QPushButton*, kReportFontCount> fontButtons_{};
    std::array<QComboBox*, kReportFontCount> positionBoxes_{};
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace zazeri
