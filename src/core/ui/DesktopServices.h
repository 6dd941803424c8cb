#pragma once
// DesktopServices: what the program needs of the desktop and of the person at it, as one object: the
// questions and messages put to the user, the answer of a modal dialog, the clock, the keys held down,
// starting another program, opening a URL in the browser, and whether the desktop shows tray icons.
// One object serves the whole program (Desktop()); its methods do the real thing, and a test installs
// an object of its own that answers instead.

#include <QColor>
#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "core/Clock.h"

class QDialog;
class QUrl;
class QWidget;

namespace zazeri {

// The answer to "the shown month's file was changed by another program".
enum class FileChoice { KeepMine, TakeFile, Cancel };

class DesktopServices {
  public:
    virtual ~DesktopServices() = default;

    Clock clock;
    // Today's date by clock.
    QDate Today() const;
    // Nobody can answer a box ("/Down" at session end with the display already gone): messages go to
    // the standard error, and where a question would be asked the window decides without it.
    bool unattended = false;

    // Each box opens over parent while parent is shown, and on its own otherwise.
    // The question before unsaved data is left: Yes (save), No or Cancel.
    virtual QMessageBox::StandardButton AskSave(QWidget* parent);
    // The question about a changed month file; text names the rows that differ.
    virtual FileChoice AskFileChanged(QWidget* parent, const QString& text);
    // The CSV file name to write (UTF-8 path, empty when cancelled).
    virtual QString AskCsvPath(QWidget* parent, const QString& proposedPath);
    // Any other question: the button the user pressed.
    virtual QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
    // A message box; returns once it was closed.
    virtual void Message(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text);
    // A message that waits for nobody (at a session's end nobody may be left to close it): shown, and the
    // caller goes on at once.
    virtual void Notice(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text);
    // A modal dialog run to its answer (QDialog::Accepted or Rejected).
    virtual int Exec(QDialog& dialog);
    // A colour the user picks, starting from initial; invalid when cancelled.
    virtual QColor ChooseColour(QWidget* parent, const QColor& initial);

    // Starts a program with an argument list, detached, never through a shell.
    virtual bool StartProcess(const QString& program, const QStringList& arguments);
    virtual bool OpenUrl(const QUrl& url);
    virtual bool TrayAvailable();
    // The modifier keys held now: Shift skips the save AutoSave would make, Ctrl makes a month step a year.
    virtual Qt::KeyboardModifiers HeldModifiers();
    bool ShiftHeld() { return HeldModifiers() & Qt::ShiftModifier; }
    bool ControlHeld() { return HeldModifiers() & Qt::ControlModifier; }

    // A message in a box, or, when nobody can wait for one (waitForNobody, or no display), on the standard
    // error and, where there is a display, in a notice that waits for nobody.
    void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
              bool waitForNobody);
};

// The program's desktop: the one installed, or the real one.
DesktopServices& Desktop();
// Installs services in place of the real ones (a test's answers); nullptr goes back to the real ones.
void InstallDesktop(DesktopServices* services);

// The clock fixed at t (to the minute).
Clock ClockAt(const QDateTime& t);

}  // namespace zazeri
