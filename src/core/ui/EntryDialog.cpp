/*
 * A dialog base that builds a register form and gives its boxes and keys a shared behaviour.
 * BuildRegisterForm puts one labelled QLineEdit per label in a grid, with the row from
 * AcceptCancelRow under it, and sets both in a vertical layout on the dialog. Each box gets a
 * property flag and the dialog as its event filter, so eventFilter selects the box's text once it
 * takes the focus. keyPressEvent turns Esc into escapePressed instead of QDialog's reject,
 * swallows Ctrl+Return and Ctrl+Enter, and passes every other key to QDialog.
 */
#include "core/ui/EntryDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/WindowParts.h"

namespace zazeri {

EntryDialog::EntryDialog(QWidget* parent) : QDialog(parent) {}

// The property marks which watched objects get the select-all, so other objects this dialog
// filters are left alone.
void EntryDialog::SelectAllOnEntry(QLineEdit* box) {
    box->setProperty("selectAllOnEntry", true);
    box->installEventFilter(this);
}

std::vector<QLineEdit*> EntryDialog::BuildRegisterForm(const QStringList& labels, const QString& hint,
                                                       int boxWidth, QPushButton** registerButton) {
    std::vector<QLineEdit*> boxes;
    auto* rows = new QGridLayout;
    for (int i = 0; i < labels.size(); ++i) {
        auto* box = new QLineEdit(this);
        // Names count from one, so labels {"A", "B"} give boxes Edit1 and Edit2.
        box->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        box->setToolTip(hint);
        box->setMinimumWidth(boxWidth);
        SelectAllOnEntry(box);
        // FieldLabel makes the label the box's buddy, so the label's "&" key moves to the box.
        rows->addWidget(FieldLabel(this, labels[i], box), i, 0);
        rows->addWidget(box, i, 1);
        boxes.push_back(box);
    }
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    // AcceptCancelRow fills ok and cancel, so both are non-null from here on.
    QHBoxLayout* buttons = AcceptCancelRow(QString::fromUtf8("登 録"), "RegisterButton", &ok, &cancel);
    ok->setToolTip(QString::fromUtf8("設定を登録します。"));
    cancel->setToolTip(QString::fromUtf8("設定をｷｬﾝｾﾙします。"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    *registerButton = ok;
    return boxes;
}

QHBoxLayout* EntryDialog::AcceptCancelRow(const QString& okCaption, const char* okName, QPushButton** ok,
                                          QPushButton** cancel) {
    *ok = new QPushButton(okCaption, this);
    (*ok)->setObjectName(okName);
    (*ok)->setDefault(true);
    *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    (*cancel)->setObjectName("CancelButton");
    (*cancel)->setAutoDefault(false);
    // The dialog is the context object, so these connections end when the dialog is destroyed.
    connect(*ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(*cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    // The stretch comes first, which pushes both buttons to the right edge.
    buttons->addStretch();
    buttons->addWidget(*ok);
    buttons->addWidget(*cancel);
    return buttons;
}

void EntryDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Ctrl+Return is dropped here, before QDialog would press the default button with it.
    if (enter && (event->modifiers() & Qt::ControlModifier)) return;
    QDialog::keyPressEvent(event);
}

bool EntryDialog::eventFilter(QObject* object, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(object);
    // The selection is queued until after the focus event, so the caret a mouse click places does
    // not undo it.
    if (box && event->type() == QEvent::FocusIn && box->property("selectAllOnEntry").toBool())
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The focus event is never consumed here; the box still receives it.
    return QDialog::eventFilter(object, event);
}

}  // namespace zazeri
