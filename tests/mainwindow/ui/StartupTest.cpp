// The main program's start and end in its window: the password gates, the automatic clock-in and
// clock-out, the shutdown path, the tray and the hand-off to nappo. Every dialog is answered through the
// window's hooks; "now" is fixed at Wednesday 10 March 2004.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "app/ui/ProgramWindows.h"
#include "core/Cp932.h"
#include "core/PasswordValue.h"
#include "core/SettingsStore.h"
#include "core/TextForms.h"
#include "core/UserRoot.h"
#include "mainwindow/CellStyle.h"
#include "mainwindow/ui/ClockTimeDialog.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/PasswordDialog.h"
#include "mainwindow/ui/PayWindow.h"
#include "mainwindow/ui/TrayControl.h"
#include "register/AutoClockEntry.h"
#include "register/MonthStore.h"
#include "register/SettingsRules.h"

using namespace zazeri;

namespace {

// Open hands this instant to the window's clock, and Proposed derives every automatic clock-in and
// clock-out time the tests expect from it (19:31 on this date), so no expected time is written out
// as a fixed value.
const QDateTime kNow(QDate(2004, 3, 10), QTime(19, 31));
// Rows are 1-based where the window takes them (SetCell, CursorRow) and 0-based in
// MonthRecord::rows, so today's record is rows[kToday - 1], index 9.
constexpr int kToday = 10;  // the day row of kNow in the March 2004 register month

// Answers the password dialog with the texts in turn (an empty optional cancels) and counts the warnings,
// which answer OK while answers remain.
struct PasswordAnswers {
    // The answers are used in the order given, one for each time the dialog is shown.
    explicit PasswordAnswers(std::vector<std::optional<QString>> answers) : typed(std::move(answers)) {}

    // One entry per showing of the dialog; showing it more often than there are entries makes
    // typed.at throw std::out_of_range inside the hook.
    std::vector<std::optional<QString>> typed;
    // The number of showings so far, and so the index of the next answer.
    int shown = 0;
    // Counts every warning question, whatever it was answered.
    int warnings = 0;
    // Turns false for good once any showing finds text already in the edit, so a wrong attempt
    // must not carry over into the next one.
    bool editWasEmpty = true;
    // Run while the dialog counts as open, before the answer is applied; the restore tests use it
    // to look at the window then or to make a second request.
    std::function<void()> whileOpen;

    // Replaces both the desktop's PasswordDialog answer and its ask hook, so a later AnswerOn on
    // the same desktop takes over from this one entirely.
    void AnswerOn(testing::ScriptedDesktop& desktop) {
        desktop.Answer<PasswordDialog>([this](PasswordDialog& dialog) {
            // Read before the answer is set, so it sees what the dialog showed on opening.
            editWasEmpty = editWasEmpty && dialog.PassEdit()->text().isEmpty();
            const std::optional<QString> answer = typed.at(shown++);
            if (whileOpen) whileOpen();
            // An empty optional rejects without typing anything.
            if (!answer) return int(QDialog::Rejected);
            dialog.PassEdit()->setText(*answer);
            return int(QDialog::Accepted);
        });
        // Worked case {"x", "y", "secret"}: after "x" shown is 1 < 3, OK; after "y" shown is 2 <
        // 3, OK; "secret" passes, so two warnings. With {"x", "y", "z"} the third warning finds
        // shown == 3 and answers Cancel.
        desktop.ask = [this](const QString&, const QString&) {
            ++warnings;
            return shown < int(typed.size()) ? QMessageBox::Ok : QMessageBox::Cancel;
        };
    }
};

}  // namespace

// Each slot builds its own store and window over a folder of its own: init makes the folder and
// clears the records, Open makes the store and window, and cleanup destroys the window before the
// store it was attached to.
class StartupTest : public QObject {
    Q_OBJECT

    // Answers the questions and dialogs of each test; reset with every window made.
    testing::ScriptedDesktop desktop_;

