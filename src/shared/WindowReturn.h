#pragma once
// The way a minimised window comes back, on every window system. Under X11 the window manager keeps a
// minimised window and un-minimises it when its state is set back. A Wayland compositor is only asked to
// minimise (xdg-shell has no request to undo it) and never says whether the window is still hidden; one
// without activation and without a taskbar (weston) gives no way back at all. There the window is hidden and
// shown again: a surface mapped anew is shown by every compositor.

#include <QObject>

class QWidget;

namespace zazeri {

class WindowReturn : public QObject {
    Q_OBJECT

  public:
    // Watches window's state from now on (once per window: a second call finds the first watcher).
    static WindowReturn* Of(QWidget* window);

    // The window on the screen again, normal or maximised, raised and given the focus as the platform allows.
    void BringBack(bool maximised);
    // True on a platform that cannot un-minimise a window, so that it is mapped anew instead.
    static bool MapsAnew();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit WindowReturn(QWidget* window);

    QWidget* window_;
    // Minimised by the program or the title bar since the window last had the focus: it may be hidden.
    bool mayBeHidden_ = false;
};

}  // namespace zazeri
