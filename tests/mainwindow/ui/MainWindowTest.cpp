// Drives the real main window: typing, Tab order, kind cycling, hand-entered values and the menus.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/ui/ProgramWindows.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "mainwindow/CellStyle.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/HandTimeDialog.h"
#include "mainwindow/ui/MainWindow.h"

using namespace zazeri;

namespace {

// A March 2004 register month with cut-off day 31, as a new month is laid out (1 March was a Monday).
void FillMarch2004(MonthRecord& month) {
    static const char* const weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    month.Clear();
    month.year = 2004;
    month.month = 3;
    month.dayCount = 31;
    for (int d = 1; d <= 31; ++d) {
        DayRecord& row = month.rows[d - 1];
        row.date = " 3/" + std::string(d < 10 ? " " : "") + std::to_string(d);
        row.weekday = Cp932Literal(weekdays[d % 7]);
        row.mark = (d % 7 == 0 || d % 7 == 6) ? Cp932Literal("○") : "  ";
    }
    month.TakeSnapshot();
}

QLineEdit* OpenEditor(DayGrid* grid) {
    if (!QTest::qWaitFor([grid] { return grid->Editor() != nullptr; }, 2000))
        qWarning() << "no editor" << grid->currentIndex();
    return grid->Editor();
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // The settings a new user starts with, in a folder of this test alone.
        dataDir_ = std::make_unique<QTemporaryDir>();
        store_ =
            std::make_unique<SettingsStore>(StorePathsFromEnvironment(dataDir_->path().toStdString()), "");
        std::string error;
        QVERIFY(store_->Load(&error));
        window_ = MakeMainWindow();
        QVERIFY(window_->AttachStore(store_.get(), &error));
        FillMarch2004(window_->Month());
        window_->ShowMonthRecord();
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
        window_->Month().rows[5].mark = Cp932Literal("○");  // 6 March
        grid->setFocus();
        grid->SetCursor(6, kColOvertime);
        QTimer::singleShot(0, this, [this] {
            HandTimeDialog* dialog = window_->TimeSet();
            QVERIFY(dialog->HouteiKyujituCheckBox()->isEnabled());
            dialog->NoCalcCheckBox()->setChecked(true);
            dialog->HouteiKyujituCheckBox()->setChecked(true);
            dialog->ZanTimeMemo()->setText("230");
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

    void menuBarHasEveryMenu() {
        QStringList titles;
        for (QAction* a : window_->menuBar()->actions()) titles << a->text();
        QCOMPARE(titles,
                 QStringList({"ﾌｧｲﾙ(&F)", "検索(&S)", "表示(&V)", "切り替え(&C)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"}));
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