  private:
    // A window on a fresh settings store whose settings are changed by edit before the window reads them.
    void Open(const std::function<void(SettingsRecord&)>& edit = {}, const std::string& user = "") {
        // The window is dropped before the store because AttachStore gave it the store's raw
        // pointer.
        window_.reset();
        store_.reset();
        // Settings and data of this test alone.
        StorePaths paths = StorePathsFromEnvironment(dataDir_->path().toStdString());
        // The settings go into a subfolder of the test's folder, not where the environment would
        // put them.
        paths.configDir = dataDir_->filePath("config").toStdString();
        store_ = std::make_unique<SettingsStore>(paths, user);
        std::string error;
        // A fresh folder must load, giving the default settings that edit then changes.
        QVERIFY(store_->Load(&error));
        if (edit) {
            edit(store_->record());
            // Saved and reloaded, so the window reads the edited values from the file and not only
            // from the record in memory.
            QVERIFY(store_->Save(&error));
            QVERIFY(store_->Load(&error));  // the start-up user's copies follow the saved values
        }
        // Reset clears the previous window's hooks; those the tests rely on are set again below
        // before the store is attached.
        desktop_.Reset();
        window_ = MakeMainWindow();
        desktop_.clock = ClockAt(kNow);
        // Read each time the window asks, so a test may set tray_ before Open.
        desktop_.trayAvailable = [this] { return tray_; };
        // Records program and arguments instead of starting anything, and reports the launch as
        // startSucceeds_ says, which lets failedHandOffKeepsTheWindow make it fail.
        desktop_.startProcess = [this](const QString& program, const QStringList& arguments) {
            started_.append(QStringList{program} + arguments);
            return startSucceeds_;
        };
        // Kept as "caption|text"; failedHandOffKeepsTheWindow compares against exactly that form.
        desktop_.message = [this](QMessageBox::Icon, const QString& caption, const QString& text) {
            messages_ << caption + "|" + text;
        };
        desktop_.notice = desktop_.message;
        // Counted and cancelled: the shutdown and hand-off tests require this count to stay 0, so
        // any save question there fails them.
        desktop_.askSave = [this] {
            ++saveQuestions_;
            return QMessageBox::Cancel;
        };
        // Attached last, once every hook the window may call is in place.
        QVERIFY(window_->AttachStore(store_.get(), &error));
    }

