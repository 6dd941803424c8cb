// The leave window against a real settings store and data folder (a temporary home).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Cp932.h"
#include "core/SettingsRules.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "leave/LeaveCsv.h"
#include "leave/ui/VacDel.h"
#include "leave/ui/YuuKyu.h"
#include "mainwindow/ui/ZazeriMain.h"
#include "print/ui/PreviewForm.h"

using namespace zazeri;

// Qt Test fixture. Qt runs init before and cleanup after each private slot, so every case starts
// from an empty temporary home, a fresh store and a fresh main window.
class YuuKyuTest : public QObject {
    Q_OBJECT

  private slots:
    // Paths come from the temporary directory so settings and Vacation.dat land there. autoCalc
    // makes the leave window recalculate balances after each edit, and the window is exposed
    // before tests click into it.
    void init() {
        dataDir_ = std::make_unique<QTemporaryDir>();
        store_ =
            std::make_unique<SettingsStore>(StorePathsFromEnvironment(dataDir_->path().toStdString()), "");
        std::string error;
        QVERIFY(store_->Load(&error));
        store_->record().autoCalc = true;
        main_ = std::make_unique<TZazeriMain>();
        QVERIFY(main_->AttachStore(store_.get(), &error));
        QVERIFY(main_->LoadMonthShown(2024, 6, true));
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }
    // Torn down in reverse order of creation: the main window holds a raw pointer to the store,
    // whose files live in the directory removed last.
    void cleanup() {
        main_.reset();
        store_.reset();
        dataDir_.reset();
    }

    // Today is pinned to 2024/06/15 by Open. The balance ends at -1.0 because the cycle's last
    // step leaves a single 有給 row and no ledger was written for this case.
    void doubleClicksFillTheDateAndCycleTheKinds() {
        TYuuKyu* window = Open();
        QTableWidget* grid = window->Grid();
        DoubleClick(grid, 1, 1);
        QCOMPARE(grid->item(0, 1)->text(), QString("2024/06/15"));
        QCOMPARE(grid->item(0, 2)->text(), U("土"));
        QCOMPARE(grid->currentColumn(), 3);
        // Six kinds in turn; the last pair shows the cycle wrapping back to the first.
        const std::pair<const char*, const char*> steps[] = {
            {"有給", "-1.0"}, {"午前", "-0.5"}, {"午後", "-0.5"}, {"増加", "-0.5"},
            {"減少", "-0.5"}, {"ｿﾉ他", "-0.5"}, {"有給", "-1.0"}};
        for (const auto& [kind, days] : steps) {
            DoubleClick(grid, 1, 3);
            QCOMPARE(grid->item(0, 3)->text(), U(kind));
            QCOMPARE(grid->item(0, 4)->text().trimmed(), QString(days));
        }
        // The automatic recalculation keeps the balances current.
        QCOMPARE(window->findChild<QLineEdit*>("NowZanMemo")->text(), QString("-1.0"));
    }

    // WriteLedger leaves a carried balance of 20 and three entries. A count of 600, above the
    // three, folds them all in: 20 - 0.5 - 1.0 + 20 = 38.5, now both the carried and the current
    // balance.
    void deleteByCountFoldsTheOldestEntriesIntoTheCarriedBalance() {
        WriteLedger();
        TYuuKyu* window = Open();
        QCOMPARE(window->Ledger().EntryCount(), 3);
        window->VacDel()->findChild<QLineEdit*>("DelNoMemo")->setText("600");
        QTest::mouseClick(window->VacDel()->findChild<QPushButton*>("DelButton"), Qt::LeftButton);
        QCOMPARE(window->Ledger().EntryCount(), 0);
        QCOMPARE(window->findChild<QLineEdit*>("KuriZanMemo")->text(), QString("38.5"));
        QCOMPARE(window->findChild<QLineEdit*>("NowZanMemo")->text(), QString("38.5"));
        QCOMPARE(window->Grid()->item(0, 1)->text(), QString());
    }

