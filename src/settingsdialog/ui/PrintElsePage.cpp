/*
 * Builds the settings page for printing, passwords and general behaviour, in three groups stacked
 * top to bottom. It owns the password-change and personal-information dialogs, each created once
 * as a child. Fill copies a SettingsRecord into the controls and forgets any pending password
 * change. Store copies the controls back and hashes a password only if its change dialog was
 * accepted since the last Fill. The personal-information and print-layout dialogs act on the
 * store's record directly, not through Store.
 */
#include "settingsdialog/ui/PrintElsePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "core/PasswordValue.h"
#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/FigureFit.h"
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

// Passes the arguments on in SettingCheck's order, with the name before the caption.
QCheckBox* SwitchBox(QWidget* parent, const char* caption, const char* name, const char* hint) {
    return SettingCheck(parent, name, caption, hint);
}

QLabel* Caption(QWidget* parent, const char* text) {
    return new QLabel(U(text), parent);
}

// Gives the three groups' grids the same margins and spacing; each call installs the grid on the
// given group.
QGridLayout* GroupGrid(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(10, 4, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

// A read-only password box in the button-face colour; it shows "*" for every character it holds.
QLineEdit* PasswordBox(QWidget* parent, const char* name, const char* hint) {
    QLineEdit* box = SettingBox(parent, name, hint);
    box->setReadOnly(true);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet("QLineEdit { lineedit-password-character: 42; background: palette(button); }");
    return box;
}

// Any non-empty stored hash shows "********" and an empty one leaves the box blank, so a blank box
// means no password is set.
QString PasswordMask(const std::string& stored) {
    return stored.empty() ? QString() : kStoredPasswordMask;
}

// The stored form of a password typed in the change dialog. An empty text removes the password; a hash that
// could not be made keeps the password in force rather than dropping it.
std::string StoredPassword(const std::optional<QString>& pending, const std::string& stored) {
    // With no accepted change since Fill, the stored value stays as it is, whether a hash or
    // empty.
    if (!pending) return stored;
    if (pending->isEmpty()) return "";
    // The typed text is converted to CP932 before it is hashed.
    std::string hashed = HashPassword(ToCp932(*pending));
    return hashed.empty() ? stored : hashed;
}

void SetChoice(QComboBox* box, int value) {
    // An index outside the box's items falls back to the first item. For example, 5 with three
    // items gives 0, and so does -1.
    box->setCurrentIndex(value >= 0 && value < box->count() ? value : 0);
}

}  // namespace

PrintElsePage::PrintElsePage(SettingsStore* store, QWidget* parent) : SettingPage(parent), store_(store) {
    // Both dialogs are created once and reused. The personal-information one writes into store_'s
    // record itself.
    passChangeForm_ = new PasswordChangeDialog(this);
    privateInfoForm_ = new PersonalInfoDialog(store_, this);
    // Esc in the personal-information dialog is passed on as the page's own escapePressed.
    connect(privateInfoForm_, &PersonalInfoDialog::escapePressed, this, &SettingPage::escapePressed);
    // The groups take the page's width; the controls inside keep their places.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(7);
    layout->addWidget(BuildPrinterGroup());
    layout->addWidget(BuildPassGroup());
    layout->addWidget(BuildElseGroup());
    layout->addStretch();
    // These calls must follow the Build functions, which create the boxes they take; before those
    // run the pointers are null.
    RewriteOnLeaving(printMemoLen_, MemoWidthOnExit);
    for (QLineEdit* box : {topMargin_, leftMargin_, rightMargin_, bottomMargin_})
        RewriteOnLeaving(box, MarginOnExit);
    // A double-click on either password box is turned into its change button's action; see
    // eventFilter.
    for (QLineEdit* box : {passEdit_, kinPassEdit_}) box->installEventFilter(this);
}

QGroupBox* PrintElsePage::BuildPrinterGroup() {
    auto* group = new QGroupBox(U("印刷設定"), this);
    group->setObjectName("PrinterGroupBox");
    QGridLayout* grid = GroupGrid(group);

    printForm_ =
        SettingChoice(group, "PrintFormComboBox", kPrintFormItems, "印刷するﾌｫｰﾑの種類を選択してください。");
    // The choice has no caption beside it, so a screen reader gets its name here.
    printForm_->setAccessibleName(U("印刷ﾌｫｰﾑ"));
    grid->addWidget(printForm_, 0, 0);
    printMemoLen_ = SettingBox(group, "PrintMemoLenMemo",
                               "ﾒﾓを印刷する文字数を設定します。\n最小値は、漢字で10文字です。\n"
                               "用紙に入りきらない場合には、切り捨てられます。");
    FixFigureWidth(printMemoLen_, QStringLiteral("000"));
    auto* memoRow = new QHBoxLayout;
    QLabel* memoCaption = Caption(group, "ﾒﾓの印刷文字数");
    memoCaption->setBuddy(printMemoLen_);
    memoRow->addWidget(memoCaption);
    memoRow->addWidget(printMemoLen_);
    memoRow->addWidget(Caption(group, "文字"));
    memoRow->addStretch();
    // Column 0 holds the form choice in row 0, the memo width in row 1, then the five switches in
    // rows 2 to 6.
    grid->addLayout(memoRow, 1, 0);
    printTime_ = SwitchBox(group, "残業時間の分を小数点表記で印刷", "PrintTimeCheckBox",
                           "残業時間の印刷時に分の単位を小数点表記で印刷します。");
    printDate_ = SwitchBox(group, "印刷日付を印刷する", "PrintDateCheckBox", "印刷日付がﾌｯﾀに印刷されます。");
    printPage_ = SwitchBox(group, "ﾍﾟｰｼﾞ数を印刷する", "PrintPageCheckBox", "ﾍﾟｰｼﾞ数がﾌｯﾀに印刷されます。");
    printGray_ =
        SwitchBox(group, "休日はｸﾞﾚｲで印刷する", "PrintGrayCheckBox", "残業一覧の休日がｸﾞﾚｲで印刷されます。");
    printGraph_ = SwitchBox(group, "期間集計表にｸﾞﾗﾌを印刷する", "PrintGraphCheckBox",
                            "期間集計表の1ﾍﾟｰｼﾞ目に、各月の残業時間のｸﾞﾗﾌが印刷されます。");
    int row = 2;
    for (QCheckBox* box : {printTime_, printDate_, printPage_, printGray_, printGraph_})
        grid->addWidget(box, row++, 0);

    auto* margins = new QGroupBox(U("ﾏｰｼﾞﾝ "), group);
    margins->setObjectName("MarginGroupBox");
    auto* marginGrid = new QGridLayout(margins);
    marginGrid->setContentsMargins(8, 2, 8, 6);
    marginGrid->setHorizontalSpacing(4);
    marginGrid->setVerticalSpacing(4);
    struct MarginRow {
        QLineEdit** box;
        const char* label;
        const char* name;
        const char* hint;
        int row, column;
    };
    // Top and bottom share row 0, left and right share row 1. Columns 0 and 2 hold the captions
    // and the next column the boxes.
    const MarginRow rows[] = {
        {&topMargin_, "上", "TopMarginMemo", "上ﾏｰｼﾞﾝをﾐﾘの単位で設定します。", 0, 0},
        {&bottomMargin_, "下", "BottomMarginMemo", "下ﾏｰｼﾞﾝをﾐﾘの単位で設定します。", 0, 2},
        {&leftMargin_, "左", "LeftMarginMemo", "左ﾏｰｼﾞﾝをﾐﾘの単位で設定します。", 1, 0},
        {&rightMargin_, "右", "RightMarginMemo", "右ﾏｰｼﾞﾝをﾐﾘの単位で設定します。", 1, 2},
    };
    for (const MarginRow& r : rows) {
        *r.box = SettingBox(margins, r.name, r.hint);
        FitFigureWidth(*r.box, QStringLiteral("00.0"));
        QLabel* caption = Caption(margins, r.label);
        caption->setBuddy(*r.box);
        marginGrid->addWidget(caption, r.row, r.column);
        marginGrid->addWidget(*r.box, r.row, r.column + 1);
    }
    // The margins span rows 0 to 2 of column 1. The layout button is placed in row 3 and the name
    // switch in row 5, leaving row 4 blank.
    grid->addWidget(margins, 0, 1, 3, 1);

    printLayoutButton_ = HintButton(group, "ﾍｯﾀﾞ文字列・印刷ﾌｫﾝﾄ設定", "PrintTiltleButton",
                                    "印刷する[ﾀｲﾄﾙ]と[所属・氏名]や印刷ﾌｫﾝﾄを設定します。");
    grid->addWidget(printLayoutButton_, 3, 1);
    printName_ =
        SwitchBox(group, "所属・氏名を印刷する", "PrintNameCheckBox", "所属・氏名がﾍｯﾀﾞに印刷されます。");
    grid->addWidget(printName_, 5, 1);
    connect(printLayoutButton_, &QPushButton::clicked, this, &PrintElsePage::PrintLayoutButtonClick);
    return group;
}

QGroupBox* PrintElsePage::BuildPassGroup() {
    auto* group = new QGroupBox(U("ﾊﾟｽﾜｰﾄﾞ・個人情報"), this);
    group->setObjectName("PassGroupBox");
    QGridLayout* grid = GroupGrid(group);

    passEdit_ = PasswordBox(group, "PassEdit", "起動時とｱｲｺﾝから復元する時のﾊﾟｽﾜｰﾄﾞです。");
    passChangeButton_ = HintButton(group, "変更...", "PassChangeButton", "起動ﾊﾟｽﾜｰﾄﾞの変更を行ないます。");
    kinPassEdit_ = PasswordBox(group, "KinPassEdit", "[金額表示]と[環境設定]を表示させる時のﾊﾟｽﾜｰﾄﾞです。");
    kinPassChangeButton_ =
        HintButton(group, "変更...", "KinPassChangeButton", "金額ﾊﾟｽﾜｰﾄﾞの変更を行ないます。");
    reOpenPassIn_ = SwitchBox(group, "ｱｲｺﾝから復元する時も入力する", "ReOpenPassInCheckBox",
                              "ｱｲｺﾝ状態から復元する時、再びﾊﾟｽﾜｰﾄﾞの入力を行います。");
    privateInfoButton_ = HintButton(group, "個人情報・CSVﾌｧｲﾙ出力設定", "PrivateInfoButton",
                                    "個人情報とCSVﾌｧｲﾙ出力関連を設定します。");
    // Each tuple is one grid row: the caption, the masked box, the change button, and the widget
    // placed beside them in column 3.
    const std::tuple<const char*, QLineEdit*, QPushButton*, QWidget*> rows[] = {
        {"起動", passEdit_, passChangeButton_, reOpenPassIn_},
        {"金額", kinPassEdit_, kinPassChangeButton_, privateInfoButton_},
    };
    int row = 0;
    for (const auto& [caption, box, button, beside] : rows) {
        // Wide enough for the eight-character mask of a stored password.
        FitFigureWidth(box, kStoredPasswordMask);
        QLabel* label = Caption(group, caption);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(button, row, 2);
        grid->addWidget(beside, row, 3);
        ++row;
    }
    // Column 3 absorbs the spare width, so the boxes and buttons keep their sizes.
    grid->setColumnStretch(3, 1);
    connect(passChangeButton_, &QPushButton::clicked, this, &PrintElsePage::PassChangeButtonClick);
    connect(kinPassChangeButton_, &QPushButton::clicked, this, &PrintElsePage::KinPassChangeButtonClick);
    connect(privateInfoButton_, &QPushButton::clicked, this, &PrintElsePage::PrivateInfoButtonClick);
    return group;
}

QGroupBox* PrintElsePage::BuildElseGroup() {
    auto* group = new QGroupBox(U("その他の設定"), this);
    group->setObjectName("ElseGroupBox");
    QGridLayout* grid = GroupGrid(group);

    escKeyMin_ = SwitchBox(group, "Escｷｰ入力でﾀｽｸﾄﾚｲに表示", "EscKeyMinCheckBox",
                           "Escｷｰを押すとｳｨﾝﾄﾞｳが画面から消えﾀｽｸﾊﾞｰのﾄﾚｲにｱｲｺﾝ表示されます。");
    windowSize_ = SwitchBox(group, "終了時にｳｨﾝﾄﾞｳｻｲｽﾞを記憶", "WindowSizeCheckBox",
                            "終了した時にｳｨﾝﾄﾞｳｻｲｽﾞを記憶します。");
    autoSave_ = SwitchBox(group, "保存確認をせずに自動保存", "AutoSaveCheckBox",
                          "終了時や月移動時に、保存するかどうかの確認を行なわずに、自動的に保存します。");
    autoCalc_ = SwitchBox(group, "[再計算]を自動的に行う", "AutoCalcCheckBox",
                          "残業時間や有給休暇の[再計算]を 自動的に行います。");
    imeAutoMode_ = SwitchBox(group, "ﾒﾓで日本語入力を自動ON", "IMEAutoModeCheckBox",
                             "ﾒﾓ入力時に、IME（日本語入力）を自動的にON/OFFします。");
    idleProcess_ = SwitchBox(
        group, "最小化でｱｲﾄﾞﾙﾌﾟﾛｾｽに移行", "IdleProcessCheckBox",
        "最小化した時に、別のｱｲﾄﾞﾙﾌﾟﾛｾｽに移行し、\nﾒﾓﾘ常駐量を減らします。\n"
        "ｺﾝﾋﾟｭｰﾀの起動と終了で、勤務時間を自動記録し、\nﾒﾓﾘ常駐量が気になる場合にﾁｪｯｸしてください。");
    chikokuRedDisp_ = SwitchBox(group, "遅刻・早退を赤色表示する", "ChikokuRedDispCheckBox",
                                "遅刻と早退を赤色で表示します。");
    iconSelect_ = SettingChoice(group, "IconSelectComboBox", kTrayIconItems,
                                "最小化したときにﾄﾚｲに表示されるｱｲｺﾝを選択してください。");
    iconSelect_->setAccessibleName(U("ﾄﾚｲのｱｲｺﾝ"));
    iconImage_ = new QLabel(group);
    iconImage_->setObjectName("IconImage");
    iconImage_->setFixedSize(16, 16);
    int row = 0;
    // The left column takes four switches and the right three. row is then 3, so the icon choice
    // and its preview fill the fourth row of the right column.
    for (QCheckBox* box : {escKeyMin_, windowSize_, autoSave_, autoCalc_}) grid->addWidget(box, row++, 0);
    row = 0;
    for (QCheckBox* box : {imeAutoMode_, idleProcess_, chikokuRedDisp_}) grid->addWidget(box, row++, 1);
    auto* iconRow = new QHBoxLayout;
    iconRow->addWidget(iconSelect_, 1);
    iconRow->addWidget(iconImage_);
    grid->addLayout(iconRow, row, 1);
    // Every index change redraws the preview next to the choice.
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
    // Any change accepted but not yet stored is dropped, so both passwords revert to the record's
    // values.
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
    // setCurrentIndex emits no change when the index is already the same, so the preview is
    // redrawn explicitly just after this.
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
    // Store is const and leaves the pending values set, so a later Store before the next Fill
    // applies the same change again.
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
    // Anything but an accepted dialog leaves both the pending value and the box as they were.
    if (Desktop().Exec(*passChangeForm_) != QDialog::Accepted) return;
    pending = passChangeForm_->Password();
    // An accepted empty password leaves the box blank, matching what PasswordMask shows for an
    // empty stored one.
    box->setText(QString(pending->size(), QLatin1Char('*')));
}

void PrintElsePage::PrintLayoutButtonClick() {
    // Passes the page's unsaved states of three print switches, so the layout dialog reflects the
    // page rather than the record. Esc in that dialog is forwarded as the page's escapePressed.
    PrintSetupDialog::Edit(this, &store_->record(), printName_->isChecked(), printPage_->isChecked(),
                           printDate_->isChecked(), [this] { emit escapePressed(); });
}

void PrintElsePage::PrivateInfoButtonClick() {
    // The result is not needed, because the dialog writes into the record itself on 確 定.
    Desktop().Exec(*privateInfoForm_);
}

void PrintElsePage::IconSelectChange() {
    // Drawn at 16×16 to fit the fixed-size preview label.
    iconImage_->setPixmap(TrayImage(iconSelect_->currentIndex()).pixmap(16, 16));
}

// Returning true consumes the double-click, so the read-only box does not also act on it. All
// other events and objects go to the base class.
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
