/*
 * A modal dialog for the personal name shown in the main window's caption and for three additions
 * to CSV exports. Each text box is paired with the switch that enables it. Each showEvent copies
 * seven values from the store's in-memory record into the controls, and OkButtonClick copies them
 * back and accepts. Only OkButtonClick writes the record, and the next showing reloads from it.
 * ApplyDependencies runs on every toggle of the three paired switches and on each showing.
 */
#include "settingsdialog/ui/PersonalInfoDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/SettingsStore.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"

namespace zazeri {
namespace {

QCheckBox* SwitchBox(QWidget* parent, const char* caption, const char* name, const char* hint) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(name);
    box->setToolTip(QString::fromUtf8(hint));
    return box;
}

QLineEdit* TextBox(QWidget* parent, const char* name, const char* hint) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(QString::fromUtf8(hint));
    // Text boxes use the grid font, unlike the dialog font set on the dialog itself.
    box->setFont(GridFont());
    return box;
}

// A switch over its labelled text box, indented under it.
void AddSwitchedBox(QGridLayout* rows, QCheckBox* check, const char* label, QLineEdit* box) {
    // Takes two rows starting at the next free one. The switch spans both columns, then the
    // right-aligned label and its box go beneath it, with the box in column 1.
    const int row = rows->rowCount();
    rows->addWidget(check, row, 0, 1, 2);
    rows->addWidget(FieldLabel(box->parentWidget(), label, box), row + 1, 0,
                    Qt::AlignRight | Qt::AlignVCenter);
    rows->addWidget(box, row + 1, 1);
}

}  // namespace

