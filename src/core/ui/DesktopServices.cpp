/*
 * Carries out the desktop services with real Qt dialogs and calls, and keeps track of the modal
 * boxes so that a session's end can close them. Every modal box runs through RunBox, which lists
 * it in openBoxes_ while its exec loop runs. EndSession sets sessionEnding_, rejects the open
 * boxes innermost first, and keeps its follow-up in afterBoxes_ until the last box returns, when
 * RunBox posts it to the event loop. A caller that sees RunBox return false gives its answer at a
 * session's end instead. Desktop() hands out the installed object when there is one, else a
 * function-local real one.
 */
#include "core/ui/DesktopServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/ui/QtText.h"

namespace zazeri {

namespace {

// The owner only while it is shown; otherwise null, so the box opens as a window of its own.
QWidget* ShownOwner(QWidget* owner) {
    return owner && owner->isVisible() ? owner : nullptr;
}

DesktopServices* installed = nullptr;

}  // namespace

DesktopServices& Desktop() {
    static DesktopServices real;
    // The installed object is only pointed to, not owned: it has to outlive its installation or be
    // replaced by nullptr first.
    return installed ? *installed : real;
}

void InstallDesktop(DesktopServices* services) {
    installed = services;
}

QDate DesktopServices::Today() const {
    // The date part of clock.Now(); with a clock from ClockAt the day stays fixed.
    const CalendarDate today = clock.Now().date;
    return QDate(today.year, today.month, today.day);
}

QMessageBox::StandardButton DesktopServices::AskSave(QWidget* parent) {
    // Yes is both the default and the answer at a session's end, so a session's end saves.
    return DesktopServices::Ask(
        parent, QMessageBox::Warning, U("保存確認"), U("ﾃﾞｰﾀが変更されています。保存しますか？"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Yes);
}

FileChoice DesktopServices::AskFileChanged(QWidget* parent, const QString& text) {
    // Built with no buttons; the two added below are told apart by the pointers addButton returns.
    QMessageBox box(QMessageBox::Warning, U("ファイルの変更"), text, QMessageBox::NoButton,
                    ShownOwner(parent));
    QPushButton* keep = box.addButton(U("入力を残す(&K)"), QMessageBox::AcceptRole);
    QPushButton* take = box.addButton(U("ファイルを読む(&F)"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(keep);
    int ignored = 0;
    // A session's end (RunBox false) counts as KeepMine, the same as the Keep button; Cancel or
    // Escape falls through to the last return.
    if (!RunBox(box, &ignored) || box.clickedButton() == keep) return FileChoice::KeepMine;
    if (box.clickedButton() == take) return FileChoice::TakeFile;
    return FileChoice::Cancel;
}

QString DesktopServices::AskCsvPath(QWidget* parent, const QString& proposedPath) {
    QFileDialog dialog(parent, QString(), proposedPath, U("CSVﾌｧｲﾙ (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    int result = QDialog::Rejected;
    // Empty at a session's end, on rejection, or when the dialog was accepted with no file
    // selected.
    if (!RunBox(dialog, &result) || result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QMessageBox::StandardButton DesktopServices::Ask(QWidget* parent, QMessageBox::Icon icon,
                                                 const QString& caption, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton,
                                                 QMessageBox::StandardButton atSessionEnd) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    int result = QMessageBox::NoButton;
    // exec's result is the pressed standard button, cast back; at a session's end the caller's
    // atSessionEnd is returned instead.
    return RunBox(box, &result) ? QMessageBox::StandardButton(result) : atSessionEnd;
}

void DesktopServices::Message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                              const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, ShownOwner(parent));
    int ignored = 0;
    RunBox(box, &ignored);
}

void DesktopServices::Notice(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                             const QString& text) {
    // Heap-allocated and deleted on close, since this returns while the box is still shown. It
    // never passes through RunBox, so a session's end neither waits for it nor rejects it.
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok, ShownOwner(parent));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

int DesktopServices::Exec(QDialog& dialog) {
    int result = QDialog::Rejected;
    if (RunBox(dialog, &result)) return result;
    // A dialog that implements AnswersAtSessionEnd picks its own answer; any other dialog gets
    // Rejected.
    auto* own = dynamic_cast<AnswersAtSessionEnd*>(&dialog);
    return own ? own->AnswerAtSessionEnd() : QDialog::Rejected;
}

QColor DesktopServices::ChooseColour(QWidget* parent, const QColor& initial) {
    QColorDialog dialog(initial, parent);
    int result = QDialog::Rejected;
    // An invalid QColor on cancel or at a session's end; PickColour reads that as no change.
    return RunBox(dialog, &result) && result == QDialog::Accepted ? dialog.selectedColor() : QColor();
}

bool DesktopServices::StartProcess(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool DesktopServices::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool DesktopServices::TrayAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

Qt::KeyboardModifiers DesktopServices::HeldModifiers() {
    return QApplication::keyboardModifiers();
}

void DesktopServices::Tell(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                           const QString& text, bool waitForNobody) {
    // At a session's end a box would be answered at once, unread: the message goes where it stays.
    if (!waitForNobody && !unattended && !sessionEnding_) {
        Message(parent, icon, caption, text);
        return;
    }
    // The text reaches the standard error whenever it is not shown in a modal box, so it stays on
    // record even when a notice is also shown.
    std::fprintf(stderr, "zazeri: %s\n", text.toUtf8().constData());
    if (!unattended) Notice(parent, icon, caption, text);
}

bool DesktopServices::RunBox(QDialog& box, int* result) {
    // Once the end has begun no box is shown, and *result keeps the value the caller set before
    // the call.
    if (sessionEnding_) return false;
    // Listed before exec so that EndSession can find and reject it while its loop runs; boxes
    // opened inside it are listed after it.
    openBoxes_.push_back(&box);
    *result = box.exec();
    // Erased by pointer, so the entry goes wherever it stands in the list.
    std::erase(openBoxes_, &box);
    if (openBoxes_.empty() && afterBoxes_) {
        // Posted, so that it runs once the callers of the boxes have taken their answers and returned to
        // the event loop.
        QTimer::singleShot(0, qApp, std::exchange(afterBoxes_, {}));
    }
    // Checked again after exec: a box rejected by EndSession returns Rejected, which must not pass
    // as the user's answer.
    return !sessionEnding_;
}

void DesktopServices::EndSession(std::function<void()> then) {
    // Set first, so that any box opened by code reacting to the rejections below is refused at
    // once.
    sessionEnding_ = true;
    if (openBoxes_.empty()) {
        // With no box open nothing is waiting to return, so then runs now rather than being
        // posted.
        if (then) then();
        return;
    }
    // A second request while the first waits for the boxes adds nothing.
    if (then && !afterBoxes_) afterBoxes_ = std::move(then);
    // Innermost first: each box's loop ends as its caller's stack unwinds.
    for (auto box = openBoxes_.rbegin(); box != openBoxes_.rend(); ++box) (*box)->done(QDialog::Rejected);
}

void DesktopServices::SessionGoesOn() {
    // Boxes already rejected stay closed; only boxes asked for from now on are shown again.
    sessionEnding_ = false;
}

int DesktopServices::CloseWindowsLeftModal() {
    int named = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden windows and non-modal ones, such as Notice boxes, are left alone.
        if (!window->isVisible() || window->windowModality() == Qt::NonModal) continue;
        if (!window->property(kClosesAtSessionEnd).toBool()) {
            std::fprintf(stderr, "zazeri: a window left modal at the session's end: %s \"%s\"\n",
                         window->metaObject()->className(), window->windowTitle().toUtf8().constData());
            ++named;
        }
        // reject ends a dialog's exec loop with Rejected; any other window is just closed.
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
    }
    return named;
}

Clock ClockAt(const QDateTime& t) {
    // Seconds and below are dropped; the clock keeps only the date, hour and minute.
    return Clock::FixedAt(
        {{t.date().year(), t.date().month(), t.date().day()}, t.time().hour(), t.time().minute()});
}

}  // namespace zazeri
