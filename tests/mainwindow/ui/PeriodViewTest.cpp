// The arbitrary period view of the main window: the period dialog, the days gathered from the month files
// (cut-off day 20), the commands off during the view, and leaving it. "Now" is Wednesday 10 March 2004.
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "app/ui/ProgramWindows.h"
#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/PeriodDialog.h"
#include "register/SettingsRules.h"

using namespace zazeri;

// Drives the period view of a main window on its own store with cut-off day 20. `desktop_` answers
// each dialog and question. `saveQuestions_` and `messages_` record what the window asked or
// reported since `init`.
class PeriodViewTest : public QObject {
    Q_OBJECT

    // Answers the questions and dialogs of each test; reset with every window made.
    testing::ScriptedDesktop desktop_;

  private:
    // A register month of the store's user saved with clock times on the rows of the given dates.
    void SaveMonth(int year, int month, std::initializer_list<const char*> dates) {
        // Loads the month through the store's context, so rows follow the cut-off day. With
        // cut-off 20, the April file holds 21 March … 20 April.
        MonthContext context;
        MonthRecord record;
        std::string error;
        QVERIFY(MonthContextOf(*store_, &context, &error));
        QVERIFY(LoadMonth(record, year, month, context, &error));
        for (const char* date : dates) {
            for (int i = 0; i < record.dayCount; ++i) {
                // Dates compare as stored, padded as in `" 4/ 1"`. A date outside the month's rows
                // changes nothing.
                if (record.rows[i].date != date) continue;
                record.rows[i].clockIn = " 9:00";
                record.rows[i].clockOut = "19:30";
                // The memo records the file name, for example "200404.dat", so a test can tell
                // which file a shown row came from.
                record.rows[i].memo = MonthFileName(year, month);
            }
        }
        // Qualified, because the member `SaveMonth` hides the library function of the same name.
        QVERIFY(zazeri::SaveMonth(record, context, WorkRulesOf(store_->record()),
                                  PaySettingsOf(store_->record()), &error));
    }

    // Chooses start … end in the period dialog and presses OK; the answer is the dialog's.
    void Enter(const QDate& start, const QDate& end) {
        // The result is set to Rejected before OK is clicked. If the dialog refuses the dates, the
        // result stays Rejected and the returned answer reflects the refusal.
        desktop_.Answer<PeriodDialog>([=](PeriodDialog& dialog) {
            dialog.SetPeriod(start, end);
            dialog.setResult(QDialog::Rejected);
            dialog.OkButton()->click();
            return dialog.result();
        });
        window_->Period().Enter();
    }

    // `row` is 1-based. Writing the memo through `EditRole` marks the shown month modified.
    void TypeMemo(int row) {
        window_->Model()->setData(window_->Model()->index(row - 1, kColMemo), QString("typed"), Qt::EditRole);
    }

    QString Box(const char* name) const { return window_->findChild<QLineEdit*>(name)->text(); }
    // The command list mixes menu actions and buttons, so the action is looked up first and the
    // button second.
    bool Enabled(const char* name) const {
        if (auto* action = window_->findChild<QAction*>(name)) return action->isEnabled();
        return window_->findChild<QPushButton*>(name)->isEnabled();
    }

  private slots:
    // Each test gets a fresh temporary directory and a store whose cut-off day 20 is saved before
    // the window is made. The clock is fixed at noon on 10 March 2004.
    void init() {
        dataDir_ = std::make_unique<QTemporaryDir>();
        StorePaths paths = StorePathsFromEnvironment(dataDir_->filePath("data").toStdString());
        paths.configDir = dataDir_->filePath("config").toStdString();
        store_ = std::make_unique<SettingsStore>(paths, "");
        std::string error;
        QVERIFY(store_->Load(&error));
        store_->record().simeDay = 20;
        QVERIFY(store_->Save(&error));
        desktop_.Reset();
        window_ = MakeMainWindow();
        desktop_.clock = ClockAt(QDateTime(QDate(2004, 3, 10), QTime(12, 0)));
        // Every save question is counted and cancelled, so nothing typed is saved or discarded by
        // it.
        desktop_.askSave = [this] {
            ++saveQuestions_;
            return QMessageBox::Cancel;
        };
        // Only error boxes are expected. Each one is kept as "caption|text" for comparison.
        desktop_.message = [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
            QCOMPARE(icon, QMessageBox::Critical);
            messages_ << caption + "|" + text;
        };
        QVERIFY(window_->AttachStore(store_.get(), &error));
        QVERIFY(window_->LoadMonthShown(2004, 3, true));
        // Counters are zeroed after the March load, so they hold only what the test itself causes.
        saveQuestions_ = 0;
        messages_.clear();
    }
    void cleanup() {
        // The window goes first because it holds the store attached in `init`, and the store goes
        // before the directory it lives in.
        window_.reset();
        store_.reset();
        dataDir_.reset();
    }

