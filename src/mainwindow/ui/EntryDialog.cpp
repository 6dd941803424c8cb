/*
 * A dialog base where Escape runs escAction instead of closing the dialog and Ctrl+Enter is
 * swallowed. Boxes registered through SelectAllOnEntry select all their text when they take focus.
 */
#include "mainwindow/ui/EntryDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace zazeri {

EntryDialog::EntryDialog(QWidget* parent) : QDialog(parent) {}

void EntryDialog::SelectAllOnEntry(QLineEdit* box) {
    box->setProperty("selectAllOnEntry", true);
    box->installEventFilter(this);
}

void EntryDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (escAction) escAction();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Ctrl+Enter stops here, so QDialog never uses it to trigger the default button.
    if (enter && (event->modifiers() & Qt::ControlModifier)) return;
    QDialog::keyPressEvent(event);
}

bool EntryDialog::eventFilter(QObject* object, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (box && event->type() == QEvent::FocusIn && box->property("selectAllOnEntry").toBool())
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QDialog::eventFilter(object, event);
}

}  // namespace zazeri
