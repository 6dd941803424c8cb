#include "settingsdialog/ui/PrintElsePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/PasswordValue.h"
#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "settingsdialog/PrintPageRules.h"
#include "settingsdialog/ui/PasswordChangeDialog.h"
#include "settingsdialog/ui/PersonalInfoDialog.h"
#include "settingsdialog/ui/PrintSetupDialog.h"
#include "shared/ProgramIcon.h"

namespace zazeri {
namespace {

// What a masked box shows for a stored password: the same row whatever the password, so that nothing of it
// (not even its length) shows.
const QString kStoredPasswordMask = QStringLiteral("********");

QCheckBox* SwitchBox(QWidget* parent, const char* caption, const char* name, const char* hint, int x, int y,
                     int width) {
    QCheckBox* box = SettingCheck(parent, name, caption, hint);
    box->setGeometry(x, y, width, 17);
    return box;
}

QLabel* Caption(QWidget* parent, const char* text, int x, int y) {
    auto* label = new QLabel(U(text), parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QPushButton* PlacedButton(QWidget* parent, const char* caption, const char* name, const char* hint,
                          const QRect& geometry) {
    QPushButton* button = HintButton(parent, caption, name, hint);
    button->setGeometry(geometry);
    return button;
}

// A read-only password box in the button-face colour; it shows "*" for every character it holds.
QLineEdit* PasswordBox(QWidget* parent, const char* name, const char* hint) {
    QLineEdit* box = SettingBox(parent, name, hint);
    box->setReadOnly(true);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet("QLineEdit { lineedit-password-character: 42; background: palette(button); }");
    return box;
}

QString PasswordMask(const std::string& stored) {
    return stored.empty() ? QString() : kStoredPasswordMask;
}

// The stored form of a password typed in the change dialog. An empty text removes the password; a hash that
// could not be made keeps the password in force rather than dropping it.
std::string StoredPassword(const std::optional<QString>& pending, const std::string& stored) {
    if (!pending) return stored;
    if (pending->isEmpty()) return "";
    std::string hashed = HashPassword(ToCp932(*pending));
    return hashed.empty() ? stored : hashed;
}

void SetChoice(QComboBox* box, int value) {
    box->setCurrentIndex(value >= 0 && value < box->count() ? value : 0);
}

}  // namespace

PrintElsePage::PrintElsePage(SettingsStore* store, QWidget* parent) : SettingPage(parent), store_(store) {
    passChangeForm_ = new PasswordChangeDialog(this);
    privateInfoForm_ = new PersonalInfoDialog(store_, this);
    connect(privateInfoForm_, &PersonalInfoDialog::escapePressed, this, &SettingPage::escapePressed);
    // The groups take the page's width; the controls inside keep their places.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(7);
    layout->addWidget(BuildPrinterGroup());
    layout->addWidget(BuildPassGroup());
    layout->addWidget(BuildElseGroup());
    layout->addStretch();
    RewriteOnLeaving(printMemoLen_, MemoWidthOnExit);
    for (QLineEdit* box : {topMargin_, leftMargin_, rightMargin_, bottomMargin_})
        RewriteOnLeaving(box, MarginOnExit);
    for (QLineEdit* box : {passEdit_, kinPassEdit_}) box->installEventFilter(this);
}

QGroupBox* PrintElsePage::BuildPrinterGroup() {
    auto* group = new QGroupBox(U("印刷設定"), this);
    group->setObjectName("PrinterGroupBox");
    group->setFixedHeight(180);

    printForm_ =
        SettingChoice(group, "PrintFormComboBox", kPrintFormItems, "印刷するﾌｫｰﾑの種類を選択してください。");
    printForm_->setGeometry(10, 20, 205, 22);
    printForm_->setAccessibleName(U("印刷ﾌｫｰﾑ"));
    printMemoLen_ = SettingBox(group, "PrintMemoLenMemo",
                               "ﾒﾓを印刷する文字数を設定します。\n最小値は、漢字で10文字です。\n"
                               "用紙に入りきらない場合には、切り捨てられます。");
    Caption(group, "ﾒﾓの印刷文字数", 12, 51)->setBuddy(printMemoLen_);
    printMemoLen_->setGeometry(110, 48, 44, 21);
    Caption(group, "文字", 160, 51);
    printTime_ = SwitchBox(group, "残業時間の分を小数点表記で印刷", "PrintTimeCheckBox",
                           "残業時間の印刷時に分の単位を小数点表記で印刷します。", 12, 76, 210);
    printDate_ = SwitchBox(group, "印刷日付を印刷する", "PrintDateCheckBox", "印刷日付がﾌｯﾀに印刷されます。",
                           12, 96, 210);
    printPage_ = SwitchBox(group, "ﾍﾟｰｼﾞ数を印刷する", "PrintPageCheckBox", "ﾍﾟｰｼﾞ数がﾌｯﾀに印刷されます。",
                           12, 116, 210);
    printGray_ = SwitchBox(group, "休日はｸﾞﾚｲで印刷する", "PrintGrayCheckBox",
                           "残業一覧の休日がｸﾞﾚｲで印刷されます。", 12, 136, 210);
    printGraph_ = SwitchBox(group, "期間集計表にｸﾞﾗﾌを印刷する", "PrintGraphCheckBox",
                            "期間集計表の1ﾍﾟｰｼﾞ目に、各月の残業時間のｸﾞﾗﾌが印刷されます。", 12, 156, 210);

    auto* margins = new QGroupBox(U("ﾏｰｼﾞﾝ "), group);
    margins->setObjectName("MarginGroupBox");
    margins->setGeometry(220, 15, 160, 74);
    struct MarginRow {
        QLineEdit** box;
        const char* label;
        const char* name;
        const char* hint;
        int x, y;
    };
    const MarginRow rows[] = {
        {&topMargin_, "上", "TopMarginMemo", "上ﾏｰｼﾞﾝをﾐﾘの単位で設定します。", 8, 20},
        {&bottomMargin_, "下", "BottomMarginMemo", "下ﾏｰｼﾞﾝをﾐﾘの単位で設定します。", 84, 20},
        {&leftMargin_, "左", "LeftMarginMemo", "左ﾏｰｼﾞﾝをﾐﾘの単位で設定します。", 8, 46},
        {&rightMargin_, "右", "RightMarginMemo", "右ﾏｰｼﾞﾝをﾐﾘの単位で設定します。", 84, 46},
    };
    for (const MarginRow& row : rows) {
        *row.box = SettingBox(margins, row.name, row.hint);
        Caption(margins, row.label, row.x, row.y + 3)->setBuddy(*row.box);
        (*row.box)->setGeometry(row.x + 16, row.y, 52, 21);
    }

    printLayoutButton_ =
        PlacedButton(group, "ﾍｯﾀﾞ文字列・印刷ﾌｫﾝﾄ設定", "PrintTiltleButton",
                     "印刷する[ﾀｲﾄﾙ]と[所属・氏名]や印刷ﾌｫﾝﾄを設定します。", QRect(220, 96, 160, 25));
    printName_ = SwitchBox(group, "所属・氏名を印刷する", "PrintNameCheckBox",
                           "所属・氏名がﾍｯﾀﾞに印刷されます。", 223, 136, 160);
    connect(printLayoutButton_, &QPushButton::clicked, this, &PrintElsePage::PrintLayoutButtonClick);
    return group;
}

QGroupBox* PrintElsePage::BuildPassGroup() {
    auto* group = new QGroupBox(U("ﾊﾟｽﾜｰﾄﾞ・個人情報"), this);
    group->setObjectName("PassGroupBox");
    group->setFixedHeight(82);

    passEdit_ = PasswordBox(group, "PassEdit", "起動時とｱｲｺﾝから復元する時のﾊﾟｽﾜｰﾄﾞです。");
    Caption(group, "起動", 12, 24)->setBuddy(passEdit_);
    passEdit_->setGeometry(42, 21, 96, 21);
    passChangeButton_ = PlacedButton(group, "変更...", "PassChangeButton", "起動ﾊﾟｽﾜｰﾄﾞの変更を行ないます。",
                                     QRect(142, 20, 56, 23));
    kinPassEdit_ = PasswordBox(group, "KinPassEdit", "[金額表示]と[環境設定]を表示させる時のﾊﾟｽﾜｰﾄﾞです。");
    Caption(group, "金額", 12, 52)->setBuddy(kinPassEdit_);
    kinPassEdit_->setGeometry(42, 49, 96, 21);
    kinPassChangeButton_ = PlacedButton(group, "変更...", "KinPassChangeButton",
                                        "金額ﾊﾟｽﾜｰﾄﾞの変更を行ないます。", QRect(142, 48, 56, 23));
    reOpenPassIn_ = SwitchBox(group, "ｱｲｺﾝから復元する時も入力する", "ReOpenPassInCheckBox",
                              "ｱｲｺﾝ状態から復元する時、再びﾊﾟｽﾜｰﾄﾞの入力を行います。", 206, 23, 178);
    privateInfoButton_ = PlacedButton(group, "個人情報・CSVﾌｧｲﾙ出力設定", "PrivateInfoButton",
                                      "個人情報とCSVﾌｧｲﾙ出力関連を設定します。", QRect(206, 47, 176, 25));
    connect(passChangeButton_, &QPushButton::clicked, this, &PrintElsePage::PassChangeButtonClick);
    connect(kinPassChangeButton_, &QPushButton::clicked, this, &PrintElsePage::KinPassChangeButtonClick);
    connect(privateInfoButton_, &QPushButton::clicked, this, &PrintElsePage::PrivateInfoButtonClick);
    return group;
}

QGroupBox* PrintElsePage::BuildElseGroup() {
    auto* group = new QGroupBox(U("その他の設定"), this);
    group->setObjectName("ElseGroupBox");
    group->setFixedHeight(117);

    escKeyMin_ = SwitchBox(group, "Escｷｰ入力でﾀｽｸﾄﾚｲに表示", "EscKeyMinCheckBox",
                           "Escｷｰを押すとｳｨﾝﾄﾞｳが画面から消えﾀｽｸﾊﾞｰのﾄﾚｲにｱｲｺﾝ表示されます。", 12, 22, 190);
    windowSize_ = SwitchBox(group, "終了時にｳｨﾝﾄﾞｳｻｲｽﾞを記憶", "WindowSizeCheckBox",
                            "終了した時にｳｨﾝﾄﾞｳｻｲｽﾞを記憶します。", 12, 44, 190);
    autoSave_ = SwitchBox(group, "保存確認をせずに自動保存", "AutoSaveCheckBox",
                          "終了時や月移動時に、保存するかどうかの確認を行なわずに、自動的に保存します。", 12,
                          66, 190);
    autoCalc_ = SwitchBox(group, "[再計算]を自動的に行う", "AutoCalcCheckBox",
                          "残業時間や有給休暇の[再計算]を 自動的に行います。", 12, 88, 190);
    imeAutoMode_ = SwitchBox(group, "ﾒﾓで日本語入力を自動ON", "IMEAutoModeCheckBox",
                             "ﾒﾓ入力時に、IME（日本語入力）を自動的にON/OFFします。", 212, 22, 172);
    idleProcess_ = SwitchBox(
        group, "最小化でｱｲﾄﾞﾙﾌﾟﾛｾｽに移行", "IdleProcessCheckBox",
        "最小化した時に、別のｱｲﾄﾞﾙﾌﾟﾛｾｽに移行し、\nﾒﾓﾘ常駐量を減らします。\n"
        "ｺﾝﾋﾟｭｰﾀの起動と終了で、勤務時間を自動記録し、\nﾒﾓﾘ常駐量が気になる場合にﾁｪｯｸしてください。",
        212, 44, 172);
    chikokuRedDisp_ = SwitchBox(group, "遅刻・早退を赤色表示する", "ChikokuRedDispCheckBox",
                                "遅刻と早退を赤色で表示します。", 212, 66, 172);
    iconSelect_ = SettingChoice(group, "IconSelectComboBox", kTrayIconItems,
                                "最小化したときにﾄﾚｲに表示されるｱｲｺﾝを選択してください。");
    iconSelect_->setGeometry(210, 86, 160, 22);
    iconSelect_->setAccessibleName(U("ﾄﾚｲのｱｲｺﾝ"));
    iconImage_ = new QLabel(group);
    iconImage_->setObjectName("IconImage");
    iconImage_->setGeometry(366, 89, 16, 16);
    connect(iconSelect_, &QComboBox::currentIndexChanged, this, &PrintElsePage::IconSelectChange);
    return group;
}

void PrintElsePage::Fill(const SettingsRecord& r) {
    SetChoice(printForm_, r.printForm);
    printMemoLen_->setText(QString::number(r.printMemo));
    printTime_->setChecked(r.printTime);
    printDate_->setChecked(r.printDate);
    printPage_->setChecked(r.printPage);
    printGray_->setChecked(r.printGary);
    printName_->setChecked(r.printName);
    printGraph_->setChecked(r.yearPrintGraph);
    topMargin_->setText(FromCp932(r.pageTopMargin));
    leftMargin_->setText(FromCp932(r.pageLeftMargin));
    rightMargin_->setText(FromCp932(r.pageRightMargin));
    bottomMargin_->setText(FromCp932(r.pageBottomMargin));
    pendingPass_.reset();
    pendingKinPass_.reset();
    passEdit_->setText(PasswordMask(r.pass));
    kinPassEdit_->setText(PasswordMask(r.kinPass));
    reOpenPassIn_->setChecked(r.reOpenPassIn);
    escKeyMin_->setChecked(r.escKeyMin);
    windowSize_->setChecked(r.windowSize);
    autoSave_->setChecked(r.autoSave);
    autoCalc_->setChecked(r.autoCalc);
    imeAutoMode_->setChecked(r.imeAutoMode);
    idleProcess_->setChecked(r.idleProcess);
    chikokuRedDisp_->setChecked(r.chikokuRedDisp);
    SetChoice(iconSelect_, r.iconSelect);
    // The print switches need no rule here: the layout dialog takes their states each time it opens.
    IconSelectChange();
}

void PrintElsePage::Store(SettingsRecord& r) const {
    r.printForm = printForm_->currentIndex();
    r.printMemo = StoredMemoWidth(ToCp932(printMemoLen_->text()));
    r.printTime = printTime_->isChecked();
    r.printDate = printDate_->isChecked();
    r.printPage = printPage_->isChecked();
    r.printGary = printGray_->isChecked();
    r.printName = printName_->isChecked();
    r.yearPrintGraph = printGraph_->isChecked();
    r.pageTopMargin = ToCp932(topMargin_->text());
    r.pageLeftMargin = ToCp932(leftMargin_->text());
    r.pageRightMargin = ToCp932(rightMargin_->text());
    r.pageBottomMargin = ToCp932(bottomMargin_->text());
    r.pass = StoredPassword(pendingPass_, r.pass);
    r.kinPass = StoredPassword(pendingKinPass_, r.kinPass);
    r.reOpenPassIn = reOpenPassIn_->isChecked();
    r.escKeyMin = escKeyMin_->isChecked();
    r.windowSize = windowSize_->isChecked();
    r.autoSave = autoSave_->isChecked();
    r.autoCalc = autoCalc_->isChecked();
    r.imeAutoMode = imeAutoMode_->isChecked();
    r.idleProcess = idleProcess_->isChecked();
    r.chikokuRedDisp = chikokuRedDisp_->isChecked();
    r.iconSelect = iconSelect_->currentIndex();
}

void PrintElsePage::PassChangeButtonClick() {
    ChangePassword(pendingPass_, passEdit_);
}

void PrintElsePage::KinPassChangeButtonClick() {
    ChangePassword(pendingKinPass_, kinPassEdit_);
}

void PrintElsePage::ChangePassword(std::optional<QString>& pending, QLineEdit* box) {
    if (Desktop().Exec(*passChangeForm_) != QDialog::Accepted) return;
    pending = passChangeForm_->Password();
    box->setText(QString(pending->size(), QLatin1Char('*')));
}

void PrintElsePage::PrintLayoutButtonClick() {
    PrintSetupDialog::Edit(this, &store_->record(), printName_->isChecked(), printPage_->isChecked(),
                           printDate_->isChecked(), [this] { emit escapePressed(); });
}

void PrintElsePage::PrivateInfoButtonClick() {
    Desktop().Exec(*privateInfoForm_);
}

void PrintElsePage::IconSelectChange() {
    iconImage_->setPixmap(TrayImage(iconSelect_->currentIndex()).pixmap(16, 16));
}

bool PrintElsePage::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (object == passEdit_) {
            PassChangeButtonClick();
            return true;
        }
        if (object == kinPassEdit_) {
            KinPassChangeButtonClick();
            return true;
        }
    }
    return SettingPage::eventFilter(object, event);
}

}  // namespace zazeri
