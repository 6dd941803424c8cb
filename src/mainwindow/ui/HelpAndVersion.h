#pragma once
// ﾍﾙﾌﾟ and ﾊﾞｰｼﾞｮﾝ情報: the bundled help page in the desktop's browser, and the version box.

#include <QString>
#include <QStringList>

class QWidget;

namespace zazeri {

// Where the help page is looked for: next to the program, where it is installed, and the source tree.
QStringList HelpFolders();
// The help page Zazeri.html from the first of folders that holds it (empty when none does).
QString HelpFilePath(const QStringList& folders);
// The page in the browser; a message over parent when it is missing or cannot be opened.
void ShowHelp(QWidget* parent, const QStringList& folders);
// The version box, modal.
void ShowVersion(QWidget* parent);

}  // namespace zazeri
