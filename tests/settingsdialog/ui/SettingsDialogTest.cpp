// The settings dialog's frame and its work and pay page, driven through the real dialog on a settings
// store of its own; the cut-off rebuild through the main window's settings command.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AccessibleNames.h"
#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "app/ui/ProgramWindows.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/MainWindow.h"
#include "register/DayEntry.h"
#include "register/SettingsRules.h"
#include "settingsdialog/ui/LimitsPage.h"
#include "settingsdialog/ui/SettingGrid.h"
#include "settingsdialog/ui/SettingsDialog.h"
#include "settingsdialog/ui/TimeAdjustPage.h"
#include "settingsdialog/ui/WorkPayPage.h"

using namespace zazeri;

namespace {

// A fixed moment for the main-window tests: today's month is March 2004, so a cut-off day of 20
// makes it begin on 21 February.
const QDateTime kNow(QDate(2004, 3, 10), QTime(19, 31));

// Reads a whole file and gives an empty array when it cannot be opened; the before-and-after
// checks on a user's file rely on this.
QByteArray FileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// init() gives each test a new temporary data folder, and every store, dialog and read of saved
// values reaches it through Paths().
class SettingsDialogTest : public QObject {
    Q_OBJECT

    // Answers the questions and dialogs of each test; reset with every window made.
    testing::ScriptedDesktop desktop_;

  private:
    StorePaths Paths() const {
        // Starts from the environment's paths rooted in the temporary folder, then moves the
        // config folder inside it as well, so that no test touches the real configuration.
        StorePaths paths = StorePathsFromEnvironment(dataDir_->path().toStdString());
        paths.configDir = dataDir_->filePath("config").toStdString();
        return paths;
    }

    // A store of the user whose saved settings are first changed by edit.
    std::unique_ptr<SettingsStore> MakeStore(const std::string& user = "",
                                             const std::function<void(SettingsRecord&)>& edit = {}) {
        // Load and Save errors are only logged, so the test goes on and fails on its own
        // comparisons.
        auto store = std::make_unique<SettingsStore>(Paths(), user);
        std::string error;
        if (!store->Load(&error)) qWarning() << QString::fromStdString(error);
        // The edited record is saved at once, so that a later Saved(), or a dialog on a new store,
        // sees it on disk.
        if (edit) {
            edit(store->record());
            if (!store->Save(&error)) qWarning() << QString::fromStdString(error);
        }
        return store;
    }

    // The settings as saved, read by a store of their own.
    SettingsRecord Saved(const std::string& user = "") { return MakeStore(user)->record(); }

