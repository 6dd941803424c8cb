// The day grid of the real main window: where the cursor is after a recalculation, and how every cell reads
// under a light and a dark desktop palette.
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QtTest>

#include "CellContrast.h"
#include "MainWindowFixture.h"
#include "core/Cp932.h"
#include "core/DayGridLayout.h"
#include "core/TextForms.h"
#include "core/ui/DisplayRoutines.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/MainWindow.h"

using namespace zazeri;

class DayGridTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(f_.Open(2004, 3, [](SettingsStore& store) { store.record().autoCalc = true; }));
        f_.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f_.main.get()));
    }
    void cleanup() { f_.Close(); }

    // The explicit recalculation, by its button or its menu item, takes a cursor in the time columns
    // (clock-in to work time) to the memo of the same day; in any other column the cursor stays.
    void recalculationLeavesTheTimeColumnsForTheMemo_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("expected");
        const QString button = "CalcButton", item = "CalcItem";
        QTest::newRow("kind") << int(kColKind) << button << int(kColKind);
        QTest::newRow("clock-in") << int(kColClockIn) << button << int(kColMemo);
        QTest::newRow("clock-out") << int(kColClockOut) << button << int(kColMemo);
        QTest::newRow("overtime") << int(kColOvertime) << button << int(kColMemo);
        QTest::newRow("late-night") << int(kColLateNight) << button << int(kColMemo);
        QTest::newRow("work time") << int(kColWorkTime) << button << int(kColMemo);
        QTest::newRow("memo") << int(kColMemo) << button << int(kColMemo);
        QTest::newRow("menu: kind") << int(kColKind) << item << int(kColKind);
        QTest::newRow("menu: clock-in") << int(kColClockIn) << item << int(kColMemo);
        QTest::newRow("menu: work time") << int(kColWorkTime) << item << int(kColMemo);
    }
    void recalculationLeavesTheTimeColumnsForTheMemo() {
        QFETCH(int, column);
        QFETCH(QString, command);
        QFETCH(int, expected);
        DayGrid* grid = f_.main->Grid();
        grid->setFocus();
        grid->SetCursor(12, column);
        if (command == "CalcButton") {
            auto* button = f_.main->findChild<QPushButton*>(command);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto* action = f_.main->findChild<QAction*>(command);
            QVERIFY(action);
            action->trigger();
        }
        QCOMPARE(grid->CursorRow(), 12);
        QCOMPARE(grid->CursorCol(), expected);
        QCOMPARE(grid->currentIndex(), f_.main->Model()->index(11, expected));
    }

    // The automatic recalculation, when the grid loses the focus, leaves the cursor where it is.
    void automaticRecalculationLeavesTheCursor() {
        DayGrid* grid = f_.main->Grid();
        grid->setFocus();
        f_.main->Session().TypeCell(12, kColClockOut, "19:00");
        grid->SetCursor(12, kColClockIn);
        QTRY_VERIFY(grid->Editor());
        QTest::keyClicks(grid->Editor(), "9:00");
        auto* button = f_.main->findChild<QPushButton*>("CalcButton");
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        QTRY_COMPARE(TrimBlanks(f_.main->Month().rows[11].workTime), std::string("9:00"));
        QCOMPARE(grid->CursorRow(), 12);
        QCOMPARE(grid->CursorCol(), int(kColClockIn));
    }

    // Every cell with text, in a month with every kind of colour the grid draws, reads on its own ground
    // (4.5:1) under a light and a dark palette: fixed columns, weekends and holidays, a late clock-in, a
    // legal holiday's red values, memo colours, cell colours of the settings and a selection.
    void everyCellReadsOnItsGround() {
        SettingsRecord& settings = f_.store->record();
        settings.cellColorCheck[0] = true;  // holidays (○) on a dark teal
        settings.cellColor[0] = RgbColour(0, 96, 96);
        settings.cellColorCheck[kCellColourSunday] = true;  // Sundays on navy
        settings.cellColor[kCellColourSunday] = RgbColour(0, 0, 128);
        f_.main->ApplySettings();
        RegisterSession& session = f_.main->Session();
        session.TypeCell(1, kColClockIn, " 9:30");   // late against the standard start
        session.TypeCell(1, kColClockOut, "16:00");  // early
        session.TypeCell(2, kColClockIn, " 8:00");
        session.TypeCell(2, kColClockOut, "18:00");
        session.TypeCell(2, kColMemo, Cp932Literal("会議"));
        const std::pair<int, WinColour> memoColours[] = {{3, RgbColour(255, 0, 0)},
                                                         {4, RgbColour(0, 0, 255)},
                                                         {5, RgbColour(0, 128, 0)},
                                                         {8, RgbColour(0, 0, 128)}};
        for (const auto& [row, colour] : memoColours) {
            DayRecord day = f_.main->Month().rows[row - 1];
            day.memo = Cp932Literal("色つき");
            day.memoColour = colour;
            session.ChangeDay(row, day);
        }
        session.TypeCell(14, kColKind, "  ");  // 14 March, a Sunday worked: the Sunday colour shows
        session.TypeCell(14, kColClockIn, "10:00");
        session.TypeCell(14, kColClockOut, "12:00");
        DayRecord sunday = f_.main->Month().rows[6];  // 7 March, worked as a legal holiday
        sunday.legalHoliday = "*";
        sunday.clockIn = " 9:00";
        sunday.clockOut = "15:00";
        session.ChangeDay(7, sunday);
        QTest::mouseClick(f_.main->findChild<QPushButton*>("CalcButton"), Qt::LeftButton);

        DayGrid* grid = f_.main->Grid();
        const QFont font = grid->font();
        grid->setFont(testing::SharpFont(font));
        const QPalette palette = grid->palette();
        const QModelIndex from = f_.main->Model()->index(14, kColKind),
                          to = f_.main->Model()->index(16, kColMemo);
        for (const QPalette& tried : {testing::LightPalette(grid), testing::DarkPalette()}) {
            grid->setPalette(tried);
            grid->SetCursor(15, kColClockIn);
            grid->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
            const QImage shot = grid->viewport()->grab().toImage();
            int cells = 0;
            for (int row = 0; row < f_.main->Month().dayCount; ++row)
                for (int column = 0; column < kGridColumnCount; ++column) {
                    const QModelIndex index = f_.main->Model()->index(row, column);
                    if (index.data(Qt::DisplayRole).toString().trimmed().isEmpty()) continue;
                    const QRect rect = grid->visualRect(index);
                    if (!shot.rect().contains(rect)) continue;  // scrolled out of view
                    ++cells;
                    const testing::CellInk read = testing::ReadCell(shot, rect);
                    QVERIFY2(read.ratio > 1,
                             qPrintable(QString("day %1, column %2 shows no text").arg(row + 1).arg(column)));
                    const QString problem = testing::ContrastProblem(read);
                    QVERIFY2(
                        problem.isEmpty(),
                        qPrintable(QString("day %1, column %2: %3").arg(row + 1).arg(column).arg(problem)));
                }
            QVERIFY2(cells > 60, qPrintable(QString::number(cells)));
        }
        grid->setPalette(palette);
        grid->setFont(font);
    }

  private:
    testing::MainWindowFixture f_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    DayGridTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DayGridTest.moc"
