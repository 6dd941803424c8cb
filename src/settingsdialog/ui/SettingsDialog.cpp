#include "settingsdialog/ui/SettingsDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "core/ui/SpokenNames.h"
#include "core/ui/WindowParts.h"
#include "register/SettingsRules.h"
#include "settingsdialog/LoginStart.h"
#include "settingsdialog/SettingsDialogRules.h"
#include "settingsdialog/ui/HolidayPage.h"
#include "settingsdialog/ui/LimitsPage.h"
#include "settingsdialog/ui/PrintElsePage.h"
#include "settingsdialog/ui/TimeAdjustPage.h"
#include "settingsdialog/ui/WorkPayPage.h"

namespace zazeri {
namespace {

constexpr int kClientWidth = 430;
constexpr int kClientHeight = 491;
constexpr int kPagesHeight = 441;

// A standard work time longer than a day is most likely a typo (30:00 for 3:00): it is stored only when the
// user says so.
bool LongStandardWorkAgreed(QWidget* parent, const QStringList& lines) {
    if (lines.isEmpty()) return true;
    const QString text = QString::fromUtf8("標準勤務時間が24:00を超えています。\n\n") + lines.join('\n') +
                         QString::fromUtf8("\n\nこのまま登録しますか？");
    return Desktop().Ask(parent, QMessageBox::Warning, QString::fromUtf8("標準勤務時間の確認"), text,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                         QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

SettingsDialog::SettingsDialog(SettingsStore* store, QWidget* parent) : EntryDialog(parent), store_(store) {
    setObjectName("TSetting");
    setWindowTitle(QString::fromUtf8("環境設定"));
    setModal(true);
    setFont(DialogFont());

    pages_ = new QTabWidget(this);
    pages_->setObjectName("SettingPageControl");
    // As drawn, or larger where a page's contents need more in the style and font in use.
    pages_->setMinimumSize(kClientWidth, kPagesHeight);
    // The four captions side by side in the dialog's width, as the page control shows them.
    pages_->tabBar()->setStyleSheet("QTabBar::tab { padding: 3px 5px; }");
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
    limits_ = new LimitsPage(pages_);
    limits_->setObjectName("KyoteiTabSheet");
    pages_->addTab(limits_, QString::fromUtf8("36協定"));
    for (SettingPage* page : {static_cast<SettingPage*>(workPay_), static_cast<SettingPage*>(timeAdjust_),
                              static_cast<SettingPage*>(holidays_), static_cast<SettingPage*>(printElse_),
                              static_cast<SettingPage*>(limits_)})
        connect(page, &SettingPage::escapePressed, this, &SettingsDialog::escapePressed);

    readCurrentButton_ =
        HintButton(this, "ｶﾚﾝﾄ設定読み込み", "ReadCurrentButton", "ｶﾚﾝﾄの環境設定を読み込みます。");
    okButton_ = new QPushButton(QString::fromUtf8("登 録"), this);
    okButton_->setObjectName("OkButton");
    okButton_->setToolTip(QString::fromUtf8("環境設定を登録します。"));
    okButton_->setDefault(true);
    cancelButton_ = HintButton(this, "ｷｬﾝｾﾙ", "CancelButton", "ｷｬﾝｾﾙし、ﾒｲﾝｳｲﾝﾄﾞｳに戻ります。");
    connect(okButton_, &QPushButton::clicked, this, &SettingsDialog::OkButtonClick);
    connect(cancelButton_, &QPushButton::clicked, this, &SettingsDialog::CancelButtonClick);
    connect(readCurrentButton_, &QPushButton::clicked, this, &SettingsDialog::ReadCurrentButtonClick);

    // Esc never closes the dialog: EntryDialog runs the main window's Esc action for it.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->setSpacing(8);
    buttons->addWidget(readCurrentButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    for (QPushButton* button : {readCurrentButton_, okButton_, cancelButton_}) button->setMinimumWidth(80);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pages_);
    layout->addSpacing(13);
    layout->addLayout(buttons);
    layout->addSpacing(kClientHeight - kPagesHeight - 13 - 25);
    // Not resizable, as drawn: its size is what the pages and buttons ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int SettingsDialog::exec() {
    // Lists without a caption of their own are named for a screen reader by a label relation.
    LabelTheChoices(this);
    FormShow();
    return EntryDialog::exec();
}

void SettingsDialog::FormShow() {
    // The settings as they are now: another program may have changed them since they were read.
    std::string error;
    if (!store_->Refresh(&error)) ShowError(error);
    readCurrentButton_->setEnabled(!store_->currentUser().empty());
    rememberedCutOffDay_ = store_->record().simeDay;
    FillControls();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SettingsDialog::FillControls() {
    const SettingsRecord& record = store_->record();
    workPay_->Fill(record);
    timeAdjust_->Fill(record);
    holidays_->Fill(record);
    printElse_->Fill(record);
    limits_->Fill(record);
    timeAdjust_->SetLoginStart(LoginStartIsOn(LoginStartEntryPath(ConfigHomeFromEnvironment())));
    okButton_->setFocus();
    LoadHolidays();
}

void SettingsDialog::LoadHolidays() {
    HolidayTable table;
    std::string error;
    const bool ok = EnsureUserDataFolder(store_->paths(), store_->currentUser(), &error) &&
                    table.Load(HolidayFilePathOf(*store_), &error);
    holidays_->FillHolidays(table);
    if (!ok) ShowError(error);
}

QMessageBox::StandardButton SettingsDialog::AskCutOffChange() {
    return Desktop().Ask(this, QMessageBox::Question, QString::fromUtf8("締日変更確認"),
                         QString::fromUtf8("今月のﾃﾞｰﾀを新しい締日で、初期化作成しますか？\n"
                                           "初期化作成すると、今月の入力済みﾃﾞｰﾀはすべて消去されます。"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
                         QMessageBox::Cancel);
}

void SettingsDialog::OkButtonClick() {
    recreateMonth_ = false;
    if (!LongStandardWorkAgreed(this, workPay_->LongStandardWork())) {
        pages_->setCurrentWidget(workPay_);
        return;
    }
    if (workPay_->CutOffDay() != rememberedCutOffDay_) {
        const QMessageBox::StandardButton answer = AskCutOffChange();
        if (answer != QMessageBox::Yes && answer != QMessageBox::No) return;
        recreateMonth_ = answer == QMessageBox::Yes;
    }
    // First what can fail on its own: with the autostart folder read-only the dialog stays open and nothing
    // else is saved either.
    if (!ApplyLoginStart()) return;
    SettingsRecord& record = store_->record();
    workPay_->Store(record);
    timeAdjust_->Store(record);
    holidays_->Store(record);
    printElse_->Store(record);
    limits_->Store(record);
    // Every pair, those edited by other dialogs too, in the one form the calculation expects.
    NormaliseTimePairs(record);

    std::string error;
    if (!store_->Save(&error)) {
        ShowError(error);  // the dialog stays open: nothing typed is lost, the user may try again
        return;
    }
    HolidayTable table;
    holidays_->StoreHolidays(table);
    if (!table.Save(HolidayFilePathOf(*store_), &error)) {
        ShowError(error);
        return;
    }
    emit registered();
    accept();
}

bool SettingsDialog::ApplyLoginStart() {
    const std::string path = LoginStartEntryPath(ConfigHomeFromEnvironment());
    const bool on = timeAdjust_->LoginStart();
    if (on == LoginStartIsOn(path)) return true;  // an entry the user made or left stays untouched
    // The program as this run was started, with its user: the entry starts the same register.
    std::vector<std::string> args;
    if (!store_->startupUser().empty()) args.push_back("/U:" + Cp932ToUtf8(store_->startupUser()));
    const std::string text = LoginStartEntryText(QCoreApplication::applicationFilePath().toStdString(), args);
    std::string error;
    if (SetLoginStart(path, on, text, &error)) return true;
    ShowError(Cp932Literal(on ? "ﾛｸﾞｲﾝ時に起動する設定を書き込めません。\n"
                              : "ﾛｸﾞｲﾝ時に起動する設定を削除できません。\n") +
              error);
    return false;
}

void SettingsDialog::CancelButtonClick() {
    reject();
}

void SettingsDialog::reject() {
    // Whatever this dialog and its sub-dialogs put into memory is dropped, however the dialog is closed; a
    // rebuild agreed to at a 登 録 that could not save is dropped with it.
    recreateMonth_ = false;
    std::string error;
    if (!store_->Load(&error)) ShowError(error);
    EntryDialog::reject();
}

void SettingsDialog::ReadCurrentButtonClick() {
    // The default user's values become this user's, not saved: 登 録 writes them into this user's key.
    std::string error;
    if (!store_->TakeValuesOf("", &error)) ShowError(error);
    FillControls();
}

void SettingsDialog::ShowError(const std::string& cp932Message) {
    Desktop().Message(this, QMessageBox::Critical, windowTitle(), FromCp932(cp932Message));
}

}  // namespace zazeri
