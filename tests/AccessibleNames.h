#pragma once
// What a screen reader calls the fields of a window: every input and read-only figure must have a name of
// its own, from its label or given to it, never none and never only the title of the group it sits in.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace accessible_names {

// An item view's own parts (its cell editors, which live only while a cell is edited, and its headers) and
// the parts of a compound field (a spin box's or combo box's line edit, a combo box's list) are no fields
// of the window.
inline bool InsideAnotherField(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QComboBox*>(up))
            return true;
    return false;
}

inline bool IsField(const QWidget* widget) {
    // Qt's own parts (as the menu bar's extension button) carry Qt's names.
    if (widget->objectName().startsWith(QLatin1String("qt_"))) return false;
    if (InsideAnotherField(widget) || qobject_cast<const QHeaderView*>(widget)) return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget);
}

// The name a screen reader gives the field. A combo box on Linux is called by its current item and
// labelled through its label's relation, so its label's text or its own accessible name counts there.
inline QString SpokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) return {};
    if (qobject_cast<QComboBox*>(widget)) {
        if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
        for (const auto& [label, relation] : face->relations(QAccessible::Label))
            if (qobject_cast<QLabel*>(label->object())) return label->text(QAccessible::Name);
        return {};
    }
    const QString name = face->text(QAccessible::Name);
    // Qt names a field without a label after the group box around it: ten boxes of one group would all
    // read the group's title.
    const auto* group = qobject_cast<const QGroupBox*>(widget->parentWidget());
    if (group && widget->accessibleName().isEmpty() && name == group->title()) {
        bool labelled = false;
        for (const QLabel* label : group->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            labelled = labelled || label->buddy() == widget;
        if (!labelled) return {};
    }
    return name.trimmed();
}

// The fields under root without a name, each as "class objectName".
inline QStringList UnnamedFields(QWidget* root) {
    QStringList unnamed;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!IsField(widget) || !SpokenName(widget).isEmpty()) continue;
        unnamed << QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
    }
    return unnamed;
}

// Every field's name, by object name, for the fields that have one.
inline QStringList SpokenNames(QWidget* root, const QStringList& objectNames) {
    QStringList names;
    for (const QString& objectName : objectNames) {
        auto* widget = root->findChild<QWidget*>(objectName);
        names << (widget ? SpokenName(widget) : QStringLiteral("(no %1)").arg(objectName));
    }
    return names;
}

}  // namespace accessible_names
