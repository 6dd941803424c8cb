#pragma once
// DesktopServices: what a window needs of the desktop, as one object: the questions and messages it puts
// to the user, the clock, starting another program, opening a URL in the browser, and whether the desktop
// shows tray icons. The defaults do the real thing; tests replace the members they answer.

#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/Clock.h"

class QUrl;
class QWidget;

namespace zazeri {

// The answer to "the shown month's file was changed by another program".
enum class FileChoice { KeepMine, TakeFile, Cancel };

// The question before unsaved data is left: Yes (save), No or Cancel.
QMessageBox::StandardButton AskSaveChanges(QWidget* parent);

struct DesktopServices {
    // The boxes open over owner while it is shown (and on their own otherwise).
    explicit DesktopServices(QWidget* owner = nullptr);

    Clock clock;
    // Nobody can answer a box ("/Down" at session end with the display already gone): messages go to
    // the standard error, and where a question would be asked the window decides without it.
    bool unattended = false;

    std::function<QMessageBox::StandardButton()> askSave;
    // The question about a changed month file; text names the rows that differ.
    std::function<FileChoice(const QString& text)> askFileChanged;
    // The CSV file name to write (UTF-8 path, empty when cancelled).
    std::function<QString(const QString& proposedPath)> askCsvPath;
    std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)> message;
    // A message that waits for nobody (at a session's end nobody may be left to close it): shown, and the
    // caller goes on at once.
    std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)> notice;

    // A message in a box, or, when nobody can wait for one (waitForNobody, or no display), on the standard
    // error and, where there is a display, in a notice that waits for nobody.
    void Tell(QMessageBox::Icon icon, const QString& caption, const QString& text, bool waitForNobody) const;
    // Starts a program with an argument list, detached, never through a shell.
    std::function<bool(const QString& program, const QStringList& arguments)> startProcess;
    std::function<bool(const QUrl& url)> openUrl;
    std::function<bool()> trayAvailable;
    // Whether Shift is held now: it skips the save AutoSave would make.
    std::function<bool()> shiftHeld;
};

// The clock fixed at t (to the minute).
Clock ClockAt(const QDateTime& t);

}  // namespace zazeri
