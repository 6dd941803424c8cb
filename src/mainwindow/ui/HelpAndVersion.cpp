/*
 * Finds the bundled help page in an ordered list of folders and opens it in the desktop browser.
 * When the page is absent or fails to open, it warns over the parent instead. It also shows a
 * modal box with the program's version and the running Qt version.
 */
#include "mainwindow/ui/HelpAndVersion.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "core/ui/DesktopServices.h"
#include "core/ui/QtText.h"

namespace zazeri {

QStringList HelpFolders() {
    const QString programFolder = QApplication::applicationDirPath();
    // The install folder is reached relative to the program folder, and both folder macros join
    // the literal at compile time.
    return {programFolder, programFolder + QStringLiteral("/../" ZAZERI_HELP_INSTALL_DIR),
            QStringLiteral(ZAZERI_HELP_SOURCE_DIR)};
}

QString HelpFilePath(const QStringList& folders) {
    const QString name = QStringLiteral("Zazeri.html");
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

void ShowHelp(QWidget* parent, const QStringList& folders) {
    const QString path = HelpFilePath(folders);
    // The warning tells a missing file apart from one the desktop failed to open.
    if (!path.isEmpty() && Desktop().OpenUrl(QUrl::fromLocalFile(path))) return;
    Desktop().Message(parent, QMessageBox::Warning, U("ﾍﾙﾌﾟ"),
                      path.isEmpty() ? U("ﾍﾙﾌﾟﾌｧｲﾙ Zazeri.html が見つかりません。")
                                     : U("ﾍﾙﾌﾟﾌｧｲﾙを開けませんでした。\n") + path);
}

void ShowVersion(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, U("ﾊﾞｰｼﾞｮﾝ情報"),
                    U("残業時間管理 Zazeri\nﾊﾞｰｼﾞｮﾝ ") + QStringLiteral(ZAZERI_VERSION) + U("\n\nQt ") +
                        QString::fromLatin1(qVersion()),
                    QMessageBox::Ok, parent);
    box.setObjectName("VersionBox");
    Desktop().Exec(box);
}

}  // namespace zazeri
