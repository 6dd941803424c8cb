/*
 * A base for the register's secondary windows. The constructor makes the window a separate,
 * application-modal window named by its form name. RestorePlacement and SavePlacement store the
 * window's place under that name, with or without its size. CloseChecked sets nobodyToAsk_ only
 * while close() runs, so the subclass's close check reads it through NobodyToAsk. Esc becomes
 * escapePressed instead of closing the window.
 */
#include "core/ui/SecondaryWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

#include "core/ui/DesktopServices.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"

namespace zazeri {

// The store is only pointed to, not owned.
SecondaryWindow::SecondaryWindow(SettingsStore* store, const char* formName, const QString& title,
                                 bool withSize, QWidget* parent)
    : QDialog(parent), store_(store), formName_(formName), withSize_(withSize) {
    setObjectName(formName);
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // The main window takes no input while this window is shown.
    setWindowModality(Qt::ApplicationModal);
}

void SecondaryWindow::RestorePlacement() {
    RestoreWindowPlacement(this, *store_, formName_, withSize_);
}

void SecondaryWindow::SavePlacement() {
    SaveWindowPlacement(this, *store_, formName_, withSize_);
}

// The print and CSV callbacks are moved into connections that use this window as their context, so
// they stop when the window is destroyed.
void SecondaryWindow::AddFileItems(QMenu* file, std::function<void()> print,
                                   std::function<void()> exportCsv) {
    QAction* printItem = file->addAction(U("印刷(&P)..."));
    printItem->setObjectName("PrintItem");
    QAction* csvItem = file->addAction(U("CSVﾌｧｲﾙ出力(&O)..."));
    csvItem->setObjectName("OutFileItem");
    file->addSeparator();
    QAction* closeItem = file->addAction(U("閉じる(&C)"));
    connect(printItem, &QAction::triggered, this, std::move(print));
    connect(csvItem, &QAction::triggered, this, std::move(exportCsv));
    connect(closeItem, &QAction::triggered, this, &QDialog::close);
}

bool SecondaryWindow::CloseChecked(bool nobodyToAsk) {
    // The rollback puts the old flag value back when close() returns, including when a close check
    // ran inside it.
    QScopedValueRollback<bool> unasked(nobodyToAsk_, nobodyToAsk);
    return close();
}

bool SecondaryWindow::NobodyToAsk() const {
    // This is also true when Desktop() reports an unattended run, whatever was passed to
    // CloseChecked.
    return nobodyToAsk_ || Desktop().unattended;
}

void SecondaryWindow::ShowError(const QString& text) {
    // This passes the flag alone, not NobodyToAsk().
    Desktop().Tell(this, QMessageBox::Critical, windowTitle(), text, nobodyToAsk_);
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event) {
    // EscButton consumes Esc, so QDialog never sees Esc and never rejects the window.
    if (!EscButton(event, [this] { emit escapePressed(); })) QDialog::keyPressEvent(event);
}

}  // namespace zazeri