PersonalInfoDialog::PersonalInfoDialog(SettingsStore* store, QWidget* parent)
    : EntryDialog(parent), store_(store) {
    setObjectName("TPrivateInfoForm");
    setWindowTitle(QString::fromUtf8("個人情報・CSVﾌｧｲﾙ出力設定"));
    setFont(DialogFont());
    setModal(true);

    auto* infoGroup = new QGroupBox(QString::fromUtf8("個人情報設定"), this);
    infoGroup->setObjectName("PrivateInfoGroupBox");
    privateNameDisp_ = SwitchBox(infoGroup, "[個人氏名]を ﾀｲﾄﾙﾊﾞｰに表示する", "PrivateNameDispCheckBox",
                                 "設定している[個人氏名]を ﾒｲﾝｳｨﾝﾄﾞｳのﾀｲﾄﾙﾊﾞｰに表示します。");
    privateName_ = TextBox(infoGroup, "PrivateNameEdit", "個人氏名を設定します。");
    auto* infoRows = new QGridLayout(infoGroup);
    AddSwitchedBox(infoRows, privateNameDisp_, "個人氏名", privateName_);

    auto* csvGroup = new QGroupBox(QString::fromUtf8("CSVﾌｧｲﾙ出力設定"), this);
    csvGroup->setObjectName("CSVFileGroupBox");
    csvNameAdd_ = SwitchBox(csvGroup, "[個人ﾌｧｲﾙ名]を CSVﾌｧｲﾙ名に付加する", "CSVNameAddCheckBox",
                            "設定している[個人ﾌｧｲﾙ名]を CSVﾌｧｲﾙ名に付加します。");
    csvFileName_ = TextBox(csvGroup, "CSVFileNameEdit", "CSVﾌｧｲﾙ名に付加する[個人ﾌｧｲﾙ名]を設定します。");
    csvPrivateInfoAdd_ =
        SwitchBox(csvGroup, "[個人情報]を CSVﾌｧｲﾙ出力ﾃﾞｰﾀに出力する", "CSVPrivateInfoAddCheckBox",
                  "設定している[個人情報]を CSVﾌｧｲﾙ出力ﾃﾞｰﾀに出力します。");
    csvPrivateInfo_ =
        TextBox(csvGroup, "CSVPrivateInfoEdit", "CSVﾌｧｲﾙ出力ﾃﾞｰﾀに出力する[個人情報]を設定します。");
    csvMonthAdd_ = SwitchBox(csvGroup, "「ﾃﾞｰﾀ年月」を CSVﾌｧｲﾙ出力ﾃﾞｰﾀに出力する", "CSVMonthAddCheckBox",
                             "「出力ﾃﾞｰﾀの年月」を CSVﾌｧｲﾙ出力ﾃﾞｰﾀに出力します。");
    auto* csvRows = new QGridLayout(csvGroup);
    AddSwitchedBox(csvRows, csvNameAdd_, "個人ﾌｧｲﾙ名", csvFileName_);
    AddSwitchedBox(csvRows, csvPrivateInfoAdd_, "個人情報", csvPrivateInfo_);
    // The data-month switch has no box, so it takes a single row under the two pairs.
    csvRows->addWidget(csvMonthAdd_, csvRows->rowCount(), 0, 1, 2);

    QHBoxLayout* buttons =
        AcceptCancelRow(QString::fromUtf8("確 定"), "OkButton", &okButton_, &cancelButton_);
    okButton_->setToolTip(
        QString::fromUtf8("このｳｨﾝﾄﾞｳの設定内容を確定します。\n"
                          "【注意】環境設定の[登録]ﾎﾞﾀﾝで最終的に登録されます。"));
    cancelButton_->setToolTip(QString::fromUtf8("ｷｬﾝｾﾙし、環境設定ｳｲﾝﾄﾞｳに戻ります。"));
    // 確 定 stores before it closes.
    disconnect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(okButton_, &QPushButton::clicked, this, &PersonalInfoDialog::OkButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(infoGroup);
    layout->addWidget(csvGroup);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The data-month switch is left out because it enables no box.
    for (QCheckBox* check : {privateNameDisp_, csvNameAdd_, csvPrivateInfoAdd_})
        connect(check, &QCheckBox::toggled, this, &PersonalInfoDialog::ApplyDependencies);
    for (QLineEdit* box : {privateName_, csvFileName_, csvPrivateInfo_}) {
        box->setMinimumWidth(190);
        SelectAllOnEntry(box);
    }
}

void PersonalInfoDialog::showEvent(QShowEvent* event) {
    // The controls are reloaded on each showing, so values abandoned last time are discarded and
    // changes made elsewhere to the record show up.
    const SettingsRecord& r = store_->record();
    privateNameDisp_->setChecked(r.privateNameDisp);
    privateName_->setText(FromCp932(r.privateName));
    csvNameAdd_->setChecked(r.csvNameAdd);
    csvFileName_->setText(FromCp932(r.csvFileName));
    csvPrivateInfoAdd_->setChecked(r.csvPrivateInfoAdd);
    csvPrivateInfo_->setText(FromCp932(r.csvPrivateInfo));
    csvMonthAdd_->setChecked(r.csvMonthAdd);
    // Enabled states are set before the base showEvent so the dialog appears consistent.
    // setChecked above fires toggled only when a state actually changes.
    ApplyDependencies();
    EntryDialog::showEvent(event);
}

void PersonalInfoDialog::ApplyDependencies() {
    privateName_->setEnabled(privateNameDisp_->isChecked());
    csvFileName_->setEnabled(csvNameAdd_->isChecked());
    csvPrivateInfo_->setEnabled(csvPrivateInfoAdd_->isChecked());
}

void PersonalInfoDialog::OkButtonClick() {
    // Writes straight into the store's record, converting text back to CP932 as it was read. A box
    // disabled by its switch still has its text saved.
    SettingsRecord& r = store_->record();
    r.privateNameDisp = privateNameDisp_->isChecked();
    r.privateName = ToCp932(privateName_->text());
    r.csvNameAdd = csvNameAdd_->isChecked();
    r.csvFileName = ToCp932(csvFileName_->text());
    r.csvPrivateInfoAdd = csvPrivateInfoAdd_->isChecked();
    r.csvPrivateInfo = ToCp932(csvPrivateInfo_->text());
    r.csvMonthAdd = csvMonthAdd_->isChecked();
    accept();
}

}  // namespace zazeri
