// Linked into every window test: the application object of each test gets Qt's Japanese texts as the
// programs do at start-up, so that the tests see the buttons and menus a user sees.
#include <QCoreApplication>

#include "shared/QtTexts.h"

namespace {

void InstallQtTexts() {
    zazeri::InstallJapaneseQtTexts();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQtTexts)
