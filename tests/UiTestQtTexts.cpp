// Linked into every window test: the application object of each test gets Qt's Japanese texts and the
// Shift+F10 menu key as the programs do at start-up, so that the tests see and drive what a user does.
#include <QCoreApplication>

#include "shared/KeyboardMenu.h"
#include "shared/QtTexts.h"

namespace {

void InstallQtTexts() {
    zazeri::InstallJapaneseQtTexts();
    zazeri::OpenContextMenusWithShiftF10();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQtTexts)
