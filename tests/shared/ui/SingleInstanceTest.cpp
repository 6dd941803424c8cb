// The single-instance guard within one process: two guards of one name behave as two starts would.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "shared/SingleInstance.h"

using namespace zazeri;

namespace {

bool HungUp(int fd) {
    char byte;
    const ssize_t count = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno != EAGAIN);
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void SocketLivesInTheRuntimeFolder() {
        QCOMPARE(SingleInstance::SocketPath("TZazeriMain"),
                 qEnvironmentVariable("XDG_RUNTIME_DIR") + "/TZazeriMain");
    }

    void SecondStartRaisesTheVisibleWindowAndGivesUp() {
        QWidget window;
        window.show();
        SingleInstance first("TZazeriMain");
        first.SetWindow(&window);
        QVERIFY(first.Claim());
        QVERIFY(SingleInstance::Runs("TZazeriMain"));
        QSignalSpy raised(&first, &SingleInstance::RaiseRequested);

        SingleInstance second("TZazeriMain");
        QVERIFY(!second.Claim());
        QVERIFY(!second.Holds());
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(window.isVisible());
    }

    // The second start asks for the window with the activation token it was started with (from the menu
    // on Wayland); the first takes the token as its own before raising, and a minimised window is shown.
    void SecondStartBringsAMinimisedWindowBackWithItsToken() {
        const QByteArray saved = qgetenv("XDG_ACTIVATION_TOKEN");
        const auto restore = qScopeGuard([&saved] { qputenv("XDG_ACTIVATION_TOKEN", saved); });
        const struct {
            QByteArray secondStartsWith;
            QByteArray firstHasAfter;
        } tokens[] = {{"menu-token_42:7", "menu-token_42:7"},
                      {"", "left-over"},
                      {"two words", "left-over"},
                      {QByteArray(600, 't'), "left-over"}};
        for (const auto& token : tokens) {
            QWidget window;
            window.showMinimized();
            QVERIFY(QTest::qWaitForWindowExposed(&window) || window.isMinimized());
            SingleInstance first("TZazeriMain");
            first.SetWindow(&window);
            QVERIFY(first.Claim());
            QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
            qputenv("XDG_ACTIVATION_TOKEN", token.secondStartsWith);
            SingleInstance second("TZazeriMain");
            QVERIFY(!second.Claim());
            // Both guards live in this process: from here on its environment is the first one's.
            qputenv("XDG_ACTIVATION_TOKEN", "left-over");
            QTRY_COMPARE(raised.count(), 1);
            QVERIFY(!window.isMinimized());
            QVERIFY(window.isVisible());
            QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), token.firstHasAfter);
        }
    }

    // What nappo is asked when zazeri starts while it runs: the word and the caller's token arrive.
    void AskTellsTheHolderTheRequest() {
        const QByteArray saved = qgetenv("XDG_ACTIVATION_TOKEN");
        const auto restore = qScopeGuard([&saved] { qputenv("XDG_ACTIVATION_TOKEN", saved); });
        QVERIFY(!SingleInstance::Ask("TNappoForm", kOpenRequest));
        SingleInstance idle("TNappoForm");
        QVERIFY(idle.Claim());
        QSignalSpy asked(&idle, &SingleInstance::Asked);
        QSignalSpy raised(&idle, &SingleInstance::RaiseRequested);
        qputenv("XDG_ACTIVATION_TOKEN", "from-the-menu");
        QVERIFY(SingleInstance::Ask("TNappoForm", kOpenRequest));
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QTRY_COMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toByteArray(), QByteArray(kOpenRequest));
        QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("from-the-menu"));
        QCOMPARE(raised.count(), 0);
    }

    void AHiddenWindowStaysHidden() {
        QWidget window;
        SingleInstance first("TZazeriMain");
        first.SetWindow(&window);
        QVERIFY(first.Claim());
        QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
        SingleInstance second("TZazeriMain");
        QVERIFY(!second.Claim());
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(!window.isVisible());
    }

    void TheTwoProgramsDoNotStopEachOther() {
        SingleInstance main("TZazeriMain");
        SingleInstance idle("TNappoForm");
        QVERIFY(main.Claim());
        QVERIFY(idle.Claim());
        QVERIFY(SingleInstance::Runs("TNappoForm"));
    }

    void ReleasedNameIsFreeAgain() {
        SingleInstance first("TNappoForm");
        QVERIFY(first.Claim());
        first.Release();
        QVERIFY(!SingleInstance::Runs("TNappoForm"));
        SingleInstance next("TNappoForm");
        QVERIFY(next.Claim());
    }

    // A crashed instance leaves its socket file (and its lock file) behind, with no process holding the lock.
    void StaleSocketDoesNotBlockANewStart() {
        const QByteArray path = QFile::encodeName(SingleInstance::SocketPath("TZazeriMain"));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        QFile lock(QString::fromUtf8(path + ".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!SingleInstance::Runs("TZazeriMain"));

        SingleInstance fresh("TZazeriMain");
        QVERIFY(fresh.Claim());
        QVERIFY(fresh.Holds());
        QVERIFY(SingleInstance::Runs("TZazeriMain"));
        SingleInstance second("TZazeriMain");
        QVERIFY(!second.Claim());
    }

    // Whoever connects and says something else, or nothing at all, neither holds the guard up nor counts as
    // a second start.
    void StrayCallersAreIgnored() {
        SingleInstance first("TZazeriMain");
        QVERIFY(first.Claim());
        QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
        const QByteArray path = QFile::encodeName(SingleInstance::SocketPath("TZazeriMain"));
        const auto call = [&path](const QByteArray& words) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                ::close(fd);
                return -1;
            }
            if (!words.isEmpty() && ::write(fd, words.constData(), size_t(words.size())) != words.size()) {
                ::close(fd);
                return -1;
            }
            return fd;
        };
        std::vector<int> silent;
        for (int i = 0; i < 20; ++i) silent.push_back(call({}));
        const int garbage = call(QByteArray(4096, 'x'));
        const int wrongWord = call("lower\n");
        QVERIFY(std::find(silent.begin(), silent.end(), -1) == silent.end());
        QVERIFY(garbage >= 0 && wrongWord >= 0);
        // The holder hangs up on each after reading it, and decides before it hangs up.
        QTRY_VERIFY(HungUp(garbage) && HungUp(wrongWord));
        QCOMPARE(raised.count(), 0);

        SingleInstance second("TZazeriMain");
        QVERIFY(!second.Claim());
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(SingleInstance::Runs("TZazeriMain"));
        for (int fd : silent) ::close(fd);
        ::close(garbage);
        ::close(wrongWord);
    }

    // Without $XDG_RUNTIME_DIR the guard lives in the user's own cache folder, never in a shared one where
    // another user could make the folder first; a folder there that is not a folder runs unguarded.
    void WithoutASessionFolderTheUsersCacheHoldsTheGuard() {
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
        QTemporaryDir cache;
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        const QString path = SingleInstance::SocketPath("TZazeriMain");
        const QFileInfo folder(cache.path() + "/zazeri-runtime");
        const bool folderPrivate =
            folder.isDir() && (folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup |
                                                       QFile::ExeOther)) == 0;
        bool guarded = false;
        {
            SingleInstance first("TZazeriMain");
            guarded = first.Claim() && first.Holds() && SingleInstance::Runs("TZazeriMain");
        }
        QDir(folder.filePath()).removeRecursively();
        QFile blocker(folder.filePath());
        const bool blocked = blocker.open(QIODevice::WriteOnly);
        blocker.close();
        SingleInstance unguarded("TZazeriMain");
        const bool runsAnyway = unguarded.Claim();
        const bool holds = unguarded.Holds();
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        if (savedCache.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", savedCache);
        QCOMPARE(path, folder.filePath() + "/TZazeriMain");
        QVERIFY(folderPrivate);
        QVERIFY(guarded);
        QVERIFY(blocked);
        QVERIFY(runsAnyway);
        QVERIFY(!holds);
    }

    // Without a runtime folder to hold the lock and socket the program runs unguarded.
    void NoRuntimeFolderRunsUnguarded() {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", "/nonexistent/runtime");
        SingleInstance first("TZazeriMain");
        SingleInstance second("TZazeriMain");
        const bool firstRuns = first.Claim();
        const bool secondRuns = second.Claim();
        const bool answers = SingleInstance::Runs("TZazeriMain");
        qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY(firstRuns);
        QVERIFY(secondRuns);
        QVERIFY(!first.Holds());
        QVERIFY(!answers);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
