#include "shared/KeyboardMenu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace zazeri {
namespace {

// Where a menu asked for by a key opens: on an item view's current cell, else in the middle of the widget.
QPoint MenuPoint(const QWidget* widget) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
        const QRect cell = view->visualRect(view->currentIndex());
        if (cell.isValid()) return view->viewport()->mapTo(widget, cell.center());
    }
    return widget->rect().center();
}

class ShiftF10Menu : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QPoint at = MenuPoint(widget);
        // The event the Menu key brings: it goes up to the parents until a widget has a menu for it.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at), key->modifiers());
        QApplication::sendEvent(widget, &menu);
        return true;
    }
};

}  // namespace

void OpenContextMenusWithShiftF10() {
    static QPointer<ShiftF10Menu> filter;
    if (filter || !qApp) return;
    filter = new ShiftF10Menu(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace zazeri
