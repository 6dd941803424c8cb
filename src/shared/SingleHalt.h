#pragma once
// One running process per program name ("TZazeriMain", "TNappoForm"). The first instance listens on a
// local socket of that name in the runtime folder; a second start connects, asks it to raise its window
// when that window is visible, and ends silently. "The program runs" is "its socket answers".

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zazeri {

class TSingleHalt : public QObject {
    Q_OBJECT

  public:
    explicit TSingleHalt(QString name, QObject* parent = nullptr);

    // True when this process is the first and now holds the name. False when another instance holds it;
    // that one has been asked to come to the front, and the caller ends without a word. A socket left
    // behind by a crashed instance does not count. A name that cannot be taken is not reported: the
    // program then runs unguarded.
    bool Claim();
    bool Holds() const { return server_.isListening(); }
    // Gives the name up, so that a program started next does not find this one still running.
    void Release();

    // The window raised on a second start, only when it is visible.
    void SetWindow(QWidget* window) { window_ = window; }

    // True when a program holding name answers (nothing is asked of it).
    static bool Runs(const QString& name);
    // The socket's path: the runtime folder ($XDG_RUNTIME_DIR, else Qt's per-user fallback) + name.
    static QString SocketPath(const QString& name);

  signals:
    // A second start asked for the window; emitted whether or not the window was visible.
    void RaiseRequested();

  private:
    void Answer();

    QString name_;
    QLocalServer server_;
    QPointer<QWidget> window_;
};

}  // namespace zazeri
