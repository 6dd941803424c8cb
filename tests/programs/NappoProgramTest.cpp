// The real nappo program in its own folder next to a stand-in zazeri that writes down how it was started.
#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "shared/SingleInstance.h"

using namespace zazeri;

// The nappo binary is copied into a temporary folder beside a script named zazeri, so a zazeri
// started from nappo's folder runs the script.
class NappoProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QVERIFY(QFile::copy(NAPPO_PROGRAM, Nappo()));
        QFile zazeri(folder_.filePath("zazeri"));
        QVERIFY(zazeri.open(QIODevice::WriteOnly));
        // The script writes each argument on its own line to a .tmp file and then renames it. The
        // .args file therefore appears only when complete, and the tests wait for it to exist.
        zazeri.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
            "mv \"$0.args.tmp\" \"$0.args\"\n");
        zazeri.close();
        QVERIFY(zazeri.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A second start exits with 0 and leaves the first running. A SIGTERM ends the first normally,
    // after it has started zazeri with "/Down", the idle value, the user argument and
    // "/SessionEnd".
    void SecondStartEndsAndSigtermStartsZazeriDown() {
        QProcess first;
        first.start(Nappo(), {"/Idle", "0", "/U:user 1"});
        QVERIFY(first.waitForStarted());
        // The single-instance socket appears only once start-up has got that far, hence the
        // retrying check.
        QTRY_VERIFY(SingleInstance::Runs("TNappoForm"));

        QProcess second;
        second.start(Nappo(), {"/Idle", "0"});
        QVERIFY(second.waitForFinished());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished());
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QTRY_VERIFY(QFile::exists(Args()));
        QCOMPARE(ReadArgs(), QByteArray("/Down\n0\n/U:user 1\n/SessionEnd\n"));
        QVERIFY(!SingleInstance::Runs("TNappoForm"));
    }

    void SighupAlsoEndsTheIdle() {
        // The args file left by the previous test is removed, so the wait below sees only this
        // run's file.
        QFile::remove(Args());
        QProcess nappo;
        nappo.start(Nappo(), {"/Idle", "1", "/M"});
        QVERIFY(nappo.waitForStarted());
        QTRY_VERIFY(SingleInstance::Runs("TNappoForm"));
        ::kill(static_cast<pid_t>(nappo.processId()), SIGHUP);
        QVERIFY(nappo.waitForFinished());
        QCOMPARE(nappo.exitCode(), 0);
        QTRY_VERIFY(QFile::exists(Args()));
        QCOMPARE(ReadArgs(), QByteArray("/Down\n1\n/M\n/SessionEnd\n"));
    }

  private:
    QString Nappo() const { return folder_.filePath("nappo"); }
    QString Args() const { return folder_.filePath("zazeri.args"); }
    // Returns an empty array when the file is absent.
    QByteArray ReadArgs() const {
        QFile file(Args());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(NappoProgramTest)
#include "NappoProgramTest.moc"