    // Runs the dialog modally; whileOpen acts in it once it is shown. A dialog still open afterwards is
    // closed so that a failing step never leaves the test waiting.
    void Run(SettingsDialog& dialog, const std::function<void()>& whileOpen) {
        // The single shot runs only after exec() has started its event loop, so the steps act on
        // the shown modal dialog. Closing it with Rejected lets exec() return.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.activateWindow();
            if (!QTest::qWaitForWindowActive(&dialog)) qWarning("the dialog never became active");
            whileOpen();
            stillOpen_ = dialog.isVisible();
            if (dialog.isVisible()) dialog.done(QDialog::Rejected);
        });
        dialog.exec();
    }

    static QLineEdit* Box(SettingsDialog& dialog, const char* name) {
        // Looks for the object name on the work and pay page first, then on the limits page.
        if (auto* box = dialog.WorkPay()->findChild<QLineEdit*>(QLatin1String(name))) return box;
        return dialog.Limits()->findChild<QLineEdit*>(QLatin1String(name));
    }

    static QCheckBox* Check(SettingsDialog& dialog, const char* name) {
        return dialog.WorkPay()->findChild<QCheckBox*>(QLatin1String(name));
    }

    // Types into a box as the user does: entering it, replacing its text, leaving it for the OK button.
    static void Type(SettingsDialog& dialog, const char* name, const char* text) {
        QLineEdit* box = Box(dialog, name);
        // Taking focus first and giving it to OK afterwards triggers the box's leave handling,
        // which rewrites or refuses the text as it would for a user.
        box->setFocus();
        box->setText(U(text));
        dialog.OkButton()->setFocus();
    }

    static QAction* MenuItem(SettingsDialog& dialog, const char* caption) {
        // The caption must match exactly, including the accelerator marker; a caption that matches
        // nothing gives null.
        for (QAction* action : dialog.WorkPay()->GridPopupMenu()->actions())
            if (action->text() == U(caption)) return action;
        return nullptr;
    }

    std::unique_ptr<QTemporaryDir> dataDir_;
    bool stillOpen_ = false;

  private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void init() {
        // A new temporary folder for each test; replacing the pointer destroys the previous
        // folder, which removes it.
        dataDir_ = std::make_unique<QTemporaryDir>();
        stillOpen_ = false;
    }

    void cutOffChangeAsksAndTheAnswerDecides() {
        // Cancel keeps the dialog open and the cut-off at 31 in memory and on disk. No and Yes
        // both save 20, and only Yes asks for the month to be rebuilt.
        const struct {
            QMessageBox::StandardButton answer;
            bool open;
            int savedDay;
            bool recreate;
        } cases[] = {{QMessageBox::Cancel, true, 31, false},
                     {QMessageBox::No, false, 20, false},
                     {QMessageBox::Yes, false, 20, true}};
        for (const auto& c : cases) {
            // init() is called by hand so that each case starts in an empty data folder.
            init();
            auto store = MakeStore();
            const int payBefore = Saved().kin[0];
            SettingsDialog dialog(store.get());
            int asked = 0;
            desktop_.ask = [&](const QString&, const QString&) {
                ++asked;
                return c.answer;
            };
            int memoryDayAfterAnswer = 0;
            Run(dialog, [&] {
                Type(dialog, "SimeDayMemo", "20");
                Type(dialog, "KihonMemo", "1234");
                dialog.OkButtonClick();
                // Read right after the answer, to show that the store's memory already agrees with
                // what was saved at that moment.
                memoryDayAfterAnswer = store->record().simeDay;
            });
            QCOMPARE(asked, 1);
            QCOMPARE(stillOpen_, c.open);
            QCOMPARE(memoryDayAfterAnswer, c.savedDay);
            QCOMPARE(Saved().simeDay, c.savedDay);
            // The pay typed together with the cut-off day is saved only when the dialog closed; on
            // Cancel the earlier value stays.
            QCOMPARE(Saved().kin[0], c.open ? payBefore : 1234);
            QCOMPARE(dialog.RecreateMonth(), c.recreate);
        }
    }

    // A screen reader names every box of every page and of the dialogs the pages open by its own label:
    // the ten money boxes used to read their group's title "金額設定" all alike.
    void everyFieldIsNamedByItsLabel() {
        auto store = MakeStore();
        SettingsDialog dialog(store.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // An empty list means that every field, including those of the other pages, has an
        // accessible name.
        QCOMPARE(accessible_names::UnnamedFields(&dialog).join(", "), QString());
        // The ten money boxes by object name; each must read its own label, in this order.
        const QStringList money = {"KihonMemo", "TeateMemo", "ElseMemo", "ZanMemo",   "SZanMemo",
                                   "KZanMemo",  "KSZanMemo", "HZanMemo", "HSZanMemo", "TenbikiMemo"};
        QCOMPARE(accessible_names::SpokenNames(&dialog, money),
                 U("基本給額,手当金額,その他支給額,平日普通単価,平日深夜単価,休日普通単価,休日深夜単価,"
                   "法定普通単価,法定深夜単価,給与天引き")
                     .split(','));
        // Also covers the break grid and its line combo, which are not line edits.
        QCOMPARE(
            accessible_names::SpokenNames(&dialog, {"MokuMemo", "StartMemo", "EndMemo", "ZanLowLimitMemo",
                                                    "BreakStringGrid", "GridLineSelectComboBox"}),
            U("目標手取金額,定時時間 開始,定時時間 終了,最低残業時間,休憩時間,区切り線").split(','));
        dialog.close();
    }

    void anUnchangedCutOffDayAsksNothing() {
        auto store = MakeStore();
        SettingsDialog dialog(store.get());
        int asked = 0;
        // The comma expression counts the call and then returns Cancel; the count must stay at
        // zero.
        desktop_.ask = [&](const QString&, const QString&) { return ++asked, QMessageBox::Cancel; };
        Run(dialog, [&] { dialog.OkButtonClick(); });
        QCOMPARE(asked, 0);
        QVERIFY(!stillOpen_);
    }

    // Each box is rewritten when focus leaves it. A cut-off day of 0 becomes 1 and 29 becomes 31.
    // The compensatory time gains a minus sign. Money is grouped by thousands, and non-digits give
    // 0. A time with a one-digit hour is padded with a space, as in " 9:30".
    void boxesRewriteTheirTextWhenLeft() {
        auto store = MakeStore();
        SettingsDialog dialog(store.get());
        QStringList shown;
        QString moneyWhileEdited;
        Run(dialog, [&] {
            Type(dialog, "SimeDayMemo", "0");
            shown << Box(dialog, "SimeDayMemo")->text();
            Type(dialog, "SimeDayMemo", "29");
            shown << Box(dialog, "SimeDayMemo")->text();
            // The compensatory box is typed into only after its switch is turned on; the saved
            // record shows daikyuZanCalc set.
            Check(dialog, "DaikyuCheckBox")->setChecked(true);
            Type(dialog, "DaikyuMemo", "8:00");
            shown << Box(dialog, "DaikyuMemo")->text();
            Type(dialog, "KihonMemo", "1234567");
            shown << Box(dialog, "KihonMemo")->text();
            // Focus back in the money box shows the plain digits again, as moneyWhileEdited shows.
            Box(dialog, "KihonMemo")->setFocus();
            moneyWhileEdited = Box(dialog, "KihonMemo")->text();
            Type(dialog, "TeateMemo", "abc");
            shown << Box(dialog, "TeateMemo")->text();
            // The rates beyond 60 hours may be emptied (the ordinary rate) rather than turned into 0.
            shown << Box(dialog, "Zan60Memo")->text() << Box(dialog, "IntervalMemo")->text();
            Type(dialog, "Zan60Memo", "2000");
            shown << Box(dialog, "Zan60Memo")->text();
            // An emptied rate stays empty and is saved as empty text, not as 0.
            Type(dialog, "SZan60Memo", "");
            shown << Box(dialog, "SZan60Memo")->text();
            Type(dialog, "IntervalMemo", "9:30");
            shown << Box(dialog, "IntervalMemo")->text();
            dialog.OkButtonClick();
        });
        QCOMPARE(shown,
                 (QStringList{"1", "31", "-8:00", "1,234,567", "0", "1,800", "11:00", "2,000", "", " 9:30"}));
        QCOMPARE(moneyWhileEdited, QString("1234567"));
        const SettingsRecord saved = Saved();
        QCOMPARE(saved.kin[0], 1234567);
        QCOMPARE(saved.kin60Zan, std::string("2000"));
        QCOMPARE(saved.kin60SZan, std::string(""));
        QCOMPARE(saved.intervalTime, std::string(" 9:30"));
        QCOMPARE(saved.compensatoryDeduction.first, std::string("-8:00"));
        QVERIFY(saved.daikyuZanCalc);
    }

    // The limits of the overtime agreement: a value the key takes is stored in its form, any other goes
    // back to the one before; the special clause's boxes follow its switch.
    void theLimitsPageKeepsItsValuesInRange() {
        auto store = MakeStore();
        SettingsDialog dialog(store.get());
        QStringList shown;
        QStringList refusals;
        bool specialEnabled = true;
        bool monthEnabled = false;
        Run(dialog, [&] {
            // Switches to the limits page so that its boxes are visible while they are typed into.
            dialog.Pages()->setCurrentWidget(dialog.Limits());
            // One past the law's caps is refused, and the page says the cap is the law's.
            for (const auto& [name, text] : {std::pair{"KyoteiMonthLimitMemo", "45:01"},
                                             {"KyoteiTokuMonthMemo", "100:01"},
                                             {"KyoteiTokuAverageMemo", "80:01"},
                                             {"KyoteiTokuCountMemo", "7"},
                                             {"KyoteiMonthLimitMemo", "42"},
                                             {"KyoteiYearLimitMemo", "abc"},
                                             {"KyoteiTokuYearMemo", "720:01"},
                                             {"KyoteiTokuAverageMemo", "75:30"},
                                             {"KyoteiWarnPercentMemo", "101"},
                                             {"KyoteiStartMonthMemo", "1"}}) {
                // The refusal label is read after each entry. The entries include values one past
                // the legal caps, a bare 42 widened to 42:00, text that is refused, and a percent
                // above 100.
                Type(dialog, name, text);
                shown << Box(dialog, name)->text();
                refusals << dialog.Limits()->RefusalLabel()->text();
            }
            // Turning the special clause off disables its boxes but not the ordinary monthly
            // limit.
            dialog.Limits()->SpecialClauseBox()->setChecked(false);
            specialEnabled = Box(dialog, "KyoteiTokuMonthMemo")->isEnabled();
            monthEnabled = Box(dialog, "KyoteiMonthLimitMemo")->isEnabled();
            dialog.OkButtonClick();
        });
        // Refused values go back to their earlier value: 7 counts becomes 6, abc gives back 360:00
        // and 101 gives back 80.
        QCOMPARE(shown, (QStringList{"45:00", "100:00", "80:00", "6", "42:00", "360:00", "720:00", "75:30",
                                     "80", "1"}));
        // Entries 0, 1, 2, 3 and 6 are the ones past a legal cap and must say so; entry 4, the
        // accepted 42, clears the label.
        for (int i : {0, 1, 2, 3, 6})
            QVERIFY2(refusals[i].contains(QString::fromUtf8("法定の上限")), qPrintable(refusals[i]));
        QVERIFY(refusals[0].contains("45:00"));
        QVERIFY(refusals[4].isEmpty());
        QVERIFY(!specialEnabled);
        QVERIFY(monthEnabled);
        const SettingsRecord saved = Saved();
        QCOMPARE(saved.kyoteiMonthLimit, std::string("42:00"));
        QCOMPARE(saved.kyoteiYearLimit, std::string("360:00"));
        QCOMPARE(saved.kyoteiTokuAverage, std::string("75:30"));
        QCOMPARE(saved.kyoteiWarnPercent, 80);
        QCOMPARE(saved.kyoteiStartMonth, 1);
        QVERIFY(!saved.kyoteiTokubetsu);
        QVERIFY(saved.kyoteiCheck);
    }

    void registeredTimesAreReducedAndNormalised() {
        // The late-night end is reduced: 29:30 is stored as " 5:30", while 48:00 becomes 24:00.
        const std::pair<const char*, const char*> lateNightEnds[] = {{"29:30", " 5:30"}, {"48:00", "24:00"}};
        for (const auto& [typed, stored] : lateNightEnds) {
            init();
            auto store = MakeStore();
            SettingsDialog dialog(store.get());
            Run(dialog, [&] {
                SettingGrid* grid = dialog.WorkPay()->BreakGrid();
                // Rows and columns count from 1, and row 1 is stored as breaks[0]. Two half-filled
                // rows are saved as one break from 12:00 to " 0:00", and the second row is saved
                // empty.
                grid->SetText(1, 1, "12:00");
                grid->SetText(1, 2, "");
                grid->SetText(2, 1, "0:00");
                grid->SetText(2, 2, "");
                Type(dialog, "SinyaEndMemo", typed);
                dialog.OkButtonClick();
            });
            const SettingsRecord saved = Saved();
            QCOMPARE(saved.breaks[0], (TimePairText{"12:00", " 0:00"}));
            QCOMPARE(saved.breaks[1], (TimePairText{"", ""}));
            QCOMPARE(saved.lateNightHours.second, std::string(stored));
        }
    }

    // A standard work time longer than a day (30:00 typed for 3:00) is stored only when the user confirms it;
    // a whole day is asked nothing.
    void aStandardWorkLongerThanADayAsksFirst() {
        // No keeps the dialog open and saves nothing, while Yes stores the typed time. 24:01 in
        // the half-day box also asks. Exactly 24:00 asks nothing and the dialog closes. named is
        // text the question must contain.
        const struct {
            const char* box;
            const char* typed;
            QMessageBox::StandardButton answer;
            int asked;
            bool open;
            const char* named;
        } cases[] = {
            {"HyojunAllMemo", "30:00", QMessageBox::No, 1, true, "標準勤務時間 (終日) 30:00"},
            {"HyojunAllMemo", "30:00", QMessageBox::Yes, 1, false, "標準勤務時間 (終日) 30:00"},
            {"HandonKinmuMemo", "24:01", QMessageBox::No, 1, true, "標準勤務時間 (半ドン) 24:01"},
            {"HyojunAllMemo", "24:00", QMessageBox::No, 0, false, ""},
        };
        for (const auto& c : cases) {
            init();
            auto store = MakeStore();
            const SettingsRecord before = Saved();
            SettingsDialog dialog(store.get());
            int asked = 0;
            QString question;
            desktop_.ask = [&](const QString&, const QString& text) {
                ++asked;
                question = text;
                return c.answer;
            };
            Run(dialog, [&] {
                Type(dialog, c.box, c.typed);
                // The pay typed along with the time shows whether anything at all was saved.
                Type(dialog, "KihonMemo", "1234");
                dialog.OkButtonClick();
            });
            QCOMPARE(asked, c.asked);
            QVERIFY2(question.contains(U(c.named)), qPrintable(question));
            QCOMPARE(stillOpen_, c.open);
            const SettingsRecord saved = Saved();
            QCOMPARE(saved.kin[0], c.open ? before.kin[0] : 1234);
            // Picks the full-day or half-day pair by the box that was typed into and compares its
            // first field.
            const bool fullDay = std::string_view(c.box) == "HyojunAllMemo";
            const std::string stored =
                (fullDay ? saved.fullDayStandardWork : saved.halfDayStandardWork).first;
            const std::string old = (fullDay ? before.fullDayStandardWork : before.halfDayStandardWork).first;
            QCOMPARE(stored, c.open ? old : std::string(c.typed));
        }
    }

    void breakRowsInsertAndDeleteFromTheMenu() {
        auto store = MakeStore();
        SettingsDialog dialog(store.get());
        QStringList starts;
        Run(dialog, [&] {
            SettingGrid* grid = dialog.WorkPay()->BreakGrid();
            // Fills the starts with 9:00 to 18:00. Inserting at row 10 pushes 18:00 out and leaves
            // row 10 empty. Deleting row 1 then shifts 10:00 to 17:00 up, leaving rows 9 and 10
            // empty.
            for (int row = 1; row <= 10; ++row) grid->SetText(row, 1, QString("%1:00").arg(row + 8));
            grid->setFocus();
            grid->SetCurrent(10, 1);
            MenuItem(dialog, "行挿入")->trigger();
            grid->SetCurrent(1, 2);
            MenuItem(dialog, "行削除")->trigger();
            for (int row = 1; row <= 10; ++row) starts << grid->Text(row, 1);
            dialog.OkButtonClick();
        });
        QCOMPARE(starts, (QStringList{"10:00", "11:00", "12:00", "13:00", "14:00", "15:00", "16:00", "17:00",
                                      "", ""}));
        QCOMPARE(Saved().breaks[0].first, std::string("10:00"));
    }

    void breakRowsMoveAndTheKeysOfTheGrid() {
        auto store = MakeStore();
        SettingsDialog dialog(store.get());
        QStringList starts;
        int current = 0;
        QString focusAfterBacktab, focusAfterCtrlTab, focusAfterLastTab;
        int escapes = 0;
        QObject::connect(&dialog, &SettingsDialog::escapePressed, [&] { ++escapes; });
        Run(dialog, [&] {
            SettingGrid* grid = dialog.WorkPay()->BreakGrid();
            for (int row = 1; row <= 3; ++row) grid->SetText(row, 1, QString::number(row));
            grid->setFocus();
            grid->SetCurrent(2, 1);
            // Moving row 2 up swaps the first two starts, and the current row follows to 1.
            MenuItem(dialog, "上へ移動")->trigger();
            current = grid->CurrentRow();
            for (int row = 1; row <= 3; ++row) starts << grid->Text(row, 1);
            // The row keys belong to the table, not to the cell editor's word deletion.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
            starts << grid->Text(1, 1);
            // Esc from the cell editor is counted as the first escapePressed, and the dialog does
            // not close.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            grid->SetCurrent(1, 1);
            // Shift+Tab from the first cell leaves the grid backwards, for SinyaEndMemo.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            // Gives the event loop a turn, so the focus change has happened before the focus
            // widget is read.
            QTest::qWait(1);
            focusAfterBacktab = QApplication::focusWidget()->objectName();
            grid->setFocus();
            grid->SetCurrent(4, 2);
            // Ctrl+Tab from a middle cell leaves the grid forwards, for KihonMemo, and so does Tab
            // from the last cell.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QTest::qWait(1);
            focusAfterCtrlTab = QApplication::focusWidget()->objectName();
            grid->setFocus();
            grid->SetCurrent(10, 2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::qWait(1);
            focusAfterLastTab = QApplication::focusWidget()->objectName();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(starts, (QStringList{"2", "1", "3", "1"}));
        QCOMPARE(current, 1);
        QCOMPARE(escapes, 2);
        QVERIFY(stillOpen_);  // Esc never closes the dialog
        QCOMPARE(focusAfterBacktab, QString("SinyaEndMemo"));
        QCOMPARE(focusAfterCtrlTab, QString("KihonMemo"));
        QCOMPARE(focusAfterLastTab, QString("KihonMemo"));
    }

    void clipboardItemsActOnTheCellEditor() {
        auto store = MakeStore();
        SettingsDialog dialog(store.get());
        QString copied, afterCut, afterPaste;
        Run(dialog, [&] {
            SettingGrid* grid = dialog.WorkPay()->BreakGrid();
            grid->setFocus();
            grid->SetCurrent(3, 1);
            QLineEdit* editor = grid->Editor();
            // With no cell editor the steps stop here, and the empty strings then fail the
            // comparisons below.
            if (!editor) return;
            editor->setText("12:34");
            editor->selectAll();
            // Copy puts the selected text on the clipboard, Cut empties the editor, and Paste
            // restores the text, so the items act on the open cell editor.
            MenuItem(dialog, "コピー(&C)")->trigger();
            copied = QApplication::clipboard()->text();
            MenuItem(dialog, "切り取り(&T)")->trigger();
            afterCut = editor->text();
            MenuItem(dialog, "貼り付け(&P)")->trigger();
            afterPaste = editor->text();
        });
        QCOMPARE(copied, QString("12:34"));
        QCOMPARE(afterCut, QString());
        QCOMPARE(afterPaste, QString("12:34"));
    }

    void theTargetPairAlwaysHasOneChecked() {
        // Saved with the time target on; one click unchecks it, checks the take-home pair instead,
        // and swaps which box is enabled.
        auto store = MakeStore("", [](SettingsRecord& r) { r.mokuhyoTime = true; });
        SettingsDialog dialog(store.get());
        bool timeChecked = true, tedoriChecked = false, timeBoxEnabled = true, moneyBoxEnabled = false;
        Run(dialog, [&] {
            QTest::mouseClick(Check(dialog, "MokuTimeCheckBox"), Qt::LeftButton);
            timeChecked = Check(dialog, "MokuTimeCheckBox")->isChecked();
            tedoriChecked = Check(dialog, "MokuTedoriCheckBox")->isChecked();
            timeBoxEnabled = Box(dialog, "MokuTimeMemo")->isEnabled();
            moneyBoxEnabled = Box(dialog, "MokuMemo")->isEnabled();
            dialog.OkButtonClick();
        });
        QVERIFY(!timeChecked);
        QVERIFY(tedoriChecked);
        QVERIFY(!timeBoxEnabled);
        QVERIFY(moneyBoxEnabled);
        QVERIFY(!Saved().mokuhyoTime);
    }

    void readingTheDefaultSettingsWritesNothingUntilRegistered() {
        // The default settings hold 111 and user u1 holds 222; the dialog runs on u1's store.
        MakeStore("", [](SettingsRecord& r) { r.kin[0] = 111; });
        auto store = MakeStore("u1", [](SettingsRecord& r) { r.kin[0] = 222; });
        const std::string userFile = UserKeyFile(Paths(), "u1");
        SettingsDialog dialog(store.get());
        desktop_.ask = [](const QString&, const QString&) { return QMessageBox::No; };
        QString shown;
        const QByteArray bytesBefore = FileBytes(userFile);
        QByteArray bytesAfterReading;
        Run(dialog, [&] {
            // Reading the default settings fills the form with 111 but writes nothing to u1's
            // file. Confirming then saves 111 for u1, while the store stays on u1 and the defaults
            // keep 111.
            dialog.ReadCurrentButtonClick();
            shown = Box(dialog, "KihonMemo")->text();
            bytesAfterReading = FileBytes(userFile);
            dialog.OkButtonClick();
        });
        QCOMPARE(shown, QString("111"));
        QCOMPARE(store->currentUser(), std::string("u1"));
        QCOMPARE(MakeStore("u1")->record().kin[0], 111);
        QCOMPARE(MakeStore()->record().kin[0], 111);
        // The user's file must exist beforehand, so that equal bytes afterwards really show that
        // nothing was written.
        QVERIFY(!bytesBefore.isEmpty());
        QCOMPARE(bytesAfterReading, bytesBefore);
    }

    void cancelReloadsTheStoredSettings() {
        auto store = MakeStore("", [](SettingsRecord& r) { r.kin[0] = 300; });
        SettingsDialog dialog(store.get());
        Run(dialog, [&] {
            store->record().kin[0] = 999;  // as a confirmed sub-dialog writes into memory
            Type(dialog, "KihonMemo", "5");
            // Cancel reloads from disk, so both the typed 5 and the 999 put into memory give way
            // to the saved 300.
            dialog.CancelButtonClick();
        });
        QVERIFY(!stillOpen_);
        QCOMPARE(store->record().kin[0], 300);
        QCOMPARE(Saved().kin[0], 300);
    }

    // The switch ﾃﾞｽｸﾄｯﾌﾟへのﾛｸﾞｲﾝ時に起動する is whether the desktop's autostart entry is there: 登 録
    // writes or removes it, ｷｬﾝｾﾙ leaves it, and a folder that cannot take it keeps the dialog open with a
    // message and nothing saved.
    void loginStartWritesAndRemovesTheAutostartEntry() {
        const QString configHome = dataDir_->filePath("xdg-config");
        const QByteArray runConfigHome = qgetenv("XDG_CONFIG_HOME");
        // Restores the run's XDG_CONFIG_HOME when the test ends, even after a failed check; it
        // uses a unique_ptr deleter on this as a scope guard.
        const std::unique_ptr<void, std::function<void(void*)>> restore(
            this, [&](void*) { qputenv("XDG_CONFIG_HOME", runConfigHome); });
        qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
        const QString entry = configHome + "/autostart/zazeri.desktop";
        auto store = MakeStore("night");
        SettingsDialog dialog(store.get());
        auto* loginStart = dialog.TimeAdjust()->findChild<QCheckBox*>("LoginStartCheckBox");
        QVERIFY(loginStart);
        bool shownOn = true;
        // Opens the dialog once, records the switch's state on opening, sets it, and presses the
        // given button through a member pointer.
        const auto turn = [&](bool on, void (SettingsDialog::*button)()) {
            Run(dialog, [&] {
                shownOn = loginStart->isChecked();
                loginStart->setChecked(on);
                (dialog.*button)();
            });
        };
        // With Cancel the switch started off and no entry was written.
        turn(true, &SettingsDialog::CancelButtonClick);
        QVERIFY(!shownOn);
        QVERIFY(!QFile::exists(entry));
        turn(true, &SettingsDialog::OkButtonClick);
        QVERIFY(!stillOpen_);
        const QString written = QString::fromUtf8(FileBytes(entry.toStdString()));
        // The entry's Exec line runs this executable with the store's user, night.
        QVERIFY2(written.contains("\nExec=" + QCoreApplication::applicationFilePath() + " /U:night\n"),
                 qPrintable(written));
        turn(false, &SettingsDialog::OkButtonClick);
        // On reopening, the switch shows on, taken from the entry's presence; turning it off and
        // confirming removes the file.
        QVERIFY(shownOn);
        QVERIFY(!QFile::exists(entry));

        // A file where the autostart folder should be: no root can write into it either.
        QVERIFY(QDir(configHome + "/autostart").removeRecursively());
        // A plain file in place of the autostart folder, so the entry cannot be written.
        QFile blocker(configHome + "/autostart");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const bool adjustBefore = Saved("night").noAutoInAdjust;
        QString message;
        Run(dialog, [&] {
            loginStart->setChecked(true);
            dialog.TimeAdjust()->findChild<QCheckBox*>("NoAutoInAdjustCheckBox")->setChecked(!adjustBefore);
            // Queued before OkButtonClick, this fires inside the message box's own event loop,
            // reads its text and accepts it, so that OkButtonClick can return.
            QTimer::singleShot(0, &dialog, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    message = box->text();
                    box->accept();
                }
            });
            dialog.OkButtonClick();
        });
        QVERIFY(stillOpen_);
        QVERIFY2(message.contains(configHome + "/autostart"), qPrintable(message));
        // The other switch changed in the same attempt was not saved: the failed entry stops the
        // whole registration.
        QCOMPARE(Saved("night").noAutoInAdjust, adjustBefore);
    }

    void aConfirmedCutOffChangeRebuildsTodaysMonth() {
        // Both answers start with March saved under the old cut-off and a clock-in on row 5. Yes
        // rebuilds March from 21 February and drops that clock-in; No keeps 1 March as the first
        // day and keeps the typing.
        for (const bool rebuild : {true, false}) {
            init();
            auto store = MakeStore();
            desktop_.Reset();
            MainWindow window;
            auto* links = new ProgramWindows(&window);
            desktop_.clock = ClockAt(kNow);
            std::string error;
            QVERIFY(window.AttachStore(store.get(), &error));
            QVERIFY(window.LoadMonthShown(2004, 3, true));
            window.Session().TypeCell(5, kColClockIn, " 9:00");
            QVERIFY(window.SaveMonthShown());
            SettingsDialog* dialog = links->Settings();
            desktop_.ask = [rebuild](const QString&, const QString&) {
                return rebuild ? QMessageBox::Yes : QMessageBox::No;
            };
            // ShowSettings runs the dialog modally, so the steps are queued to fire inside it.
            QTimer::singleShot(0, dialog, [&] {
                // As the personal information dialog of the last page leaves them in memory.
                store->record().privateNameDisp = true;
                store->record().privateName = Cp932Literal("山田");
                Type(*dialog, "SimeDayMemo", "20");
                dialog->OkButtonClick();
                if (dialog->isVisible()) dialog->done(QDialog::Rejected);
            });
            window.ShowSettings();
            QCOMPARE(window.Store()->record().simeDay, 20);
            // The name put into memory shows in the title, so the window takes up the store's
            // record after the dialog.
            QVERIFY(window.windowTitle().contains(U("山田")));
            QCOMPARE(window.Month().month, 3);
            // The rebuilt month starts the day after the 20th of February.
            QCOMPARE(window.Month().rows[0].date, rebuild ? std::string(" 2/21") : std::string(" 3/ 1"));
            // Row 5 as typed is rows[4] here.
            QCOMPARE(window.Month().rows[4].clockIn.empty(), rebuild);
        }
    }

    void aCancelledQuestionKeepsAnotherMonthsTyping() {
        // Today's month, March, is saved under the old cut-off; May is then shown with unsaved
        // typing. Yes asks for a rebuild, while the save question is answered Cancel.
        auto store = MakeStore();
        desktop_.Reset();
        MainWindow window;
        auto* links = new ProgramWindows(&window);
        desktop_.clock = ClockAt(kNow);
        std::string error;
        QVERIFY(window.AttachStore(store.get(), &error));
        QVERIFY(window.LoadMonthShown(2004, 3, true));  // today's month, saved with the old cut-off day
        window.Session().TypeCell(5, kColClockIn, " 9:00");
        QVERIFY(window.SaveMonthShown());
        QVERIFY(window.LoadMonthShown(2004, 5, true));
        window.Session().TypeCell(1, kColMemo, "typed");
        // Cancel to the save question stops the move to today's month, so May and its typing stay
        // on screen.
        desktop_.askSave = [] { return QMessageBox::Cancel; };
        SettingsDialog* dialog = links->Settings();
        desktop_.ask = [](const QString&, const QString&) { return QMessageBox::Yes; };
        QTimer::singleShot(0, dialog, [&] {
            Type(*dialog, "SimeDayMemo", "20");
            dialog->OkButtonClick();
            if (dialog->isVisible()) dialog->done(QDialog::Rejected);
        });
        window.ShowSettings();
        QCOMPARE(window.Store()->record().simeDay, 20);
        QCOMPARE(window.Month().month, 5);
        QCOMPARE(window.Month().rows[0].memo, std::string("typed"));
        QVERIFY(window.Month().IsModified());
        // A restart before today's month is shown again finds it rebuilt: no day is in two month files.
        {
            // A second window on the same store finds March already rebuilt, so the rebuild was
            // written even though March was not shown.
            MainWindow restarted;
            new ProgramWindows(&restarted);
            QVERIFY(restarted.AttachStore(store.get(), &error));
            QVERIFY(restarted.LoadMonthShown(2004, 3, true));
            QCOMPARE(restarted.Month().rows[0].date, std::string(" 2/21"));
            QVERIFY(restarted.Month().rows[4].clockIn.empty());
        }
        // Today's month is rebuilt for the new cut-off day when it is shown next.
        desktop_.askSave = [] { return QMessageBox::No; };
        window.Navigation().CurrentMonth();
        QCOMPARE(window.Month().month, 3);
        QCOMPARE(window.Month().rows[0].date, std::string(" 2/21"));
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
