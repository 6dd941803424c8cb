// A session's end (a real SIGTERM, taken as the program takes it) while a box waits for an answer: every
// kind of box the windows open is closed with the answer that keeps the user's data, the window ends, and
// no window is left modal. A box opened past the desktop services would stay open and fail the last check.
#include <signal.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>
#include <functional>

#include "CaughtStandardError.h"
#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "core/Cp932.h"
#include "core/DayGridLayout.h"
#include "core/TextForms.h"
#include "leave/ui/LeaveWindow.h"
#include "mainwindow/ui/MonthNavigation.h"
#include "register/LeaveLedger.h"
#include "register/SettingsRules.h"
#include "register/ui/WindowLinks.h"
#include "shared/ShutdownSignals.h"

using namespace zazeri;

namespace {

QString Text(const std::string& cp932) {
    return QString::fromStdString(Cp932ToUtf8(TrimBlanks(cp932)));
}

constexpr int kMemoRow = 3;
constexpr int kClashRow = 15;

}  // namespace

class SessionEndBoxesTest : public QObject {
    Q_OBJECT

    testing::MainWindowFixture fixture_;
    ShutdownSignals* signals_ = nullptr;

    MainWindow& Window() { return *fixture_.main; }

    // Another program writes the month file under the window: 8:10 in the row where 7:50 is typed here.
    void WriteClashingClockIn() {
        MonthRecord file = fixture_.StoredMonth(2004, 4);
        file.rows[kClashRow - 1].clockIn = "8:10";
        MonthContext context;
        std::string error;
        const SettingsRecord& settings = fixture_.store->record();
        QVERIFY(MonthContextOf(*fixture_.store, &context, &error));
        QVERIFY2(SaveMonth(file, context, WorkRulesOf(settings), PaySettingsOf(settings), &error),
                 error.c_str());
    }

    LeaveWindow* OpenLeaveWindowWithAnEntry() {
        Window().Links()->ShowLeaveWindow();
        auto* leave = Window().findChild<LeaveWindow*>();
        if (leave)
            leave->Ledger().Slot(1) = {"2004/03/01", "", Cp932Literal("増加"), "10.0", "", "granted", 0};
        return leave;
    }

  private slots:
    void initTestCase() { signals_ = new ShutdownSignals(this); }
    void cleanup() { fixture_.Close(); }

