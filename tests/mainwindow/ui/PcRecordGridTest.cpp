// The PC's record in the main window's grid: the mark of a flagged day, its tooltip and screen-reader
// name, and the context command that fills empty clock cells from the PC's times.
#include <QAction>
#include <QMenu>
#include <QtTest>

#include "MainWindowFixture.h"
#include "PcJuneExample.h"
#include "core/DayGridLayout.h"
#include "core/RegisterMonth.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridCommands.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/MainWindow.h"
#include "register/PcLog.h"

using namespace zazeri;

// Checks how the PC's login records for June 2025 show up in the main window's day grid. Typed
// clock times and the records differ on some days, and the model flags those days.
class PcRecordGridTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test starts from the same state. The typed times from `JuneTypedTimes` are shown as a
    // written month. Login records for "alice" go into a wtmp file in the fixture's data
    // directory. They are read back for 1–30 June and handed to the model.
    void init() {
        QVERIFY(f_.Open(2025, 6));
        MonthRecord june;
        FillMonthDates(june, 2025, 6, 31);
        for (const auto& [day, times] : testing::JuneTypedTimes()) {
            // Rows are indexed from zero, so day d is row d − 1.
            june.rows[day - 1].clockIn = times.first;
            june.rows[day - 1].clockOut = times.second;
        }
        QVERIFY(testing::ShowWritten(*f_.main, june));
        const QString wtmp = f_.dataDir->filePath("wtmp");
        QVERIFY(testing::JuneLoginRecords("alice").WriteTo(wtmp.toStdString()));
        PcSources sources;
        sources.user = "alice";
        sources.loginRecords = wtmp.toStdString();
        PcSourceEvents read = ReadPcSources(sources, {2025, 6, 1}, {2025, 6, 30});
        // Any read failure stops the test here, before the flags could be checked against a
        // partial record.
        QVERIFY(read.failures.empty());
        f_.main->Model()->SetPcRecord(std::move(read), {2025, 6, 1}, testing::JapanTime(2025, 6, 30, 23, 0),
                                      30);
    }
    void cleanup() { f_.Close(); }

    // Only days 3, 4, 7 and 9 of the sample carry the flag. Day 3's tooltip also gives the PC's
    // login and logout times, and so does its accessible text.
    void flaggedDaysAreMarkedNamedAndExplained() {
        const QList<std::pair<int, bool>> marks = {{1, false}, {2, false}, {3, true}, {4, true},
                                                   {5, false}, {7, true},  {9, true}};
        for (const auto& [day, marked] : marks)
            QCOMPARE(Data(day, DayGridModel::kPcFlagRole).toBool(), marked);
        const QString hint = Data(3, Qt::ToolTipRole).toString();
        QVERIFY2(hint.contains(QStringLiteral("PCの記録と差があります")), qPrintable(hint));
        QVERIFY2(hint.contains(QStringLiteral("ログイン 8:00, ログアウト 21:40")), qPrintable(hint));
        QVERIFY(
            Data(3, Qt::AccessibleTextRole).toString().contains(QStringLiteral("PCの記録と差があります")));
        // An unflagged day must say nothing of the PC record to a screen reader.
        QVERIFY(!Data(2, Qt::AccessibleTextRole).toString().contains(QStringLiteral("PCの記録")));
        // When `ZAZERI_TEST_SCREENSHOT` holds a path, the window is grabbed and saved there.
        if (const QByteArray shot = qgetenv("ZAZERI_TEST_SCREENSHOT"); !shot.isEmpty())
            QVERIFY(f_.main->grab().save(QString::fromLocal8Bit(shot)));
    }

    // The flag is recomputed on each edit. Clearing the PC record removes both the flag and the
    // tooltip's mention of the PC.
    void theMarkFollowsTheTyping() {
        SetCell(2, kColClockOut, "17:00");  // gap out 1:05
        QVERIFY(Data(2, DayGridModel::kPcFlagRole).toBool());
        SetCell(4, kColClockOut, "19:40");
        QVERIFY(!Data(4, DayGridModel::kPcFlagRole).toBool());
        f_.main->Model()->ClearPcRecord();
        QVERIFY(!Data(2, DayGridModel::kPcFlagRole).toBool());
        QVERIFY(!Data(2, Qt::ToolTipRole).toString().contains(QStringLiteral("PC")));
    }

    // `aboutToShow` is emitted directly, so the menu updates the item's enabled state for the
    // cursor's cell without the menu opening. Day 7 has both clock cells empty, so the command
    // fills both from the PC times.
    void theContextCommandFillsOnlyEmptyClockCells() {
        auto* item = f_.main->findChild<QAction*>(QStringLiteral("PcFillItem"));
        QVERIFY(item);
        f_.main->Grid()->SetCursor(7, kColClockIn);
        qobject_cast<QMenu*>(item->parent())->aboutToShow();
        QVERIFY(item->isEnabled());
        item->trigger();
        // `rows[6]` is day 7.
        QCOMPARE(f_.main->Month().rows[6].clockIn, std::string("10:00"));
        QCOMPARE(f_.main->Month().rows[6].clockOut, std::string("12:00"));
        QVERIFY(f_.main->Month().IsModified());  // typing: the save question follows as always
        QVERIFY(!Data(7, DayGridModel::kPcFlagRole).toBool());
        // A day with both cells typed offers nothing; a day without PC times neither.
        for (int day : {3, 9}) {
            f_.main->Grid()->SetCursor(day, kColClockOut);
            qobject_cast<QMenu*>(item->parent())->aboutToShow();
            QVERIFY(!item->isEnabled());
        }
        // `rows[2]` is day 3. Its typed `" 9:00"` is untouched because the command was offered
        // nowhere on that day.
        QCOMPARE(f_.main->Month().rows[2].clockIn, std::string(" 9:00"));
    }

  private:
    // Every role is read from the date column of the day's row, where the flag, tooltip and
    // accessible text are served.
    QVariant Data(int day, int role) const {
        return f_.main->Model()->data(f_.main->Model()->index(day - 1, kColDate), role);
    }
    // Writes through `setData` with `EditRole`, the path typing takes, so the flag is recomputed
    // as it would be for the user.
    void SetCell(int day, int column, const char* utf8) {
        f_.main->Model()->setData(f_.main->Model()->index(day - 1, column), QString::fromUtf8(utf8),
                                  Qt::EditRole);
    }

    // Declared before `f_`, so it is constructed before the fixture and destroyed after it.
    testing::JapanTimeZone zone_;
    testing::MainWindowFixture f_;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PcRecordGridTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PcRecordGridTest.moc"
