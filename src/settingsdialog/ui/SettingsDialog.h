#pragma once
// SettingsDialog (環境設定): the modal settings dialog. It edits the settings in memory through its four
// pages; only 登 録 makes them permanent, ｷｬﾝｾﾙ reloads them from the store (the sub-dialogs of page 4 write
// into memory when confirmed).

#include <QMessageBox>
#include <functional>

#include "core/ui/EntryDialog.h"

class QPushButton;
class QTabWidget;

namespace zazeri {

class HolidayPage;
class LimitsPage;
class PrintElsePage;
class SettingsStore;
class TimeAdjustPage;
class WorkPayPage;

class SettingsDialog : public EntryDialog {
    Q_OBJECT

  public:
    // Created once for the run; store is the run's loaded settings store.
    explicit SettingsDialog(SettingsStore* store, QWidget* parent = nullptr);

    // FormShow, then the modal run.
    int exec() override;
    // Every control from the settings in memory, the dependency rules and the holiday grid (FormShow, the
    // ｶﾚﾝﾄ設定読み込み button, and a user switch of the main window).
    void FillControls();
    // Set by 登 録 when the user agreed to rebuild the current register month under a new cut-off day.
    bool RecreateMonth() const { return recreateMonth_; }

    QTabWidget* Pages() const { return pages_; }
    WorkPayPage* WorkPay() const { return workPay_; }
    TimeAdjustPage* TimeAdjust() const { return timeAdjust_; }
    HolidayPage* Holidays() const { return holidays_; }
    PrintElsePage* PrintElse() const { return printElse_; }
    LimitsPage* Limits() const { return limits_; }
    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* ReadCurrentButton() const { return readCurrentButton_; }

    void OkButtonClick();
    void CancelButtonClick();
    void ReadCurrentButtonClick();
    // ｷｬﾝｾﾙ and the window's close button: the settings are reloaded from the store.
    void reject() override;

  signals:
    // After 登 録 has saved: the main window refreshes (leave target, its panel, caption, grid repaint).
    void registered();

  private:
    void FormShow();
    QMessageBox::StandardButton AskCutOffChange();
    void LoadHolidays();
    // Writes or removes the autostart entry when the switch was changed; false after the message.
    bool ApplyLoginStart();
    void ShowError(const std::string& cp932Message);

    SettingsStore* store_;
    int rememberedCutOffDay_ = 0;
    bool recreateMonth_ = false;
    QTabWidget* pages_ = nullptr;
    WorkPayPage* workPay_ = nullptr;
    TimeAdjustPage* timeAdjust_ = nullptr;
    HolidayPage* holidays_ = nullptr;
    PrintElsePage* printElse_ = nullptr;
    LimitsPage* limits_ = nullptr;
    QPushButton* readCurrentButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace zazeri
