// The pay window as the main window opens it, against a real settings store (a temporary home).
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "MainWindowFixture.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/PayWindow.h"

using namespace zazeri;

// Drives the pay window of a main window opened by the fixture for June 2024, with settings that
// `init` writes into the store before it is used.
class PayWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // The callback edits the store given to `Open`, so `escKeyMin` and the "TTotal" placement
        // are already set in the record the window reads. The initializer `{20, 140, …}` puts top
        // first and left second, which is why the window appears at x 140, y 20.
        QVERIFY(f_.Open(2024, 6, [](SettingsStore& store) {
            store.record().escKeyMin = true;
            std::string error;
            // Wholly on the 800 × 600 screen of the offscreen platform, where it stays.
            if (!store.SavePlacement("TTotal", {20, 140, {}, {}}, &error)) qWarning() << error.c_str();
        }));
    }
    void cleanup() { f_.Close(); }

    // With `escKeyMin` set, Esc must raise `minimiseRequested` exactly once and leave the pay
    // window shown.
    void escRunsTheEscActionAndKeepsTheWindow() {
        int minimised = 0;
        // The request itself, not the tray's minimise that would follow it.
        QObject::disconnect(f_.main.get(), &MainWindow::minimiseRequested, nullptr, nullptr);
        QObject::connect(f_.main.get(), &MainWindow::minimiseRequested, [&] { ++minimised; });
        f_.main->ShowPay();
        PayWindow* total = f_.main->Pay();
        QVERIFY(total->isVisible());
        QTest::keyClick(total, Qt::Key_Escape);
        QCOMPARE(minimised, 1);
        QVERIFY(total->isVisible());
    }

    // Reading and writing go through the same "TTotal" entry: the stored top 20, left 140 restores
    // as `QPoint(140, 20)`, and after `move(200, 150)` the main window's save writes left 200 and
    // top 150.
    void positionIsRestoredAndStored() {
        PayWindow* total = f_.main->Pay();
        QCOMPARE(total->pos(), QPoint(140, 20));
        total->move(200, 150);
        std::string error;
        QVERIFY(f_.main->SavePlacement(&error));
        const StoredPlacement stored = f_.store->ReadPlacement("TTotal");
        QCOMPARE(stored.left, std::optional<int>(200));
        QCOMPARE(stored.top, std::optional<int>(150));
    }

    // The rate field must sit in its parent's grid with a label in the column to its left and a
    // "%" label in the column to its right.
    void rateFieldIsFramedByItsLabelAndPercentSign() {
        QLineEdit* rate = f_.main->Pay()->Field("KakeMemo");
        QVERIFY(rate);
        auto* grid = qobject_cast<QGridLayout*>(rate->parentWidget()->layout());
        QVERIFY(grid);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(rate), &row, &column, &rows, &columns);
        // Returns an empty string when the grid cell is empty or holds no `QLabel`, so a wrong
        // layout fails the comparison instead of dereferencing null.
        const auto text = [&](int at) {
            QLayoutItem* item = grid->itemAtPosition(row, at);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            return label ? label->text() : QString();
        };
        QCOMPARE(text(column - 1), U("掛け率"));
        QCOMPARE(text(column + 1), QString("%"));
    }

  private:
    testing::MainWindowFixture f_;
};

int main(int argc, char** argv) {
    // The application object must exist before any widget, and font substitutes are installed
    // before the test runs.
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    PayWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PayWindowTest.moc"