    void dialogTakesOneToThirtyOneDays() {
        int shown = 0;
        desktop_.Answer<PeriodDialog>([&](PeriodDialog& dialog) {
            ++shown;
            // First use: today's calendar month.
            EXPECT_DATES(dialog, QDate(2004, 3, 1), QDate(2004, 3, 31));
            // Cancelling the dialog leaves the month shown with no view.
            return int(QDialog::Rejected);
        });
        window_->Period().Enter();
        QCOMPARE(shown, 1);
        QVERIFY(!window_->Session().PeriodActive());

        const QString refused = QString::fromUtf8("集計期間ｴﾗｰ|集計期間を正しく設定して下さい。");
        const struct {
            QDate start;
            QDate end;
            bool accepted;
        } cases[] = {
            {QDate(2004, 4, 1), QDate(2004, 5, 1), true},   // 31 days
            {QDate(2004, 4, 1), QDate(2004, 5, 2), false},  // 32 days
            {QDate(2004, 4, 2), QDate(2004, 4, 1), false},  // end before start
            {QDate(2004, 4, 1), QDate(2004, 4, 1), true},   // one day
        };
        // For an accepted period there is no message, the view is on, and the day count is `daysTo
        // + 1`: 1 April … 1 May gives 30 + 1 = 31. For a refused one there is one error and no
        // view. Leaving after each case lets the next one start from the month.
        for (const auto& c : cases) {
            messages_.clear();
            Enter(c.start, c.end);
            QCOMPARE(messages_, c.accepted ? QStringList{} : QStringList{refused});
            QCOMPARE(window_->Session().PeriodActive(), c.accepted);
            if (c.accepted) QCOMPARE(window_->Model()->DayCount(), int(c.start.daysTo(c.end)) + 1);
            window_->Period().Leave();
        }
        // Later uses show the last chosen dates.
        QCOMPARE(window_->Period().Dialog()->StartDate(), QDate(2004, 4, 1));
        window_->Period().Dialog()->DateOnce(QDate(2004, 3, 10));
        QCOMPARE(window_->Period().Dialog()->EndDate(), QDate(2004, 4, 1));
    }

    // With cut-off 20, days 1–20 of April are read from the April file and days 21–30 from the May
    // file. The memos written by `SaveMonth` show the source of each row.
    void aprilComesFromTheAprilAndMayFiles() {
        SaveMonth(2004, 4, {" 4/ 1", " 4/20"});
        SaveMonth(2004, 5, {" 4/21", " 4/30"});
        Enter(QDate(2004, 4, 1), QDate(2004, 4, 30));
        QVERIFY(window_->Session().PeriodActive());
        const MonthRecord& month = window_->Month();
        QCOMPARE(window_->Model()->DayCount(), 30);
        const struct {
            int row;
            const char* memo;
        } rows[] = {{1, "200404.dat"}, {20, "200404.dat"}, {21, "200405.dat"}, {30, "200405.dat"}, {2, ""}};
        for (const auto& r : rows) QCOMPARE(month.rows[r.row - 1].memo, std::string(r.memo));
        QCOMPARE(month.rows[0].date, std::string(" 4/ 1"));
        QCOMPARE(month.rows[29].date, std::string(" 4/30"));
        // Recalculated: four days of 2:30 overtime.
        QCOMPARE(Box("KeiTMemo"), QString(" 10:00"));
        QCOMPARE(Box("YearMemo"), QString("2004"));
        QCOMPARE(Box("MonthMemo"), QString("4"));
    }

    // The boxes show the month of the period's end date: 15 April … 14 May shows month 5. Commands
    // that save or change a month are off; viewing, printing and export stay on.
    void boxesShowTheEndDatesMonthAndCommandsAreOff() {
        window_->SetStartup({"", true, false, false});  // with the user menu
        QVERIFY(window_->Layout().userMenu->menuAction()->isEnabled());
        Enter(QDate(2004, 4, 15), QDate(2004, 5, 14));
        QCOMPARE(Box("MonthMemo"), QString("5"));
        const struct {
            const char* name;
            bool enabled;
        } commands[] = {
            {"NextButton", false},     {"NextItem", false},       {"SaveButton", false},
            {"SaveItem", false},       {"CalcButton", false},     {"JumpItem", false},
            {"SettingItem", false},    {"MokuhyoBarItem", false}, {"HolidayItem", false},
            {"YearCalcButton", false}, {"PeriodEndItem", true},   {"PeriodItem", true},
            {"PrintItem", true},       {"CsvItem", true},         {"TotalButton", true},
            {"VacationButton", true},
        };
        // The command's name is the failure message, so a wrong state names its command.
        for (const auto& c : commands) QVERIFY2(Enabled(c.name) == c.enabled, c.name);
        QVERIFY(window_->findChild<QAction*>("PeriodItem")->isChecked());
        QVERIFY(!window_->Layout().userMenu->menuAction()->isEnabled());
        // Nothing of the view is saved as a month.
        QVERIFY(!window_->SaveMonthShown());
        QVERIFY(!QFile::exists(dataDir_->filePath("data/200405.dat")));

        // Ending the view returns to March and turns the commands back on.
        window_->findChild<QAction*>("PeriodEndItem")->trigger();
        QVERIFY(!window_->Session().PeriodActive());
        QCOMPARE(Box("MonthMemo"), QString("3"));
        QVERIFY(Enabled("NextButton") && Enabled("SaveItem") && !Enabled("PeriodEndItem"));
        QVERIFY(!window_->findChild<QAction*>("PeriodItem")->isChecked());
        QVERIFY(window_->Layout().userMenu->menuAction()->isEnabled());
    }

