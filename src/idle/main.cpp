// nappo: the idle tray program that stands in for zazeri while it is handed off.
#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <memory>

#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DesktopServices.h"
#include "idle/ui/IdleTray.h"
#include "shared/BeforeWindows.h"
#include "shared/PcRecordListener.h"
#include "shared/ProgramIcon.h"
#include "shared/QtTexts.h"
#include "shared/ShutdownSignals.h"

namespace {

const char kUsage[] =
    "使い方 / usage: nappo /Idle ICON [/M | /U:NAME]\n"
    "nappo: the idle tray program. zazeri, minimised with 最小化でｱｲﾄﾞﾙﾌﾟﾛｾｽに移行 on, saves the month,\n"
    "starts nappo and ends; nappo keeps only a tray icon, brings zazeri back from it, and starts\n"
    "zazeri /Down to record the clock-out when the session ends.\n"
    "\n"
    "  /Idle       required, as the first argument\n"
    "  ICON        the tray image: 0 the overtime icon, 1 the computer icon\n"
    "  /M, /U:NAME passed on to zazeri unchanged\n"
    "  --help      show this text\n"
    "  --version   show the version\n"
    "\n"
    "See also: zazeri(1).\n";

// The program user of the arguments (/U:NAME, CP932), or the default user; false for a name no user can have.
bool UserOfArguments(const QStringList& arguments, std::string* user) {
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QStringLiteral("/U:"), Qt::CaseInsensitive)) continue;
        std::string message;
        return zazeri::CheckUserName(argument.mid(3).toStdString(), user, &message);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto answered = zazeri::AnswerBeforeWindows(argc, argv, {"nappo", kUsage}, true))
        return *answered;
    zazeri::ShutdownSignals::HoldUntilInstalled();
    zazeri::ShutdownSignals::IgnoreClosedOutput();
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

    // The session ending starts zazeri /Down, which records the clock-out. The log-out is not held up: a
    // message box open now is closed first.
    const auto sessionEnds = [&form] { zazeri::Desktop().EndSession([&form] { form.Shutdown(); }); };
    QObject::connect(&shutdownSignals, &zazeri::ShutdownSignals::Requested, &form, sessionEnds);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     [sessionEnds](QSessionManager&) { sessionEnds(); });
    QObject::connect(&form, &zazeri::IdleTray::Finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.Start();

    // The PC's own record, once the tray icon is up: nothing of it delays the start.
    std::string user;
    std::unique_ptr<zazeri::SettingsStore> store;
    std::unique_ptr<zazeri::PcRecordListener> pcRecord;
    if (UserOfArguments(arguments, &user)) {
        QTimer::singleShot(0, &form, [&] {
            store = std::make_unique<zazeri::SettingsStore>(zazeri::StorePathsFromEnvironment(""), user);
            std::string error;
            if (store->Load(&error) && store->record().pcLog)
                pcRecord = std::make_unique<zazeri::PcRecordListener>(store.get());
        });
    }
    return app.exec();
}
