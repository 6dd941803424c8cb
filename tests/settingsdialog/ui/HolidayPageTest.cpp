// The holidays and calendar page through the real settings dialog: the holiday grid and its file, the
// colour slots, the leave boxes and the grid's keys.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ScriptedDesktop.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "settingsdialog/ui/HolidayPage.h"
#include "settingsdialog/ui/SettingGrid.h"
#include "settingsdialog/ui/SettingsDialog.h"

using namespace zazeri;

// Each test builds its own store in a fresh temporary folder, opens a SettingsDialog on it through
// OpenStore, and drives it modally through Run. The closing checks read the settings and holiday
// files back from disk, so they see only what the dialog wrote, not what it holds in memory.
class HolidayPageTest : public QObject {
    Q_OBJECT

    // Answers the questions and dialogs of each test.
    testing::ScriptedDesktop desktop_;

  private:
    // A store of its own for user (empty: the default user); edit changes its saved settings first.
    void OpenStore(const std::string& user = "", const std::function<void(SettingsRecord&)>& edit = {}) {
        // Both the data folder and the config folder are placed under dir_, which init replaces
        // for every test, so each test starts with no settings file and no Holiday.dat.
        StorePaths paths = StorePathsFromEnvironment(dir_->filePath("data").toStdString());
        paths.configDir = dir_->filePath("config").toStdString();
        store_ = std::make_unique<SettingsStore>(paths, user);
        std::string error;
        // The edit is saved before the dialog is built, so the dialog starts from the edited
        // values as stored settings. A failed QVERIFY here returns from OpenStore only, with
        // dialog_ left unset.
        QVERIFY(store_->Load(&error));
        if (edit) edit(store_->record());
        QVERIFY(store_->Save(&error));
        // The dialog keeps the raw store pointer; cleanup resets dialog_ before store_ so the
        // dialog is gone first.
        dialog_ = std::make_unique<SettingsDialog>(store_.get());
        // Counts Esc actions, which gridKeysHandTheFocusOnAndEscRunsTheEscAction expects to rise
        // by exactly one.
        QObject::connect(dialog_.get(), &SettingsDialog::escapePressed, [this] { ++escapes_; });
        // The fixed clock makes the greyed national holidays those of 2026, which the tooltips and
        // the year label below check as "2026年".
        desktop_.clock = Clock::FixedAt({{2026, 6, 1}, 12, 0});
        desktop_.chooseColour = [this](const QColor&) {
            return picked_ ? ToQColor(*picked_, QApplication::palette()) : QColor();
        };
    }

    // The dialog is shown modally on the holiday page; act runs while it is open and ends it.
    void Run(const std::function<void()>& act) {
        // A zero-delay timer runs only once exec() below has started its event loop. The page is
        // selected first, then act runs. If act leaves the dialog open, for example after a failed
        // check, reject ends exec so the test cannot hang.
        QTimer::singleShot(0, dialog_.get(), [this, act] {
            dialog_->Pages()->setCurrentWidget(Page());
            act();
            if (dialog_->isVisible()) dialog_->reject();
        });
        dialog_->exec();
    }

    HolidayPage* Page() { return dialog_->Holidays(); }
    SettingGrid* Grid() { return Page()->YearHolidayStringGrid(); }

    template <typename T>
    T* Control(const char* name) {
        T* control = Page()->findChild<T*>(QString::fromLatin1(name));
        if (!control) qFatal("no control %s", name);
        return control;
    }