    // Typing left unsaved prompts the save question before the view. Cancel keeps the month and
    // its typing.
    void typingBeforeTheViewIsAskedAbout() {
        TypeMemo(1);
        Enter(QDate(2004, 4, 1), QDate(2004, 4, 30));
        QCOMPARE(saveQuestions_, 1);  // Cancel: no view, the typing stays
        QVERIFY(!window_->Session().PeriodActive());
        QCOMPARE(window_->Month().rows[0].memo, std::string("typed"));
    }

    void menuCheckFollowsTheView() {
        QAction* item = window_->findChild<QAction*>("PeriodItem");
        const auto choose = [&](bool ok) {
            desktop_.Answer<PeriodDialog>([ok](PeriodDialog& dialog) {
                dialog.SetPeriod(QDate(2004, 4, 1), QDate(2004, 4, 30));
                if (!ok) return int(QDialog::Rejected);
                dialog.setResult(QDialog::Rejected);
                dialog.OkButton()->click();
                return dialog.result();
            });
            item->trigger();
        };
        choose(false);  // the dialog cancelled
        QVERIFY(!item->isChecked());
        TypeMemo(1);
        choose(true);  // stopped at the unsaved-changes question
        QCOMPARE(saveQuestions_, 1);
        QVERIFY(!item->isChecked());
        // Answering No lets the view start despite the typing.
        desktop_.askSave = [] { return QMessageBox::No; };
        choose(true);
        QVERIFY(window_->Session().PeriodActive());
        QVERIFY(item->isChecked());
        choose(false);  // a second period cancelled keeps the view on
        QVERIFY(window_->Session().PeriodActive());
        QVERIFY(item->isChecked());
    }

    // During the view, typing and a second period raise no save question, and closing ends the
    // view without asking.
    void closingDuringTheViewAsksNothingAboutIt() {
        SaveMonth(2004, 4, {" 4/ 1"});
        Enter(QDate(2004, 4, 1), QDate(2004, 4, 30));
        TypeMemo(1);
        // A second period while the view is on asks nothing either.
        Enter(QDate(2004, 4, 1), QDate(2004, 4, 30));
        TypeMemo(1);
        window_->show();
        QVERIFY(window_->close());
        QCOMPARE(saveQuestions_, 0);
        QVERIFY(!window_->Session().PeriodActive());
        MonthContext context;
        MonthRecord april;
        std::string error;
        QVERIFY(MonthContextOf(*store_, &context, &error) && LoadMonth(april, 2004, 4, context, &error));
        // The April file starts on 21 March, so 1 April is row 12. Its memo still holds what
        // `SaveMonth` wrote, not the view's "typed".
        QCOMPARE(april.rows[11].memo, std::string("200404.dat"));
    }

    // A second period does not replace the month to return to. Leaving goes back to March, the
    // month shown before the first period.
    void leavingAfterASecondPeriodReturnsToTheMonthBefore() {
        SaveMonth(2004, 3, {" 3/ 1"});
        Enter(QDate(2004, 4, 1), QDate(2004, 4, 30));
        Enter(QDate(2004, 5, 1), QDate(2004, 5, 31));
        QCOMPARE(Box("MonthMemo"), QString("5"));
        window_->Period().Leave();
        QCOMPARE(Box("YearMemo"), QString("2004"));
        QCOMPARE(Box("MonthMemo"), QString("3"));
        QCOMPARE(window_->Month().month, 3);
        QCOMPARE(window_->Model()->DayCount(), 29);  // 21 February … 20 March 2004
        // 21 … 29 February 2004 fill nine rows, so 1 March is index 9. Its memo names the March
        // file saved above.
        QCOMPARE(window_->Month().rows[9].memo, std::string("200403.dat"));
        QVERIFY(!window_->Month().IsModified());
    }

  private:
    // A failing `QCOMPARE` returns only from this helper. The failure is still recorded for the
    // test.
    static void EXPECT_DATES(PeriodDialog& dialog, const QDate& start, const QDate& end) {
        QCOMPARE(dialog.StartDate(), start);
        QCOMPARE(dialog.EndDate(), end);
    }

    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<MainWindow> window_;
    // Counts `askSave` calls since the end of `init`.
    int saveQuestions_ = 0;
    QStringList messages_;
};

QTEST_MAIN(PeriodViewTest)
#include "PeriodViewTest.moc"
