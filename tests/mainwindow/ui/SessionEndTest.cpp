// The end of a session (SIGTERM, as systemd and logind send it) while the window holds typing and
// zazeri-cli writes the same month at the same moment, as the clock-out unit does at log-out: nothing waits
// for an answer, and nothing typed on either side is lost. Round after round, because the two race.
#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include "CaughtStandardError.h"
#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "core/Cp932.h"
#include "core/TextForms.h"
#include "leave/ui/LeaveWindow.h"
#include "mainwindow/ui/DayGridModel.h"
#include "register/SettingsRules.h"
#include "register/ui/WindowLinks.h"
#include "shared/ShutdownSignals.h"

using namespace zazeri;

namespace {

constexpr int kRounds = 30;

QString Text(const std::string& cp932) {
    return QString::fromStdString(Cp932ToUtf8(TrimBlanks(cp932)));
}

}  // namespace

class SessionEndTest : public QObject {
    Q_OBJECT

    testing::MainWindowFixture fixture_;
    MainWindow* window_ = nullptr;
    ShutdownSignals* signals_ = nullptr;
    int questions_ = 0;

    // April 2004 in a window of its own, at 18:00 on 20 April: the session's end records that clock-out.
    bool Open() {
        const bool opened = fixture_.Open(2004, 4, [](SettingsStore& store) {
            store.record().endAutoIn = 1;
            store.record().autoSave = false;
        });
        window_ = fixture_.main.get();
        if (!opened) return false;
        fixture_.desktop.clock = Clock::FixedAt({{2004, 4, 20}, 18, 0});
        // The checks queued by the window's first activation are done before anything is typed.
        QTest::qWait(50);
        // A question at a session's end would never be answered: counted, and answered as nobody would.
        fixture_.desktop.askFileChanged = [this](const QString&) {
            ++questions_;
            return FileChoice::Cancel;
        };
        fixture_.desktop.askSave = [this] {
            ++questions_;
            return QMessageBox::Cancel;
        };
        fixture_.desktop.message = [this](QMessageBox::Icon, const QString&, const QString& text) {
            ++questions_;
            qWarning() << text;
        };
        return true;
    }

    // zazeri-cli on the window's data folder, started and left running.
    void StartCli(QProcess& cli, const QStringList& arguments) {
        cli.start(ZAZERI_CLI, QStringList{"--data-dir", fixture_.dataDir->path()} + arguments);
    }
    static bool Finished(QProcess& cli) {
        if (cli.waitForFinished(60000) && cli.exitCode() == 0) return true;
        qWarning() << cli.readAllStandardError();
        return false;
    }

    // SIGTERM to this process, taken by the window as the program takes it; true once the window has ended.
    bool Terminate() {
        QSignalSpy ended(window_, &MainWindow::Closed);
        const QMetaObject::Connection taken = connect(signals_, &ShutdownSignals::Requested, window_,
                                                      [this](int) { window_->ShutdownRequested(); });
        ::kill(::getpid(), SIGTERM);
        const bool done = ended.wait(10000) || !ended.isEmpty();
        disconnect(taken);
        return done;
    }

    MonthRecord FileMonth() { return fixture_.StoredMonth(2004, 4); }
    LeaveLedger FileLedger() {
        std::string error;
        LeaveLedger ledger;
        if (!ReadLeaveLedgerOf(*fixture_.store, &ledger, &error)) qWarning() << error.c_str();
        return ledger;
    }

  private slots:
    void initTestCase() { signals_ = new ShutdownSignals(this); }
    void cleanup() { fixture_.Close(); }

    // Typing here in one row, the unit's clock-out in another and, in some rounds, the same field typed
    // here and written there: the typing is laid over the file without a question, the typing wins the
    // field both changed, and that is said on the standard error.
    void theTypingIsLaidOverTheUnitsClockOutUnasked() {
        int lost = 0;
        int asked = 0;
        for (int round = 0; round < kRounds; ++round) {
            QVERIFY(Open());
            questions_ = 0;
            const int memoRow = round % 9 + 1;
            const int unitDay = round % 9 + 10;
            // The unit overwrites a clock-out it finds (EndOverWrite 0): a clash is made only where it writes
            // first, so that the window's typing is the last word.
            const bool clash = round % 6 == 0;
            window_->Session().TypeCell(memoRow, kColMemo, Cp932Literal("入力") + std::to_string(round));
            if (clash) window_->Session().TypeCell(unitDay, kColClockOut, "21:00");
            QProcess cli;
            StartCli(cli, {"clock-out", "--at", QString("2004-04-%1 18:30").arg(unitDay)});
            // The signal comes just after the unit's write, or while it writes.
            if (round % 2 == 0) QVERIFY(Finished(cli));
            testing::CaughtStandardError errors;
            const bool ended = Terminate();
            if (round % 2 == 1) QVERIFY(Finished(cli));
            const QString said = errors.Text();

            const MonthRecord file = FileMonth();
            const bool kept =
                Text(file.rows[memoRow - 1].memo) == QString::fromUtf8("入力") + QString::number(round) &&
                Text(file.rows[unitDay - 1].clockOut) == (clash ? "21:00" : "18:30") &&
                Text(file.rows[19].clockOut) == "18:00";
            if (!ended || !kept) ++lost;
            if (questions_ > 0) ++asked;
            if (clash)
                QVERIFY2(said.contains(QString("4/%1 clock-out: kept 21:00").arg(unitDay)), qPrintable(said));
            fixture_.Close();
        }
        qInfo() << kRounds << "session ends beside the clock-out unit: typing lost in" << lost
                << "and a question asked in" << asked;
        QCOMPARE(lost, 0);
        QCOMPARE(asked, 0);
    }

    // A leave day typed in the month and an entry typed in the open leave window: the month's save passes
    // the day to the ledger and the leave window's own check lays its entry over the ledger, neither over
    // the other's.
    void theLeaveWindowAndTheMonthBothReachTheLedger() {
        int lost = 0;
        int asked = 0;
        for (int round = 0; round < kRounds; ++round) {
            QVERIFY(Open());
            questions_ = 0;
            window_->Session().TypeCell(round % 9 + 1, kColKind, Cp932Literal("有"));
            window_->Links()->ShowLeaveWindow();
            auto* leave = window_->findChild<LeaveWindow*>();
            QVERIFY(leave && leave->isVisible());
            fixture_.desktop.askSave = [this] {
                ++questions_;
                return QMessageBox::Cancel;
            };
            leave->Ledger().Slot(1) = {"2004/03/01", "", Cp932Literal("増加"), "10.0", "", "granted", 0};
            const bool ended = Terminate();

            const LeaveLedger ledger = FileLedger();
            bool granted = false, taken = false;
            for (int slot = 1; slot <= ledger.EntryCount(); ++slot) {
                granted |= ledger.Slot(slot).memo == "granted";
                taken |= ledger.Slot(slot).date == "2004/04/0" + std::to_string(round % 9 + 1);
            }
            if (!ended || !granted || !taken) ++lost;
            if (questions_ > 0) ++asked;
            fixture_.Close();
        }
        qInfo() << kRounds << "session ends with the leave window open: an entry lost in" << lost
                << "and a question asked in" << asked;
        QCOMPARE(lost, 0);
        QCOMPARE(asked, 0);
    }
};

QTEST_MAIN(SessionEndTest)
#include "SessionEndTest.moc"
