#include "shared/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zazeri {

bool InstallJapaneseQtTexts() {
    // Only the base modules' catalogue: the widgets and print dialogs are all there, and the other modules'
    // catalogues would only cost memory in the resident nappo.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace zazeri
