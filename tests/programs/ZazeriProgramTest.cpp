// The real zazeri program, started as the desktop and nappo start it: once only, never beside nappo, its
// clock-out recorded by "/Down", by SIGTERM and by nappo's hand-back, with or without a display.
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <cstring>
#include <functional>

#include "core/PasswordValue.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "shared/SingleInstance.h"

using namespace zazeri;

namespace {

const QString kZazeriName = QStringLiteral("TZazeriMain");
const QString kNappoName = QStringLiteral("TNappoForm");
constexpr int kProgramEnd = 60000;  // a start on a busy machine; not a measure of speed

// Changes the stored settings of a user as the settings dialog would.
bool ChangeSettings(const std::string& user, const std::function<void(SettingsRecord&)>& change) {
    const StorePaths paths = StorePathsFromEnvironment("");
    std::string error;
    SettingsStore store(paths, user);
    if ((user.empty() || EnsureUserDataFolder(paths, user, &error)) && store.Load(&error)) {
        change(store.record());
        if (store.Save(&error)) return true;
    }
    qWarning() << error.c_str();
    return false;
}

QString DataFolder(const QString& user) {
    const QString root = QString::fromStdString(StorePathsFromEnvironment("").dataRoot);
    return user.isEmpty() ? root : root + "/" + user;
}

QStringList MonthFiles(const QString& user) {
    return QDir(DataFolder(user)).entryList({"??????.dat"}, QDir::Files);
}

// The days that have a clock time in the user's month files (rows "n=M/ D,weekday,mark,in,out,…"): field 3
// the clock-in, 4 the clock-out.
QList<QDate> ClockDays(const QString& user, int field) {
    QList<QDate> days;
    const QDir folder(DataFolder(user));
    for (const QString& name : MonthFiles(user)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const int fileYear = name.left(4).toInt(), fileMonth = name.mid(4, 2).toInt();
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(',');
            const int equals = fields[0].indexOf('=');
            if (fields.size() < 5 || equals < 0 || fields[field].trimmed().isEmpty()) continue;
            const QList<QByteArray> monthDay = fields[0].mid(equals + 1).split('/');
            if (monthDay.size() != 2) continue;
            const int month = monthDay[0].trimmed().toInt();
            // A register month starts in the month before its file's month when its cut-off day is early.
            days.push_back(
                QDate(month > fileMonth ? fileYear - 1 : fileYear, month, monthDay[1].trimmed().toInt()));
        }
    }
    return days;
}

QList<QDate> ClockOutDays(const QString& user) {
    return ClockDays(user, 4);
}

// Today's clock-out, or yesterday's when the program ran after midnight before the standard start.
bool OnlyTodaysClockOut(const QString& user) {
    const QList<QDate> days = ClockOutDays(user);
    const QDate today = QDate::currentDate();
    if (days.size() != 1 || (days[0] != today && days[0] != today.addDays(-1))) {
        qWarning() << "clock-out days of" << user << days;
        return false;
    }
    return true;
}

// Starts a program and waits until its single-instance socket answers (its start-up has got that far).
bool StartUntilItAnswers(QProcess& process, const QString& program, const QStringList& arguments,
                         const QString& name) {
    process.start(program, arguments);
    if (!process.waitForStarted()) return false;
    QDeadlineTimer deadline(kProgramEnd);
    while (!SingleInstance::Runs(name)) {
        if (deadline.hasExpired() || process.state() != QProcess::Running) return false;
        QTest::qWait(50);
    }
    return true;
}

// Runs zazeri until it ends by itself, which it must do without an error.
bool RunToItsEnd(QProcess& process, const QStringList& arguments) {
    process.start(ZAZERI_PROGRAM, arguments);
    if (!process.waitForFinished(kProgramEnd)) return false;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return true;
    qWarning() << "zazeri" << arguments << "ended with" << process.exitStatus() << process.exitCode()
               << process.readAllStandardError();
    return false;
}

