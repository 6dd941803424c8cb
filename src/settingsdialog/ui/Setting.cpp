/*
 * Runs the four-page settings dialog over one SettingsStore. Each time it opens, every page is
 * filled from the store's in-memory record and the current user's holiday table is loaded. 登 録 has
 * each page write back into that record, saves the store, then saves the holiday table, and
 * accepts only when both saves succeed. Cancel reloads the store so in-memory changes are dropped.
 * The current-settings button reloads with the current user cleared and refills the pages.
 */
#include "settingsdialog/ui/Setting.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "settingsdialog/ui/HolidayPage.h"
#include "settingsdialog/ui/PrintElsePage.h"
#include "settingsdialog/ui/TimeAdjustPage.h"
#include "settingsdialog/ui/WorkPayPage.h"

namespace zazeri {

TSetting::TSetting(SettingsStore* store, QWidget* parent) : EntryDialog(parent), store_(store) {
    setObjectName("TSetting");
    setWindowTitle(QString::fromUtf8("環境設定"));
    setModal(true);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("SettingPageControl");
    workPay_ = new WorkPayPage(pages_);
    workPay_->setObjectName("KinmuTabSheet");
    timeAdjust_ = new TimeAdjustPage(pages_);
    timeAdjust_->setObjectName("TimeAdjustTabSheet");
    holidays_ = new HolidayPage(pages_);
    holidays_->setObjectName("HoliDayTabSheet");
    printElse_ = new PrintElsePage(store_, pages_);
    printElse_->setObjectName("PrintElseTabSheet");
    pages_->addTab(workPay_, QString::fromUtf8("勤務・金額設定"));
    pages_->addTab(timeAdjust_, QString::fromUtf8("時刻調整設定"));
    pages_->addTab(holidays_, QString::fromUtf8("休日・ｶﾚﾝﾀﾞｰ設定"));
    pages_->addTab(printElse_, QString::fromUtf8("印刷・その他の設定"));
    // Each page forwards Escape to the dialog's own escAction, which is read when Escape is
    // pressed, so it may be set after construction.
    for (SettingPage* page : {static_cast<SettingPage*>(workPay_), static_cast<SettingPage*>(timeAdjust_),
                              static_cast<SettingPage*>(holidays_), static_cast<SettingPage*>(printElse_)})
        page->escAction = [this] {
            if (escAction) escAction();
        };

    readCurrentButton_ = HintButton(this, "ｶﾚﾝﾄ設定読み込み", "ReadCurrentButton", "ｶﾚﾝﾄの環境設定を読み込みます。");
    okButton_ = new QPushButton(QString::fromUtf8("登 録"), this);
    okButton_->setObjectName("OkButton");
    okButton_->setToolTip(QString::fromUtf8("環境設定を登録します。"));
    okButton_->setDefault(true);
    cancelButton_ = HintButton(this, "ｷｬﾝｾﾙ", "CancelButton", "ｷｬﾝｾﾙし、ﾒｲﾝｳｲﾝﾄﾞｳに戻ります。");
    connect(okButton_, &QPushButton::clicked, this, &TSetting::OkButtonClick);
    connect(cancelButton_, &QPushButton::clicked, this, &TSetting::CancelButtonClick);
    connect(readCurrentButton_, &QPushButton::clicked, this, &TSetting::ReadCurrentButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(readCurrentButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
}

// The controls are refilled from the store on every opening, not just once at construction.
int TSetting::exec() {
    FormShow();
    return EntryDialog::exec();
}

void TSetting::FormShow() {
    // Without a current user there is nothing to read, so the button is disabled.
    readCurrentButton_->setEnabled(!store_->currentUser().empty());
    FillControls();
}

void TSetting::FillControls() {
    const SettingsRecord& record = store_->record();
    workPay_->Fill(record);
    timeAdjust_->Fill(record);
    holidays_->Fill(record);
    printElse_->Fill(record);
    okButton_->setFocus();
    LoadHolidays();
}

void TSetting::LoadHolidays() {
    HolidayTable table;
    std::string error;
    // The user's data folder is ensured first; if that fails, Load is not attempted. The page is
    // filled even on failure, with whatever the table holds.
    const bool ok = EnsureUserDataFolder(store_->paths(), store_->currentUser(), &error) &&
                    table.Load(UserDataPath(store_->paths(), store_->currentUser(), "Holiday.dat"), &error);
    holidays_->FillHolidays(table);
    if (!ok) ShowError(error);
}

void TSetting::OkButtonClick() {
    recreateMonth_ = false;
    SettingsRecord& record = store_->record();
    // Each page writes into the shared record in the same order as it was filled.
    workPay_->Store(record);
    timeAdjust_->Store(record);
    holidays_->Store(record);
    printElse_->Store(record);

    std::string error;
    if (!store_->Save(&error)) {
        ShowError(error);  // the dialog stays open: nothing typed is lost, the user may try again
        return;
    }
    HolidayTable table;
    holidays_->StoreHolidays(table);
    // The holiday table is saved after the settings. If it fails, the settings are already saved
    // but the dialog stays open.
    if (!table.Save(UserDataPath(store_->paths(), store_->currentUser(), "Holiday.dat"), &error)) {
        ShowError(error);
        return;
    }
    // The callback runs only after both saves succeed, and before the dialog closes.
    if (registered) registered();
    accept();
}

void TSetting::CancelButtonClick() {
    std::string error;
    // Reloading drops what the pages' sub-dialogs wrote into the record in memory. A load error is
    // shown, but the dialog is still rejected.
    if (!store_->Load(&error)) ShowError(error);
    reject();
}

void TSetting::ReadCurrentButtonClick() {
    // The user is cleared only for this load and refill, then restored. The record now holds the
    // loaded values, while PrintElsePage's Fill drops any pending passwords.
    const std::string user = store_->currentUser();
    store_->SetCurrentUser("");
    std::string error;
    if (!store_->Load(&error)) ShowError(error);
    FillControls();
    store_->SetCurrentUser(user);
}

void TSetting::ShowError(const std::string& cp932Message) {
    QMessageBox::critical(this, windowTitle(), FromCp932(cp932Message));
}

}  // namespace zazeri
