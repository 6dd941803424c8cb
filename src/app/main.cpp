// zazeri: the month register window.
#include <QApplication>
#include <QMessageBox>

#include "app/DownWithoutDisplay.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "mainwindow/ui/ZazeriMain.h"
#include "shared/ProgramIcon.h"

int main(int argc, char* argv[]) {
    zazeri::AllowDownWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(zazeri::ProgramIcon());
    QApplication::setDesktopFileName("zazeri");
    QApplication::setApplicationName("Zazeri");
    QApplication::setOrganizationName("Mirevo");
    zazeri::InstallFontSubstitutes();
    zazeri::SettingsStore store(zazeri::StorePathsFromEnvironment(""), "");
    std::string error;
    if (!store.Load(&error)) {
        QMessageBox::critical(nullptr, "Zazeri", zazeri::FromCp932(error));
        return 1;
    }
    zazeri::TZazeriMain window;
    if (!window.AttachStore(&store, &error))
        QMessageBox::critical(nullptr, "Zazeri", zazeri::FromCp932(error));
    window.RestorePlacement();
    window.ShowCurrentMonth();
    window.show();
    return app.exec();
}
