// The main window's month commands against a real settings store and data folder (a temporary home).
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/SettingsRules.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "mainwindow/CellStyle.h"
#include "mainwindow/MonthCsv.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/ZazeriMain.h"
#include "summary/ui/Total.h"

using namespace zazeri;

namespace {

// Writes a cell as the user would, through the grid's model (an open editor follows it).
void SetCell(TZazeriMain& window, int row, int column, const char* utf8) {
    window.Model()->setData(window.Model()->index(row - 1, column), QString::fromUtf8(utf8), Qt::EditRole);
}

}  // namespace

class MonthCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dataDir_ = std::make_unique<QTemporaryDir>();
        store_ =
            std::make_unique<SettingsStore>(StorePathsFromEnvironment(dataDir_->path().toStdString()), "");
        std::string error;
        QVERIFY(store_->Load(&error));
        window_ = std::make_unique<TZazeriMain>();
        QVERIFY(window_->AttachStore(store_.get(), &error));
        QVERIFY(window_->LoadMonthShown(2004, 3, true));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        store_.reset();
        dataDir_.reset();
    }

    void typedTimesShowInTheTotals() {
        DayGrid* grid = window_->Grid();
        grid->setFocus();
        grid->SetCursor(1, kColClockIn);  // Monday 1 March 2004
        QTRY_VERIFY(grid->Editor());
        QTest::keyClicks(grid->Editor(), "900");
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        QTRY_VERIFY(grid->Editor());
        QTest::keyClicks(grid->Editor(), "1930");
        QTest::keyClick(grid->Editor(), Qt::Key_Tab);
        window_->Recalculate(true);
        const MonthRecord& month = window_->Month();
        QCOMPARE(month.rows[0].clockIn, std::string(" 9:00"));
        QCOMPARE(QString::fromStdString(month.rows[0].overtime),
                 QString(" 2:30"));  // 17:00 … 19:30 after the standard end
        QCOMPARE(window_->findChild<QLineEdit*>("ZanTMemo")->text(), QString("  2:30"));
        QCOMPARE(window_->findChild<QLineEdit*>("SyukinMemo")->text().trimmed(), QString("1"));
    }

    void handEnteredValueSurvivesRecalculation() {
        MonthRecord& month = window_->Month();
        month.rows[1].clockIn = " 9:00";
        month.rows[1].clockOut = "18:00";
        month.rows[1].overtime = " 3:00";
        month.rows[1].overtimeHand = "*";
        window_->Recalculate(true);
        QCOMPARE(month.rows[1].overtime, std::string(" 3:00"));
        month.rows[1].overtimeHand = "";
        window_->Recalculate(true);
        QCOMPARE(month.rows[1].overtime, std::string(" 1:00"));
    }

    void previousAndNextWithCtrlMoveAYear() {
        window_->NextMonth(true);
        QCOMPARE(window_->Month().year, 2005);
        QCOMPARE(window_->Month().month, 3);
        window_->PreviousMonth(false);
        window_->PreviousMonth(false);
        QCOMPARE(window_->Month().month, 1);
        window_->PreviousMonth(false);
        QCOMPARE(window_->Month().year, 2004);
        QCOMPARE(window_->Month().month, 12);
    }

    void unsavedChangesQuestion() {
        int asked = 0;
        QMessageBox::StandardButton answer = QMessageBox::Cancel;
        window_->askSave = [&] {
            ++asked;
            return answer;
        };
        SetCell(*window_, 1, kColMemo, "x");
        window_->NextMonth(false);  // Cancel: nothing moves
        QCOMPARE(asked, 1);
        QCOMPARE(window_->Month().month, 3);
        QCOMPARE(window_->Month().rows[0].memo, std::string("x"));
        answer = QMessageBox::No;  // dropped: the month comes back from its (missing) file
        window_->NextMonth(false);
        QCOMPARE(window_->Month().month, 4);
        window_->PreviousMonth(false);
        QCOMPARE(asked, 2);
        QCOMPARE(window_->Month().rows[0].memo, std::string(""));
        SetCell(*window_, 1, kColMemo, "y");
        answer = QMessageBox::Yes;  // saved
        window_->NextMonth(false);
        window_->PreviousMonth(false);
        QCOMPARE(asked, 3);
        QCOMPARE(window_->Month().rows[0].memo, std::string("y"));
        // With AutoSave the change is saved without a question.
        store_->record().autoSave = true;
        std::string error;
        QVERIFY(window_->AttachStore(store_.get(), &error));
        SetCell(*window_, 1, kColMemo, "z");
        window_->NextMonth(false);
        window_->PreviousMonth(false);
        QCOMPARE(asked, 3);
        QCOMPARE(window_->Month().rows[0].memo, std::string("z"));
    }

    void csvExportWritesTheEngineBytes() {
        window_->Month().rows[0].clockIn = " 9:00";
        window_->Month().rows[0].clockOut = "19:00";
        QString proposed;
        const QString path = dataDir_->filePath("out.csv");
        window_->askCsvPath = [&](const QString& p) {
            proposed = p;
            return path;
        };
        window_->ExportCsv();
        QVERIFY(proposed.endsWith(QString::fromUtf8("2004年3月.csv")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::string expected =
            MonthCsvText(window_->Month(), 2004, 3, MonthCsvOptionsOf(store_->record()));
        QCOMPARE(bytes.toStdString(), expected);
        QCOMPARE(store_->record().saveInitialDir, ToCp932(dataDir_->path()));
    }

    void payWindowShowsTheMonthsPay() {
        // First-run pay settings and 10:30 of working-day normal overtime only.
        MonthRecord& month = window_->Month();
        month.rows[0].clockIn = " 8:00";
        month.rows[0].clockOut = "17:00";
        month.rows[0].overtime = "10:30";
        month.rows[0].overtimeHand = "*";
        window_->ShowTotal();
        TTotal* total = window_->Total();
        QVERIFY(total->isVisible());
        QCOMPARE(total->Field("ZanKinMemo")->text().trimmed(), QString("15,750"));
        QCOMPARE(total->Field("SikyuMemo")->text().trimmed(), QString("250,750"));
        QCOMPARE(total->Field("TedoriMemo")->text().trimmed(), QString("200,600"));
        QCOMPARE(total->Field("MokuTMemo")->text().trimmed(), QString("-24:30"));
        QCOMPARE(total->Field("MokuTMemo")->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(total->Field("MokuMemo")->isEnabled());
        QVERIFY(!total->Field("MokuTimeMemo")->isEnabled());
        QVERIFY(window_->isEnabled());  // not modal
    }

  private:
    std::unique_ptr<QTemporaryDir> dataDir_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<TZazeriMain> window_;
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    MonthCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MonthCommandsTest.moc"
