/*
 * Builds the two delete dialogs of the leave window on one shared frame: a field, its label, and
 * the 削 除 and ｷｬﾝｾﾙ buttons. Each dialog works directly on the LeaveLedger it was given. 削 除 runs
 * the ledger's delete and then accepts the dialog, and the owning window redraws on that accept.
 * ｷｬﾝｾﾙ rejects. Esc is turned into the escapePressed signal rather than closing the dialog.
 */
#include "leave/ui/LeaveDeleteDialogs.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TextForms.h"
#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "register/LeaveGrid.h"
#include "register/LeaveLedger.h"

namespace zazeri {
namespace {

// The frame both dialogs share: the field with its label, then 削 除 and ｷｬﾝｾﾙ.
void BuildDialog(QDialog* dialog, QWidget* field, const char* label, const char* deleteHint,
                 const std::function<void()>& onDelete) {
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(dialog);
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    // The label comes after the field, so the row reads as one sentence, such as "3
    // 件の古い有給休暇を削除します。".
    row->addWidget(FieldLabel(dialog, label, field));
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    auto* del = new QPushButton(U("削 除"), dialog);
    del->setObjectName("DelButton");
    del->setToolTip(U(deleteHint));
    auto* cancel = new QPushButton(U("ｷｬﾝｾﾙ"), dialog);
    cancel->setObjectName("CancelButton");
    cancel->setToolTip(U("削除をｷｬﾝｾﾙします。"));
    // Neither button becomes the dialog's default, so Enter in the field presses neither button
    // and cannot delete by accident.
    for (QPushButton* b : {del, cancel}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(del);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(del, &QPushButton::clicked, dialog, onDelete);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // The dialog takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace

DeleteOldestDialog::DeleteOldestDialog(LeaveLedger* ledger, QWidget* parent)
    : QDialog(parent), ledger_(ledger) {
    setObjectName("TVacDel");
    setWindowTitle(U("有給休暇 - 削除(件数指定)"));
    deleteCountBox_ = new QLineEdit("1", this);
    deleteCountBox_->setObjectName("DelNoMemo");
    deleteCountBox_->setToolTip(U("有給休暇を削除する件数を設定してください。"));
    deleteCountBox_->setAlignment(Qt::AlignRight);
    BuildDialog(this, deleteCountBox_, "件の古い有給休暇を削除します。", "有給休暇を古い休暇から削除します。",
                [this] { DeleteClick(); });
}

void DeleteOldestDialog::DeleteClick() {
    // The field is plain text. Text that ParseIntDef cannot read becomes the default 0, and
    // whatever results is passed on to DeleteOldest.
    ledger_->DeleteOldest(ParseIntDef(ToCp932(deleteCountBox_->text()), 0));
    // The accept, not the click, is what LeaveWindow listens for to redraw the table and scroll to
    // the first free row.
    accept();
}

void DeleteOldestDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    deleteCountBox_->setFocus();
    // The text is selected so that the first key typed replaces the preset "1".
    deleteCountBox_->selectAll();
}

void DeleteOldestDialog::keyPressEvent(QKeyEvent* event) {
    // Keys that EscButton does not take go on to QDialog's own handling. For Esc, the
    // escapePressed signal is emitted instead.
    if (!EscButton(event, [this] { emit escapePressed(); })) QDialog::keyPressEvent(event);
}

DeleteBeforeDialog::DeleteBeforeDialog(LeaveLedger* ledger, CalendarDate today, QWidget* parent)
    : QDialog(parent), ledger_(ledger) {
    setObjectName("TVacDel2");
    setWindowTitle(U("有給休暇 - 削除(日付指定)"));
    picker_ = new QDateEdit(this);
    FitFigureWidth(picker_);
    picker_->setObjectName("DeleteTimePicker");
    picker_->setToolTip(U("有給休暇を削除する日付を設定してください。"));
    picker_->setCalendarPopup(true);
    picker_->setDisplayFormat("yyyy/MM/dd");
    // today is the date given when the window builds this dialog, which happens once. The start
    // date therefore stays that of the window's creation.
    const CalendarDate start = DeleteThroughStartDate(today);
    picker_->setDate(QDate(start.year, start.month, start.day));
    BuildDialog(this, picker_, "日以前の有給休暇を削除します。", "設定した日付以前の有給休暇を削除します。",
                [this] { DeleteClick(); });
}

void DeleteBeforeDialog::DeleteClick() {
    const QDate d = picker_->date();
    // The picked date is turned into the ledger's own date text, because DeleteThrough compares
    // against that form.
    ledger_->DeleteThrough(LeaveDateText({d.year(), d.month(), d.day()}));
    accept();
}

void DeleteBeforeDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    picker_->setFocus();
}

void DeleteBeforeDialog::keyPressEvent(QKeyEvent* event) {
    if (!EscButton(event, [this] { emit escapePressed(); })) QDialog::keyPressEvent(event);
}

}  // namespace zazeri
