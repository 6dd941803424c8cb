// zazeri: the month register window.
#include <QApplication>

#include "core/ui/DisplayRoutines.h"
#include "mainwindow/ui/ZazeriMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zazeri");
    QApplication::setOrganizationName("Mirevo");
    zazeri::InstallFontSubstitutes();
    zazeri::TZazeriMain window;
    window.show();
    return app.exec();
}
