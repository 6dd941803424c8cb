#include "core/ui/DesktopServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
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

DesktopServices* installed = nullptr;

}  // namespace

DesktopServices& Desktop() {
    static DesktopServices real;
    return installed ? *installed : real;
}

void InstallDesktop(DesktopServices* services) {
    installed = services;
}

QDate DesktopServices::Today() const {
    const CalendarDate today = clock.Now().date;
    return QDate(today.year, today.month, today.day);
}

QMessageBox::StandardButton DesktopServices::AskSave(QWidget* parent) {
    return QMessageBox::warning(parent, U("保存確認"), U("ﾃﾞｰﾀが変更されています。保存しますか？"),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

FileChoice DesktopServices::AskFileChanged(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, U("ファイルの変更"), text, QMessageBox::NoButton, ShownOwner(parent));
    QPushButton* keep = box.addButton(U("入力を残す(&K)"), QMessageBox::AcceptRole);
    QPushButton* take = box.addButton(U("ファイルを読む(&F)"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(keep);
    box.exec();
    if (box.clickedButton() == keep) return FileChoice::KeepMine;
    if (box.clickedButton() == take) return FileChoice::TakeFile;
    return FileChoice::Cancel;
}

QString DesktopServices::AskCsvPath(QWidget* parent, const QString& proposedPath) {
    return QFileDialog::getSaveFileName(parent, QString(), proposedPath, U("CSVﾌｧｲﾙ (*.csv)"));
}

QMessageBox::StandardButton DesktopServices::Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                                 const QString& text, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void DesktopServices::Message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                              const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, ShownOwner(parent));
    box.exec();
}

void DesktopServices::Notice(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                             const QString& text) {
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok, ShownOwner(parent));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

int DesktopServices::Exec(QDialog& dialog) {
    return dialog.exec();
}

QColor DesktopServices::ChooseColour(QWidget* parent, const QColor& initial) {
    return QColorDialog::getColor(initial, parent);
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

void DesktopServices::Tell(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
                           bool waitForNobody) {
    if (!waitForNobody && !unattended) {
        Message(parent, icon, caption, text);
        return;
    }
    std::fprintf(stderr, "zazeri: %s\n", text.toUtf8().constData());
    if (!unattended) Notice(parent, icon, caption, text);
}

Clock ClockAt(const QDateTime& t) {
    return Clock::FixedAt(
        {{t.date().year(), t.date().month(), t.date().day()}, t.time().hour(), t.time().minute()});
}

}  // namespace zazeri
