#pragma once
// One running process per program name ("TZazeriMain", "TNappoForm"). The first instance takes an flock on
// "<name>.lock" in the runtime folder and listens on the Unix-domain socket "<name>" beside it; a second
// start finds the lock taken, connects, asks the first to raise its window when that window is visible, and
// ends silently. "The program runs" is "its socket answers". The lock, not the socket file, tells whether
// the holder is alive: the kernel drops it with the process, so a crash leaves nothing that counts.
//
// A request is one line: a word, and the activation token the caller was started with when it has one. A
// Wayland compositor lets a window come to the front only with such a token, and it is the second start,
// launched from the menu, that has it; the holder takes it over as its own before it raises its window.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace zazeri {

// What zazeri, started while nappo stands in for it, asks of nappo: to give the register back, as nappo's
// own Open does.
inline constexpr char kOpenRequest[] = "open";

class SingleInstance : public QObject {
    Q_OBJECT

  public:
    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first and now holds the name. False when another instance holds it;
    // that one has been asked to come to the front, and the caller ends without a word. A socket left
    // behind by a crashed instance does not count. When the name cannot be taken the program runs
    // unguarded, and says so on stderr.
    bool Claim();
    bool Holds() const { return listenFd_ >= 0; }
    // Gives the name up, so that a program started next does not find this one still running.
    void Release();

    // The window raised on a second start, only when it is visible; minimised, it is brought back
    // (WindowReturn, which watches it from now on).
    void SetWindow(QWidget* window);

    // True when a program holding name answers (nothing is asked of it).
    static bool Runs(const QString& name);
    // True when a program holding name answers; it is then asked request (one lower-case word other than
    // "raise"), with this process's activation token.
    static bool Ask(const QString& name, const QByteArray& request);
    // The socket's path: the runtime folder ($XDG_RUNTIME_DIR, else "zazeri-runtime" in the user's cache
    // folder, readable by the user alone) + name. Empty when no runtime folder can be had.
    static QString SocketPath(const QString& name);

  signals:
    // A second start asked for the window; emitted whether or not the window was visible.
    void RaiseRequested();
    // Another program asked request of Ask; its activation token, if any, is already this process's own.
    void Asked(const QByteArray& request);

  private:
    struct Caller;

    bool Listen(const QByteArray& path);
    void AcceptCallers();
    void ReadCaller(Caller* caller);
    void Hangup(Caller* caller);
    void Answer(const QByteArray& request);

    QString name_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QByteArray boundPath_;
    std::unique_ptr<QSocketNotifier> listener_;
    std::vector<std::unique_ptr<Caller>> callers_;
    QPointer<QWidget> window_;
};

}  // namespace zazeri
