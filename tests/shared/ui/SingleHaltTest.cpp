// The single-instance guard within one process: two guards of one name behave as two starts would.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <cstring>

#include "shared/SingleHalt.h"

using namespace zazeri;

class SingleHaltTest : public QObject {
    Q_OBJECT

  private slots:
    void SocketLivesInTheRuntimeFolder() {
        // The socket path is $XDG_RUNTIME_DIR joined with the guard's name.
        QCOMPARE(TSingleHalt::SocketPath("TZazeriMain"), qEnvironmentVariable("XDG_RUNTIME_DIR") + "/TZazeriMain");
    }

    void SecondStartRaisesTheVisibleWindowAndGivesUp() {
        QWidget window;
        window.show();
        // The first guard claims the name. The second then fails to claim it and instead asks the
        // holder to raise its window.
        TSingleHalt first("TZazeriMain");
        first.SetWindow(&window);
        QVERIFY(first.Claim());
        QVERIFY(TSingleHalt::Runs("TZazeriMain"));
        QSignalSpy raised(&first, &TSingleHalt::RaiseRequested);

        TSingleHalt second("TZazeriMain");
        QVERIFY(!second.Claim());
        QVERIFY(!second.Holds());
        // QTRY_COMPARE keeps processing events while it waits, and the holder only takes the
        // second guard's request through this process's event loop.
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(window.isVisible());
    }

    // The raise request still arrives once, but a window that was never shown is not shown by it.
    void AHiddenWindowStaysHidden() {
        QWidget window;
        TSingleHalt first("TZazeriMain");
        first.SetWindow(&window);
        QVERIFY(first.Claim());
        QSignalSpy raised(&first, &TSingleHalt::RaiseRequested);
        TSingleHalt second("TZazeriMain");
        QVERIFY(!second.Claim());
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(!window.isVisible());
    }

    // Each name has its own socket, so holding one does not block the other.
    void TheTwoProgramsDoNotStopEachOther() {
        TSingleHalt main("TZazeriMain");
        TSingleHalt idle("TNappoForm");
        QVERIFY(main.Claim());
        QVERIFY(idle.Claim());
        QVERIFY(TSingleHalt::Runs("TNappoForm"));
    }

    // After Release the name no longer counts as running and a new guard can claim it.
    void ReleasedNameIsFreeAgain() {
        TSingleHalt first("TNappoForm");
        QVERIFY(first.Claim());
        first.Release();
        QVERIFY(!TSingleHalt::Runs("TNappoForm"));
        TSingleHalt next("TNappoForm");
        QVERIFY(next.Claim());
    }

    // A crashed instance leaves its socket file behind with nobody listening on it.
    void StaleSocketDoesNotBlockANewStart() {
        // Binding makes the socket file, and closing it without listening leaves a file that
        // nobody accepts on. Runs must then report false even though the file exists, and a new
        // Claim must still succeed.
        const QByteArray path = QFile::encodeName(TSingleHalt::SocketPath("TZazeriMain"));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!TSingleHalt::Runs("TZazeriMain"));

        TSingleHalt fresh("TZazeriMain");
        QVERIFY(fresh.Claim());
        QVERIFY(TSingleHalt::Runs("TZazeriMain"));
    }
};

QTEST_MAIN(SingleHaltTest)
#include "SingleHaltTest.moc"
