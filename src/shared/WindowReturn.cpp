/*
 * Remembers, per window, whether it was minimised since it last had the focus, and uses that to
 * put the window back on the screen. Of finds or creates the one watcher, a direct child named
 * "WindowReturn" that filters the window's events. The filter sets the flag on a change into
 * minimised and clears it on activation. BringBack reads the flag and clears it.
 */
#include "shared/WindowReturn.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace zazeri {

WindowReturn::WindowReturn(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("WindowReturn"));
    window->installEventFilter(this);
}

WindowReturn* WindowReturn::Of(QWidget* window) {
    if (auto* watcher =
            window->findChild<WindowReturn*>(QStringLiteral("WindowReturn"), Qt::FindDirectChildrenOnly))
        return watcher;
    return new WindowReturn(window);
}

bool WindowReturn::MapsAnew() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowReturn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        // Qt's Wayland platform reports the state back as not minimised at once, so the request is what
        // counts; only the focus shows that the compositor shows the window.
        if (event->type() == QEvent::WindowStateChange && window_->isMinimized()) {
            mayBeHidden_ = true;
        } else if (event->type() == QEvent::WindowActivate) {
            mayBeHidden_ = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowReturn::BringBack(bool maximised) {
    // Minimised, maximised and full-screen are cleared, so that exactly one of normal or maximised
    // is set below; the other state bits are kept.
    const Qt::WindowStates kept =
        window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    const Qt::WindowStates state = kept | (maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    // On Wayland, hiding a window that may still be minimised makes the show below map its surface
    // anew.
    if (mayBeHidden_ && MapsAnew() && window_->isVisible()) window_->hide();
    mayBeHidden_ = false;
    window_->setWindowState(state);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace zazeri
