// nappo: the idle tray program that stands in for zazeri while it is handed off.
#include <QApplication>
#include <QSessionManager>

#include "idle/ui/IdleTray.h"
#include "shared/ProgramIcon.h"
#include "shared/QtTexts.h"
#include "shared/ShutdownSignals.h"

int main(int argc, char* argv[]) {
    zazeri::ShutdownSignals::HoldUntilInstalled();
    QApplication app(argc, argv);
    zazeri::InstallJapaneseQtTexts();
    QApplication::setApplicationName("nappo");
    QApplication::setOrganizationName("Mirevo");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(zazeri::ProgramIcon());

    // Before the guard answers, so that whoever sees this program running can also end it properly.
    zazeri::ShutdownSignals shutdownSignals;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    zazeri::IdleTray form(arguments, QApplication::applicationDirPath(), zazeri::IdleTray::BoxMessenger,
                          zazeri::IdleTray::DetachedStarter);
    if (!form.Create()) return 0;

    // The session ending starts zazeri /Down, which records the clock-out. The log-out is not held up.
    QObject::connect(&shutdownSignals, &zazeri::ShutdownSignals::Requested, &form,
                     &zazeri::IdleTray::Shutdown);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.Shutdown(); });
    QObject::connect(&form, &zazeri::IdleTray::Finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.Start();
    return app.exec();
}
