// Drives the real main window: typing, Tab order, kind cycling, hand-entered values and the menus.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AccessibleNames.h"
#include "CellContrast.h"
#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "app/ui/ProgramWindows.h"
#include "core/Contrast.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "mainwindow/CellStyle.h"
#include "mainwindow/ui/ClockTimeDialog.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/HandTimeDialog.h"
#include "mainwindow/ui/JumpDialog.h"
#include "mainwindow/ui/LimitIndicator.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/PayWindow.h"
#include "mainwindow/ui/PresetMemoDialog.h"
#include "mainwindow/ui/PresetTimeDialog.h"
#include "register/DayEntry.h"
#include "register/LimitMonthFiles.h"
#include "register/MonthStore.h"
#include "register/OvertimeLimitRows.h"
#include "register/SettingsRules.h"
#include "register/ui/WindowLinks.h"

using namespace zazeri;

namespace {

// A register month of 2004 with cut-off day 31, as a new month is laid out; firstWeekday is the weekday of
// its first day (0 Sunday).
void FillMonth2004(MonthRecord& month, int monthNumber, int days, int firstWeekday) {
    static const char* const weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    month.Clear();
    month.year = 2004;
    month.month = monthNumber;
    month.dayCount = days;
    for (int d = 1; d <= days; ++d) {
        DayRecord& row = month.rows[d - 1];
        const int weekday = (firstWeekday + d - 1) % 7;
        row.date =
            " " + std::to_string(monthNumber) + "/" + std::string(d < 10 ? " " : "") + std::to_string(d);
        row.weekday = Cp932Literal(weekdays[weekday]);
        row.mark = (weekday == 0 || weekday == 6) ? Cp932Literal("○") : "  ";
    }
    month.TakeSnapshot();
}

// 1 March 2004 was a Monday.
MonthRecord FilledMarch2004() {
    MonthRecord month;
    FillMonth2004(month, 3, 31, 1);
    return month;
}

// What the columns of a grid take across.
int ColumnsWidth(const QTableView* grid) {
    int width = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) width += grid->columnWidth(c);
    return width;
}

// Hand-entered overtime of four hours on each of the first working days of March 2004 (a recalculation
// keeps it), and hours of legal-holiday work on Sunday the 7th.
void HandOvertime(MonthRecord& month, int fourHourDays, MinuteCount legalHolidayWork = 0) {
    int given = 0;
    for (int r = 0; r < month.dayCount && given < fourHourDays; ++r) {
        DayRecord& row = month.rows[r];
        if (row.mark != "  ") continue;
        row.overtime = " 4:00";
        row.overtimeHand = "*";
        ++given;
    }
    if (legalHolidayWork > 0) {
        DayRecord& sunday = month.rows[6];
        sunday.legalHoliday = "*";
        sunday.overtime = FormatTimeText(legalHolidayWork, 2, false);
        sunday.overtimeHand = "*";
    }
}

// The same typed into the month the window shows.
void HandOvertime(MainWindow& window, int fourHourDays) {
    MonthRecord month = window.Month();
    HandOvertime(month, fourHourDays);
    for (int row = 1; row <= month.dayCount; ++row) {
        if (!(month.rows[row - 1] == window.Month().rows[row - 1]))
            window.Session().ChangeDay(row, month.rows[row - 1]);
    }
}

