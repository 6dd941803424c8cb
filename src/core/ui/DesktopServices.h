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
#include <functional>
#include <vector>

#include "core/Clock.h"

class QDialog;
class QUrl;
class QWidget;

namespace zazeri {

// The answer to "the shown month's file was changed by another program".
enum class FileChoice { KeepMine, TakeFile, Cancel };

// A dialog whose answer at a session's end is not a plain rejection: it makes itself the answer that keeps
// the user's data and returns it (QDialog::Accepted or Rejected).
class AnswersAtSessionEnd {
  public:
    virtual int AnswerAtSessionEnd() = 0;

  protected:
    ~AnswersAtSessionEnd() = default;
};

// A window that is shown modal but holds nothing to keep: closed without a word at a session's end.
inline constexpr char kClosesAtSessionEnd[] = "closesAtSessionEnd";

class DesktopServices {
  public:
    virtual ~DesktopServices() = default;

    Clock clock;
    // Today's date by clock.
    QDate Today() const;
    // Nobody can answer a box ("/Down" at session end with the display already gone): messages go to
    // the standard error, and where a question would be asked the window decides without it.
    bool unattended = false;

    // Every modal box of the program runs through the methods below, so that a session's end finds it.
    // Each box opens over parent while parent is shown, and on its own otherwise. At a session's end
    // each gives the answer that keeps the user's data, named with it.
    // The question before unsaved data is left: Yes (save), No or Cancel. At a session's end: Yes.
    virtual QMessageBox::StandardButton AskSave(QWidget* parent);
    // The question about a changed month file; text names the rows that differ. At a session's end:
    // KeepMine, as a session's end without the box keeps the typing.
    virtual FileChoice AskFileChanged(QWidget* parent, const QString& text);
    // The CSV file name to write (UTF-8 path, empty when cancelled, and at a session's end).
    virtual QString AskCsvPath(QWidget* parent, const QString& proposedPath);
    // Any other question: the button the user pressed, or atSessionEnd.
    virtual QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton,
                                            QMessageBox::StandardButton atSessionEnd);
    // A message box; returns once it was closed.
    virtual void Message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                         const QString& text);
    // A message that waits for nobody (at a session's end nobody may be left to close it): shown, and the
    // caller goes on at once.
    virtual void Notice(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text);
    // A modal dialog run to its answer (QDialog::Accepted or Rejected). At a session's end: the dialog's
    // own AnswerAtSessionEnd, or Rejected.
    virtual int Exec(QDialog& dialog);
    // A colour the user picks, starting from initial; invalid when cancelled and at a session's end.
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

    // The session is ending (SIGTERM, the session manager): every box open now is closed with its answer
    // at a session's end, every box asked for from now on gets that answer without being shown, and then
    // runs once the last open box has returned to its caller, so that the caller has used the answer
    // first (at once when no box is open).
    void EndSession(std::function<void()> then = {});
    // The end was refused (what was typed could not be saved): boxes are shown again.
    void SessionGoesOn();
    bool SessionEnding() const { return sessionEnding_; }
    int OpenBoxCount() const { return static_cast<int>(openBoxes_.size()); }
    // The last step of a session's end: a window still modal now was opened past these services. It is
    // closed, and named on the standard error as a fault (a window marked kClosesAtSessionEnd is closed
    // without a word). Returns how many were named.
    int CloseWindowsLeftModal();

  protected:
    // Runs box modally and gives its result, unless the session is ending or ends while it is open: then
    // false, and the caller gives its answer at a session's end.
    bool RunBox(QDialog& box, int* result);

  private:
    bool sessionEnding_ = false;
    std::vector<QDialog*> openBoxes_;
    std::function<void()> afterBoxes_;
};

// The program's desktop: the one installed, or the real one.
DesktopServices& Desktop();
// Installs services in place of the real ones (a test's answers); nullptr goes back to the real ones.
void InstallDesktop(DesktopServices* services);

// The clock fixed at t (to the minute).
Clock ClockAt(const QDateTime& t);

}  // namespace zazeri