// The process that holds a program's single-instance socket (one this test had started through nappo).
pid_t HolderOf(const QString& name) {
    const QByteArray path = QFile::encodeName(SingleInstance::SocketPath(name));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ucred peer{};
    socklen_t length = sizeof peer;
    const bool known = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0;
    if (fd >= 0) ::close(fd);
    return known ? peer.pid : -1;
}

void Terminate(QProcess& process, int signal) {
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(kProgramEnd));
}

}  // namespace

class ZazeriProgramTest : public QObject {
    Q_OBJECT

  private slots:
    // Every test starts from a user without settings or data, and with neither program running.
    void init() {
        const StorePaths paths = StorePathsFromEnvironment("");
        QVERIFY(QDir(QString::fromStdString(paths.configDir)).removeRecursively());
        QVERIFY(QDir(QString::fromStdString(paths.dataRoot)).removeRecursively());
        QVERIFY(!SingleInstance::Runs(kZazeriName));
        QVERIFY(!SingleInstance::Runs(kNappoName));
    }

    void ASecondStartEndsAndTheFirstRunsOn() {
        QProcess first;
        QVERIFY(StartUntilItAnswers(first, ZAZERI_PROGRAM, {}, kZazeriName));
        QProcess second;
        QVERIFY(RunToItsEnd(second, {}));
        QCOMPARE(first.state(), QProcess::Running);
        Terminate(first, SIGKILL);
    }

