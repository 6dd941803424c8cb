#include "core/ui/WindowParts.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "core/AtomicFile.h"
#include "core/SettingsStore.h"
#include "core/WindowPlacement.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"

namespace zazeri {

void AddEditorItems(QMenu* menu, const std::function<QLineEdit*()>& editor) {
    using Edit = void (*)(QLineEdit*);
    const std::pair<const char*, Edit> items[] = {
        {"切り取り(&T)", [](QLineEdit* e) { e->cut(); }},
        {"コピー(&C)", [](QLineEdit* e) { e->copy(); }},
        {"貼り付け(&P)", [](QLineEdit* e) { e->paste(); }},
        {"元に戻す(&U)", [](QLineEdit* e) { e->undo(); }},
    };
    for (const auto& [caption, edit] : items)
        QObject::connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, menu,
                         [editor, edit = edit] {
                             if (QLineEdit* e = editor()) edit(e);
                         });
}

QPushButton* HintButton(QWidget* parent, const char* caption, const char* name, const char* hint) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setToolTip(QString::fromUtf8(hint));
    button->setAutoDefault(false);
    return button;
}

CalendarDate TodayDate() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

void ExportCsvFile(QWidget* parent, SettingsStore& store, const std::string& proposedName,
                   const std::function<QString(const QString&)>& askPath,
                   const std::function<std::string()>& text) {
    SettingsRecord& record = store.record();
    const QString proposedPath = QDir(FromCp932(record.saveInitialDir)).filePath(FromCp932(proposedName));
    const QString path = askPath ? askPath(proposedPath)
                                 : QFileDialog::getSaveFileName(parent, QString(), proposedPath,
                                                                QString::fromUtf8("CSVﾌｧｲﾙ (*.csv)"));
    if (path.isEmpty()) return;
    record.saveInitialDir = ToCp932(QFileInfo(path).absolutePath());
    std::string error;
    const auto fail = [&] { QMessageBox::critical(parent, parent->windowTitle(), FromCp932(error)); };
    if (!store.Save(&error)) fail();
    if (!WriteFileAtomic(path.toStdString(), text(), &error)) fail();
}

void RestoreWindowPlacement(QWidget* window, const SettingsStore& store, const char* className,
                            bool withSize) {
    const StoredPlacement stored = store.ReadPlacement(className);
    WindowExtent extent{window->height(), window->width()};
    if (withSize) extent = RestoredSize(extent, stored);
    const QRect screen = ScreenExtent();
    const WindowPosition at = RestoredPosition({screen.width(), screen.height()}, extent, stored);
    window->resize(extent.width, extent.height);
    window->move(at.left, at.top);
}

void SaveWindowPlacement(const QWidget* window, SettingsStore& store, const char* className, bool withSize) {
    StoredPlacement placement = store.ReadPlacement(className);
    placement.top = window->y();
    placement.left = window->x();
    if (withSize) {
        placement.height = window->height();
        placement.width = window->width();
    }
    std::string error;
    store.SavePlacement(className, placement, &error);
}

}  // namespace zazeri
