// zazeri: the month register window.
#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/DownWithoutDisplay.h"
#include "app/ui/ProgramWindows.h"
#include "core/CommandLine.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "mainwindow/ui/MainWindow.h"
#include "register/SettingRanges.h"
#include "shared/BeforeWindows.h"
#include "shared/KeyboardMenu.h"
#include "shared/PcRecordListener.h"
#include "shared/ProgramIcon.h"
#include "shared/QtTexts.h"
#include "shared/QuitWhenShown.h"
#include "shared/ShutdownSignals.h"
#include "shared/SingleInstance.h"

namespace {

// Settings out of range on disk (edited by hand, or by an older version) are read as the values in range, and
// said once at start, in a message that waits for nobody and on stderr.
void TellOutOfRange(const zazeri::SettingsStore& store) {
    if (store.outOfRange().empty()) return;
    QStringList lines;
    for (const zazeri::OutOfRangeValue& value : store.outOfRange())
        lines << QString::fromStdString(value.told);
    zazeri::Desktop().Tell(nullptr, QMessageBox::Warning, QStringLiteral("Zazeri"),
                           lines.join(QLatin1Char('\n')), true);
}

const char kUsage[] =
    "使い方 / usage: zazeri [/U:NAME | /M]\n"
    "残業時間管理 Zazeri: the month register of clock-in and clock-out times, overtime, pay and paid leave.\n"
    "\n"
    "  /U:NAME     start as the program user NAME, with that user's settings and data\n"
    "  /M          several users: start as the default user and show the user menu\n"
    "  /Disp       (given by nappo) come back from the idle tray\n"
    "  /Down       (given by nappo) record the clock-out and end; works without a display\n"
    "  /SessionEnd (given by nappo after /Down) the session is ending: nothing is asked\n"
    "  --help      show this text\n"
    "  --version   show the version\n"
    "\n"
    "Settings: ~/.config/Mirevo/Zazeri/   Data: ~/.local/share/Mirevo/Zazeri/\n"
    "See also: zazeri-cli(1), nappo(1).\n";

}  // namespace

int main(int argc, char* argv[]) {
    // /Down records the clock-out at the end of a session, when the display may be gone already.
    const bool down = argc >= 2 && std::string(argv[1]) == "/Down";
    if (const auto answered = zazeri::AnswerBeforeWindows(argc, argv, {"zazeri", kUsage}, !down))
        return *answered;
    zazeri::ShutdownSignals::HoldUntilInstalled();
    zazeri::ShutdownSignals::IgnoreClosedOutput();
    zazeri::AllowDownWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    zazeri::InstallJapaneseQtTexts();
    zazeri::OpenContextMenusWithShiftF10();
    QApplication::setWindowIcon(zazeri::ProgramIcon());
    QApplication::setDesktopFileName("zazeri");
    QApplication::setApplicationName("Zazeri");
    QApplication::setOrganizationName("Mirevo");
    // The program ends with its main window, which may be hidden in the tray when it closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the guard answers, so that whoever finds this program running can also end it properly.
    zazeri::ShutdownSignals shutdownSignals;
    // Until the window takes the session's end as its own, it ends the start wherever the start is: a box
    // waiting for an answer is closed (nobody answers at a session's end) and the start goes no further.
    const QMetaObject::Connection beforeStart = QObject::connect(
        &shutdownSignals, &zazeri::ShutdownSignals::Requested, &app, [] { zazeri::Desktop().EndSession(); });
    const auto endedEarly = [] { return zazeri::Desktop().SessionEnding(); };

    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    const zazeri::CommandLine line = zazeri::ParseCommandLine(arguments);
    // Qt has taken its own options (-platform, -style, …) out of the arguments by now.
    if (const std::string unknown = zazeri::UnknownOption(arguments); !unknown.empty()) {
        std::fprintf(stderr, "zazeri: unknown option %s (zazeri --help lists the options)\n",
                     unknown.c_str());
        return 2;
    }
    // While nappo stands in for this program, nappo is the way back: a start from the menu asks it to give
    // the register back. Only a plain start asks; /Down and /Disp come from nappo itself.
    const QString idleProgram = QStringLiteral("TNappoForm");
    if (line.down || line.disp ? zazeri::SingleInstance::Runs(idleProgram)
                               : zazeri::SingleInstance::Ask(idleProgram, zazeri::kOpenRequest))
        return 0;
    // The program's own name "ネビラ" is the tray icon's hint. It is not made Qt's application display
    // name: on X11 and Wayland Qt appends that to every window title, and each window keeps its own caption.
    zazeri::InstallFontSubstitutes();

    std::string user;
    std::string error;
    if (!line.user.empty() && !zazeri::CheckUserName(line.user, &user, &error)) {
        zazeri::Desktop().Message(nullptr, QMessageBox::Critical, "Zazeri", zazeri::FromCp932(error));
        return 2;
    }
    zazeri::SingleInstance guard(QStringLiteral("TZazeriMain"));
    if (!guard.Claim()) return 0;
    zazeri::SettingsStore store(zazeri::StorePathsFromEnvironment(""), user);
    store.HoldValuesIn(zazeri::SettingsPageRanges());
    if (!store.Load(&error)) {
        zazeri::Desktop().Message(nullptr, QMessageBox::Critical, "Zazeri", zazeri::FromCp932(error));
        return 1;
    }
    TellOutOfRange(store);
    zazeri::MainWindow window;
    new zazeri::ProgramWindows(&window);
    guard.SetWindow(&window);
    window.SetStartup(line);
    // Nobody answers a box when the display is gone, nor when nappo hands back because the session ends.
    zazeri::Desktop().unattended =
        line.down && (line.sessionEnd || QGuiApplication::platformName() == QStringLiteral("offscreen"));
    if (!window.AttachStore(&store, &error))
        zazeri::Desktop().Message(nullptr, QMessageBox::Critical, "Zazeri", zazeri::FromCp932(error));
    if (endedEarly()) return 0;
    window.RestorePlacement();

    // Handed back by nappo, or told to skip it, the program starts without the start-up password. Until the
    // password is given the session's end simply ends the program: nobody has started working.
    const zazeri::SettingsRecord& settings = store.record();
    const bool handBack = line.disp || line.down;
    if (!handBack && !settings.startPassSkip && !settings.pass.empty() && !window.StartupGate(settings.pass))
        return 0;
    if (endedEarly()) return 0;
    QObject::disconnect(beforeStart);

    QObject::connect(&shutdownSignals, &zazeri::ShutdownSignals::Requested, &window,
                     [&window](int) { window.ShutdownRequested(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager& manager) { window.CommitDataRequest(manager); });
    QObject::connect(&window, &zazeri::MainWindow::Closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    zazeri::QuitWhenShown::IfAsked(&window);
    window.show();
    // Handed back from nappo's Open, the window comes to the front with the activation token nappo passed on.
    if (line.disp) window.activateWindow();
    // The PC's record, once the window is up: nothing of it delays the start.
    if (settings.pcLog) {
        QTimer::singleShot(0, &window, [&store, &window] {
            new zazeri::PcRecordListener(&store, &window);
            window.ShowPcRecord();
        });
    }
    return app.exec();
}
