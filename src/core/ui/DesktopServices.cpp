#include "core/ui/DesktopServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWidget>
#include <cstdio>

#include "core/ui/QtText.h"

namespace zazeri {

namespace {

QWidget* ShownOwner(QWidget* owner) {
    return owner && owner->isVisible() ? owner : nullptr;
}

}  // namespace

QMessageBox::StandardButton AskSaveChanges(QWidget* parent) {
    return QMessageBox::warning(parent, U("保存確認"), U("ﾃﾞｰﾀが変更されています。保存しますか？"),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

DesktopServices::DesktopServices(QWidget* owner) {
    askSave = [owner] { return AskSaveChanges(owner); };
    askFileChanged = [owner](const QString& text) {
        QMessageBox box(QMessageBox::Warning, U("ファイルの変更"), text, QMessageBox::NoButton,
                        ShownOwner(owner));
        QPushButton* keep = box.addButton(U("入力を残す(&K)"), QMessageBox::AcceptRole);
        QPushButton* take = box.addButton(U("ファイルを読む(&F)"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(keep);
        box.exec();
        if (box.clickedButton() == keep) return FileChoice::KeepMine;
        if (box.clickedButton() == take) return FileChoice::TakeFile;
        return FileChoice::Cancel;
    };
    askCsvPath = [owner](const QString& proposedPath) {
        return QFileDialog::getSaveFileName(owner, QString(), proposedPath, U("CSVﾌｧｲﾙ (*.csv)"));
    };
    message = [owner](QMessageBox::Icon icon, const QString& caption, const QString& text) {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, ShownOwner(owner));
        box.exec();
    };
    notice = [owner](QMessageBox::Icon icon, const QString& caption, const QString& text) {
        auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok, ShownOwner(owner));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    };
    startProcess = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    shiftHeld = [] { return bool(QApplication::keyboardModifiers() & Qt::ShiftModifier); };
}

void DesktopServices::Tell(QMessageBox::Icon icon, const QString& caption, const QString& text,
                           bool waitForNobody) const {
    if (!waitForNobody && !unattended) {
        message(icon, caption, text);
        return;
    }
    std::fprintf(stderr, "zazeri: %s\n", text.toUtf8().constData());
    if (!unattended) notice(icon, caption, text);
}

Clock ClockAt(const QDateTime& t) {
    return Clock::FixedAt(
        {{t.date().year(), t.date().month(), t.date().day()}, t.time().hour(), t.time().minute()});
}

}  // namespace zazeri