    void everyBoxIsClosedWithTheAnswerThatKeepsTheData_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("save question") << "save";
        QTest::newRow("changed-file question") << "changed";
        QTest::newRow("clock time dialog at closing") << "clock";
        QTest::newRow("settings dialog") << "settings";
        QTest::newRow("leave window's save question") << "leave";
        QTest::newRow("CSV file dialog") << "csv";
        QTest::newRow("message box") << "message";
        QTest::newRow("month jump dialog") << "jump";
    }
    void everyBoxIsClosedWithTheAnswerThatKeepsTheData() {
        QFETCH(QString, box);
        QVERIFY(fixture_.Open(2004, 4, [](SettingsStore& store) {
            store.record().endAutoIn = 2;
            store.record().autoSave = false;
        }));
        fixture_.desktop.clock = Clock::FixedAt({{2004, 4, 20}, 18, 0});
        QTest::qWait(50);
        MainWindow& window = Window();
        window.Session().TypeCell(kMemoRow, kColMemo, Cp932Literal("入力"));
        window.Session().TypeCell(kClashRow, kColClockIn, "0750");

        LeaveWindow* leave = nullptr;
        std::function<void()> open;
        if (box == "save") {
            open = [&window] { window.Links()->UnsavedChangesCheck(false); };
        } else if (box == "changed") {
            WriteClashingClockIn();
            open = [&window] { window.SaveMonthShown(); };
        } else if (box == "clock") {
            // The closing's save question is answered here, so that the box the session's end meets is the
            // clock time dialog that follows it.
            fixture_.desktop.askSave = [] { return QMessageBox::Yes; };
            open = [&window] { window.close(); };
        } else if (box == "settings") {
            open = [&window] { window.ShowSettings(); };
        } else if (box == "leave") {
            leave = OpenLeaveWindowWithAnEntry();
            QVERIFY(leave && leave->isVisible());
            open = [leave] { leave->close(); };
        } else if (box == "csv") {
            open = [&window] { window.ExportCsv(); };
        } else if (box == "message") {
            open = [&window] { window.ShowError("error"); };
        } else {
            open = [&window] { window.Navigation().ChosenMonth(); };
        }

        // The SIGTERM goes out once the box is up and waits for its answer.
        QTimer watch;
        int sent = 0;
        connect(&watch, &QTimer::timeout, this, [&sent] {
            QWidget* modal = QApplication::activeModalWidget();
            if (sent == 0 && modal && modal->isVisible() && !qobject_cast<LeaveWindow*>(modal)) {
                ++sent;
                ::kill(::getpid(), SIGTERM);
            }
        });
        QSignalSpy ended(&window, &MainWindow::Closed);
        const QMetaObject::Connection taken = connect(signals_, &ShutdownSignals::Requested, &window,
                                                      [&window](int) { window.ShutdownRequested(); });
        testing::CaughtStandardError errors;
        watch.start(20);
        QTimer::singleShot(0, &window, open);
        const bool done = ended.wait(5000) || !ended.isEmpty();
        watch.stop();
        disconnect(taken);
        const QString said = errors.Text();

        QCOMPARE(sent, 1);
        QVERIFY2(done, qPrintable(box + ": the window did not end"));
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(said));
        QVERIFY2(!said.contains("left modal"), qPrintable(said));
        QVERIFY2(!said.contains(QString::fromUtf8("書き換え続け")), qPrintable(said));
        const MonthRecord file = fixture_.StoredMonth(2004, 4);
        QCOMPARE(Text(file.rows[kMemoRow - 1].memo), QString::fromUtf8("入力"));
        QCOMPARE(Text(file.rows[kClashRow - 1].clockIn), QString("7:50"));
        // The day's clock-out of the session's end: the proposed time, never a question left open.
        QCOMPARE(Text(file.rows[19].clockOut), QString("18:00"));
        if (box == "changed") {
            // The answer was the session's, not the user's: what was kept and what was written over, in the
            // register's time forms.
            QVERIFY2(said.contains("4/15 clock-in: kept 7:50 typed here over 8:10"), qPrintable(said));
        }
        if (box == "leave") {
            LeaveLedger ledger;
            std::string error;
            QVERIFY(ReadLeaveLedgerOf(*fixture_.store, &ledger, &error));
            QCOMPARE(QString::fromStdString(ledger.Slot(1).memo), QString("granted"));
        }
    }

    // The question answered by the user settles it: the save that follows does not name the field again,
    // and the typing is what the file gets.
    void aConflictTheUserSettledIsNotNamedAgain() {
        QVERIFY(fixture_.Open(2004, 4, [](SettingsStore& store) { store.record().autoSave = false; }));
        QTest::qWait(50);
        Window().Session().TypeCell(kClashRow, kColClockIn, "0750");
        WriteClashingClockIn();
        int asked = 0;
        fixture_.desktop.askFileChanged = [&asked](const QString&) {
            ++asked;
            return FileChoice::KeepMine;
        };
        testing::CaughtStandardError errors;
        QVERIFY(Window().SaveMonthShown());
        const QString said = errors.Text();
        QCOMPARE(asked, 1);
        QVERIFY2(!said.contains("clock-in"), qPrintable(said));
        QCOMPARE(Text(fixture_.StoredMonth(2004, 4).rows[kClashRow - 1].clockIn), QString("7:50"));
    }
};

QTEST_MAIN(SessionEndBoxesTest)
#include "SessionEndBoxesTest.moc"
