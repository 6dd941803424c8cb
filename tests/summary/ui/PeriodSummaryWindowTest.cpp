// The period summary window against a real settings store and data folder (a temporary home).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "CellContrast.h"
#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "mainwindow/CellStyle.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/MainWindow.h"
#include "print/ui/ReportPreview.h"
#include "register/LimitMonthFiles.h"
#include "register/SettingsRules.h"
#include "register/ui/WindowLinks.h"
#include "summary/MonthFiles.h"
#include "summary/PeriodCsv.h"
#include "summary/ui/PeriodChartView.h"
#include "summary/ui/PeriodSummaryWindow.h"

using namespace zazeri;

class PeriodSummaryWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(f_.Open(2024, 3, [](SettingsStore& store) {
            store.record().syukeiMonth = 4;
            const std::string folder = store.paths().dataRoot;
            testing::WriteStoredMonth(folder, {2023, 5, "20.0", "0.0", "10:00", "1:00", "160:00"});
            testing::WriteStoredMonth(folder, {2023, 6, "12.0", "0.0", "2:00", "0:00", "100:00"});
            testing::WriteStoredMonth(folder, {2024, 2, "19.0", "1.0", "20:00", "0:00", "170:00"});
        }));
        f_.main->Links()->ShowPeriodSummary();
        window_ = f_.main->findChild<PeriodSummaryWindow*>();
        QVERIFY(window_);
        f_.desktop.clock = Clock::FixedAt({{2024, 3, 10}, 12, 0});
        f_.desktop.message = [this](QMessageBox::Icon, const QString&, const QString& text) {
            errors_ << text;
        };
        window_->CurrentYearPeriod();
    }
    void cleanup() {
        f_.Close();
        errors_.clear();
    }

    void opensOnTheYearOfTheStartMonth() {
        QVERIFY(window_->isVisible());
        QCOMPARE(Field("StartYearMemo"), QString("2023"));
        QCOMPARE(Field("StartMonthMemo"), QString("4"));
        QCOMPARE(Field("EndYearMemo"), QString("2024"));
        QCOMPARE(Field("EndMonthMemo"), QString("3"));
        QTableWidget* grid = window_->Grid();
        QCOMPARE(grid->rowCount(), 16);
        QCOMPARE(grid->item(1, 0)->text(), QString("2023/05"));
        QCOMPARE(grid->item(1, kPeriodOvertime)->text(), QString("   10:00"));
        // June does not count: blue; May's overtime is above the average of May and February.
        QCOMPARE(grid->item(2, kPeriodOvertime)->foreground().color(), QColor(Qt::blue));
        QCOMPARE(grid->item(1, kPeriodLateNight)->foreground().color(), QColor(Qt::red));
        QCOMPARE(grid->item(13, kPeriodOvertime)->text(), QString("   15:00"));  // the average row
    }

    // Esc that minimises the program closes the window as its close button does: its start month and
    // place are kept.
    void escMinimisingKeepsTheStartMonth() {
        std::string error;
        f_.store->record().escKeyMin = true;
        QVERIFY(f_.store->Save(&error));
        int minimised = 0;
        // The request itself, not the tray's minimise that would follow it.
        QObject::disconnect(f_.main.get(), &MainWindow::minimiseRequested, nullptr, nullptr);
        QObject::connect(f_.main.get(), &MainWindow::minimiseRequested, [&] { ++minimised; });
        SetField("StartMonthMemo", "7");
        QTest::keyClick(window_->Grid(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
        QTRY_COMPARE(minimised, 1);
        SettingsStore stored(f_.store->paths(), "");
        QVERIFY(stored.Load(&error));
        QCOMPARE(stored.record().syukeiMonth, 7);
    }

    void navigationMovesTheStartAndTheEndFollows() {
        Click("NextMonthButton");
        QCOMPARE(Period(), QString("2023/5-2024/4"));
        Click("PreYearButton");
        QCOMPARE(Period(), QString("2022/5-2023/4"));
        Click("AllCalcButton");
        QCOMPARE(Period(), QString("2023/5-2024/2"));
        QCOMPARE(window_->Grid()->rowCount(), 10 + 4);
    }

    void fieldsAreBroughtIntoRangeAndABadPeriodIsRefused() {
        SetField("StartYearMemo", "2024");
        SetField("StartMonthMemo", "13");
        SetField("EndYearMemo", "2025");
        SetField("EndMonthMemo", "1");
        Click("CalcButton");
        QCOMPARE(Field("StartMonthMemo"), QString("12"));
        QCOMPARE(window_->Grid()->rowCount(), 2 + 4);
        SetField("EndYearMemo", "2024");
        SetField("EndMonthMemo", "3");
        Click("CalcButton");
        QCOMPARE(errors_, QStringList{QString::fromUtf8("集計期間の設定が異常です。")});
        QCOMPARE(window_->Grid()->rowCount(), 2 + 4);  // the table keeps its content
    }

    void jumpShowsTheMonthAndClosesTheWindow() {
        window_->Grid()->setCurrentCell(10, 0);  // 2024/02
        Click("JumpButton");
        QVERIFY(!window_->isVisible());
        QCOMPARE(f_.main->Month().year, 2024);
        QCOMPARE(f_.main->Month().month, 2);
        QCOMPARE(f_.store->record().syukeiMonth, 4);
        QVERIFY(f_.store->ReadPlacement("TYearTotal").left.has_value());
        // A summary row is not a month: nothing happens.
        f_.main->Links()->ShowPeriodSummary();
        window_->CurrentYearPeriod();
        window_->Grid()->setCurrentCell(12, 0);
        Click("JumpButton");
        QVERIFY(window_->isVisible());
    }

    void jumpToTheShownMonthAfterNoShowsItsFile() {
        f_.main->Model()->setData(f_.main->Model()->index(0, kColMemo), QString("typed"), Qt::EditRole);
        f_.desktop.askSave = [] { return QMessageBox::No; };
        window_->Grid()->setCurrentCell(11, 0);  // 2024/03, the month shown
        Click("JumpButton");
        QCOMPARE(f_.main->Month().month, 3);
        QCOMPARE(f_.main->Month().rows[0].memo, std::string());
        QVERIFY(!f_.main->Month().IsModified());
    }

    void chartFollowsEveryCalculationAndTellsAMonthOnHovering() {
        PeriodChartView* chart = window_->Chart();
        QCOMPARE(chart->Chart().months.size(), std::size_t(12));
        // The first-run take-home target shows each month's estimate: these files hold no day rows, so
        // the recalculated month has no overtime and takes home 80% of 235,000.
        QCOMPARE(chart->TipAt(chart->MonthRect(1).center()),
                 U("2023年5月\n普通   10:00\n深夜    1:00\n合計   11:00\n手取 188,000円"));
        QCOMPARE(chart->TipAt(chart->MonthRect(0).center()), U("2023年4月\nﾃﾞｰﾀなし"));
        // The tooltip itself, as the pointer resting on February 2024 raises it.
        const QPoint february = chart->MonthRect(10).center();
        QHelpEvent help(QEvent::ToolTip, february, chart->mapToGlobal(february));
        QApplication::sendEvent(chart, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), U("2024年2月\n普通   20:00\n深夜    0:00\n合計   20:00\n手取 188,000円"));
        QToolTip::hideText();

        Click("NextMonthButton");
        QCOMPARE(chart->Chart().months.front().month, (YearMonth{2023, 5}));
        Click("AllCalcButton");
        QCOMPARE(chart->Chart().months.size(), std::size_t(10));
        QVERIFY(chart->Chart().months.back().hasData);
    }

    // A bar answers the mouse as its row does: a click picks the row (and the chart shows the pick), a
    // double-click jumps after the unsaved-changes question.
    void aClickOnABarPicksItsRowAndADoubleClickJumps() {
        PeriodChartView* chart = window_->Chart();
        QTableWidget* grid = window_->Grid();
        f_.main->Model()->setData(f_.main->Model()->index(0, kColMemo), QString("typed"), Qt::EditRole);
        int asked = 0;
        f_.desktop.askSave = [&] {
            ++asked;
            return QMessageBox::Cancel;
        };
        for (const int month : {10, 0}) {  // February 2024, and April 2023 without data
            QTest::mouseClick(chart, Qt::LeftButton, {}, chart->MonthRect(month).center());
            QCOMPARE(grid->currentRow(), month);
            QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
            QCOMPARE(grid->selectionModel()->selectedRows().front().row(), month);
            QCOMPARE(chart->SelectedMonth(), month);
            QVERIFY(window_->isVisible());
        }
        QCOMPARE(asked, 0);
        QCOMPARE(f_.main->Month().month, 3);
        // A pick in the table shows in the chart; a summary row is no month.
        grid->setCurrentCell(5, 0);
        QCOMPARE(chart->SelectedMonth(), 5);
        grid->setCurrentCell(13, 0);
        QCOMPARE(chart->SelectedMonth(), -1);

        // Cancelled, nothing moves.
        QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->MonthRect(10).center());
        QCOMPARE(asked, 1);
        QVERIFY(window_->isVisible());
        QCOMPARE(f_.main->Month().month, 3);

        f_.desktop.askSave = [] { return QMessageBox::No; };
        QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->MonthRect(10).center());
        QVERIFY(!window_->isVisible());
        QCOMPARE(f_.main->Month().year, 2024);
        QCOMPARE(f_.main->Month().month, 2);
        QCOMPARE(grid->currentRow(), 10);
    }

    // A click on a month far down a long period brings its row into view.
    void aPickedMonthScrollsIntoViewAndMarkersFitTheirSlots() {
        const std::string folder = f_.store->paths().dataRoot;
        for (int i = 0; i < 132; ++i) {
            const YearMonth m = AddMonths({2013, 1}, i);
            const std::string overtime = std::to_string(5 + i % 20) + ":00";
            testing::WriteStoredMonth(folder, {m.year, m.month, "20.0", "0.0", overtime.c_str(), "1:00"});
        }
        SetField("StartYearMemo", "2013");
        SetField("StartMonthMemo", "1");
        SetField("EndYearMemo", "2023");
        SetField("EndMonthMemo", "12");
        Click("CalcButton");
        PeriodChartView* chart = window_->Chart();
        QCOMPARE(chart->Chart().months.size(), std::size_t(132));
        QVERIFY(chart->Chart().targetTakeHome.has_value());

        QTableWidget* grid = window_->Grid();
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->MonthRect(100).center());
        QCOMPARE(grid->currentRow(), 100);
        QTRY_VERIFY(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(100, 0))));

        // A take-home marker, outline included, is no wider than a month's slot.
        const PeriodChartLayout layout = chart->Layout();
        QVERIFY(2 * layout.MarkerRadius() + layout.TakeHomeLineWidth() <= layout.Slot(0).width());
        // Twelve months leave room for markers of the full size.
        window_->CurrentYearPeriod();
        const PeriodChartLayout year = chart->Layout();
        QVERIFY(year.MarkerRadius() >= 2 * year.Thin());
        QVERIFY(2 * year.MarkerRadius() + year.TakeHomeLineWidth() <= year.Slot(0).width());
    }

    // Without a month of data the chart makes up no scale.
    void aPeriodWithoutDataHasNoScale() {
        QVERIFY(window_->Chart()->Layout().HoursScale().has_value());
        QVERIFY(window_->Chart()->Layout().YenScale().has_value());
        Click("NextYearButton");
        Click("NextYearButton");  // 2025/04 - 2026/03: no files
        QVERIFY(!window_->Chart()->Chart().HasData());
        QVERIFY(!window_->Chart()->Layout().HoursScale().has_value());
        QVERIFY(!window_->Chart()->Layout().YenScale().has_value());
    }

    // A year that crosses the limits: each month's row on the ground of its worst level, the chart with the
    // monthly limit's and the average limit's lines inside its scale, and the agreement year in one line;
    // with the checks off none of it.
    void aYearAgainstTheLimitsColoursItsRowsAndDrawsTheLimits() {
        WriteLimitMonths({{{2023, 7}, 50 * 60, 0},        // over 45:00, one of the six allowed: warning
                          {{2023, 8}, 80 * 60, 20 * 60},  // 100:00 with legal-holiday work: over
                          {{2023, 9}, 20 * 60, 0}});      // within: the highest average is 75:00 over Jul-Aug
        window_->CurrentYearPeriod();
        QTableWidget* grid = window_->Grid();
        const auto ground = [grid](int row) { return grid->item(row, kPeriodOvertime)->background(); };
        const QBrush within = ground(0);
        QCOMPARE(within.style(), Qt::NoBrush);
        QVERIFY(ground(3).style() != Qt::NoBrush);  // 2023/07
        QVERIFY(ground(4).style() != Qt::NoBrush);  // 2023/08
        QVERIFY(ground(3).color() != ground(4).color());
        QCOMPARE(ground(4).color(), grid->item(4, 0)->background().color());  // the whole row
        QCOMPARE(ground(5).style(), Qt::NoBrush);                             // 2023/09
        QCOMPARE(grid->item(12, 0)->background().color(), window_->palette().button().color());  // 合計

        const PeriodChart& chart = window_->Chart()->Chart();
        QVERIFY(chart.limits.has_value());
        QCOMPARE(chart.limits->monthLimit, 45 * 60);
        QCOMPARE(chart.limits->averageLimit, std::optional<MinuteCount>(80 * 60));
        QCOMPARE(chart.LevelOf(4), LimitLevel::kOver);
        const std::optional<ChartScale> scale = window_->Chart()->Layout().HoursScale();
        QVERIFY(scale && 2 * (scale->last - 80 * 60) >= scale->step);

        QLabel* summary = window_->LimitSummary();
        QVERIFY(summary->isVisible());
        const QString text = summary->text();
        for (const char* part : {"36協定 2023/04～2024/03", "時間外 150:00 / 720:00", "休日労働 20:00",
                                 "45:00 超 2か月 / 6", "最高平均 75:00 / 80:00（2か月 2023/08まで）", "超過"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text));

        f_.store->record().kyoteiCheck = false;
        window_->Calculate();
        QVERIFY(!summary->isVisible());
        QVERIFY(!window_->Chart()->Chart().limits);
        QCOMPARE(ground(4).style(), Qt::NoBrush);
    }

    // Every cell of the table reads on its own ground (4.5:1) under a light and a dark palette: months within
    // the limits, at a warning level and over them, figures above the average, months not counted, the total
    // rows and the selected row. The plain text of a tinted row is the fixed dark one; on any other row it is
    // the theme's own text colour.
    void everyCellReadsOnItsGround() {
        WriteLimitMonths({{{2023, 7}, 50 * 60, 0}, {{2023, 8}, 80 * 60, 20 * 60}, {{2023, 9}, 20 * 60, 0}});
        QTableWidget* grid = window_->Grid();
        const QFont font = grid->font();
        grid->setFont(testing::SharpFont(font));
        const QPalette palette = window_->palette();
        int tinted = 0, plain = 0, above = 0, notCounted = 0;
        for (const QPalette& tried : {testing::LightPalette(window_), testing::DarkPalette()}) {
            window_->setPalette(tried);
            window_->CurrentYearPeriod();
            const PeriodSummary& summary = window_->Summary();
            const PeriodChart& chart = window_->Chart()->Chart();
            grid->scrollToTop();
            const QImage shot = grid->viewport()->grab().toImage();
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column) {
                    const QModelIndex index = grid->model()->index(row, column);
                    const QRect rect = grid->visualRect(index);
                    if (grid->item(row, column)->text().trimmed().isEmpty() || !shot.rect().contains(rect))
                        continue;
                    const QString where = QString("row %1, column %2: ").arg(row + 1).arg(column);
                    const testing::CellInk read = testing::ReadCell(shot, rect);
                    const QString problem = testing::ContrastProblem(read);
                    QVERIFY2(problem.isEmpty(), qPrintable(where + problem));
                    const PeriodCellColour kind = PeriodCellColourOf(summary, row + 1, column);
                    above += kind == PeriodCellColour::kAboveAverage;
                    notCounted += kind == PeriodCellColour::kNotCounted;
                    if (kind != PeriodCellColour::kNormal || grid->selectionModel()->isSelected(index))
                        continue;
                    const bool tint = row < summary.monthCount && chart.LevelOf(row) != LimitLevel::kOk;
                    (tint ? tinted : plain) += 1;
                    const QColor expected = tint ? QColor(Qt::black) : tried.color(QPalette::Text);
                    QVERIFY2(read.ink == expected,
                             qPrintable(where + read.ink.name() + " on " + read.ground.name()));
                }
        }
        // The sweep met every kind of cell.
        QVERIFY(tinted > 0 && plain > 0 && above > 0 && notCounted > 0);
        window_->setPalette(palette);
        grid->setFont(font);
    }

    void csvExportWritesTheEngineLinesAndRemembersTheFolder() {
        const QString path = f_.dataDir->filePath("out/period.csv");
        QDir().mkpath(f_.dataDir->filePath("out"));
        QString proposed;
        f_.desktop.askCsvPath = [&](const QString& p) {
            proposed = p;
            return path;
        };
        window_->ExportCsv();
        QCOMPARE(QFileInfo(proposed).fileName(), QString::fromUtf8("2023年4月～2024年3月.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::string expected = PeriodCsvText(window_->Summary(), MonthCsvOptionsOf(f_.store->record()),
                                                   f_.store->record().hankyu05);
        QCOMPARE(bytes.toStdString(), expected);
        QVERIFY(bytes.startsWith(QByteArray::fromStdString(Cp932Literal("年月,平日出勤"))));
        QCOMPARE(FromCp932(f_.store->record().saveInitialDir), f_.dataDir->filePath("out"));
    }

    void printShowsTheCalculatedPeriodInThePreview() {
        SetField("StartMonthMemo", "5");
        window_->findChild<QAction*>("PrintItem")->trigger();
        QCOMPARE(Period(), QString("2023/5-2024/3"));
        ReportPreview* preview = PreviewWindow(f_.store.get());
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->PageTotal(), 1);
        QVERIFY(!window_->isEnabled());
        preview->close();
        QVERIFY(window_->isEnabled());
        QVERIFY(window_->isVisible());
    }

    void heightFollowsTheRowsAndMaximisingKeepsThePlace() {
        // Twelve months and the four summary rows at the most, the header and five rows at the least.
        const int rowHeight = window_->Grid()->verticalHeader()->defaultSectionSize();
        QCOMPARE(window_->minimumWidth(), window_->maximumWidth());
        QCOMPARE(window_->maximumHeight() - window_->minimumHeight(), (12 + 4 - 5) * rowHeight);
        QVERIFY(window_->height() <= window_->maximumHeight());
        // At its smallest the chart keeps its height and the table its five rows.
        window_->resize(window_->width(), window_->minimumHeight());
        QTRY_COMPARE(window_->height(), window_->minimumHeight());
        QVERIFY(window_->Grid()->height() >= window_->Grid()->minimumHeight());
        QCOMPARE(window_->Chart()->height(), window_->Chart()->minimumHeight());
        // Maximised where it fits, it keeps its place; near the work area's far corner it is moved back
        // inside.
        const QRect area = WorkArea(window_);
        const QPoint places[] = {{10, 10},
                                 {area.right() - window_->frameGeometry().width() / 2, area.bottom() - 40}};
        for (const QPoint& place : places) {
            window_->move(place);
            QTRY_COMPARE(window_->pos(), place);
            window_->showMaximized();
            QTRY_COMPARE(window_->height(), window_->maximumHeight());
            QTRY_VERIFY(!window_->isMaximized());
            if (place == places[0])
                QCOMPARE(window_->pos(), place);
            else
                QTRY_COMPARE(window_->frameGeometry().bottomRight(), area.bottomRight());
        }
    }

    // A fresh window opens as tall as its rules let it: the summary rows show under the months without
    // scrolling.
    void opensTallEnoughForTheSummaryRows() {
        window_->close();
        delete window_;
        f_.main->Links()->ShowPeriodSummary();
        window_ = f_.main->findChild<PeriodSummaryWindow*>();
        QVERIFY(window_);
        QTableWidget* grid = window_->Grid();
        QCOMPARE(grid->rowCount(), 16);
        QCOMPARE(window_->height(), window_->maximumHeight());
        QTRY_VERIFY(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(15, 0))));
        QVERIFY(!grid->verticalScrollBar()->isVisible());
    }

    // The columns fill the table's width, wider than their characters need because of the rows of
    // buttons, and within the scroll bar when it shows.
    void columnsFillTheTableWithOrWithoutAScrollBar() {
        QTableWidget* grid = window_->Grid();
        const auto filled = [grid] {
            return grid->horizontalHeader()->length() == grid->viewport()->width();
        };
        QTRY_VERIFY(filled());
        QVERIFY(!grid->verticalScrollBar()->isVisible());
        // Shares of the slack follow the characters: 勤務 (8) stays wider than 出勤 (6).
        QVERIFY(grid->columnWidth(9) > grid->columnWidth(1));
        window_->resize(window_->width(), window_->minimumHeight());
        QTRY_VERIFY(grid->verticalScrollBar()->isVisible());
        QTRY_VERIFY(filled());
        Click("CalcButton");  // a calculation sizes the table again
        QTRY_VERIFY(filled());
    }

    void periodFieldsSelectTheirTextOnAClick() {
        for (const char* name : {"StartYearMemo", "StartMonthMemo", "EndYearMemo", "EndMonthMemo"}) {
            window_->findChild<QPushButton*>("CancelButton")->setFocus();
            auto* field = window_->findChild<QLineEdit*>(name);
            QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
            QTRY_COMPARE(field->selectedText(), field->text());
        }
    }

  private:
    QString Field(const char* name) const { return window_->findChild<QLineEdit*>(name)->text(); }
    // Month files with overtime on their day rows (and totals, so that the months have data).
    void WriteLimitMonths(const std::vector<testing::LimitMonth>& months) {
        const std::string folder = f_.store->paths().dataRoot;
        for (const testing::LimitMonth& m : months) {
            testing::WriteLimitMonth(folder, m);
            const std::string path = folder + "/" + MonthFileName(m.month.year, m.month.month);
            SectionedFile file;
            QVERIFY(file.Load(path, nullptr));
            file.Write("System", "SyukinDay", "20.0");
            file.Write("System", "ZazeriTime", FormatTimeText(m.overtime + m.legalHolidayWork, 4, false));
            QVERIFY(file.Save(path, nullptr));
        }
    }

    void SetField(const char* name, const char* text) { window_->findChild<QLineEdit*>(name)->setText(text); }
    void Click(const char* name) {
        QTest::mouseClick(window_->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    QString Period() const {
        return Field("StartYearMemo") + "/" + Field("StartMonthMemo") + "-" + Field("EndYearMemo") + "/" +
               Field("EndMonthMemo");
    }

    testing::MainWindowFixture f_;
    PeriodSummaryWindow* window_ = nullptr;
    QStringList errors_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    PeriodSummaryWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PeriodSummaryWindowTest.moc"