    // A start from the menu while nappo stands in for zazeri ends at once and asks nappo for the register:
    // nappo ends and starts zazeri /Disp, which comes up in its place.
    void AStartWhileNappoRunsAsksNappoForTheRegister() {
        QProcess nappo;
        QVERIFY(StartUntilItAnswers(nappo, NAPPO_PROGRAM, {"/Idle", "0"}, kNappoName));
        QProcess zazeri;
        QVERIFY(RunToItsEnd(zazeri, {}));
        QVERIFY(nappo.waitForFinished(kProgramEnd));
        QCOMPARE(nappo.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::Runs(kZazeriName), kProgramEnd);
        // The zazeri that nappo started is ended as the session's end would end it.
        const pid_t handedBack = HolderOf(kZazeriName);
        QVERIFY(handedBack > 0);
        QCOMPARE(::kill(handedBack, SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!SingleInstance::Runs(kZazeriName), kProgramEnd);
    }

    // "/Down" records the clock-out and ends, also when the X server is gone before nappo hears of the
    // session's end: no display at all, or one named that no longer answers. Without a display the window
    // mode (EndAutoIn 2) cannot ask and writes the proposed time into the empty cell.
    void DownRecordsTheClockOutAndEnds_data() {
        QTest::addColumn<bool>("noDisplay");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("endAutoIn");
        QTest::newRow("offscreen") << false << QString() << 1;
        QTest::newRow("no display") << true << QString() << 1;
        QTest::newRow("display gone") << true << QStringLiteral(":7321") << 1;
        QTest::newRow("no display, window mode") << true << QString() << 2;
    }
    void DownRecordsTheClockOutAndEnds() {
        QFETCH(bool, noDisplay);
        QFETCH(QString, display);
        QFETCH(int, endAutoIn);
        QVERIFY(ChangeSettings("", [endAutoIn](SettingsRecord& r) { r.endAutoIn = endAutoIn; }));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (noDisplay) {
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(name);
            if (!display.isEmpty()) environment.insert("DISPLAY", display);
        }
        QProcess zazeri;
        zazeri.setProcessEnvironment(environment);
        QVERIFY(RunToItsEnd(zazeri, {"/Down", "0"}));
        QVERIFY(OnlyTodaysClockOut(""));
    }

    void SigtermRecordsTheClockOut() {
        QVERIFY(ChangeSettings("", [](SettingsRecord& r) { r.endAutoIn = 1; }));
        QProcess zazeri;
        QVERIFY(StartUntilItAnswers(zazeri, ZAZERI_PROGRAM, {}, kZazeriName));
        QVERIFY(ClockOutDays("").isEmpty());
        Terminate(zazeri, SIGTERM);
        QCOMPARE(zazeri.exitStatus(), QProcess::NormalExit);
        QVERIFY(OnlyTodaysClockOut(""));
    }

    // Without a display nobody could close a message box: a clock-out that cannot be saved is reported on the
    // standard error and the program still ends.
    void ADownWhoseSaveFailsSaysSoAndEnds() {
        QVERIFY(ChangeSettings("", [](SettingsRecord& r) { r.endAutoIn = 1; }));
        const QDate today = QDate::currentDate();
        const QString monthFile = QString("%1%2.dat").arg(today.year()).arg(today.month(), 2, 10, QChar('0'));
        // A folder where this month's file belongs (the cut-off day is the month's end).
        QVERIFY(QDir().mkpath(DataFolder("") + "/" + monthFile + "/blocked"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        QProcess zazeri;
        zazeri.setProcessEnvironment(environment);
        QVERIFY(RunToItsEnd(zazeri, {"/Down", "0"}));
        const QString errors = QString::fromUtf8(zazeri.readAllStandardError());
        QVERIFY2(errors.contains(monthFile), qPrintable(errors));
    }

    // A session's end in the first moments of a start, before the handler is in place, is not lost: the
    // signal waits for the handler and the clock-out is recorded. Here it is already pending when the program
    // begins, held back as the program's first line holds it.
    void ASigtermBeforeTheHandlerIsTakenByIt() {
        QVERIFY(ChangeSettings("", [](SettingsRecord& r) { r.endAutoIn = 1; }));
        QProcess zazeri;
        zazeri.setChildProcessModifier([] {
            sigset_t set;
            sigemptyset(&set);
            sigaddset(&set, SIGTERM);
            ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
            ::raise(SIGTERM);
        });
        QVERIFY(RunToItsEnd(zazeri, {}));
        QVERIFY(OnlyTodaysClockOut(""));
    }

    // A SIGTERM ends the program while a box of its start waits for an answer (a user name that cannot be
    // one, a settings file that cannot be read, the start-up password): nobody answers at a session's end,
    // and the session manager must not have to kill it.
    void ASigtermEndsTheStartAtItsBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("a bad user name") << "user";
        QTest::newRow("unreadable settings") << "settings";
        QTest::newRow("the start-up password") << "password";
    }
    void ASigtermEndsTheStartAtItsBoxes() {
        QFETCH(QString, box);
        QStringList arguments;
        if (box == "user") {
            arguments << "/U:a/b";
        } else if (box == "settings") {
            // A folder where the settings file belongs cannot be read as one.
            const QString configDir = QString::fromStdString(StorePathsFromEnvironment("").configDir);
            QVERIFY(QDir().mkpath(configDir + "/Zazeri.conf/x"));
        } else {
            QVERIFY(ChangeSettings("", [](SettingsRecord& r) { r.pass = HashPassword("secret"); }));
        }
        QProcess zazeri;
        zazeri.start(ZAZERI_PROGRAM, arguments);
        QVERIFY(zazeri.waitForStarted());
        // Time for the start to reach its box, which then waits for an answer that does not come.
        QTest::qWait(3000);
        QCOMPARE(zazeri.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(zazeri.processId()), SIGTERM);
        const bool ended = zazeri.waitForFinished(kProgramEnd);
        if (!ended) zazeri.kill();
        QVERIFY(ended);
        QCOMPARE(zazeri.exitStatus(), QProcess::NormalExit);
    }

    // A SIGTERM while the start-up clock-in window waits for its answer closes it with the time it
    // proposed: the program ends within 5 s, and the day's clock-in is recorded.
    void ASigtermAtTheStartupClockInWindowKeepsItsTime() {
        QVERIFY(ChangeSettings("", [](SettingsRecord& r) {
            r.startAutoIn = 2;
            r.endAutoIn = 0;
        }));
        QProcess zazeri;
        QVERIFY(StartUntilItAnswers(zazeri, ZAZERI_PROGRAM, {}, kZazeriName));
        // Time for the first show to open the window, which then waits for an answer that does not come.
        QTest::qWait(2000);
        QVERIFY(MonthFiles("").isEmpty());
        ::kill(static_cast<pid_t>(zazeri.processId()), SIGTERM);
        const bool ended = zazeri.waitForFinished(5000);
        if (!ended) zazeri.kill();
        QVERIFY2(ended, "still running 5 s after the SIGTERM");
        QCOMPARE(zazeri.exitStatus(), QProcess::NormalExit);
        const QList<QDate> in = ClockDays("", 3);
        QVERIFY2(in.size() == 1 && in[0] >= QDate::currentDate().addDays(-1),
                 qPrintable(QString::fromUtf8(zazeri.readAllStandardError())));
    }

    // nappo's hand-back at the session's end, on a display that is still up, with the clock-out confirmed
    // in a window (EndAutoIn 2): zazeri shows no window that nobody would answer, records the proposed time
    // and ends.
    void NappoHandsBackAtTheSessionsEndWithoutTheClockWindow() {
        QProcess server;
        server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        if (!server.waitForStarted()) QSKIP("Xvfb is not installed");
        QVERIFY(server.waitForReadyRead(kProgramEnd));
        const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();
        QVERIFY(ChangeSettings("", [](SettingsRecord& r) { r.endAutoIn = 2; }));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        environment.insert("DISPLAY", display);
        QProcess nappo;
        nappo.setProcessEnvironment(environment);
        QVERIFY(StartUntilItAnswers(nappo, NAPPO_PROGRAM, {"/Idle", "0"}, kNappoName));
        Terminate(nappo, SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(!ClockOutDays("").isEmpty(), kProgramEnd);
        QTRY_VERIFY_WITH_TIMEOUT(!SingleInstance::Runs(kZazeriName), kProgramEnd);
        QVERIFY(OnlyTodaysClockOut(""));
        server.terminate();
        QVERIFY(server.waitForFinished(kProgramEnd));
    }

    // nappo's end of session starts the real zazeri /Down 0 /U:user1 from its folder, which must not find
    // nappo still running, and records user1's clock-out.
    void NappoHandsBackAndUser1sClockOutIsRecorded() {
        QVERIFY(ChangeSettings("user1", [](SettingsRecord& r) { r.endAutoIn = 1; }));
        QProcess nappo;
        QVERIFY(StartUntilItAnswers(nappo, NAPPO_PROGRAM, {"/Idle", "0", "/U:user1"}, kNappoName));
        Terminate(nappo, SIGTERM);
        QCOMPARE(nappo.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!ClockOutDays("user1").isEmpty(), kProgramEnd);
        QTRY_VERIFY_WITH_TIMEOUT(!SingleInstance::Runs(kZazeriName), kProgramEnd);
        QVERIFY(OnlyTodaysClockOut("user1"));
        QVERIFY(ClockOutDays("").isEmpty());
    }

    // "/disp" is not "/Disp": the start-up password is asked, so the program waits at the gate and its first
    // show (which would write the clock-in) does not come. "/Disp" passes by the gate and writes it.
    void LowerCaseDispMeetsTheStartupPassword_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("gate");
        QTest::newRow("/disp") << QStringLiteral("/disp") << true;
        QTest::newRow("/Disp") << QStringLiteral("/Disp") << false;
    }
    void LowerCaseDispMeetsTheStartupPassword() {
        QFETCH(QString, first);
        QFETCH(bool, gate);
        QVERIFY(ChangeSettings("", [](SettingsRecord& r) {
            r.pass = HashPassword("secret");
            r.startAutoIn = 1;
        }));
        QProcess zazeri;
        QVERIFY(StartUntilItAnswers(zazeri, ZAZERI_PROGRAM, {first, "0"}, kZazeriName));
        if (gate) {
            // Time for a first show that must not come; the program still waits for the password.
            QTest::qWait(3000);
            QCOMPARE(zazeri.state(), QProcess::Running);
            QVERIFY(MonthFiles("").isEmpty());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!MonthFiles("").isEmpty(), kProgramEnd);
        }
        Terminate(zazeri, SIGKILL);
    }
};

QTEST_GUILESS_MAIN(ZazeriProgramTest)
#include "ZazeriProgramTest.moc"
