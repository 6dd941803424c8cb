// The main window's month commands against a real settings store and data folder (a temporary home).
#include <sys/inotify.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "app/ui/ProgramWindows.h"
#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "mainwindow/CellStyle.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridCommands.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/JumpDialog.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/PayWindow.h"
#include "mainwindow/ui/PresetMemoDialog.h"
#include "mainwindow/ui/PresetTimeDialog.h"
#include "print/ui/ReportPreview.h"
#include "register/LeaveLedger.h"
#include "register/MonthCsv.h"
#include "register/MonthStore.h"
#include "register/SettingsRules.h"

using namespace zazeri;

namespace {

// Writes a cell as the user would, through the grid's model (an open editor follows it).
void SetCell(MainWindow& window, int row, int column, const char* utf8) {
    // Rows here are 1-based days while the model's rows start at 0, so SetCell(window, 1, ...)
    // lands in Month().rows[0]. The text goes in as a UTF-8 QString, unlike Session().TypeCell,
    // which the tests below feed Cp932 bytes.
    window.Model()->setData(window.Model()->index(row - 1, column), QString::fromUtf8(utf8), Qt::EditRole);
}

}  // namespace

// Each test slot runs against a fresh temporary folder, settings store and main window built by
// init and torn down by cleanup, so no saved month or setting leaks from one test into the next.
class MonthCommandsTest : public QObject {
    Q_OBJECT

    // Answers the questions and dialogs of each test; reset with every window made.
    testing::ScriptedDesktop desktop_;