    // autoSave is on, yet with Shift held closing asks, and Cancel keeps the window open. With
    // Shift released the window saves without asking and closes, and Vacation.dat reloaded from
    // disk holds the edited memo.
    void closingWithChangesSavesOrAsks() {
        WriteLedger();
        store_->record().autoSave = true;
        TYuuKyu* window = Open();
        window->Grid()->item(0, 6)->setText(U("通院"));  // as the cell editor commits it
        int asked = 0;
        window->askSave = [&] {
            ++asked;
            return QMessageBox::Cancel;
        };
        window->shiftHeld = [] { return true; };
        window->close();
        QCOMPARE(asked, 1);
        QVERIFY(window->isVisible());
        window->shiftHeld = [] { return false; };
        window->close();
        QCOMPARE(asked, 1);
        QVERIFY(!window->isVisible());
        LeaveLedger saved;
        std::string error;
        QVERIFY(saved.Load(LedgerPath(), &error));
        QCOMPARE(FromCp932(saved.Slot(1).memo), U("通院"));
    }

    // askCsvPath gets the proposed path and returns where to write; the chosen folder is then kept
    // as saveInitialDir.
    void csvExportWritesTheEngineLines() {
        WriteLedger();
        TYuuKyu* window = Open();
        const QString path = dataDir_->filePath("leave.csv");
        QString proposed;
        window->askCsvPath = [&](const QString& p) {
            proposed = p;
            return path;
        };
        window->ExportCsv();
        QCOMPARE(QFileInfo(proposed).fileName(), U("有給休暇.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), LeaveCsvText(window->Ledger(), {}));
        QCOMPARE(FromCp932(store_->record().saveInitialDir), dataDir_->path());
    }

    // Tab skips columns 2 and 5 and wraps from column 6 to the next row's date. Backtab from the
    // very first tab stop leaves the grid for CancelButton.
    void tabGoesThroughTheTabStopColumns() {
        TYuuKyu* window = Open();
        QTableWidget* grid = window->Grid();
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        std::vector<std::pair<int, int>> visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(grid, Qt::Key_Tab);
            visited.emplace_back(grid->currentRow() + 1, grid->currentColumn());
        }
        QCOMPARE(visited, (std::vector<std::pair<int, int>>{{1, 3}, {1, 4}, {1, 6}, {2, 1}}));
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid->currentRow() + 1, 1);
        QCOMPARE(grid->currentColumn(), 6);
        grid->setCurrentCell(0, 1);
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), window->findChild<QPushButton*>("CancelButton"));
    }

    // Printing reorders the ledger: slot 1 held 2024/05/01 and now holds 2024/04/01, the earliest
    // date. The window stays disabled while the preview is open.
    void printShowsTheRecalculatedLedgerInThePreview() {
        WriteLedger();
        TYuuKyu* window = Open();
        window->findChild<QAction*>("PrintItem")->trigger();
        QCOMPARE(window->Ledger().Slot(1).date, std::string("2024/04/01"));
        QCOMPARE(window->Grid()->item(0, 1)->text(), QString("2024/04/01"));
        TPreviewForm* preview = PreviewWindow(store_.get());
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->PageTotal(), 1);
        QVERIFY(!window->isEnabled());
        preview->close();
        QVERIFY(window->isEnabled());
    }

  private:
    TYuuKyu* Open() {
        ShowYuuKyu(main_.get(), store_.get());
        auto* window = main_->findChild<TYuuKyu*>();
        window->today = [] { return CalendarDate{2024, 6, 15}; };
        return window;
    }
    std::string LedgerPath() const { return UserDataPath(store_->paths(), "", "Vacation.dat"); }
    // Entries are written out of date order, which the print case relies on; kinds are CP932 as
    // the ledger stores them.
    void WriteLedger() {
        LeaveLedger ledger;
        ledger.SetCarriedBalance("20");
        ledger.Slot(1) = {"2024/05/01", "", Cp932Literal("午前"), "-0.5", "", "", 0};
        ledger.Slot(2) = {"2024/04/01", "", Cp932Literal("有給"), "-1.0", "", "", 0};
        ledger.Slot(3) = {"2024/04/10", "", Cp932Literal("増加"), "20", "", "", 0};
        std::string error;
        QVERIFY(ledger.Save(LedgerPath(), &error));
    }
    // row is 1-based like the ledger slots. The cell is scrolled on screen, clicked once to make
    // it current, then double-clicked.
    static void DoubleClick(QTableWidget* grid, int row, int column) {
        QTableWidgetItem* item = grid->item(row - 1, column);
        grid->scrollToItem(item);
        const QPoint at = grid->visualItemRect(item).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<TZazeriMain> main_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    YuuKyuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "YuuKyuTest.moc"
