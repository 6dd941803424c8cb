// The leave window against a real settings store and data folder (a temporary home).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "MainWindowFixture.h"
#include "ScriptedDesktop.h"
#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "leave/LeaveCsv.h"
#include "leave/ui/LeaveDeleteDialogs.h"
#include "leave/ui/LeaveWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "print/ui/ReportPreview.h"
#include "register/LeaveGrid.h"
#include "register/SettingsRules.h"
#include "register/ui/WindowLinks.h"

using namespace zazeri;

// Each slot runs against a fresh fixture. init opens it for June 2024 with automatic recalculation
// on, and cleanup closes it.
class LeaveWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        QVERIFY(f_.Open(2024, 6, [](SettingsStore& store) { store.record().autoCalc = true; }));
    }
    void cleanup() { f_.Close(); }

    void doubleClicksFillTheDateAndCycleTheKinds() {
        LeaveWindow* window = Open();
        QTableWidget* grid = window->Grid();
        // A double click on an empty date cell fills in the fixed clock's date, which Open set to
        // 2024/06/15, then shows its weekday and moves to the kind column.
        DoubleClick(grid, 1, 1);
        QCOMPARE(grid->item(0, 1)->text(), QString("2024/06/15"));
        QCOMPARE(grid->item(0, 2)->text(), U("土"));
        QCOMPARE(grid->currentColumn(), 3);
        // Each double click on the kind cell moves to the next kind. After ソノ他 it wraps back to
        // 有給. The days are -1.0 for 有給 and -0.5 for each other kind, as the expected pairs show.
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

    // WriteLedger stores a carried balance of 20 and entries of -1.0, +20 and -0.5. Deleting 600
    // of the oldest removes all three, and the carried balance becomes 20 - 1 + 20 - 0.5 = 38.5.
    void deleteByCountFoldsTheOldestEntriesIntoTheCarriedBalance() {
        WriteLedger();
        LeaveWindow* window = Open();
        QCOMPARE(window->Ledger().EntryCount(), 3);
        window->OldestDialog()->findChild<QLineEdit*>("DelNoMemo")->setText("600");
        QTest::mouseClick(window->OldestDialog()->findChild<QPushButton*>("DelButton"), Qt::LeftButton);
        QCOMPARE(window->Ledger().EntryCount(), 0);
        QCOMPARE(window->findChild<QLineEdit*>("KuriZanMemo")->text(), QString("38.5"));
        QCOMPARE(window->findChild<QLineEdit*>("NowZanMemo")->text(), QString("38.5"));
        QCOMPARE(window->Grid()->item(0, 1)->text(), QString());
    }

    // The window opens with the current cell on the date of the first free entry (the last entry of a full
    // ledger), scrolled into view, so that a date typed there makes a new entry rather than change one; and
    // again so when it is opened once more after the cursor was moved.
    void opensOnTheFirstFreeEntrysDate_data() {
        QTest::addColumn<int>("entries");
        QTest::newRow("one entry") << 1;
        QTest::newRow("three entries") << 3;
        QTest::newRow("beyond the first screen") << 120;
        QTest::newRow("full ledger") << LeaveLedger::kSlotCount;
    }
    void opensOnTheFirstFreeEntrysDate() {
        QFETCH(int, entries);
        LeaveLedger ledger;
        for (int i = 0; i < entries; ++i) {
            const QString date =
                QString::asprintf("%04d/%02d/%02d", 2000 + i / 336, i / 28 % 12 + 1, i % 28 + 1);
            ledger.Slot(i + 1) = {date.toStdString(), "", Cp932Literal("有給"), "-1.0", "", "", 0};
        }
        std::string error;
        QVERIFY(ledger.Save(LedgerPath(), &error));
        // The zero-based row of the first free slot is the entry count. For a full ledger it is
        // the last row.
        const int expected = std::min(entries + 1, LeaveLedger::kSlotCount) - 1;
        for (const bool again : {false, true}) {
            LeaveWindow* window = Open();
            QTableWidget* grid = window->Grid();
            QCOMPARE(window->Ledger().EntryCount(), entries);
            QCOMPARE(grid->currentRow(), expected);
            QCOMPARE(grid->currentColumn(), int(kLeaveColDate));
            QVERIFY(grid->viewport()->rect().contains(grid->visualItemRect(grid->currentItem())));
            if (again) break;
            // The cursor is moved away before closing, so the second opening shows that the window
            // resets it.
            grid->setCurrentCell(0, kLeaveColKind);
            window->close();
            QTRY_VERIFY(!window->isVisible());
        }
    }

    void closingWithChangesSavesOrAsks() {
        WriteLedger();
        f_.store->record().autoSave = true;
        LeaveWindow* window = Open();
        // The text is set on the item the way the editor commits it, which makes the ledger count
        // as changed.
        window->Grid()->item(0, 6)->setText(U("通院"));  // as the cell editor commits it
        int asked = 0;
        f_.desktop.askSave = [&] {
            ++asked;
            return QMessageBox::Cancel;
        };
        // With Shift held, the close asks even though autoSave is on. Cancel keeps the window
        // open.
        f_.desktop.heldModifiers = [] { return Qt::KeyboardModifiers(Qt::ShiftModifier); };
        window->close();
        QCOMPARE(asked, 1);
        QVERIFY(window->isVisible());
        f_.desktop.heldModifiers = [] { return Qt::KeyboardModifiers(); };
        // Without Shift, autoSave saves silently. The memo then has to be found in the saved file.
        window->close();
        QCOMPARE(asked, 1);
        QVERIFY(!window->isVisible());
        LeaveLedger saved;
        std::string error;
        QVERIFY(saved.Load(LedgerPath(), &error));
        QCOMPARE(FromCp932(saved.Slot(1).memo), U("通院"));
    }

    // A save that fails keeps the window and its edits, with the message. Esc that minimises the program
    // runs the window's close check first: a cancelled question keeps the window and the program shown.
    void aFailedSaveOrACancelledQuestionKeepsTheWindow() {
        f_.store->record().autoSave = true;
        LeaveWindow* window = Open();
        QStringList messages;
        f_.desktop.message = [&](QMessageBox::Icon, const QString&, const QString& text) {
            messages << text;
        };
        window->Ledger().Slot(1) = {"2024/06/03", "", Cp932Literal("有給"), "-1.0", "", "kept", 0};
        // A folder where the ledger belongs: it cannot be read, so it is not written either.
        QFile::remove(QString::fromStdString(LedgerPath()));
        QVERIFY(QDir().mkpath(QString::fromStdString(LedgerPath()) + "/blocked"));
        window->close();
        QVERIFY(window->isVisible());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains("Vacation.dat"), qPrintable(messages[0]));
        // The failed save must leave the ledger marked as changed and keep the memo.
        QVERIFY(window->Ledger().IsModified());
        QCOMPARE(window->Ledger().Slot(1).memo, std::string("kept"));
        QVERIFY(QDir(QString::fromStdString(LedgerPath())).removeRecursively());

        std::string error;
        f_.store->record().autoSave = false;
        f_.store->record().escKeyMin = true;
        QVERIFY(f_.store->Save(&error));
        int minimised = 0;
        // The request itself, not the tray's minimise that would follow it.
        QObject::disconnect(f_.main.get(), &MainWindow::minimiseRequested, nullptr, nullptr);
        QObject::connect(f_.main.get(), &MainWindow::minimiseRequested, [&] { ++minimised; });
        QMessageBox::StandardButton answer = QMessageBox::Cancel;
        int asked = 0;
        f_.desktop.askSave = [&] {
            ++asked;
            return answer;
        };
        QTest::keyClick(window->Grid(), Qt::Key_Escape);
        QCOMPARE(asked, 1);
        QVERIFY(window->isVisible());
        // A short wait gives any queued minimise time to arrive before the count is checked.
        QTest::qWait(50);
        QCOMPARE(minimised, 0);
        // With Yes the close check saves the ledger. The window then closes and the program
        // minimises once.
        answer = QMessageBox::Yes;
        QTest::keyClick(window->Grid(), Qt::Key_Escape);
        QCOMPARE(asked, 2);
        QVERIFY(!window->isVisible());
        QTRY_COMPARE(minimised, 1);
        LeaveLedger saved;
        QVERIFY(saved.Load(LedgerPath(), &error));
        QCOMPARE(saved.Slot(1).memo, std::string("kept"));
    }

    // Esc typed into a cell of the table, its editor open, is the window's Esc as it is on the table and in
    // the main grid: with EscKeyMin the program minimises (the window's close check first, which saves the
    // typed date); without it nothing happens and the editor stays open with what was typed.
    void escInTheTablesCellEditorRunsTheEscAction() {
        for (const bool escKeyMin : {false, true}) {
            // The Esc switch is read when the program starts, so the true case restarts the
            // fixture before saving the setting.
            if (escKeyMin) {  // a program of its own: the settings' Esc switch is read as it starts
                cleanup();
                init();
            }
            std::string error;
            f_.store->record().autoSave = true;
            f_.store->record().escKeyMin = escKeyMin;
            QVERIFY(f_.store->Save(&error));
            LeaveWindow* window = Open();
            int minimised = 0;
            QObject::disconnect(f_.main.get(), &MainWindow::minimiseRequested, nullptr, nullptr);
            QObject::connect(f_.main.get(), &MainWindow::minimiseRequested, [&] { ++minimised; });
            QTableWidget* grid = window->Grid();
            grid->setCurrentCell(0, 1);
            // The first key opens the editor and becomes its first character. The rest of the date
            // follows in the editor.
            QTest::keyClick(grid, '2');  // the first key opens the editor
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
            QVERIFY(editor);
            QTest::keyClicks(editor, "024/06/03");
            QTest::keyClick(editor, Qt::Key_Escape);
            QTest::qWait(50);
            QCOMPARE(minimised, escKeyMin ? 1 : 0);
            QCOMPARE(window->isVisible(), !escKeyMin);
            if (escKeyMin) {
                LeaveLedger saved;
                QVERIFY(saved.Load(LedgerPath(), &error));
                QCOMPARE(saved.Slot(1).date, std::string("2024/06/03"));
            } else {
                // Without EscKeyMin the same editor stays open and keeps the typed text.
                QCOMPARE(grid->indexWidget(grid->currentIndex()), editor);
                QCOMPARE(editor->text(), QString("2024/06/03"));
            }
        }
    }

    void csvExportWritesTheEngineLines() {
        WriteLedger();
        LeaveWindow* window = Open();
        const QString path = f_.dataDir->filePath("leave.csv");
        QString proposed;
        // The test records the path the window proposes and answers with a file inside the data
        // folder.
        f_.desktop.askCsvPath = [&](const QString& p) {
            proposed = p;
            return path;
        };
        window->ExportCsv();
        QCOMPARE(QFileInfo(proposed).fileName(), U("有給休暇.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file bytes must equal LeaveCsvText for the window's ledger. The folder it was saved
        // in is stored as the next starting folder.
        QCOMPARE(file.readAll().toStdString(), LeaveCsvText(window->Ledger(), {}));
        QCOMPARE(FromCp932(f_.store->record().saveInitialDir), f_.dataDir->path());
    }

    void tabGoesThroughTheTabStopColumns() {
        LeaveWindow* window = Open();
        QTableWidget* grid = window->Grid();
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        std::vector<std::pair<int, int>> visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(grid, Qt::Key_Tab);
            visited.emplace_back(grid->currentRow() + 1, grid->currentColumn());
        }
        // Tab moves through columns 1, 3, 4 and 6 and then to the date of the next row, skipping
        // columns 2 and 5.
        QCOMPARE(visited, (std::vector<std::pair<int, int>>{{1, 3}, {1, 4}, {1, 6}, {2, 1}}));
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid->currentRow() + 1, 1);
        QCOMPARE(grid->currentColumn(), 6);
        grid->setCurrentCell(0, 1);
        // Shift+Tab from the first date cell leaves the table, and focus lands on CancelButton.
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), window->findChild<QPushButton*>("CancelButton"));
    }

    void printShowsTheRecalculatedLedgerInThePreview() {
        WriteLedger();
        LeaveWindow* window = Open();
        // Printing recalculates first, so 2024/04/01 moves to slot 1 both in the ledger and in the
        // grid.
        window->findChild<QAction*>("PrintItem")->trigger();
        QCOMPARE(window->Ledger().Slot(1).date, std::string("2024/04/01"));
        QCOMPARE(window->Grid()->item(0, 1)->text(), QString("2024/04/01"));
        ReportPreview* preview = PreviewWindow(f_.store.get());
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->PageTotal(), 1);
        // While the preview is open the leave window stays disabled. Closing the preview enables
        // it again.
        QVERIFY(!window->isEnabled());
        preview->close();
        QVERIFY(window->isEnabled());
    }

    void cellEditorTakesTheWindowsMenus() {
        LeaveWindow* window = Open();
        QTableWidget* grid = window->Grid();
        // Each editable column has its own context menu: the kind column and the memo column.
        const std::pair<int, const char*> cases[] = {{3, "SelPopupMenu"}, {6, "SelPopup2Menu"}};
        for (const auto& [column, name] : cases) {
            QLineEdit* editor = OpenEditor(grid, 1, column);
            QVERIFY(editor);
            auto* menu = window->findChild<QMenu*>(name);
            const QPoint at = editor->rect().center();
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, editor->mapToGlobal(at));
            QApplication::sendEvent(editor, &click);
            QTRY_VERIFY(menu->isVisible());
            menu->hide();
        }
        // The memo menu's editing items act on the open editor.
        QLineEdit* editor = OpenEditor(grid, 2, 6);
        QVERIFY(editor);
        editor->setText(U("通院"));
        editor->selectAll();
        auto* memoMenu = window->findChild<QMenu*>("SelPopup2Menu");
        // The memo menu's copy, cut and undo act on the open editor and its selection.
        Item(memoMenu, "コピー(&C)")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), U("通院"));
        Item(memoMenu, "切り取り(&T)")->trigger();
        QCOMPARE(editor->text(), QString());
        Item(memoMenu, "元に戻す(&U)")->trigger();
        QCOMPARE(editor->text(), U("通院"));
    }

    void leavingTheTableFromTheEditorRecalculates() {
        LeaveWindow* window = Open();
        QTableWidget* grid = window->Grid();
        QLineEdit* editor = OpenEditor(grid, 1, 1);
        QVERIFY(editor);
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        editor->setText("2024/06/03");
        window->findChild<QLineEdit*>("KuriZanMemo")->setFocus();
        // Moving focus out of the table commits the editor and recalculates, which fills in 月 for
        // 2024/06/03.
        QTRY_COMPARE(grid->item(0, 2)->text(), U("月"));  // the weekday comes from the recalculation
    }

    void inputMethodFollowsTheEditorsColumn() {
        f_.store->record().imeAutoMode = true;
        LeaveWindow* window = Open();
        QLineEdit* date = OpenEditor(window->Grid(), 1, 1);
        QVERIFY(date);
        // With imeAutoMode on, the date editor has input methods off and the memo editor has them
        // on.
        QVERIFY(!date->testAttribute(Qt::WA_InputMethodEnabled));
        QLineEdit* memo = OpenEditor(window->Grid(), 1, 6);
        QVERIFY(memo);
        QVERIFY(memo->testAttribute(Qt::WA_InputMethodEnabled));
    }

    void maximisingGivesTheLargestTableAtTheWindowsPlace() {
        LeaveWindow* window = Open();
        QTableWidget* grid = window->Grid();
        QTableWidget probe(1, 7);
        probe.setFont(grid->font());
        const int blank = QFontMetrics(grid->font()).horizontalAdvance(QChar(' '));
        // The expected width is what SizeGridToColumns gives a one-row probe with the same font
        // and the listed numbers, plus the width of 50 blanks.
        const int widest = SizeGridToColumns(&probe, 11, {3, 10, 2, 4, 5, 5, 10}, true).width() + 50 * blank;
        window->move(10, 10);
        QTRY_COMPARE(window->pos(), QPoint(10, 10));
        window->showMaximized();
        QTRY_COMPARE(grid->width(), widest);
        // Maximising keeps the window's x position and changes only its width and height.
        QCOMPARE(window->x(), 10);
        // All 500 rows do not fit: the window fills the work area's height.
        QTRY_COMPARE(window->frameGeometry().bottom(), WorkArea(window).bottom());
        QCOMPARE(window->frameGeometry().top(), WorkArea(window).top());
    }

    // The columns fill the table across at every size, the memo column taking what the others leave, so
    // that nothing scrolls sideways: a click in the memo column keeps No. in view.
    void columnsFillTheTableAcross() {
        LeaveWindow* window = Open();
        QTableWidget* grid = window->Grid();
        const QSize first = window->size();
        // The sizes tried are the first size, the minimum, their midpoint with the maximum, the
        // maximum, and the first size again.
        const QSize between = (window->minimumSize() + window->maximumSize()) / 2;
        for (const QSize& size : {first, window->minimumSize(), between, window->maximumSize(), first}) {
            window->resize(size);
            QTRY_COMPARE(window->size(), size);
            QTRY_COMPARE(ColumnsWidth(grid), grid->viewport()->width());
            QVERIFY(grid->verticalScrollBar()->isVisible());
            // No horizontal scroll range at all, not just a hidden bar.
            QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
            QVERIFY(!grid->horizontalScrollBar()->isVisible());
            for (int row : {0, 3}) {
                const QModelIndex memo = grid->model()->index(row, 6);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(memo).center());
                QCOMPARE(grid->currentIndex(), memo);
                // A click in the memo column must not scroll sideways, so column 0 stays at the
                // left edge.
                QCOMPARE(grid->horizontalScrollBar()->value(), 0);
                QCOMPARE(grid->columnViewportPosition(0), 0);
            }
        }
    }

    void saveQuestionHasJapaneseButtons() {
        WriteLedger();
        LeaveWindow* window = Open();
        window->Grid()->item(0, 6)->setText(U("通院"));
        f_.desktop.heldModifiers = [] { return Qt::KeyboardModifiers(Qt::ShiftModifier); };
        QStringList captions;
        AnswerBox([&](QMessageBox* box) {
            for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                captions << box->button(button)->text();
            // Cancel keeps the window open, and the captions are recorded before the box closes.
            box->button(QMessageBox::Cancel)->click();
        });
        window->close();
        QCOMPARE(captions, (QStringList{U("はい(&Y)"), U("いいえ(&N)"), U("キャンセル")}));
        QVERIFY(window->isVisible());
    }

  private:
    // The next message box, answered by answer once it is on the screen.
    void AnswerBox(const std::function<void(QMessageBox*)>& answer) {
        // Each pass of the event loop checks for an active modal message box and tries again until
        // one appears. The answer can therefore be scheduled before the call that opens the box
        // and blocks in the box's own loop.
        QTimer::singleShot(0, this, [this, answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                answer(box);
            else
                AnswerBox(answer);
        });
    }
    // Sum of all column widths, to compare with the viewport width.
    static int ColumnsWidth(const QTableWidget* grid) {
        int width = 0;
        for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
        return width;
    }
    // row is one-based. Returns null if no QLineEdit is opened on the cell.
    static QLineEdit* OpenEditor(QTableWidget* grid, int row, int column) {
        grid->setFocus();
        grid->setCurrentCell(row - 1, column);
        const QModelIndex index = grid->model()->index(row - 1, column);
        grid->edit(index);
        return qobject_cast<QLineEdit*>(grid->indexWidget(index));
    }
    static QAction* Item(QMenu* menu, const char* caption) {
        for (QAction* action : menu->actions())
            if (action->text() == U(caption)) return action;
        // A missing caption stops the whole test run.
        qFatal("no item %s", caption);
    }
    LeaveWindow* Open() {
        f_.main->Links()->ShowLeaveWindow();
        auto* window = f_.main->findChild<LeaveWindow*>();
        // The clock is fixed after the window opens, in time for the date double clicks.
        f_.desktop.clock = Clock::FixedAt({{2024, 6, 15}, 12, 0});
        if (!QTest::qWaitForWindowActive(window)) qWarning() << "the leave window is not active";
        return window;
    }
    std::string LedgerPath() const { return UserDataPath(f_.store->paths(), "", "Vacation.dat"); }
    // The entries are out of date order, with a carried balance of 20. After recalculation the
    // balance is 38.5.
    void WriteLedger() {
        LeaveLedger ledger;
        ledger.SetCarriedBalance("20");
        ledger.Slot(1) = {"2024/05/01", "", Cp932Literal("午前"), "-0.5", "", "", 0};
        ledger.Slot(2) = {"2024/04/01", "", Cp932Literal("有給"), "-1.0", "", "", 0};
        ledger.Slot(3) = {"2024/04/10", "", Cp932Literal("増加"), "20", "", "", 0};
        std::string error;
        QVERIFY(ledger.Save(LedgerPath(), &error));
    }
    static void DoubleClick(QTableWidget* grid, int row, int column) {
        // The cell is scrolled into view and clicked once to make it current before the double
        // click.
        QTableWidgetItem* item = grid->item(row - 1, column);
        grid->scrollToItem(item);
        const QPoint at = grid->visualItemRect(item).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }

    // Shared settings store, data folder, main window and scripted desktop. init reopens it and
    // cleanup closes it.
    testing::MainWindowFixture f_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Font substitutes are installed before any test measures text widths.
    InstallFontSubstitutes();
    LeaveWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LeaveWindowTest.moc"