  private slots:
    // The store's paths come from the environment rooted at the temporary folder, and the store
    // must load before the window attaches to it. The window starts on March 2004, which every
    // test below takes as its first month.
    void init() {
        dataDir_ = std::make_unique<QTemporaryDir>();
        store_ =
            std::make_unique<SettingsStore>(StorePathsFromEnvironment(dataDir_->path().toStdString()), "");
        std::string error;
        QVERIFY(store_->Load(&error));
        desktop_.Reset();
        window_ = MakeMainWindow();
        QVERIFY(window_->AttachStore(store_.get(), &error));
        QVERIFY(window_->LoadMonthShown(2004, 3, true));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Teardown runs in reverse order of creation. The window, which was handed the store's raw
    // pointer, goes before the store, and the store goes before the folder its files live in.
    void cleanup() {
        window_.reset();
        store_.reset();
        dataDir_.reset();
    }

    // Typing goes through the real editor, so the digits are normalised the way a user's would be:
    // "900" becomes " 9:00".
    void typedTimesShowInTheTotals() {
        DayGrid* grid = window_->Grid();
        grid->setFocus();
        grid->SetCursor(1, kColClockIn);  // Monday 1 March 2004
        QTRY_VERIFY(grid->Editor());
        QTest::keyClicks(grid->Editor(), "900");
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        // Tab commits the cell and opens the editor on the next column. The 2:30 of overtime
        // checked below shows that "1930" reached the clock-out time.
        QTRY_VERIFY(grid->Editor());
        QTest::keyClicks(grid->Editor(), "1930");
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        window_->Recalculate(true);
        const MonthRecord& month = window_->Month();
        QCOMPARE(month.rows[0].clockIn, std::string(" 9:00"));
        QCOMPARE(QString::fromStdString(month.rows[0].overtime),
                 QString(" 2:30"));  // 17:00 … 19:30 after the standard end
        // The totals fields are read by object name. The overtime total is padded to six
        // characters, so " 2:30" shows with two leading spaces.
        QCOMPARE(window_->findChild<QLineEdit*>("ZanTMemo")->text(), QString("  2:30"));
        QCOMPARE(window_->findChild<QLineEdit*>("SyukinMemo")->text().trimmed(), QString("1"));
    }

    // A clock time the register's two days cannot hold is refused where it is typed; the cell keeps what
    // it held instead of being emptied by the next recalculation.
    void clockTimePastTheSecondDayIsRefused() {
        // The limit is 48:00, inclusive. "2600" is within it and is kept verbatim, "48:30" and
        // "-1:00" are refused and leave the old values (2600 and empty), and "48:00" is taken.
        DayGrid* grid = window_->Grid();
        grid->setFocus();
        grid->SetCursor(1, kColClockOut);
        QTRY_VERIFY(grid->Editor());
        QTest::keyClicks(grid->Editor(), "2600");
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        QCOMPARE(window_->Month().rows[0].clockOut, std::string("2600"));
        SetCell(*window_, 1, kColClockOut, "48:30");
        SetCell(*window_, 1, kColClockIn, "-1:00");
        QCOMPARE(window_->Month().rows[0].clockOut, std::string("2600"));
        QCOMPARE(window_->Month().rows[0].clockIn, std::string());
        SetCell(*window_, 1, kColClockOut, "48:00");
        QCOMPARE(window_->Month().rows[0].clockOut, std::string("48:00"));
    }

    // `month` is a reference, so it shows each recalculation without being read again. The "*" in
    // overtimeHand keeps the typed 3:00. Once the mark is cleared, recalculation derives 18:00 −
    // 17:00 = 1:00 itself.
    void handEnteredValueSurvivesRecalculation() {
        const MonthRecord& month = window_->Month();
        DayRecord day = month.rows[1];
        day.clockIn = " 9:00";
        day.clockOut = "18:00";
        day.overtime = " 3:00";
        day.overtimeHand = "*";
        // ChangeDay takes the 1-based day, so day 2 is rows[1].
        window_->Session().ChangeDay(2, day);
        window_->Recalculate(true);
        QCOMPARE(month.rows[1].overtime, std::string(" 3:00"));
        day = month.rows[1];
        day.overtimeHand = "";
        window_->Session().ChangeDay(2, day);
        window_->Recalculate(true);
        QCOMPARE(month.rows[1].overtime, std::string(" 1:00"));
    }

    // The bool passed to the moves is the Ctrl state. With it the month moves a whole year,
    // 2004-03 to 2005-03. Without it the month steps one at a time: 2005-03, 2005-02, 2005-01,
    // then across the year to 2004-12.
    void previousAndNextWithCtrlMoveAYear() {
        window_->Navigation().NextMonth(true);
        QCOMPARE(window_->Month().year, 2005);
        QCOMPARE(window_->Month().month, 3);
        window_->Navigation().PreviousMonth(false);
        window_->Navigation().PreviousMonth(false);
        QCOMPARE(window_->Month().month, 1);
        window_->Navigation().PreviousMonth(false);
        QCOMPARE(window_->Month().year, 2004);
        QCOMPARE(window_->Month().month, 12);
    }

    // `answer` is captured by reference, so changing it between moves scripts each question in
    // turn. `asked` counts how many times the window asked at all.
    void unsavedChangesQuestion() {
        int asked = 0;
        QMessageBox::StandardButton answer = QMessageBox::Cancel;
        desktop_.askSave = [&] {
            ++asked;
            return answer;
        };
        SetCell(*window_, 1, kColMemo, "x");
        window_->Navigation().NextMonth(false);  // Cancel: nothing moves
        QCOMPARE(asked, 1);
        QCOMPARE(window_->Month().month, 3);
        QCOMPARE(window_->Month().rows[0].memo, std::string("x"));
        answer = QMessageBox::No;  // dropped: the month comes back from its (missing) file
        window_->Navigation().NextMonth(false);
        QCOMPARE(window_->Month().month, 4);
        // Coming back from the untouched April asks nothing, so the count rises only by the one
        // question from leaving March. March reloads empty because its file was never written.
        window_->Navigation().PreviousMonth(false);
        QCOMPARE(asked, 2);
        QCOMPARE(window_->Month().rows[0].memo, std::string(""));
        SetCell(*window_, 1, kColMemo, "y");
        answer = QMessageBox::Yes;  // saved
        window_->Navigation().NextMonth(false);
        // Answering Yes writes March's file, so the "y" read back after the round trip comes from
        // disk. Only leaving the changed March asks, which makes the count 3.
        window_->Navigation().PreviousMonth(false);
        QCOMPARE(asked, 3);
        QCOMPARE(window_->Month().rows[0].memo, std::string("y"));
        // With AutoSave the change is saved without a question.
        store_->record().autoSave = true;
        std::string error;
        // The window is attached again after the record changes, so that it picks up AutoSave.
        QVERIFY(window_->AttachStore(store_.get(), &error));
        SetCell(*window_, 1, kColMemo, "z");
        window_->Navigation().NextMonth(false);
        window_->Navigation().PreviousMonth(false);
        QCOMPARE(asked, 3);
        QCOMPARE(window_->Month().rows[0].memo, std::string("z"));
    }

    // Two AutoSave settings times four moves give eight cases. Each must report exactly one error
    // and leave March shown, with the typed memo still in it and still marked modified. Answering
    // Yes makes the non-AutoSave moves try the save as well.
    void failedSaveStopsEveryMove() {
        // A folder where March's file belongs: the save cannot put its file in place.
        MonthContext context;
        std::string error;
        QVERIFY(MonthContextOf(*store_, &context, &error));
        // mkpath creates the folder at March's file path and a child inside it.
        QVERIFY(QDir().mkpath(QString::fromStdString(MonthFilePath(context, 2004, 3)) + "/blocked"));
        QStringList errors;
        desktop_.message = [&](QMessageBox::Icon, const QString&, const QString& text) {
            errors << text;
        };
        desktop_.askSave = [] { return QMessageBox::Yes; };
        // Each move carries a name so a failing check reports which one broke. For close, the
        // failed save must make close() return false.
        const std::pair<const char*, std::function<void()>> moves[] = {
            {"next", [&] { window_->Navigation().NextMonth(false); }},
            {"previous", [&] { window_->Navigation().PreviousMonth(true); }},
            {"current", [&] { window_->Navigation().CurrentMonth(); }},
            {"close", [&] { QVERIFY(!window_->close()); }},
        };
        for (const bool autoSave : {false, true}) {
            store_->record().autoSave = autoSave;
            QVERIFY(window_->AttachStore(store_.get(), &error));
            for (const auto& [name, move] : moves) {
                // The memo is typed again on each pass, so every move starts from an unsaved
                // change.
                errors.clear();
                SetCell(*window_, 1, kColMemo, "typed");
                move();
                QVERIFY2(errors.size() == 1, name);
                QVERIFY2(window_->isVisible(), name);
                QCOMPARE(window_->Month().month, 3);
                QCOMPARE(window_->Month().rows[0].memo, std::string("typed"));
                QVERIFY2(window_->Month().IsModified(), name);
            }
        }
    }

    // The dialog clamps the year to 1990…2090 and the month to 1…12. Traced: 1985/13 becomes
    // 1990/12, and 2091/"x" becomes 2090/1. The clamped values are also written back into the
    // dialog and the window's year and month fields.
    void jumpLimitsTheChosenMonth() {
        JumpDialog* jump = window_->Navigation().Jump();
        bool shown = false;
        QWidget* focus = nullptr;
        // Year and month are copied into the timer's lambda because `answer` returns long before
        // it fires. Only `shown` and `focus` are shared by reference.
        const auto answer = [&](const char* year, const char* month, bool move) {
            // A zero-delay timer fires once an event loop runs, here the one that runs while
            // ChosenMonth has the dialog open. That is why `shown` can see the dialog visible and
            // `focus` can see where its focus starts.
            QTimer::singleShot(0, jump, [=, &shown, &focus] {
                shown = jump->isVisible();
                focus = jump->focusWidget();
                jump->YearEdit()->setText(year);
                jump->MonthEdit()->setText(month);
                if (move) {
                    QTest::mouseClick(jump->MoveButton(), Qt::LeftButton);
                } else {
                    jump->reject();
                }
            });
        };
        answer("1985", "13", true);
        // The dialog must open with the focus on the year field.
        window_->Navigation().ChosenMonth();
        QVERIFY(shown);
        QCOMPARE(focus, jump->YearEdit());
        QCOMPARE(window_->Month().year, 1990);
        QCOMPARE(window_->Month().month, 12);
        QCOMPARE(jump->YearText(), QString("1990"));
        QCOMPARE(jump->MonthText(), QString("12"));
        QCOMPARE(window_->findChild<QLineEdit*>("YearMemo")->text(), QString("1990"));
        QCOMPARE(window_->findChild<QLineEdit*>("MonthMemo")->text(), QString("12"));
        answer("2091", "x", true);  // unreadable month gives 1
        window_->Navigation().ChosenMonth();
        QCOMPARE(window_->Month().year, 2090);
        QCOMPARE(window_->Month().month, 1);
        answer("2001", "5", false);  // cancelled: nothing moves
        window_->Navigation().ChosenMonth();
        QCOMPARE(window_->Month().year, 2090);
        // A cancelled unsaved-changes question stops the move too.
        SetCell(*window_, 1, kColMemo, "x");
        // With the memo changed, moving asks first. A Cancel there keeps 2090 and the memo even
        // though the dialog itself answered Move.
        desktop_.askSave = [] { return QMessageBox::Cancel; };
        answer("2001", "5", true);
        window_->Navigation().ChosenMonth();
        QCOMPARE(window_->Month().year, 2090);
        QCOMPARE(window_->Month().rows[0].memo, std::string("x"));
    }

    // The setting is saved to the store and the window is not attached again. A false
    // `trayAvailable` sends the first Esc down the taskbar path.
    void escMinimisesWithEscKeyMin() {
        store_->record().escKeyMin = true;
        std::string error;
        QVERIFY(store_->Save(&error));
        desktop_.trayAvailable = [] { return false; };
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        // Without a tray the window is minimised onto the taskbar, never hidden.
        QVERIFY(window_->isMinimized());
        QVERIFY(window_->isVisible());
        window_->showNormal();
        int minimised = 0;
        // The request itself, not the tray's minimise that would follow it.
        QObject::disconnect(window_.get(), &MainWindow::minimiseRequested, nullptr, nullptr);
        QObject::connect(window_.get(), &MainWindow::minimiseRequested, [&] { ++minimised; });
        window_->Grid()->setFocus();
        QTest::keyClick(window_->Grid(), Qt::Key_Escape);
        QCOMPARE(minimised, 1);
        store_->record().escKeyMin = false;
        QVERIFY(store_->Save(&error));
        // With the setting off, Esc in the grid emits nothing, so the count stays at 1.
        QTest::keyClick(window_->Grid(), Qt::Key_Escape);
        QCOMPARE(minimised, 1);
    }

    // Each pass, Esc in the modal jump dialog must both cancel the dialog, keeping 2004 although
    // 2001 was typed, and carry the window along. With a tray the window is hidden; without one it
    // is minimised.
    void escInAModalDialogTakesItAlong() {
        store_->record().escKeyMin = true;
        std::string error;
        QVERIFY(store_->Save(&error));
        for (const bool tray : {false, true}) {
            // showNormal brings the window back from the previous pass's minimise or hide before
            // the next dialog opens.
            window_->showNormal();
            desktop_.trayAvailable = [tray] { return tray; };
            JumpDialog* jump = window_->Navigation().Jump();
            QTimer::singleShot(0, jump, [jump] {
                jump->YearEdit()->setText("2001");
                QTest::keyClick(jump->YearEdit(), Qt::Key_Escape);
            });
            window_->Navigation().ChosenMonth();
            QVERIFY(!jump->isVisible());
            QCOMPARE(window_->Month().year, 2004);  // cancelled, not moved
            // QTRY_VERIFY polls because the hide or minimise may only land after further events
            // are processed.
            QTRY_VERIFY(tray ? !window_->isVisible() : window_->isMinimized());
        }
    }

    // The braces given to SavePlacement are top, left, height, width. {100, 120, ...} therefore
    // comes back as pos() (120, 100), with x as left and y as top.
    void placementIsRestoredAndStored() {
        std::string error;
        const QSize start = window_->MinimumWindowSize();
        const QSize stored = start + QSize(30, 40);
        QVERIFY(store_->SavePlacement("TZazeriMain", {100, 120, stored.height(), stored.width()}, &error));
        // Each call builds a new window from the stored placement. A failed attach only logs a
        // warning and shows up in the comparisons that follow.
        const auto restored = [&] {
            auto window = MakeMainWindow();
            std::string e;
            if (!window->AttachStore(store_.get(), &e)) qWarning() << e.c_str();
            window->RestorePlacement();
            return window;
        };
        auto second = restored();
        QCOMPARE(second->pos(), QPoint(120, 100));
        QCOMPARE(second->size(), stored);
        // Without WindowSize only the position comes back; the window starts at its designed height.
        store_->record().windowSize = false;
        QVERIFY(store_->Save(&error));
        second = restored();
        QCOMPARE(second->pos(), QPoint(120, 100));
        QCOMPARE(second->size(), start);
        // Closing stores where the window is.
        second->move(140, 90);
        second->resize(start + QSize(10, 20));
        // The window is closed with WindowSize still off, yet the size is stored along with the
        // position: start + (10, 20).
        QVERIFY(second->close());
        const StoredPlacement saved = store_->ReadPlacement("TZazeriMain");
        QCOMPARE(saved.left.value_or(-1), 140);
        QCOMPARE(saved.top.value_or(-1), 90);
        QCOMPARE(saved.width.value_or(-1), start.width() + 10);
        QCOMPARE(saved.height.value_or(-1), start.height() + 20);

        // A position that would put any of the window off the screen brings it wholly back onto it: left
        // behind by a window system that cannot tell positions, or by a larger screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A -1 in `expected` means that axis is only required to be on screen, not at a set value.
        // Traced: top −30, left −3 gives (0, 0); top −5000, left 200 gives x 200 and y 0.
        const struct {
            int top, left;
            QPoint expected;
        } offScreen[] = {{-30, -3, {0, 0}},
                         {-5000, 200, {200, 0}},
                         {screen.bottom() - 60, 100, {100, -1}},
                         {100, screen.right() - 60, {-1, 100}}};
        for (const auto& c : offScreen) {
            QVERIFY(store_->SavePlacement("TZazeriMain", {c.top, c.left, {}, {}}, &error));
            second = restored();
            // The check uses the frame size, so title bar and borders must fit on the screen too.
            const QRect at(second->pos(), second->frameGeometry().size());
            QVERIFY2(screen.contains(at), qPrintable(QString("%1, %2").arg(c.top).arg(c.left)));
            if (c.expected.x() >= 0) QCOMPARE(second->x(), c.expected.x());
            if (c.expected.y() >= 0) QCOMPARE(second->y(), c.expected.y());
        }
    }

    // Closing keeps the target bar and where the window and the pay window are in one write of the settings
    // file, and that file is the one the bar and each placement saved one after the other would leave.
    void closingWritesTheSettingsOnce() {
        desktop_.askSave = [] { return QMessageBox::No; };
        window_->ShowPay();
        window_->Pay()->move(150, 130);
        window_->ToggleBar();
        const bool barShown = window_->BarShown();
        // The starting bytes are kept so the step-by-step replay below can begin from the same
        // file.
        const std::string keyFile = UserKeyFile(store_->paths(), store_->startupUser());
        const std::string fileName = QFileInfo(QString::fromStdString(keyFile)).fileName().toStdString();
        std::string before;
        bool present = false;
        std::string error;
        QVERIFY(ReadFileIfPresent(keyFile, &before, &present, &error) && present);

        // IN_NONBLOCK lets the drain loop below stop once the queue is empty instead of waiting
        // for more events.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        const QByteArray folder =
            QFile::encodeName(QFileInfo(QString::fromStdString(keyFile)).absolutePath());
        // Every settings write lands as a whole file renamed over the old one.
        QVERIFY(::inotify_add_watch(watch, folder.constData(), IN_MOVED_TO) >= 0);
        QVERIFY(window_->close());
        int writes = 0;
        // The buffer is aligned for inotify_event because events are read in place through
        // reinterpret_cast.
        alignas(inotify_event) char events[16384];
        // The loop ends when read returns 0, or -1 once the non-blocking queue is empty. Each
        // record is a header plus `len` name bytes, which is how `at` steps to the next one.
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) {
            for (char* at = events; at < events + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Only rename events that name the settings file count. Other files renamed into
                // the same folder are ignored.
                if (event->len > 0 && fileName == event->name) ++writes;
                at += sizeof(inotify_event) + event->len;
            }
        }
        QCOMPARE(writes, 1);

        std::string closed;
        QVERIFY(ReadFileIfPresent(keyFile, &closed, &present, &error));
        const StoredPlacement main = store_->ReadPlacement("TZazeriMain");
        const StoredPlacement pay = store_->ReadPlacement("TTotal");
        QCOMPARE(pay.left.value_or(-1), 150);
        QCOMPARE(pay.top.value_or(-1), 130);
        QCOMPARE(main.left.value_or(-1), window_->x());
        // Putting the old bytes back and replaying the three saves must give byte-for-byte what
        // the single close wrote.
        QVERIFY(WriteFileAtomic(keyFile, before, &error));
        QVERIFY(store_->SaveMokuhyoBasShow(barShown, &error));
        QVERIFY(store_->SavePlacement("TTotal", pay, &error));
        QVERIFY(store_->SavePlacement("TZazeriMain", main, &error));
        std::string stepByStep;
        QVERIFY(ReadFileIfPresent(keyFile, &stepByStep, &present, &error));
        QCOMPARE(closed, stepByStep);
    }

