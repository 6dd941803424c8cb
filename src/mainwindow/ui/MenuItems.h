#pragma once
// A menu item with its caption, object name (the name tests and the help page use) and shortcut.

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "core/ui/QtText.h"

namespace zazeri {

inline QAction* AddItem(QMenu* menu, const char* caption, const char* name,
                        const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(U(caption));
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

}  // namespace zazeri