QLineEdit* OpenEditor(DayGrid* grid) {
    if (!QTest::qWaitFor([grid] { return grid->Editor() != nullptr; }, 2000))
        qWarning() << "no editor" << grid->currentIndex();
    return grid->Editor();
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    // Answers the questions and dialogs of each test; reset with every window made.
    testing::ScriptedDesktop desktop_;

  private slots:
    void init() {
        // The settings a new user starts with, in a folder of this test alone.
        dataDir_ = std::make_unique<QTemporaryDir>();
        store_ =
            std::make_unique<SettingsStore>(StorePathsFromEnvironment(dataDir_->path().toStdString()), "");
        std::string error;
        QVERIFY(store_->Load(&error));
        desktop_.Reset();
        window_ = MakeMainWindow();
        QVERIFY(window_->AttachStore(store_.get(), &error));
        QVERIFY(testing::ShowWritten(*window_, FilledMarch2004()));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        store_.reset();
        dataDir_.reset();
    }

    void headerTextsAndWidthsInBlankWidths() {
        DayGrid* grid = window_->Grid();
        const QStringList headers = {"日 付", "曜",    "休",    "出 社",     "退 社",
                                     "普 通", "深 夜", "勤 務", "  メ  モ  "};
        const int blank = QFontMetrics(grid->font()).horizontalAdvance(QChar(' '));
        const int units[] = {5, 2, 2, 5, 5, 5, 5, 5};
        for (int c = 0; c < kGridColumnCount; ++c) {
            QCOMPARE(window_->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headers[c]);
            if (c < 8) QCOMPARE(grid->columnWidth(c), blank * units[c] + 4 + 1);
        }
        QVERIFY(grid->columnWidth(kColMemo) >= blank * 10 + 5);
        QCOMPARE(window_->Model()->rowCount(), 31);
    }

    // A day that starts less than the rest interval after the last clock-out (the last one of the month
    // before included) has its clock-in underlined with a hint saying by how much; the year and month boxes
    // count such days. 0:00 checks nothing.
    void daysStartingTooSoonAfterTheLastClockOutAreMarked() {
        MonthContext context;
        std::string error;
        QVERIFY(MonthContextOf(*store_, &context, &error));
        MonthRecord february;
        CreateNewMonth(february, 2004, 2, context);
        february.rows[28].clockIn = " 9:00";
        february.rows[28].clockOut = "23:30";
        QVERIFY(SaveMonth(february, context, WorkRulesOf(store_->record()), PaySettingsOf(store_->record()),
                          &error));
        QVERIFY(window_->LoadMonthShown(2004, 3, true));
        DayGridModel* model = window_->Model();
        const auto clockIn = [model](int row) { return model->index(row - 1, kColClockIn); };
        const auto monthHint = [this] { return window_->findChild<QLineEdit*>("MonthMemo")->toolTip(); };
        QVERIFY(model->setData(clockIn(1), "8:00", Qt::EditRole));
        QVERIFY(model->setData(model->index(0, kColClockOut), "23:00", Qt::EditRole));
        QVERIFY(model->setData(clockIn(2), "10:00", Qt::EditRole));
        QVERIFY(model->ShortRest(1));
        QVERIFY(!model->ShortRest(2));  // 11:00 exactly
        QVERIFY(clockIn(1)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .endsWith(QString::fromUtf8("前回の退社から 8:30（勤務間インターバル 11:00 未満）")));
        QCOMPARE(monthHint(), QString::fromUtf8("勤務間インターバル 11:00 未満の日: 1日"));
        QCOMPARE(window_->findChild<QLineEdit*>("YearMemo")->toolTip(), monthHint());
        // A later clock-out shortens the next day's rest at once.
        QVERIFY(model->setData(model->index(0, kColClockOut), "23:30", Qt::EditRole));
        QVERIFY(model->ShortRest(2));
        QCOMPARE(monthHint(), QString::fromUtf8("勤務間インターバル 11:00 未満の日: 2日"));

        store_->record().intervalTime = " 0:00";
        window_->ApplySettings();
        QVERIFY(!model->ShortRest(1));
        QCOMPARE(monthHint(), QString());
    }

    void typedTimeIsStoredAsCp932AndTabWalksTheStops() {
        DayGrid* grid = window_->Grid();
        grid->setFocus();
        grid->SetCursor(1, kColClockIn);
        QTest::keyClicks(OpenEditor(grid), "8:30");
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        QCOMPARE(grid->CursorCol(), int(kColClockOut));
        QCOMPARE(window_->Month().rows[0].clockIn, std::string("8:30"));
        QTest::keyClick(OpenEditor(grid), Qt::Key_Tab);
        QCOMPARE(grid->CursorCol(), int(kColMemo));
        // Composed text arrives as one key event carrying the characters.
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("会議"));
        QApplication::sendEvent(OpenEditor(grid), &typed);
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        QCOMPARE(window_->Month().rows[0].memo, Cp932Literal("会議"));
        QCOMPARE(grid->CursorRow(), 2);
        QCOMPARE(grid->CursorCol(), int(kColClockIn));
        QVERIFY(window_->Month().IsModified());
    }

    void shiftTabRules() {
        DayGrid* grid = window_->Grid();
        grid->setFocus();
        grid->SetCursor(3, kColClockIn);
        QTest::keyClick(OpenEditor(grid), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid->CursorRow(), 2);
        QCOMPARE(grid->CursorCol(), int(kColMemo));
        QTest::keyClick(OpenEditor(grid), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid->CursorCol(), int(kColClockOut));
        grid->SetCursor(1, kColClockIn);
        QTest::keyClick(OpenEditor(grid), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), window_->findChild<QWidget*>("ExitButton"));
    }

    void editorLeavesTheWeekSeparatorVisible() {
        DayGrid* grid = window_->Grid();
        grid->setFocus();
        for (const int row : {7, 8}) {  // 7 March 2004 was a Sunday, the separator's day by default
            grid->SetCursor(row, kColMemo);
            QLineEdit* editor = OpenEditor(grid);
            QVERIFY(editor);
            const QRect cell = grid->visualRect(grid->currentIndex());
            QCOMPARE(editor->geometry().bottom(), row == 7 ? cell.bottom() - 1 : cell.bottom());
        }
    }

    void doubleClickCyclesTheKind() {
        DayGrid* grid = window_->Grid();
        const QModelIndex kind = window_->Model()->index(0, kColKind);
        const QPoint centre = grid->visualRect(kind).center();
        const char* expected[] = {"○", "有", "前", "後", "代", "欠", "半", "  "};
        for (const char* mark : expected) {
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
            QCOMPARE(window_->Month().rows[0].mark, Cp932Literal(mark));
        }
    }

    void doubleClickEntersTheStandardTimeOnlyIntoEmptyCells() {
        DayGrid* grid = window_->Grid();
        const QPoint out = grid->visualRect(window_->Model()->index(4, kColClockOut)).center();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, out);
        QCOMPARE(window_->Month().rows[4].clockOut, std::string("17:00"));
        window_->Model()->setData(window_->Model()->index(4, kColClockOut), "19:00", Qt::EditRole);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, out);
        QCOMPARE(window_->Month().rows[4].clockOut, std::string("19:00"));
        window_->Model()->setData(window_->Model()->index(4, kColKind), QString::fromUtf8("半"),
                                  Qt::EditRole);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, out);
        QCOMPARE(window_->Month().rows[4].clockOut, std::string("12:00"));
    }

    void manualValueIsAppliedHoweverTheDialogCloses() {
        DayGrid* grid = window_->Grid();
        window_->Session().TypeCell(6, kColKind, Cp932Literal("○"));  // 6 March
        grid->setFocus();
        grid->SetCursor(6, kColOvertime);
        QTimer::singleShot(0, this, [this] {
            HandTimeDialog* dialog = &window_->Dialogs().HandValue();
            QVERIFY(dialog->HouteiKyujituCheckBox()->isEnabled());
            dialog->NoCalcCheckBox()->setChecked(true);
            dialog->HouteiKyujituCheckBox()->setChecked(true);
            dialog->ValueBox()->setText("230");
            dialog->close();
        });
        QTest::keyClick(OpenEditor(grid), Qt::Key_N, Qt::ControlModifier);
        const DayRecord& row = window_->Month().rows[5];
        QCOMPARE(row.overtime, std::string(" 2:30"));
        QCOMPARE(row.overtimeHand, std::string("*"));
        QCOMPARE(row.legalHoliday, std::string("*"));
    }

    void contextMenusFollowTheColumn() {
        DayGrid* grid = window_->Grid();
        window_->Store()->record().presetTimes[0] = "830";
        const struct {
            int column;
            const char* menu;
        } cases[] = {{kColDate, "SelPopupMenu"},
                     {kColClockIn, "ZanTime1PopupMenu"},
                     {kColLateNight, "ZanTime2PopupMenu"},
                     {kColWorkTime, "ZanTime3PopupMenu"},
                     {kColMemo, "ZanTime4PopupMenu"}};
        for (const auto& c : cases) {
            auto* menu = window_->findChild<QMenu*>(c.menu);
            QVERIFY(menu);
            const QPoint pos = grid->visualRect(window_->Model()->index(2, c.column)).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, grid->viewport()->mapToGlobal(pos));
            QApplication::sendEvent(grid->viewport(), &event);
            QTRY_VERIFY(menu->isVisible());
            menu->hide();
        }
        auto* presets = window_->findChild<QMenu*>("ZanTime1PopupMenu")->actions()[3]->menu();
        QCOMPARE(presets->actions()[0]->text(), QString::fromUtf8(" 8:30 を貼り付け"));
        QVERIFY(presets->actions()[0]->isEnabled());
        QCOMPARE(presets->actions()[1]->text(), QString::fromUtf8("未設定"));
        QVERIFY(!presets->actions()[1]->isEnabled());
    }

    // The blue of Saturday, the red of Sunday and of a late clock-in, and the grid's own lines: exactly as
    // designed on a light palette, lighter until they read (4.5:1) on a dark one.
    void fixedColoursReadOnTheGridsGround() {
        DayGrid* grid = window_->Grid();
        window_->Session().TypeCell(2, kColKind, "  ");
        window_->Session().TypeCell(2, kColClockIn, " 9:30");  // late against the standard start
        // Glyphs without soft edges, so that their pixels show the colour they are drawn in.
        const QFont font = grid->font();
        QFont sharp = font;
        sharp.setStyleStrategy(QFont::NoAntialias);
        grid->setFont(sharp);
        const QPalette light = grid->palette();
        QPalette dark = light;
        for (const auto& [role, colour] : {std::pair{QPalette::Base, QColor(0x2d, 0x2d, 0x2d)},
                                           {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                           {QPalette::Window, QColor(0x35, 0x35, 0x35)},
                                           {QPalette::Text, QColor(0xee, 0xee, 0xec)},
                                           {QPalette::Light, QColor(0x45, 0x45, 0x45)},
                                           {QPalette::Mid, QColor(0x30, 0x30, 0x30)}})
            dark.setColor(role, colour);
        const struct {
            int row;
            int column;
            QColor designed;
            QPalette::ColorRole ground;
        } cells[] = {{5, kColWeekday, QColor(0, 0, 255), QPalette::Button},
                     {6, kColWeekday, QColor(255, 0, 0), QPalette::Button},
                     {1, kColClockIn, QColor(255, 0, 0), QPalette::Base}};
        for (const bool isDark : {false, true}) {
            const QPalette& palette = isDark ? dark : light;
            grid->setPalette(palette);
            grid->SetCursor(10, kColMemo);
            const QImage shot = grid->viewport()->grab().toImage();
            for (const auto& c : cells) {
                const QRect rect = grid->visualRect(window_->Model()->index(c.row, c.column));
                const QColor ground = palette.color(c.ground);
                const QColor ink = testing::InkIn(shot, rect.adjusted(1, 1, -1, -1), ground);
                const int lead = c.designed.red() ? ink.red() : ink.blue();
                if (!isDark) {
                    QCOMPARE(ink, c.designed);
                    continue;
                }
                QVERIFY2(ContrastRatio(FromQColor(ink), FromQColor(ground)) >= kReadableContrast,
                         qPrintable(ink.name()));
                // The same hue: the designed colour's channel still leads.
                QCOMPARE(std::max({ink.red(), ink.green(), ink.blue()}), lead);
            }
            if (!isDark) continue;
            // The vertical line right of an empty cell.
            const QRect cell = grid->visualRect(window_->Model()->index(12, kColLateNight));
            const QColor line = shot.pixelColor(cell.right() + 1, cell.center().y());
            QVERIFY2(
                ContrastRatio(FromQColor(line), FromQColor(dark.color(QPalette::Base))) >= kReadableContrast,
                qPrintable(line.name()));
        }
        grid->setPalette(light);
        grid->setFont(font);
    }

    // The Menu key and Shift+F10 open the cursor cell's menu at the cell, wherever the mouse pointer is.
    void shiftF10OpensTheMenuKeysMenu() {
        DayGrid* grid = window_->Grid();
        grid->setFocus();
        const struct {
            int column;
            const char* menu;
        } cases[] = {
            {kColKind, "SelPopupMenu"}, {kColClockIn, "ZanTime1PopupMenu"}, {kColMemo, "ZanTime4PopupMenu"}};
        for (const auto& c : cases) {
            grid->SetCursor(5, c.column);
            QVERIFY(OpenEditor(grid));
            QTRY_VERIFY(QApplication::focusWidget() == grid->Editor());
            auto* menu = window_->findChild<QMenu*>(c.menu);
            QVERIFY(menu);
            // What the platform sends for the Menu key: the pointer is over another row.
            const QPoint pointer = grid->visualRect(window_->Model()->index(20, kColDate)).center();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, pointer,
                                      grid->viewport()->mapToGlobal(pointer));
            QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
            QTRY_VERIFY(menu->isVisible());
            const QPoint byMenuKey = menu->pos();
            const QRect cell = grid->visualRect(window_->Model()->index(4, c.column));
            QCOMPARE(byMenuKey, grid->viewport()->mapToGlobal(cell.bottomLeft()));
            menu->hide();
            QTRY_VERIFY(QApplication::focusWidget() == grid->Editor());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(menu->isVisible());
            QCOMPARE(menu->pos(), byMenuKey);
            menu->hide();
        }
        // F10 alone is no menu key.
        QTRY_VERIFY(QApplication::focusWidget() == grid->Editor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // A screen reader hears a cell's day and column with what it shows, and the cell's hint.
    void gridCellsAreNamedByDayAndColumn() {
        DayGrid* grid = window_->Grid();
        window_->Session().TypeCell(3, kColClockIn, " 9:15");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(face && face->tableInterface());
        QCOMPARE(face->text(QAccessible::Name), U("勤務表"));
        const struct {
            int row;
            int column;
            const char* name;
            const char* description;
        } cases[] = {{2, kColClockIn, "3月3日(水) 出社 9:15 遅刻", "出社時刻を入力してください。"},
                     {2, kColClockOut, "3月3日(水) 退社", "退社時刻を入力してください。"},
                     {5, kColKind, "3月6日(土) 休日区分 休日",
                      "休日区分を選択してください。\n右ｸﾘｯｸでﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰが表示されます。"},
                     {30, kColDate, "3月31日(水) 日付", ""}};
        for (const auto& c : cases) {
            QAccessibleInterface* cell = face->tableInterface()->cellAt(c.row, c.column);
            QVERIFY2(cell, c.name);
            QCOMPARE(cell->text(QAccessible::Name), U(c.name));
            QCOMPARE(cell->text(QAccessible::Description), U(c.description));
        }
        // The open editor stands for its cell.
        grid->setFocus();
        grid->SetCursor(3, kColMemo);
        QLineEdit* editor = OpenEditor(grid);
        QVERIFY(editor);
        QCOMPARE(QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Name),
                 U("3月3日(水) メモ"));
    }

    // Every field and figure of the main window, its dialogs and the list windows has a name of its own.
    void everyFieldIsNamedByItsLabel() {
        // The two dialogs that take their words from the day they are opened for.
        window_->Dialogs().ClockTime().Prepare(ClockMode::In, Cp932Literal("3月3日"), {"9:02", " 9:00"}, 1);
        window_->Dialogs().HandValue().Prepare(window_->Month().rows[2], kColOvertime);
        window_->Pay();
        window_->Navigation().Jump();
        window_->Dialogs().PresetTimes();
        window_->Dialogs().MemoTemplates();
        QCOMPARE(accessible_names::UnnamedFields(window_.get()).join(", "), QString());
        QCOMPARE(accessible_names::SpokenNames(
                     window_.get(), {"YearMemo", "MonthMemo", "SyukinMemo", "KyujituMemo", "ZanTMemo",
                                     "SZanTMemo", "KeiTMemo", "MokuTMemo", "KinmuTMemo"}),
                 U("年,月,出勤,休出,普通,深夜,合計,目標,勤務").split(','));
        WindowLinks* links = window_->Links();
        links->ShowLeaveWindow();
        links->ShowPeriodSummary();
        for (const char* name : {"TYuuKyu", "TYearTotal"}) {
            auto* list = window_->findChild<QWidget*>(name);
            QVERIFY2(list, name);
            QCOMPARE(accessible_names::UnnamedFields(list).join(", "), QString());
            list->close();
        }
    }

    // Every window with a menu bar, its menus in the order they stand on the bar. The user menu stands in
    // its place also while it is hidden (outside multi-user mode).
    void menuBarsReadInTheirOrder() {
        WindowLinks* links = window_->Links();
        const struct {
            const char* window;
            std::function<void()> open;
            QStringList menus;
        } windows[] = {
            {"TZazeriMain",
             [] {},
             {"ﾌｧｲﾙ(&F)", "検索(&S)", "表示(&V)", "切り替え(&C)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"}},
            {"TYuuKyu", [links] { links->ShowLeaveWindow(); }, {"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)"}},
            {"TYearTotal", [links] { links->ShowPeriodSummary(); }, {"ﾌｧｲﾙ(&F)", "検索(&S)", "表示(&V)"}},
        };
        QStringList checked;
        for (const auto& w : windows) {
            w.open();
            QWidget* window =
                w.window == window_->objectName() ? window_.get() : window_->findChild<QWidget*>(w.window);
            QVERIFY2(window, w.window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY2(bar, w.window);
            QStringList menus;
            int right = -1;
            for (QAction* menu : bar->actions()) {
                menus << menu->text();
                if (!menu->isVisible()) continue;
                // As the bar lays them out, left to right.
                const QRect at = bar->actionGeometry(menu);
                QVERIFY2(at.left() > right, qPrintable(menu->text()));
                right = at.right();
            }
            QCOMPARE(menus, w.menus);
            checked << w.window;
            if (window != window_.get()) QVERIFY(window->close());
        }
        // No window with a menu bar is left out of the table.
        for (QWidget* widget : QApplication::allWidgets())
            if (qobject_cast<QMenuBar*>(widget))
                QVERIFY2(checked.contains(widget->window()->objectName()),
                         qPrintable(widget->window()->objectName()));
    }

    // The memo column takes what the other columns leave of the grid, with the vertical scroll bar and
    // without it: as the window is resized and as a month with fewer days is shown.
    void memoColumnFillsTheGridAsTheScrollBarComesAndGoes() {
        DayGrid* grid = window_->Grid();
        const int around = window_->height() - grid->viewport()->height();
        // 28 days fit, 31 do not.
        const int rows29 = around + grid->horizontalHeader()->height() + 29 * grid->rowHeight(0);
        const int shortest = window_->minimumHeight();
        QVERIFY2(rows29 <= window_->maximumHeight(), "the screen is too small for the test");
        const struct {
            int days;
            int height;
            bool scrolls;
        } steps[] = {{31, rows29, true},
                     {28, rows29, false},
                     {28, shortest, true},
                     {28, rows29, false},
                     {31, rows29, true}};
        for (const auto& step : steps) {
            const QString what = QString("%1 days, %2 px high").arg(step.days).arg(step.height);
            if (window_->Month().dayCount != step.days) {
                MonthRecord month;
                FillMonth2004(month, step.days == 31 ? 3 : 2, step.days,
                              step.days == 31 ? 1 : 0);  // 1 February 2004 was a Sunday
                QVERIFY(testing::ShowWritten(*window_, month));
            }
            window_->resize(window_->width(), step.height);
            QTRY_VERIFY2(grid->verticalScrollBar()->isVisible() == step.scrolls, qPrintable(what));
            QTRY_COMPARE(ColumnsWidth(grid), grid->viewport()->width());
            QCOMPARE(grid->horizontalScrollBar()->value(), 0);
        }
    }

    // The columns fit the grid, and putting the cursor on a memo cell (a click, or Enter in the memo column
    // after a recalculation) leaves the date column in view: also with a desktop style whose scroll bars
    // are wider than the extent it reports for the grid, and whether the style scrolls by columns or pixels.
    void gridNeverScrollsSideways() {
        const struct {
            const char* styleSheet;
            QAbstractItemView::ScrollMode mode;
        } styles[] = {{"", QAbstractItemView::ScrollPerItem},
                      {"", QAbstractItemView::ScrollPerPixel},
                      {"QScrollBar:vertical { width: 40px; }", QAbstractItemView::ScrollPerItem},
                      {"QScrollBar:vertical { width: 40px; }", QAbstractItemView::ScrollPerPixel}};
        const QString kept = qApp->styleSheet();
        const auto restore = qScopeGuard([&kept] { qApp->setStyleSheet(kept); });
        for (const auto& style : styles) {
            const QString what = QString("'%1', mode %2").arg(style.styleSheet).arg(style.mode);
            qApp->setStyleSheet(QString::fromLatin1(style.styleSheet));
            auto window = MakeMainWindow();
            std::string error;
            QVERIFY(window->AttachStore(store_.get(), &error));
            QVERIFY(testing::ShowWritten(*window, FilledMarch2004()));
            DayGrid* grid = window->Grid();
            grid->setHorizontalScrollMode(style.mode);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->resize(window->MinimumWindowSize());
            QTRY_VERIFY2(grid->verticalScrollBar()->isVisible(), qPrintable(what));
            const auto dateColumnInView = [grid, &what] {
                if (grid->horizontalHeader()->offset() == 0 && grid->columnViewportPosition(kColDate) == 0)
                    return true;
                qWarning() << what << "scrolled by" << grid->horizontalHeader()->offset();
                return false;
            };

            grid->setFocus();
            const QModelIndex memo = window->Model()->index(4, kColMemo);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(memo).center());
            QCOMPARE(grid->CursorCol(), int(kColMemo));
            QVERIFY(OpenEditor(grid));
            QVERIFY(dateColumnInView());

            grid->SetCursor(7, kColClockIn);
            window->Recalculate(true);
            QCOMPARE(grid->CursorCol(), int(kColMemo));
            QTest::keyClick(OpenEditor(grid), Qt::Key_Return);
            QTRY_VERIFY(grid->Editor() != nullptr);
            QVERIFY(dateColumnInView());
            QVERIFY2(ColumnsWidth(grid) == grid->viewport()->width(), qPrintable(what));
        }
    }

    void barToggleGrowsTheWindow() {
        const int height = window_->height();
        const bool shown = window_->BarShown();
        window_->ToggleBar();
        QCOMPARE(window_->BarShown(), !shown);
        QTRY_COMPARE(window_->height(), height + (shown ? -16 : 16));
    }

    void barAtTheMinimumHeightGrowsByItsHeightOnce() {
        if (window_->BarShown()) window_->ToggleBar();
        window_->resize(window_->width(), window_->MinimumWindowSize().height());
        QTRY_COMPARE(window_->height(), window_->MinimumWindowSize().height());
        const int height = window_->height();
        window_->ToggleBar();
        QVERIFY(window_->BarShown());
        QTRY_COMPARE(window_->height(), height + 16);
        QCOMPARE(window_->height(), window_->MinimumWindowSize().height());
    }

    // The side panel's 36協定 box: this month's overtime against the monthly limit in the colour of the
    // month's level, every check in its tooltip, hidden with the checks off.
    void limitBoxShowsTheMonthsStandingInItsLevelsColour() {
        auto* box = window_->findChild<QLabel*>("KyoteiPanel");
        QVERIFY(box);
        const struct {
            const char* what;
            bool specialClause;
            int fourHourDays;
            MinuteCount legalHolidayWork;
            LimitLevel level;
            const char* text;
            const char* check;
        } cases[] = {
            {"within", true, 5, 0, LimitLevel::kOk, "20:00/45:00", "今月の時間外労働 20:00 / 45:00  範囲内"},
            {"at the warning level", true, 9, 0, LimitLevel::kWarn, "36:00/45:00",
             "今月の時間外労働 36:00 / 45:00  警告"},
            {"over 45:00 without a special clause", false, 12, 0, LimitLevel::kOver, "48:00/45:00",
             "今月の時間外労働 48:00 / 45:00  超過"},
            {"100:00 with legal-holiday work", true, 20, 20 * 60, LimitLevel::kOver, "80:00/45:00",
             "今月の時間外＋休日労働 100:00 / 100:00 未満  超過"},
        };
        QSet<QRgb> grounds;
        for (const auto& c : cases) {
            store_->record().kyoteiTokubetsu = c.specialClause;
            MonthRecord month = FilledMarch2004();
            HandOvertime(month, c.fourHourDays, c.legalHolidayWork);
            QVERIFY(testing::ShowWritten(*window_, month));
            window_->ShowPanel();
            QVERIFY2(box->isVisible(), c.what);
            QCOMPARE(box->text(), QString::fromUtf8("36協定\n") + c.text);
            QVERIFY2(window_->Limits().Row() && window_->Limits().Row()->level == c.level, c.what);
            const QString tip = box->toolTip();
            QVERIFY2(tip.contains(QString::fromUtf8(c.check)), qPrintable(tip));
            QVERIFY2(tip.contains(QString::fromUtf8("年度の累計")), c.what);
            // The law's count is named, and the law's average limit is checked with or without a clause.
            QVERIFY2(tip.contains(QString::fromUtf8("1日8時間・週40時間")), c.what);
            QVERIFY2(tip.contains(QString::fromUtf8("2～6か月平均の最高")), c.what);
            QCOMPARE(tip.contains(QString::fromUtf8("45:00 を超えた月")), c.specialClause);
            grounds.insert(box->palette().color(QPalette::Window).rgb());
        }
        QCOMPARE(grounds.size(), 3);  // a colour for each level

        store_->record().kyoteiCheck = false;
        window_->ShowPanel();
        QVERIFY(!box->isVisible());
        QVERIFY(!window_->Limits().Row());
    }

    // The other months are read when the month or the limits change (or at a save), not at every
    // recalculation; a month whose file cannot be read is named, and the figures say they are not whole.
    void limitBoxReadsTheOtherMonthsOnceAndNamesAnUnreadableOne() {
        auto* box = window_->findChild<QLabel*>("KyoteiPanel");
        const std::string folder = LimitSourceOf(*store_).months.dataFolder;
        testing::WriteLimitMonth(folder, {{2004, 1}, 50 * 60, 0});
        QDir().mkpath(QString::fromStdString(folder + "/" + MonthFileName(2004, 2)));
        window_->Limits().Cache().Forget();
        window_->ShowPanel();
        const int reads = window_->Limits().Cache().Reads();
        for (const int days : {1, 2, 3}) {
            HandOvertime(*window_, days);
            window_->Recalculate(true);
            QCOMPARE(box->text(), QString::fromUtf8("36協定\n%1:00/45:00").arg(days * 4));
        }
        QCOMPARE(window_->Limits().Cache().Reads(), reads);
        const QString tip = box->toolTip();
        QVERIFY2(tip.contains(QString::fromUtf8("読めない月")) && tip.contains("2004/02"), qPrintable(tip));
        // January's 50:00 is in the averages that end in March.
        QVERIFY2(tip.contains(QString::fromUtf8("（3か月）")), qPrintable(tip));
        store_->record().kyoteiMonthLimit = "40:00";
        window_->ShowPanel();
        QCOMPARE(window_->Limits().Cache().Reads(), reads + 1);
    }

    // A save that takes the month to a worse level says so once, in a notice that waits for nobody; the
    // next save at that level says nothing, nor does a save after a restart, which reads the level from
    // the file; a save at a session's end opens nothing.
    void aSaveCrossingALevelIsToldOnce() {
        QStringList notices, boxes;
        const auto watch = [&] {
            desktop_.notice = [&](QMessageBox::Icon, const QString&, const QString& text) {
                notices << text;
                QVERIFY(!QApplication::activeModalWidget());
            };
            desktop_.message = [&](QMessageBox::Icon, const QString&, const QString& text) { boxes << text; };
        };
        watch();
        // From a month never saved, not the one the window was opened on.
        const QString file =
            QString::fromStdString(LimitSourceOf(*store_).months.dataFolder + "/" + MonthFileName(2004, 3));
        QVERIFY(QFile::remove(file));
        QVERIFY(window_->LoadMonthShown(2004, 3, true));
        const auto saveWith = [&](MainWindow& window, int fourHourDays) {
            HandOvertime(window, fourHourDays);
            QVERIFY(window.SaveMonthShown());
        };
        saveWith(*window_, 8);  // 32:00
        QCOMPARE(notices.size(), 0);
        // A save that fails tells nothing of the limits: the file keeps its level.
        QVERIFY(QFile::remove(file) && QDir().mkpath(file));
        HandOvertime(*window_, 9);
        QVERIFY(!window_->SaveMonthShown());
        QCOMPARE(notices.size(), 0);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(QDir().rmdir(file));
        boxes.clear();
        saveWith(*window_, 9);  // 36:00, the warning level of 45:00
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains("2004/03") && notices[0].contains(QString::fromUtf8("警告")),
                 qPrintable(notices[0]));
        saveWith(*window_, 10);  // 40:00
        QCOMPARE(notices.size(), 1);

        // Another run of the program on the same files.
        window_.reset();
        desktop_.Reset();
        window_ = MakeMainWindow();
        std::string error;
        QVERIFY(window_->AttachStore(store_.get(), &error));
        QVERIFY(window_->LoadMonthShown(2004, 3, true));
        watch();
        saveWith(*window_, 10);
        QCOMPARE(notices.size(), 1);
        QVERIFY(window_->Limits().Row() && window_->Limits().Row()->level == LimitLevel::kWarn);

        // Over the monthly limit without a special clause, typed at the session's end.
        store_->record().kyoteiTokubetsu = false;
        store_->record().endAutoIn = 0;  // no clock-out, which would show today's month
        window_->SettingsRegistered();
        window_->show();
        HandOvertime(*window_, 12);
        QVERIFY(window_->ShutdownRequested());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(boxes, QStringList());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window_->Limits().Row() && window_->Limits().Row()->level == LimitLevel::kOver);
    }

  private:
    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<MainWindow> window_;
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