    // At the minimum size, the vacation button must lie inside the window, the top-right panel
    // must end inside the top panel, and each navigation button must end left of that panel.
    void startWidthShowsTheWholeTopPanel() {
        QWidget* topRight = window_->findChild<QWidget*>("TopRightPanel");
        QWidget* vacation = window_->findChild<QWidget*>("VacationButton");
        window_->resize(window_->MinimumWindowSize());
        // QTRY_COMPARE waits because the window system may apply the resize later.
        QTRY_COMPARE(window_->size(), window_->MinimumWindowSize());
        const QRect buttonArea(vacation->mapTo(window_.get(), QPoint(0, 0)), vacation->size());
        QVERIFY(window_->rect().contains(buttonArea));
        QVERIFY(topRight->geometry().right() < window_->findChild<QWidget*>("TopPanel")->width());
        for (const char* name : {"PreButton", "TodayButton", "NextButton", "JumpButton"}) {
            auto* button = window_->findChild<QPushButton*>(name);
            QVERIFY2(button->geometry().right() < topRight->geometry().left(), name);
        }
    }

    // The indicator shows the balance minus the target, right-aligned in five characters and red
    // when negative. Traced: 10.0 − 12.5 = −2.5.
    void leaveIndicatorFollowsTheAccount() {
        std::string error;
        LeaveLedger ledger;
        ledger.SetCarriedBalance("10.0");
        // The ledger is written to disk first; attaching the store is where the window reads it.
        const std::string path = UserDataPath(store_->paths(), "", "Vacation.dat");
        QVERIFY(ledger.Save(path, &error));
        store_->record().yukyuMokuZanDisp = true;
        store_->record().yukyuMokuZan = "12.5";
        QVERIFY(window_->AttachStore(store_.get(), &error));
        auto* panel = window_->findChild<QLabel*>("YukyuPanel");
        QVERIFY(!panel->isHidden());
        QCOMPARE(panel->text(), QString(" -2.5"));
        QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // A paid-leave day saved with the month is taken from the account.
        SetCell(*window_, 1, kColKind, "有");
        // The paid-leave day counts only once the month is saved. The balance falls to 9.0, and
        // 9.0 − 12.5 = −3.5.
        QVERIFY(window_->SaveMonthShown());
        QCOMPARE(panel->text(), QString(" -3.5"));
        store_->record().yukyuMokuZan = "8";
        // With a target of 8, the result is 9.0 − 8 = 1.0, padded to "  1.0" and no longer red.
        QVERIFY(window_->AttachStore(store_.get(), &error));
        QCOMPARE(panel->text(), QString("  1.0"));
        QVERIFY(panel->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
    }

    void holidaysFillOnlyBlankMarksAndMemos() {
        // Loading May 2004 afresh fills 3 May's mark and memo straight away. That is what the
        // checks before the trigger rely on.
        QVERIFY(window_->LoadMonthShown(2004, 5, true));  // 3 … 5 May are holidays, 1 May a Saturday
        const MonthRecord& month = window_->Month();
        RegisterSession& session = window_->Session();
        const std::string circle = Cp932Literal("○");
        QCOMPARE(month.rows[2].mark, circle);
        const std::string constitutionDay = month.rows[2].memo;
        QVERIFY(!constitutionDay.empty());
        // TypeCell takes 1-based days and Cp932 bytes. Day 3 gets both fields blanked, day 4 an
        // empty mark with a memo kept, and day 5 a paid-leave mark.
        session.TypeCell(3, kColKind, "  ");
        session.TypeCell(3, kColMemo, "");
        session.TypeCell(4, kColKind, "");
        session.TypeCell(4, kColMemo, "x");
        session.TypeCell(5, kColKind, Cp932Literal("有"));
        session.TypeCell(1, kColKind, "  ");  // a weekly holiday is left as it is
        // Both "  " (day 3) and "" (day 4) count as blank marks and get the circle. A blank memo
        // gets the holiday name back, while "x", "有" and the Saturday's "  " are left alone.
        window_->findChild<QAction*>("HolidayItem")->trigger();
        QCOMPARE(month.rows[2].mark, circle);
        QCOMPARE(month.rows[2].memo, constitutionDay);
        QCOMPARE(month.rows[3].mark, circle);
        QCOMPARE(month.rows[3].memo, std::string("x"));
        QCOMPARE(month.rows[4].mark, Cp932Literal("有"));
        QCOMPARE(month.rows[0].mark, std::string("  "));
        // The model hands the Cp932 mark back to the view as a Unicode "○".
        QCOMPARE(window_->Model()->data(window_->Model()->index(3, kColKind), Qt::DisplayRole).toString(),
                 QString::fromUtf8("○"));
    }

    // The scripted openUrl records the URL instead of opening it. The first trigger must find the
    // bundled page and open exactly one local file whose text holds the title.
    void helpOpensTheBundledPageOrSaysItIsMissing() {
        QList<QUrl> opened;
        desktop_.openUrl = [&](const QUrl& url) {
            opened.append(url);
            return true;
        };
        window_->findChild<QAction*>("HelpItem")->trigger();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened[0].isLocalFile());
        QFile page(opened[0].toLocalFile());
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(page.readAll()).contains(QString::fromUtf8("残業時間管理")));

