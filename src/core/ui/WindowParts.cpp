#include "core/ui/WindowParts.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "core/AtomicFile.h"
#include "core/SettingsStore.h"
#include "core/ui/QtText.h"

namespace zazeri {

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

}  // namespace zazeri
