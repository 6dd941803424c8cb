// The leave report laid out page by page, without a paint device: the sorted ledger, the name line's room
// in the page header and the memo cut of a table wider than the paper.
#include <QGuiApplication>
#include <QtTest>

#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "print/ui/LeaveReport.h"

using namespace zazeri;

class LeaveReportTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test: it reloads the stored settings and rebuilds a three-entry ledger, so
    // a change a test makes to settings_ or ledger_ never reaches the next test.
    void init() {
        SettingsStore store(StorePathsFromEnvironment(""), "");
        std::string error;
        QVERIFY(store.Load(&error));
        settings_ = store.record();
        ledger_ = LeaveLedger();
        ledger_.SetCarriedBalance(" 20.0");
        // Slot 1 holds the latest date and slot 2 the earliest, so the date order the report
        // prints shows that it sorted the entries rather than keeping slot order.
        ledger_.Slot(1) = {"2024/05/01", Cp932Literal("水"), Cp932Literal("午前"), " -0.5", "", "", 0};
        ledger_.Slot(2) = {"2024/04/01", Cp932Literal("月"), Cp932Literal("有給"), " -1.0", "", "", 0};
        ledger_.Slot(3) = {"2024/04/10", Cp932Literal("水"), Cp932Literal("増加"), " 20.0", "", "", 0};
    }

    void entriesSortedAndNumberedAfterTheRecalculation() {
        // The callback recalculates the ledger when the form asks, so the balance column is filled
        // in before the rows are laid out.
        LeaveReport form(settings_, ledger_, [this] { ledger_.Recalculate(); });
        ReportEngine& engine = form.Engine();
        QVERIFY(engine.Generate());
        QCOMPARE(engine.PageCount(), 1);
        QStringList rows;
        for (const PlacedBand& band : engine.Pages()[0].bands)
            if (band.band == &engine.detail) rows << band.labels[0].text.simplified();
        // The balances run on from the carried 20.0: 20.0 − 1.0 = 19.0, then 19.0 + 20.0 = 39.0,
        // then 39.0 − 0.5 = 38.5.
        QCOMPARE(rows, QStringList({"1 2024/04/01 月 有給 -1.0 19.0", "2 2024/04/10 水 増加 20.0 39.0",
                                    "3 2024/05/01 水 午前 -0.5 38.5"}));
        QCOMPARE(engine.jobTitle, QString("有給休暇一覧"));
    }

    void hiddenNameLineTakesNoRoom() {
        settings_.printName = false;
        LeaveReport hidden(settings_, ledger_, [] {});
        QVERIFY(hidden.Engine().Generate());
        settings_.printName = true;
        settings_.namePosition = 1;  // centred: no leading blanks from the column header
        LeaveReport shown(settings_, ledger_, [] {});
        QVERIFY(shown.Engine().Generate());
        // The form is viewed as its ListReport base to reach the name label.
        const ListReport& report = shown;
        // Switching the name line on grows the page header by exactly the name label's height, and
        // the hidden form gives the baseline.
        QCOMPARE(shown.Engine().pageHeader.height - hidden.Engine().pageHeader.height,
                 report.nameLabel.Height());
        QCOMPARE(report.nameLabel.Caption(), "  " + FromCp932(settings_.nameTitle));
    }

    void wideMemoCutFromHeaderAndRowsAlike() {
        settings_.printMemo = 30;
        ledger_.Slot(1).memo =
            Cp932Literal("ああああああああああああああああああああああああああああああ");  // 60 bytes
        LeaveReport form(settings_, ledger_, [this] { ledger_.Recalculate(); });
        ReportEngine& engine = form.Engine();
        QVERIFY(engine.Generate());
        // Cut() counts the bytes taken off each line. The uncut header here is 104 CP932 bytes and
        // must lose exactly that many. Every detail row is then cut to the header's length, so the
        // columns stay aligned.
        const int cut = form.Cut();
        QVERIFY(cut > 0);
        const std::string header = ToCp932(form.columnHeaderLabel.Caption());
        QCOMPARE(int(header.size()), 104 - cut);
        for (const PlacedBand& band : engine.Pages()[0].bands)
            if (band.band == &engine.detail) QCOMPARE(ToCp932(band.labels[0].text).size(), header.size());
    }

  private:
    // Reloaded in init and changed freely by each test.
    SettingsRecord settings_;
    LeaveLedger ledger_;
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    LeaveReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LeaveReportTest.moc"