        // The temporary folder holds no Zazeri.html. The second trigger must therefore open
        // nothing and show a notice naming the file.
        window_->helpFolders = {dataDir_->path()};
        QString message;
        // The notice is found as the active modal widget and accepted from the timer, so the
        // trigger returns.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        window_->findChild<QAction*>("HelpItem")->trigger();
        QCOMPARE(opened.size(), 1);
        QVERIFY(message.contains("Zazeri.html"));
    }

    // The box is read while it is the active modal widget. Its text must name the program and the
    // running Qt version from qVersion().
    void versionBoxIsModal() {
        QString text;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                modal = box->isModal();
                box->accept();
            }
        });
        window_->findChild<QAction*>("VersionItem")->trigger();
        QVERIFY(modal);
        QVERIFY(text.contains("Zazeri"));
        QVERIFY(text.contains(QString::fromLatin1(qVersion())));
    }

    // Record index 1 is shown in box 2; boxes are numbered from 1 and the record from 0. The
    // stored "1730" is shown as "17:30".
    void presetTimesAreRegisteredThroughTheStore() {
        store_->record().presetTimes[1] = "1730";
        PresetTimeDialog* form = &window_->Dialogs().PresetTimes();
        QString shown;
        const auto answer = [&](bool registerThem) {
            QTimer::singleShot(0, form, [&, registerThem] {
                shown = form->Box(2)->text();
                form->Box(1)->setText("830");
                form->Box(2)->setText("  ");
                form->Box(6)->setText("24:15");
                if (registerThem) {
                    QTest::mouseClick(form->RegisterButton(), Qt::LeftButton);
                } else {
                    form->reject();
                }
            });
        };
        // Cancelling leaves the record untouched, so index 0 stays empty even though "830" was
        // typed.
        answer(false);
        window_->GridCommands().EditPresetTimes();
        QCOMPARE(shown, QString("17:30"));
        QCOMPARE(store_->record().presetTimes[0], std::string());
        answer(true);
        window_->GridCommands().EditPresetTimes();
        // A second store reads the file from disk, proving Register saved it. Traced: "830"
        // becomes " 8:30", the all-space box clears index 1, and "24:15" over a day is kept.
        SettingsStore reread(store_->paths(), "");
        std::string error;
        QVERIFY(reread.Load(&error));
        QCOMPARE(reread.record().presetTimes[0], std::string(" 8:30"));
        QCOMPARE(reread.record().presetTimes[1], std::string());
        QCOMPARE(reread.record().presetTimes[5], std::string("24:15"));
        // The clock cells' menu pastes the registered time.
        window_->Grid()->SetCursor(2, kColClockIn);
        // PastePreset counts from 1, so preset 1 is the " 8:30" registered in box 1, pasted into
        // day 2's clock-in.
        window_->GridCommands().PastePreset(1);
        QCOMPARE(window_->Month().rows[1].clockIn, std::string(" 8:30"));
    }

    // Box 3 is record index 2 and is shown in Unicode. Box 1's text is trimmed before it is stored
    // as Cp932, and clearing box 3 empties index 2.
    void memoTemplatesAreRegisteredThroughTheStore() {
        store_->record().useMemo[2] = Cp932Literal("会議");
        PresetMemoDialog* form = &window_->Dialogs().MemoTemplates();
        QString shown;
        QTimer::singleShot(0, form, [&] {
            shown = form->Box(3)->text();
            form->Box(1)->setText(QString::fromUtf8("  出張  "));
            form->Box(3)->clear();
            QTest::mouseClick(form->RegisterButton(), Qt::LeftButton);
        });
        window_->GridCommands().EditMemoTemplates();
        QCOMPARE(shown, QString::fromUtf8("会議"));
        SettingsStore reread(store_->paths(), "");
        std::string error;
        QVERIFY(reread.Load(&error));
        QCOMPARE(reread.record().useMemo[0], Cp932Literal("出張"));
        QCOMPARE(reread.record().useMemo[2], std::string());
        DayGrid* grid = window_->Grid();
        grid->setFocus();
        grid->SetCursor(1, kColMemo);
        // Inserting a template opens the memo editor with the text in it, rather than writing the
        // cell directly.
        window_->GridCommands().InsertMemoTemplate(1);
        QTRY_VERIFY(grid->Editor());
        QCOMPARE(grid->Editor()->text(), QString::fromUtf8("出張"));
    }

    // The file must hold exactly the bytes MonthCsvText makes from the shown month and the
    // record's CSV options. The proposed default name ends in the month in Japanese.
    void csvExportWritesTheEngineBytes() {
        window_->Session().TypeCell(1, kColClockIn, " 9:00");
        window_->Session().TypeCell(1, kColClockOut, "19:00");
        QString proposed;
        const QString path = dataDir_->filePath("out.csv");
        desktop_.askCsvPath = [&](const QString& p) {
            proposed = p;
            return path;
        };
        window_->ExportCsv();
        QVERIFY(proposed.endsWith(QString::fromUtf8("2004年3月.csv")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::string expected =
            MonthCsvText(window_->Month(), 2004, 3, MonthCsvOptionsOf(store_->record()));
        QCOMPARE(bytes.toStdString(), expected);
        // Export remembers the chosen file's folder as the next starting folder, stored in Cp932.
        QCOMPARE(store_->record().saveInitialDir, ToCp932(dataDir_->path()));
    }

    // The default name is Japanese and the folder may be too: a failed export names them as they are.
    void aFailedCsvExportNamesTheFileReadably() {
        // The folder "無い所" is never created, so the write fails. The message must begin with the
        // path exactly as chosen, followed by ": ".
        const QString path = dataDir_->filePath(QString::fromUtf8("無い所/2004年3月.csv"));
        desktop_.askCsvPath = [&](const QString&) { return path; };
        QString shown;
        desktop_.message = [&](QMessageBox::Icon, const QString&, const QString& text) {
            shown = text;
        };
        window_->ExportCsv();
        QVERIFY2(shown.startsWith(path + ": "), qPrintable(shown));
    }

    void printShowsTheRecalculatedMonthInThePreview() {
        window_->Session().TypeCell(1, kColClockIn, " 9:00");
        window_->Session().TypeCell(1, kColClockOut, "20:00");
        // Only one day has times, so the report fits one page.
        window_->findChild<QAction*>("PrintItem")->trigger();
        QVERIFY(!window_->Month().rows[0].overtime.empty());  // recalculated before the pages are made
        ReportPreview* preview = PreviewWindow(store_.get());
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->PageTotal(), 1);
        // The preview disables the main window while open, and closing it enables the window
        // again.
        QVERIFY(!window_->isEnabled());
        preview->close();
        QVERIFY(window_->isEnabled());
    }

    void payWindowShowsTheMonthsPay() {
        // First-run pay settings and 10:30 of working-day normal overtime only.
        DayRecord day = window_->Month().rows[0];
        day.clockIn = " 8:00";
        day.clockOut = "17:00";
        day.overtime = "10:30";
        day.overtimeHand = "*";
        window_->Session().ChangeDay(1, day);
        // Showing the pay window builds its fields from the month; the overtime given above is
        // hand-marked, so no recalculation replaces it.
        window_->ShowPay();
        PayWindow* total = window_->Pay();
        QVERIFY(total->isVisible());
        QCOMPARE(total->Field("ZanKinMemo")->text().trimmed(), QString("15,750"));
        QCOMPARE(total->Field("SikyuMemo")->text().trimmed(), QString("250,750"));
        QCOMPARE(total->Field("TedoriMemo")->text().trimmed(), QString("200,600"));
        QCOMPARE(total->Field("MokuTMemo")->text().trimmed(), QString("-24:30"));
        // A negative time shows in red text, as the −24:30 does here.
        QCOMPARE(total->Field("MokuTMemo")->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(total->Field("MokuMemo")->isEnabled());
        QVERIFY(!total->Field("MokuTimeMemo")->isEnabled());
        // The main window stays enabled while the pay window is shown, unlike with the print
        // preview.
        QVERIFY(window_->isEnabled());  // not modal
    }

  private:
    // Created in init and released in cleanup, in reverse order.
    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<MainWindow> window_;
};

int main(int argc, char* argv[]) {
    // A QApplication is needed before any widget. The font substitutes go in before QTest::qExec
    // runs the slots, with init and cleanup around each one.
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    MonthCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MonthCommandsTest.moc"