    // Loads March straight into the window and waits until it is on screen, without the first-show
    // path of SetStartup.
    void ShowMarch() {
        QVERIFY(window_->LoadMonthShown(2004, 3, true));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // The month as its file holds it.
    MonthRecord Stored() {
        // Read from the file through its own context, apart from the window's Month(), so what was
        // written can be told from what is only in memory.
        MonthContext context;
        std::string error;
        MonthRecord month;
        // On failure the error is printed and the record is returned as LoadMonth left it, so the
        // comparison that follows checks that state.
        if (!MonthContextOf(*store_, &context, &error) || !LoadMonth(month, 2004, 3, context, &error))
            qWarning() << QString::fromStdString(error);
        return month;
    }

    // Goes through the model's setData with EditRole, as an edit in the grid would; the 1-based
    // row becomes model row row - 1.
    void SetCell(int row, int column, const char* text) {
        window_->Model()->setData(window_->Model()->index(row - 1, column), QString::fromUtf8(text),
                                  Qt::EditRole);
    }

    // Asks the same rule the window uses, with the current settings, what it would enter at 19:31
    // on kNow, and takes the adjusted time, so rounding settings are followed without the test
    // knowing them.
    std::string Proposed(ClockMode kind) {
        const QDate d = kNow.date();
        return AutoEntryTargetOf(kind, store_->record(), {{d.year(), d.month(), d.day()}, 19, 31})
            .time.adjusted;
    }

  private slots:
    // Also called at the top of each round of the table tests, giving every round a new folder and
    // empty records.
    void init() {
        dataDir_ = std::make_unique<QTemporaryDir>();
        tray_ = false;
        startSucceeds_ = true;
        started_.clear();
        messages_.clear();
        saveQuestions_ = 0;
    }
    // The window first, then the store it points to, then the folder they both use.
    void cleanup() {
        window_.reset();
        store_.reset();
        dataDir_.reset();
    }

    void passwordGateAttempts() {
        // The gate compares against a stored hash, not the plain text.
        const std::string stored = HashPassword("secret");
        const struct {
            const char* name;
            std::vector<std::optional<QString>> typed;
            bool passes;
            int warnings;
        } cases[] = {
            {"lower-case password typed in upper case", {"SECRET"}, true, 0},
            {"right at the third attempt", {"x", "y", "secret"}, true, 2},
            {"wrong three times", {"x", "y", "z"}, false, 3},
            {"cancel", {std::nullopt}, false, 0},
            {"cancel after a wrong one", {"x", std::nullopt}, false, 1},
        };
        for (const auto& c : cases) {
            // A fresh PasswordAnswers per case, so counts and answers do not carry over.
            PasswordAnswers answers{c.typed};
            answers.AnswerOn(desktop_);
            QCOMPARE(PasswordGate(stored, nullptr), c.passes);
            // The gate shows the dialog exactly once per answer given, no more and no fewer.
            QVERIFY2(answers.shown == int(c.typed.size()), c.name);
            QVERIFY2(answers.warnings == c.warnings, c.name);
            QVERIFY2(answers.editWasEmpty, c.name);
        }
        // The warning's Cancel ends the gate at once.
        PasswordAnswers answers{{"x", "secret"}};
        answers.AnswerOn(desktop_);
        // Set after AnswerOn so it replaces the hook AnswerOn installed.
        desktop_.ask = [](const QString&, const QString&) { return QMessageBox::Cancel; };
        QVERIFY(!PasswordGate(stored, nullptr));
        // The gate stops at the first Cancel: "secret" is never offered.
        QCOMPARE(answers.shown, 1);
        // No password: nothing is asked.
        PasswordAnswers none{{}};
        none.AnswerOn(desktop_);
        QVERIFY(PasswordGate("", nullptr));
    }

    void passwordDialogLooks() {
        PasswordDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("ﾊﾟｽﾜｰﾄﾞ入力"));
        QCOMPARE(dialog.PassEdit()->echoMode(), QLineEdit::Password);
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void escCancelsThePasswordDialog() {
        PasswordDialog dialog;
        // A zero-time single shot runs only once exec has started its event loop, so the keys
        // reach a dialog that is really open.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::keyClicks(dialog.PassEdit(), "abc");
            QTest::keyClick(dialog.PassEdit(), Qt::Key_Escape);
        });
        // Escape rejects even with text typed.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void amountGateGuardsThePayWindow() {
        // kinPass guards only the pay window; the start-up pass stays unset.
        Open([](SettingsRecord& r) { r.kinPass = HashPassword("pay"); });
        ShowMarch();
        PasswordAnswers refused{{std::nullopt}};
        refused.AnswerOn(desktop_);
        window_->ShowPay();
        QVERIFY(!window_->Pay()->isVisible());
        // Upper case again accepted against a lower-case password.
        PasswordAnswers right{{"PAY"}};
        right.AnswerOn(desktop_);
        window_->ShowPay();
        QVERIFY(window_->Pay()->isVisible());
    }

    void firstShowClocksInAndGoesToToday() {
        Open([](SettingsRecord& r) { r.startAutoIn = kAutoEntryFull; });
        window_->SetStartup({});
        window_->show();
        QTRY_VERIFY(window_->FirstShown());
        QCOMPARE(window_->Month().year, 2004);
        QCOMPARE(window_->Month().month, 3);
        // The clock-in is in memory, on disk (line below) and the month is unmodified, so the
        // automatic entry saved it itself.
        QCOMPARE(window_->Month().rows[kToday - 1].clockIn, Proposed(ClockMode::In));
        QVERIFY(!window_->Month().IsModified());
        QCOMPARE(Stored().rows[kToday - 1].clockIn, Proposed(ClockMode::In));
        // The cursor lands on today's row at the clock-in column.
        QCOMPARE(window_->Grid()->CursorRow(), kToday);
        QCOMPARE(window_->Grid()->CursorCol(), int(kColClockIn));
        // No automatic minimise without startAutoMinimize.
        QVERIFY(!window_->MinimizeTimer()->isActive());
    }

    // A month that cannot be read at the automatic clock entry is said with the data folder free, so that a
    // zazeri-cli started meanwhile does not wait for the box; nothing is written over the file.
    void anUnreadableMonthIsSaidWithTheFolderFree() {
        Open([](SettingsRecord& r) { r.startAutoIn = kAutoEntryFull; });
        MonthContext context;
        std::string error;
        QVERIFY(MonthContextOf(*store_, &context, &error));
        const QString monthFile = QString::fromStdString(MonthFilePath(context, 2004, 3));
        // A directory where the month file belongs makes reading it fail.
        QVERIFY(QDir().mkpath(monthFile + "/blocked"));
        QList<bool> folderFree;
        // While the message would be up, flock --nonblock tries the data folder's lock and exits
        // nonzero at once if it is held, so each entry in folderFree tells whether the folder was
        // free at that moment.
        desktop_.message = [&](QMessageBox::Icon, const QString&, const QString& text) {
            messages_ << text;
            QProcess other;
            other.start("flock",
                        {"--nonblock", QString::fromStdString(context.dataFolder + "/.lock"), "true"});
            folderFree << (other.waitForFinished(60000) && other.exitCode() == 0);
        };
        window_->SetStartup({});
        window_->show();
        QTRY_VERIFY(window_->FirstShown());
        QTRY_VERIFY(!messages_.isEmpty());
        // The message names March's file, 200403.dat.
        QVERIFY2(messages_[0].contains("200403.dat"), qPrintable(messages_[0]));
        QVERIFY(!folderFree.contains(false));
        // Still a directory: nothing replaced it.
        QVERIFY(QFileInfo(monthFile).isDir());
    }

    void firstShowInWindowModeAsks() {
        Open([](SettingsRecord& r) { r.startAutoIn = kAutoEntryWindow; });
        int asked = 0;
        desktop_.Answer<ClockTimeDialog>([&](ClockTimeDialog& dialog) {
            ++asked;
            // Typed as "8:55" and stored right-aligned as " 8:55".
            dialog.TimeBox()->setText("8:55");
            return int(QDialog::Accepted);
        });
        window_->SetStartup({});
        window_->show();
        QTRY_VERIFY(window_->FirstShown());
        QCOMPARE(asked, 1);
        QCOMPARE(Stored().rows[kToday - 1].clockIn, std::string(" 8:55"));
        // A clock-in already there is never overwritten, and nothing is asked.
        window_->AutoEntry(ClockMode::In, kAutoEntryWindow);
        QCOMPARE(asked, 1);
    }

    void clockOutByModeAndEndOverWrite() {
        const struct {
            int mode;
            int endOverWrite;
            // With mode Full, Accepted on an Ask takes the box's 20:00 and Rejected keeps 18:00;
            // with mode Window only OverWrite asks, and Ask and Never keep 18:00 unasked.
            int answer;  // of the clock time dialog, with 20:00 in its box
            bool asks;
            const char* result;  // nullptr: the proposed time
        } cases[] = {
            {kAutoEntryFull, kOverWrite, QDialog::Accepted, false, nullptr},
            {kAutoEntryFull, kOverWriteAsk, QDialog::Accepted, true, "20:00"},
            {kAutoEntryFull, kOverWriteAsk, QDialog::Rejected, true, "18:00"},
            {kAutoEntryFull, kOverWriteNever, QDialog::Accepted, false, "18:00"},
            {kAutoEntryWindow, kOverWrite, QDialog::Accepted, true, "20:00"},
            {kAutoEntryWindow, kOverWriteAsk, QDialog::Accepted, false, "18:00"},
            {kAutoEntryWindow, kOverWriteNever, QDialog::Accepted, false, "18:00"},
        };
        for (const auto& c : cases) {
            init();
            Open([&](SettingsRecord& r) { r.endOverWrite = c.endOverWrite; });
            ShowMarch();
            SetCell(kToday, kColClockOut, "18:00");
            // Saved, so the file holds 18:00 before AutoEntry reloads the month.
            QVERIFY(window_->SaveMonthShown());
            int asked = 0;
            desktop_.Answer<ClockTimeDialog>([&](ClockTimeDialog& dialog) {
                ++asked;
                dialog.TimeBox()->setText("20:00");
                return c.answer;
            });
            window_->AutoEntry(ClockMode::Out, c.mode);
            const std::string expected = c.result ? c.result : Proposed(ClockMode::Out);
            // Labels a failure as "mode/endOverWrite".
            const QByteArray name = QByteArray::number(c.mode) + "/" + QByteArray::number(c.endOverWrite);
            QVERIFY2(asked == (c.asks ? 1 : 0), name);
            // Both file and memory must agree.
            QVERIFY2(Stored().rows[kToday - 1].clockOut == expected, name);
            QVERIFY2(window_->Month().rows[kToday - 1].clockOut == expected, name);
        }
    }

    // A restart within a minute of the clock-in: the clock-out would come out as the next day's, a day of
    // 24 hours. Nothing is written and nothing asked, in either mode.
    void aClockOutAtTheClockInWritesNothing() {
        for (const int mode : {kAutoEntryFull, kAutoEntryWindow}) {
            init();
            Open();
            ShowMarch();
            // Today's clock-in is set to the very time the clock-out would propose.
            SetCell(kToday, kColClockIn, Proposed(ClockMode::Out).c_str());
            QVERIFY(window_->SaveMonthShown());
            int asked = 0;
            desktop_.Answer<ClockTimeDialog>([&](ClockTimeDialog&) {
                ++asked;
                return QDialog::Accepted;
            });
            window_->AutoEntry(ClockMode::Out, mode);
            QCOMPARE(asked, 0);
            // Compared trimmed: the field may be left blank-padded rather than empty.
            QCOMPARE(TrimBlanks(Stored().rows[kToday - 1].clockOut), std::string());
            // The clock-in stays as it was.
            QCOMPARE(Stored().rows[kToday - 1].clockIn, Proposed(ClockMode::Out));
        }
    }

    // At session end without a display nobody can answer: where the window would ask, an empty clock-out
    // takes the proposed time and a filled one stays as it was; no dialog is shown.
    void unattendedClockOutNeverAsks() {
        const struct {
            int mode;
            int endOverWrite;
            const char* before;
            const char* result;  // nullptr: the proposed time
        } cases[] = {
            {kAutoEntryWindow, kOverWrite, "", nullptr},
            {kAutoEntryWindow, kOverWrite, "18:00", "18:00"},
            {kAutoEntryFull, kOverWriteAsk, "18:00", "18:00"},
            {kAutoEntryFull, kOverWrite, "18:00", nullptr},
        };
        for (const auto& c : cases) {
            init();
            Open([&](SettingsRecord& r) { r.endOverWrite = c.endOverWrite; });
            ShowMarch();
            SetCell(kToday, kColClockOut, c.before);
            QVERIFY(window_->SaveMonthShown());
            // Set after the save, so only the automatic entry runs unattended.
            desktop_.unattended = true;
            int asked = 0;
            desktop_.Answer<ClockTimeDialog>([&](ClockTimeDialog&) {
                ++asked;
                return QDialog::Accepted;
            });
            window_->AutoEntry(ClockMode::Out, c.mode);
            const std::string expected = c.result ? c.result : Proposed(ClockMode::Out);
            const QByteArray name =
                QByteArray::number(c.mode) + "/" + QByteArray::number(c.endOverWrite) + "/" + c.before;
            QVERIFY2(asked == 0, name);
            QVERIFY2(Stored().rows[kToday - 1].clockOut == expected, name);
        }
    }

    void shutdownKeepsTheTypingAndClocksOut() {
        // EndAutoIn 1: the typing is saved before the clock-out reloads the month. EndAutoIn 2: the same,
        // without the clock time dialog nobody would answer. EndAutoIn 0: the window closes as usual, its
        // question answered "save".
        for (const int endAutoIn : {int(kAutoEntryFull), int(kAutoEntryWindow), int(kAutoEntryNone)}) {
            init();
            Open([&](SettingsRecord& r) { r.endAutoIn = endAutoIn; });
            ShowMarch();
            // Rejected, so a shown dialog would leave no clock-out and the count would fail the
            // test.
            int dialogs = 0;
            desktop_.Answer<ClockTimeDialog>([&](ClockTimeDialog&) {
                ++dialogs;
                return int(QDialog::Rejected);
            });
            QSignalSpy closed(window_.get(), &MainWindow::Closed);
            SetCell(3, kColMemo, "typed");
            QVERIFY(window_->Month().IsModified());
            // Returns true once the window has ended on its own, with no question answered.
            QVERIFY(window_->ShutdownRequested());
            QCOMPARE(saveQuestions_, 0);
            QCOMPARE(dialogs, 0);
            QCOMPARE(closed.count(), 1);
            const MonthRecord stored = Stored();
            QCOMPARE(stored.rows[2].memo, std::string("typed"));
            // Full and Window both write the proposed clock-out; None writes none.
            QCOMPARE(stored.rows[kToday - 1].clockOut,
                     endAutoIn == kAutoEntryNone ? std::string() : Proposed(ClockMode::Out));
            // With None the window is closed and hidden as a normal close would leave it.
            if (endAutoIn == kAutoEntryNone) QVERIFY(!window_->isVisible());
        }
    }

    void failedSaveKeepsTheTypingAtShutdownAndHandOff() {
        // A folder where March's file belongs: every save of the month fails until it is removed.
        const auto blockMarch = [this](bool block) {
            MonthContext context;
            std::string error;
            QVERIFY(MonthContextOf(*store_, &context, &error));
            QDir folder(QString::fromStdString(MonthFilePath(context, 2004, 3)));
            // removeRecursively takes the blocking directory away, so the month can be written
            // again.
            QVERIFY(block ? folder.mkpath("blocked") : folder.removeRecursively());
        };
        const struct {
            const char* name;
            int endAutoIn;
            bool idleProcess;
        } cases[] = {{"shutdown, clock-out", kAutoEntryFull, false},
                     {"shutdown, no clock-out", kAutoEntryNone, false},
                     {"hand-off", kAutoEntryFull, true}};
        for (const auto& c : cases) {
            init();
            Open([&](SettingsRecord& r) {
                r.endAutoIn = c.endAutoIn;
                r.idleProcess = c.idleProcess;
            });
            ShowMarch();
            QSignalSpy closed(window_.get(), &MainWindow::Closed);
            SetCell(3, kColMemo, "typed");
            blockMarch(true);
            if (c.idleProcess) {
                // With idleProcess set this would hand off; started_ staying empty shows that
                // nappo is not launched while the typing is unsaved.
                window_->Tray().MinimiseToTray();
                QVERIFY2(started_.isEmpty(), c.name);
            } else {
                // A failed save makes the shutdown request report false.
                QVERIFY2(!window_->ShutdownRequested(), c.name);
            }
            // Exactly one message, the failed save.
            QVERIFY2(messages_.size() == 1, c.name);
            QCOMPARE(closed.count(), 0);
            // The window comes back into view, not minimised or closed, with the typing still
            // unsaved in memory.
            QVERIFY2(window_->isVisible() && !window_->isMinimized(), c.name);
            QCOMPARE(window_->Month().rows[2].memo, std::string("typed"));
            QVERIFY2(window_->Month().IsModified(), c.name);
            // Once the file can be written, the same way out keeps what was typed.
            blockMarch(false);
            if (c.idleProcess) {
                window_->Tray().MinimiseToTray();
            } else {
                // The same request now succeeds.
                QVERIFY(window_->ShutdownRequested());
            }
            QCOMPARE(closed.count(), 1);
            // The typing from before the failure is what reaches the file.
            QCOMPARE(Stored().rows[2].memo, std::string("typed"));
        }
    }

    // The tray's exit waits while the clock time dialog is open (a session's end does not wait: it closes
    // the dialog with the time it proposed).
    void trayExitWaitsWhileTheClockTimeDialogIsOpen() {
        Open([](SettingsRecord& r) { r.endAutoIn = kAutoEntryFull; });
        ShowMarch();
        // The exit item follows the clock time dialog's visibility, both ways.
        QVERIFY(window_->Tray().TrayExitItem()->isEnabled());
        window_->Dialogs().ClockTime().show();
        QVERIFY(!window_->Tray().TrayExitItem()->isEnabled());
        window_->Dialogs().ClockTime().hide();
        QVERIFY(window_->Tray().TrayExitItem()->isEnabled());
    }

    void closingClocksOutUnlessHandedOff() {
        Open([](SettingsRecord& r) { r.endAutoIn = kAutoEntryFull; });
        ShowMarch();
        // close() itself writes the clock-out with EndAutoIn Full.
        QVERIFY(window_->close());
        QCOMPARE(Stored().rows[kToday - 1].clockOut, Proposed(ClockMode::Out));
    }

    void minimiseHandsOverToNappo() {
        const struct {
            CommandLine line;
            const char* extra;
        } cases[] = {
            {{"user 1", false, false, false}, "/U:user 1"}, {{"", true, false, false}, "/M"}, {{}, nullptr}};
        for (const auto& c : cases) {
            init();
            Open([](SettingsRecord& r) {
                r.idleProcess = true;
                r.iconSelect = 1;
                r.endAutoIn = kAutoEntryFull;
            });
            window_->SetStartup(c.line);
            window_->show();
            QTRY_VERIFY(window_->FirstShown());
            QSignalSpy closed(window_.get(), &MainWindow::Closed);
            SetCell(3, kColMemo, "typed");
            window_->Tray().MinimiseToTray();
            // The number after /Idle is 1 here, where iconSelect is 1;
            // autoMinimizeHandsOverRightAfterTheClockIn, which leaves it unset, expects 0.
            QStringList expected{QDir(QApplication::applicationDirPath()).filePath("nappo"), "/Idle", "1"};
            if (c.extra) expected << c.extra;
            QCOMPARE(started_.size(), 1);
            QCOMPARE(started_.first(), expected);
            QVERIFY(window_->Tray().HandOffLaunched());
            // The hand-off closes the window once, unasked.
            QCOMPARE(closed.count(), 1);
            QCOMPARE(saveQuestions_, 0);
            const MonthRecord stored = Stored();
            QCOMPARE(stored.rows[2].memo, std::string("typed"));
            // The typing is saved, but no clock-out is written even with EndAutoIn Full.
            QCOMPARE(stored.rows[kToday - 1].clockOut, std::string());
        }
    }

    void failedHandOffKeepsTheWindow() {
        Open([](SettingsRecord& r) { r.idleProcess = true; });
        ShowMarch();
        startSucceeds_ = false;
        window_->Tray().MinimiseToTray();
        // The exact caption and text of the launch failure.
        QCOMPARE(messages_, QStringList{QString::fromUtf8("起動ｴﾗｰ|Napop.exeの起動に失敗しました。")});
        QVERIFY(!window_->Tray().HandOffLaunched());
        // No tray on this desktop: the window stays on the taskbar, minimised.
        QVERIFY(window_->isVisible());
        QVERIFY(window_->isMinimized());
        // tray_ is false from init, so there is no tray icon to show.
        QVERIFY(!window_->Tray().TrayIcon()->isVisible());
    }

    void trayMinimiseAndOpen() {
        tray_ = true;
        Open([](SettingsRecord& r) { r.iconSelect = 1; });
        ShowMarch();
        window_->Tray().MinimiseToTray();
        QVERIFY(!window_->isVisible());
        QVERIFY(window_->Tray().TrayIcon()->isVisible());
        // Compared pixel by pixel at 16 pixels against the icon for iconSelect 1.
        const QImage chosen = QIcon(":/icons/tray-computer.png").pixmap(16).toImage();
        QVERIFY(!chosen.isNull());
        QCOMPARE(window_->Tray().TrayIcon()->icon().pixmap(16).toImage(), chosen);
        const QList<QAction*> items = window_->Tray().TrayIconPopupMenu()->actions();
        // Open, a separator and Exit, in that order.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QString::fromUtf8("開く(&O)"));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->text(), QString::fromUtf8("終了(&X)"));
        window_->Tray().TrayOpenItem()->trigger();
        QVERIFY(window_->isVisible());
        QVERIFY(!window_->Tray().TrayIcon()->isVisible());
    }

    void restoreAsksTheStartupPassword() {
        tray_ = true;
        Open([](SettingsRecord& r) {
            r.pass = HashPassword("open");
            r.reOpenPassIn = true;
        });
        ShowMarch();
        window_->Tray().MinimiseToTray();
        PasswordAnswers answers{{std::nullopt}};
        answers.whileOpen = [this] {
            // The dialog is open at this point; shown staying 1 below proves the second Restore
            // did not show another.
            QVERIFY(window_->Tray().RestoreDialog());
            window_->Tray().Restore();  // a second request while the dialog is open is ignored
        };
        answers.AnswerOn(desktop_);
        window_->Tray().Restore();
        QCOMPARE(answers.shown, 1);
        // Cancelled: the window stays in the tray.
        QVERIFY(!window_->isVisible());
        QVERIFY(window_->Tray().TrayIcon()->isVisible());
        PasswordAnswers right{{"OPEN"}};
        right.AnswerOn(desktop_);
        window_->Tray().Restore();
        QVERIFY(window_->isVisible());
    }

    void restoreFromTheTaskbarAsksThePassword() {
        // No tray: the window waits minimised on the taskbar, and whatever brings it back meets the gate.
        Open([](SettingsRecord& r) {
            r.pass = HashPassword("open");
            r.reOpenPassIn = true;
        });
        ShowMarch();
        window_->showMinimized();
        QTRY_VERIFY(window_->isMinimized());
        // Lets the minimise settle before the restore starts.
        QCoreApplication::processEvents();
        PasswordAnswers wrong{{std::nullopt}};
        wrong.AnswerOn(desktop_);
        bool registerCovered = false;
        // The register is hidden while the password is asked, so nothing can be read behind the
        // dialog.
        wrong.whileOpen = [&] { registerCovered = !window_->centralWidget()->isVisible(); };
        window_->showNormal();  // as a click on the taskbar entry does
        QTRY_COMPARE(wrong.shown, 1);
        QVERIFY(registerCovered);
        // A cancelled password sends the window back to minimised.
        QTRY_VERIFY(window_->isMinimized());
        PasswordAnswers right{{"OPEN"}};
        right.AnswerOn(desktop_);
        window_->showNormal();
        QTRY_COMPARE(right.shown, 1);
        QVERIFY(window_->isVisible());
        QVERIFY(!window_->isMinimized());
        QVERIFY(window_->centralWidget()->isVisible());
    }

    void trayRestoresAMaximisedWindowMaximised() {
        tray_ = true;
        Open();
        ShowMarch();
        window_->showMaximized();
        QTRY_VERIFY(window_->isMaximized());
        window_->Tray().MinimiseToTray();
        QVERIFY(!window_->isVisible());
        window_->Tray().TrayOpenItem()->trigger();
        QVERIFY(window_->isVisible());
        // The maximised state survives the trip through the tray.
        QVERIFY(window_->isMaximized());
    }

    void minimiseButtonGoesIntoTheTray() {
        tray_ = true;
        Open([](SettingsRecord& r) { r.iconSelect = 1; });
        ShowMarch();
        window_->showMinimized();  // as the window system does for the title-bar button
        QTRY_VERIFY(!window_->isVisible());
        QVERIFY(window_->Tray().TrayIcon()->isVisible());
        QCOMPARE(window_->Tray().TrayIcon()->icon().pixmap(16).toImage(),
                 QIcon(":/icons/tray-computer.png").pixmap(16).toImage());
        // idleProcess is off, so minimising goes into the tray with no hand-off.
        QVERIFY(started_.isEmpty());
    }

    void autoMinimizeHandsOverRightAfterTheClockIn() {
        Open([](SettingsRecord& r) {
            r.startAutoIn = kAutoEntryFull;
            r.startAutoMinimize = true;
            r.idleProcess = true;
        });
        QSignalSpy closed(window_.get(), &MainWindow::Closed);
        window_->SetStartup({});
        window_->show();
        // First show clocks in and then hands off at once, closing the window.
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(started_.size(), 1);
        // mid(1) drops the program path; 0 follows /Idle with iconSelect unset.
        QCOMPARE(started_.first().mid(1), QStringList({"/Idle", "0"}));
        const MonthRecord stored = Stored();
        QCOMPARE(stored.rows[kToday - 1].clockIn, Proposed(ClockMode::In));
        // Handing off writes no clock-out.
        QCOMPARE(stored.rows[kToday - 1].clockOut, std::string());
    }

    void firstShowScrollsTodayIntoView() {
        // Ten rows above today where the month allows it, never past the last day at the bottom.
        for (const int day : {5, 28}) {
            init();
            Open();
            // Overrides the kNow clock that Open set.
            desktop_.clock = ClockAt(QDateTime(QDate(2004, 3, day), QTime(8, 0)));
            window_->SetStartup({});
            window_->show();
            QTRY_VERIFY(window_->FirstShown());
            const QScrollBar* bar = window_->Grid()->verticalScrollBar();
            QVERIFY(bar->maximum() > 0);
            // Day 5 has fewer than ten rows above it, so the bar stays at the top; day 28 would
            // need the bar past the last day, so it stops at its maximum.
            QCOMPARE(bar->value(), day == 5 ? 0 : bar->maximum());
            QCOMPARE(window_->Grid()->CursorRow(), day);
        }
    }

    void downStartClocksOutAndCloses() {
        Open([](SettingsRecord& r) {
            r.endAutoIn = kAutoEntryFull;
            r.idleProcess = true;  // no hand-off on a hand-back start
        });
        QSignalSpy closed(window_.get(), &MainWindow::Closed);
        // The fourth field set: the window clocks out and closes without showing itself for use.
        window_->SetStartup({"", false, false, true});
        window_->show();
        QTRY_COMPARE(closed.count(), 1);
        // Nothing is started even with idleProcess set.
        QVERIFY(started_.isEmpty());
        QCOMPARE(Stored().rows[kToday - 1].clockOut, Proposed(ClockMode::Out));
    }

    void dispStartRestoresThroughTheGate() {
        tray_ = true;
        Open([](SettingsRecord& r) {
            r.pass = HashPassword("open");
            r.reOpenPassIn = true;
        });
        PasswordAnswers answers{{"x", "y", "z"}};
        answers.AnswerOn(desktop_);
        // The third field set: the window starts in the tray and restoring it goes through the
        // gate.
        window_->SetStartup({"", false, true, false});
        window_->show();
        // Three wrong answers; the third warning finds no answers left and cancels.
        QTRY_COMPARE(answers.shown, 3);
        // The gate refused, so the window stays in the tray.
        QVERIFY(!window_->isVisible());
        QVERIFY(window_->Tray().TrayIcon()->isVisible());
    }

  private:
    // Made anew by init for every test and round; holds settings and month files.
    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<SettingsStore> store_;
    // Destroyed before store_ on teardown, since members go in reverse order of declaration.
    std::unique_ptr<MainWindow> window_;
    // What the trayAvailable hook reports.
    bool tray_ = false;
    // What the startProcess hook reports for each launch.
    bool startSucceeds_ = true;
    // Each launch asked for, as program followed by its arguments.
    QList<QStringList> started_;
    // Each message and notice, as "caption|text".
    QStringList messages_;
    // How many times the window asked whether to save.
    int saveQuestions_ = 0;
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