    // Takes a zero-based row. The cell is scrolled into view first so that visualItemRect gives
    // coordinates inside the viewport. The plain click makes the cell current before the double
    // click, as a real double click would.
    void DoubleClick(int row, int column) {
        QTableWidgetItem* cell = Grid()->item(row, column);
        Grid()->scrollToItem(cell);
        const QPoint centre = Grid()->visualItemRect(cell).center();
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, centre);
    }

    // The FocusOut is sent straight to the box without moving the focus anywhere, so only the
    // box's own leaving code runs; this is the point where it tidies its text.
    void Leave(QLineEdit* box, const QString& typed) {
        box->setFocus();
        box->setText(typed);
        QFocusEvent leaving(QEvent::FocusOut);
        QApplication::sendEvent(box, &leaving);
    }

    // The per-user holiday file the page reads and writes; it is absent for a new user until the
    // dialog has run.
    std::string HolidayFile() { return UserDataPath(store_->paths(), store_->currentUser(), "Holiday.dat"); }

    // Reads the settings through a separate store, so a value counts only once it has reached the
    // file. A load failure only warns and returns whatever that store holds.
    SettingsRecord Saved() {
        SettingsStore reread(store_->paths(), store_->currentUser());
        std::string error;
        if (!reread.Load(&error)) qWarning() << QString::fromStdString(error);
        return reread.record();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<SettingsDialog> dialog_;
    std::optional<WinColour> picked_;
    int escapes_ = 0;

  private slots:
    // Runs once before any dialog is built, so every test lays out text with the same fonts.
    void initTestCase() { InstallFontSubstitutes(); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        // Each test starts with a cancelled colour dialog and no Esc actions counted.
        picked_.reset();
        escapes_ = 0;
    }
    // Destroys the dialog before the store it points into.
    void cleanup() {
        dialog_.reset();
        store_.reset();
    }

    // The grid has one row per day of a leap year, so 29 February has a row whatever the year.
    // Rows are zero-based while DayNumber is one-based: 1 January is day 1 and 31 December is day
    // 366 (row 365). Column 0 holds the read-only day labels, column 1 the mark and column 2 the
    // memo.
    void gridHasADayLabelForEveryDayOfALeapYear() {
        OpenStore();
        QCOMPARE(Grid()->rowCount(), 366);
        QCOMPARE(Grid()->item(0, 0)->text(), U(" 1月 1日"));
        QCOMPARE(Grid()->item(HolidayTable::DayNumber(2, 29) - 1, 0)->text(), U(" 2月29日"));
        QCOMPARE(Grid()->item(365, 0)->text(), U("12月31日"));
        QCOMPARE(Grid()->horizontalHeaderItem(2)->text(), U("   メ  モ   "));
        QVERIFY(!(Grid()->item(0, 0)->flags() & Qt::ItemIsEditable));
    }

    // "taro" has no holiday file yet; even a cancelled dialog writes one.
    void fileIsCreatedForAUserWithoutOneEvenWhenCancelled() {
        OpenStore("taro");
        QVERIFY(!QFileInfo::exists(QString::fromStdString(HolidayFile())));
        Run([this] {
            // The user's rows are empty; New Year's Day shows only as the calendar's, greyed.
            QCOMPARE(Grid()->item(0, 1)->text(), QString());
            QCOMPARE(Grid()->item(0, 2)->text(), QString());
            // Text and Placeholder take one-based day numbers, unlike item, so (1, 2) is the memo
            // of 1 January.
            QCOMPARE(Grid()->Placeholder(1, 2), U("元日"));
            dialog_->CancelButtonClick();
        });
        QVERIFY(QFileInfo::exists(QString::fromStdString(HolidayFile())));
        // The file is stored as CP932 bytes, so the search uses CP932-encoded literals. A line
        // such as "366=12月31日,,," shows day 366 with empty comma-separated fields. No "○" in the
        // file means no day was written as a holiday.
        std::ifstream in(HolidayFile(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        QVERIFY(bytes.find(Cp932Literal("366=12月31日,,,")) != std::string::npos);
        QVERIFY(bytes.find(Cp932Literal("○")) == std::string::npos);
    }

    void nationalHolidaysOfTheYearShowGreyedBesideTheUsersRows() {
        OpenStore();
        // The old holiday file is copied in place of the user's own before the dialog opens and
        // reads it.
        std::filesystem::create_directories(std::filesystem::path(HolidayFile()).parent_path());
        std::filesystem::copy_file(std::string(ZAZERI_TEST_DATA) + "/Holiday_old.dat", HolidayFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        // Day numbers, not rows. "between" (22 September) carries 国民の休日 only while 21 September
        // counts as a holiday, as the last checks of this test show.
        const int newYear = HolidayTable::DayNumber(1, 1);
        const int summer = HolidayTable::DayNumber(8, 14);
        const int oldBirthday = HolidayTable::DayNumber(12, 23);
        const int birthday = HolidayTable::DayNumber(2, 23);
        const int respect = HolidayTable::DayNumber(9, 21);
        const int between = HolidayTable::DayNumber(9, 22);
        Run([&] {
            // The old table's national rows are gone; its company day stays the user's own.
            QCOMPARE(Grid()->Text(newYear, 2), QString());
            QCOMPARE(Grid()->Placeholder(newYear, 1), U(" ○ "));
            QCOMPARE(Grid()->Placeholder(newYear, 2), U("元日"));
            QCOMPARE(Grid()->Text(summer, 2), U("夏季休暇"));
            QCOMPARE(Grid()->Text(summer, 1).trimmed(), U("○"));
            QCOMPARE(Grid()->Placeholder(summer, 2), QString());
            // 23 December gets neither a mark nor a greyed name in 2026, while 23 February carries
            // 天皇誕生日.
            QCOMPARE(Grid()->Text(oldBirthday, 1), QString());
            QCOMPARE(Grid()->Placeholder(oldBirthday, 2), QString());
            QCOMPARE(Grid()->Placeholder(birthday, 2), U("天皇誕生日"));
            QCOMPARE(Grid()->Placeholder(between, 2), U("国民の休日"));
            QCOMPARE(Grid()->item(newYear - 1, 2)->toolTip(), U("2026年の祝日「元日」"));

            // The greyed name is drawn in the empty cell, and the cell editor shows it too.
            Grid()->scrollToTop();
            // After scrollToTop, rows 0 and 1 are visible in the grabbed image.
            const QImage drawn = Grid()->viewport()->grab().toImage();
            // Counts the pixels that differ from the cell's top-left pixel inside the memo cell,
            // inset by 3 px to keep grid lines and borders out of the count. Any greyed text gives
            // a count above zero.
            const auto inkIn = [&](int row) {
                const QRect cell = Grid()->visualItemRect(Grid()->item(row, 2)).adjusted(3, 3, -3, -3);
                const QRgb paper = drawn.pixel(cell.topLeft());
                int ink = 0;
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x) ink += drawn.pixel(x, y) != paper;
                return ink;
            };
            QVERIFY(inkIn(newYear - 1) > 0);
            QCOMPARE(inkIn(newYear), 0);  // 2 January
            // Making the memo cell current brings up the cell editor. QTRY waits while that takes
            // effect through events.
            Grid()->setFocus();
            Grid()->setCurrentCell(newYear - 1, 2);
            QTRY_VERIFY(Grid()->Editor());
            QCOMPARE(Grid()->Editor()->placeholderText(), U("元日"));
            // The editor's text stays empty: the greyed name is only a placeholder and not the
            // cell's content.
            QCOMPARE(Grid()->Editor()->text(), QString());

            // A switch turned off: the day keeps its name unmarked and the day after loses its reason.
            Control<QCheckBox>("OldManDayCheckBox")->click();
            QCOMPARE(Grid()->Placeholder(respect, 2), U("敬老の日"));
            QCOMPARE(Grid()->Placeholder(respect, 1), QString());
            QCOMPARE(Grid()->item(respect - 1, 2)->toolTip(), U("2026年の祝日「敬老の日」（休日にしない）"));
            QCOMPARE(Grid()->Placeholder(between, 2), QString());
            dialog_->OkButtonClick();
        });
        // Only the user's own days are written back.
        HolidayTable table;
        std::string error;
        QVERIFY(table.Load(HolidayFile(), &error));
        QCOMPARE(table.Name(newYear), std::string());
        QVERIFY(!table.IsHoliday(newYear));
        QCOMPARE(table.Name(summer), Cp932Literal("夏季休暇"));
        QVERIFY(table.IsHoliday(summer));
        QCOMPARE(table.Name(366), Cp932Literal("大晦日"));
        // 登 録 stored the switch that was turned off on the page.
        QCOMPARE(Saved().oldManDay, false);
    }

    // Every national holiday has its own switch, in the order of the calendar; a switch turned off leaves the
    // day's grey name and takes its grey mark, and 登 録 stores it alone.
    void everyHolidayHasASwitchThatScrollsIntoView() {
        // Starts with the mountain-day switch off, so exactly one of the switches opens unchecked.
        OpenStore("", [](SettingsRecord& r) { r.mountainDay = false; });
        // Listed in calendar order, which is also the Tab order checked below.
        const char* const names[] = {
            "NewYearDayCheckBox",      "SeijinDayCheckBox",   "FoundationDayCheckBox",
            "EmperorDayCheckBox",      "SpringDayCheckBox",   "ShowaDayCheckBox",
            "ConstitutionDayCheckBox", "GreeneryDayCheckBox", "ChildrenDayCheckBox",
            "OceanDayCheckBox",        "MountainDayCheckBox", "OldManDayCheckBox",
            "AutumnDayCheckBox",       "SportDayCheckBox",    "CultureDayCheckBox",
            "LaborThanksDayCheckBox",  "CeremonyDayCheckBox", "SubstituteDayCheckBox",
            "CitizensDayCheckBox",
        };
        const int culture = HolidayTable::DayNumber(11, 3);
        const int mountain = HolidayTable::DayNumber(8, 11);
        const int substitute = HolidayTable::DayNumber(5, 6);
        Run([&] {
            // Waits until the dialog is on screen, so the viewport widths and positions read below
            // are real.
            QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
            auto* scroll = Control<QScrollArea>("KyuujituScrollBox");
            for (const char* name : names) {
                auto* check = Control<QCheckBox>(name);
                QCOMPARE(check->isChecked(), std::string_view(name) != "MountainDayCheckBox");
                // Each caption fits beside the scroll bar.
                QVERIFY2(check->sizeHint().width() <= scroll->viewport()->width(), name);
            }
            QCOMPARE(Control<QCheckBox>("SportDayCheckBox")->text(), U("スポーツの日"));
            QVERIFY(Control<QCheckBox>("SportDayCheckBox")->toolTip().startsWith(U("スポーツの日")));
            QCOMPARE(Grid()->Placeholder(mountain, 2), U("山の日"));
            QCOMPARE(Grid()->Placeholder(mountain, 1), QString());

            // Tab walks the switches in turn and shows each; the last one is out of sight at first.
            auto* last = Control<QCheckBox>("CitizensDayCheckBox");
            // A switch counts as in sight only when its whole rectangle lies inside the scroll
            // area's viewport.
            const auto inSight = [&](QWidget* check) {
                const QRect shown(check->mapTo(scroll->viewport(), QPoint(0, 0)), check->size());
                return scroll->viewport()->rect().contains(shown);
            };
            QVERIFY(!inSight(last));
            Control<QCheckBox>("NewYearDayCheckBox")->setFocus(Qt::TabFocusReason);
            // The loop starts at 1 because names[0] already has the focus. Each Tab must reach the
            // next name and scroll it fully into view.
            for (std::size_t i = 1; i < std::size(names); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(names[i]));
                QVERIFY2(inSight(QApplication::focusWidget()), names[i]);
            }
            // Space turns off the citizens switch that Tab reached last. 22 September then keeps
            // its greyed name but loses its greyed mark.
            QTest::keyClick(last, Qt::Key_Space);
            QCOMPARE(Grid()->Placeholder(HolidayTable::DayNumber(9, 22), 2), U("国民の休日"));
            QCOMPARE(Grid()->Placeholder(HolidayTable::DayNumber(9, 22), 1), QString());

            Control<QCheckBox>("CultureDayCheckBox")->click();
            QCOMPARE(Grid()->Placeholder(culture, 2), U("文化の日"));
            QCOMPARE(Grid()->Placeholder(culture, 1), QString());
            QCOMPARE(Grid()->item(culture - 1, 2)->toolTip(), U("2026年の祝日「文化の日」（休日にしない）"));
            // 6 May carries a greyed mark until the substitute switch is turned off.
            QCOMPARE(Grid()->Placeholder(substitute, 1), U(" ○ "));
            Control<QCheckBox>("SubstituteDayCheckBox")->click();
            QCOMPARE(Grid()->Placeholder(substitute, 2), U("振替休日"));
            QCOMPARE(Grid()->Placeholder(substitute, 1), QString());
            // The grey days are this year's, and the page says which year that is.
            QVERIFY(Control<QLabel>("YearHolidayYearLabel")->text().contains(U("2026年")));
            dialog_->OkButtonClick();
        });
        // The switches turned off on the page are saved as false, mountain day stays false, and
        // untouched switches stay true.
        const SettingsRecord saved = Saved();
        QCOMPARE(saved.cultureDay, false);
        QCOMPARE(saved.substituteDay, false);
        QCOMPARE(saved.citizensDay, false);
        QCOMPARE(saved.mountainDay, false);
        QCOMPARE(saved.laborThanksDay, true);
        QCOMPARE(saved.oldManDay, true);
    }

    void doubleClickTogglesAndNamesKeepCommasAsFullStops() {
        OpenStore();
        // Zero-based rows; the table checks below add 1 to turn them back into day numbers.
        const int mayDay = HolidayTable::DayNumber(5, 1) - 1;
        const int leapDay = HolidayTable::DayNumber(2, 29) - 1;
        Run([&] {
            // A double click on the mark column toggles " ○ " on, and a marked day's label turns
            // red.
            DoubleClick(mayDay, 1);
            QCOMPARE(Grid()->item(mayDay, 1)->text(), U(" ○ "));
            QCOMPARE(Grid()->item(mayDay, 0)->foreground().color(), QColor(Qt::red));
            DoubleClick(leapDay, 1);
            // The second double-click lands in the cell editor shown on the current cell.
            QWidget* editor = Grid()->indexWidget(Grid()->model()->index(leapDay, 1));
            QVERIFY(editor);
            // The double click on the editor toggles the mark back off: the cell holds four spaces
            // and the memo's foreground has no brush.
            QTest::mouseDClick(editor, Qt::LeftButton);
            QCOMPARE(Grid()->item(leapDay, 1)->text(), U("    "));
            QCOMPARE(Grid()->item(leapDay, 2)->foreground().style(), Qt::NoBrush);
            DoubleClick(0, 1);  // New Year's Day gets a mark of the user's own
            QCOMPARE(Grid()->item(0, 1)->text(), U(" ○ "));
            DoubleClick(mayDay, 0);  // the day labels do nothing
            QCOMPARE(Grid()->item(mayDay, 1)->text(), U(" ○ "));
            // The comma is saved as "." because commas separate the fields of each line in the
            // holiday file.
            Grid()->item(mayDay, 2)->setText(U("創立記念日,本社"));
            dialog_->OkButtonClick();
        });
        HolidayTable table;
        std::string error;
        QVERIFY(table.Load(HolidayFile(), &error));
        QVERIFY(table.IsHoliday(mayDay + 1));
        QCOMPARE(table.Name(mayDay + 1), Cp932Literal("創立記念日.本社"));
        // The mark the user put on New Year's Day is stored as the user's own holiday.
        QVERIFY(table.IsHoliday(1));
        QVERIFY(!table.IsHoliday(leapDay + 1));
    }

    void halfDayColourLandsInSlotEightAndTheChoiceIsKept() {
        // Slot 6 gets a colour of its own and the half-day switch in slot 8 starts off, so the
        // checks can tell the two slots apart.
        OpenStore("", [](SettingsRecord& r) {
            r.cellColor[6] = RgbColour(9, 9, 9);
            r.cellColorCheck[8] = false;
        });
        Run([this] {
            auto* choice = Control<QComboBox>("CellColorComboBox");
            QCOMPARE(choice->currentIndex(), 0);
            // Combo index 6 (半ドン) edits slot 8, and index 7 edits slot 6: the panel shows (9, 9,
            // 9) after index 7 is chosen.
            choice->setCurrentIndex(6);
            QCOMPARE(Control<QLabel>("CellColorPanel")->text(), U("半ドン"));
            picked_ = RgbColour(10, 20, 30);
            QTest::mouseClick(Control<QLabel>("CellColorPanel"), Qt::LeftButton);
            QCOMPARE(Control<QLabel>("CellColorPanel")->palette().color(QPalette::Window),
                     QColor(10, 20, 30));
            // Turns cellColorCheck[8] from false to true.
            Control<QCheckBox>("CellColorCheckBox")->click();
            // A cancelled colour dialog changes nothing.
            choice->setCurrentIndex(7);
            picked_.reset();
            QTest::mouseClick(Control<QLabel>("CellColorPanel"), Qt::LeftButton);
            QCOMPARE(Control<QLabel>("CellColorPanel")->palette().color(QPalette::Window), QColor(9, 9, 9));
            dialog_->OkButtonClick();
        });
        const SettingsRecord saved = Saved();
        QCOMPARE(saved.cellColor[8], RgbColour(10, 20, 30));
        QCOMPARE(saved.cellColorCheck[8], true);
        QCOMPARE(saved.cellColor[6], RgbColour(9, 9, 9));
        // Opened again, the same dialog object still shows the last entry chosen, 土曜.
        Run([this] { QCOMPARE(Control<QComboBox>("CellColorComboBox")->currentText(), U("土曜")); });
    }

    void leaveBoxesTidyTheirTextOnLeaving() {
        // The display switch starts off, which disables its box, and the month starts at 7.
        OpenStore("", [](SettingsRecord& r) {
            r.yukyuMokuZanDisp = false;
            r.yukyuMonth = 7;
        });
        Run([this] {
            auto* target = Control<QLineEdit>("YukyuMokuZanMemo");
            QVERIFY(!target->isEnabled());
            Control<QCheckBox>("YukyuMokuZanDispCheckBox")->click();
            QVERIFY(target->isEnabled());
            // On leaving, -2.54 becomes -2.5.
            Leave(target, "-2.54");
            QCOMPARE(target->text(), QString("-2.5"));
            // A half-day AM value gets a minus sign: 0.5 becomes -0.5.
            Leave(Control<QLineEdit>("HanDayAMMemo"), "0.5");
            QCOMPARE(Control<QLineEdit>("HanDayAMMemo")->text(), QString("-0.5"));
            // The month is capped at 12.
            Leave(Control<QLineEdit>("YukyuMonthMemo"), "15");
            QCOMPARE(Control<QLineEdit>("YukyuMonthMemo")->text(), QString("12"));
            // Emptied or unreadable, the box keeps its text and 登 録 reads it with the default.
            Leave(Control<QLineEdit>("YukyuMonthMemo"), "");
            QCOMPARE(Control<QLineEdit>("YukyuMonthMemo")->text(), QString());
            Leave(Control<QLineEdit>("YukyuMonthMemo"), "x");
            QCOMPARE(Control<QLineEdit>("YukyuMonthMemo")->text(), QString("x"));
            // "x" is still in the month box, so 登 録 stores the default of 4 instead of 7 or 12.
            dialog_->OkButtonClick();
        });
        const SettingsRecord saved = Saved();
        QCOMPARE(saved.hanDayAM, std::string("-0.5"));
        QCOMPARE(saved.yukyuMokuZan, std::string("-2.5"));
        QCOMPARE(saved.yukyuMokuZanDisp, true);
        QCOMPARE(saved.yukyuMonth, 4);
    }

    void gridKeysHandTheFocusOnAndEscRunsTheEscAction() {
        OpenStore();
        Run([this] {
            // The window must be active for setFocus and focusWidget to follow the key presses.
            QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
            Grid()->setFocus();
            Grid()->setCurrentCell(0, 1);
            // Shift+Tab on the first mark cell leaves the grid for the control before it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_COMPARE(QApplication::focusWidget(),
                         static_cast<QWidget*>(Control<QLineEdit>("HanDayPMMemo")));

            Grid()->setFocus();
            Grid()->setCurrentCell(100, 2);
            // Tab from the memo column moves to the next row's mark column, skipping the label
            // column.
            QTest::keyClick(Grid(), Qt::Key_Tab);
            QCOMPARE(Grid()->currentRow(), 101);
            QCOMPARE(Grid()->currentColumn(), 1);
            // Ctrl+Tab leaves the grid forwards, sent to whatever holds the focus, which may be
            // the cell editor.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QTRY_COMPARE(QApplication::focusWidget(),
                         static_cast<QWidget*>(Control<QCheckBox>("YuukyuKinmuCheckBox")));

            Grid()->setFocus();
            Grid()->setCurrentCell(365, 2);
            // Tab on the last row's memo cell leaves the grid for the same control as Ctrl+Tab.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(),
                         static_cast<QWidget*>(Control<QCheckBox>("YuukyuKinmuCheckBox")));

            Grid()->setFocus();
            // Esc from the grid raises escapePressed once and leaves the dialog open.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCOMPARE(escapes_, 1);
            QVERIFY(dialog_->isVisible());
        });
    }
};

// Creates the QApplication and runs each private slot as a test.
QTEST_MAIN(HolidayPageTest)
#include "HolidayPageTest.moc"
