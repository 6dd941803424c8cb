// The monthly overtime report laid out page by page, without a paint device: pagination of the day rows
// under the first page's totals box, and the shading of holiday rows.
#include <QGuiApplication>
#include <QtTest>

#include "core/Cp932.h"
#include "core/RegisterMonth.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "print/ui/MonthReport.h"

using namespace zazeri;

namespace {

// The detail bands of a page.
std::vector<const PlacedBand*> Rows(const ReportEngine& engine, const ReportPage& page) {
    std::vector<const PlacedBand*> rows;
    for (const PlacedBand& band : page.bands)
        if (band.band == &engine.detail) rows.push_back(&band);
    return rows;
}

int TitleBandsOn(const ReportEngine& engine, const ReportPage& page) {
    int count = 0;
    for (const PlacedBand& band : page.bands)
        for (const auto& title : engine.TitleBands()) count += band.band == title.get();
    return count;
}

}  // namespace

class MonthReportTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        SettingsStore store(StorePathsFromEnvironment(""), "");
        std::string error;
        QVERIFY(store.Load(&error));
        settings_ = store.record();
        FillMonthDates(month_, 2024, 5, 31);  // 31 days
        month_.rows[3].mark = Cp932Literal("○");
        month_.rows[4].mark = Cp932Literal("○");
        recalculations_ = 0;
        recalculation_ = {};
    }

    // The hours beyond 60 take a caption and a value line under the time totals only in a month that has
    // them; a page 1 without them holds as many rows as before.
    void hoursBeyondSixtyPrintOnlyWhenThereAreAny() {
        auto plain = Form();
        QVERIFY(plain->Engine().Generate());
        const int plainRowsPerPage = plain->RowsPerPage();
        QCOMPARE(TitleBandsOn(plain->Engine(), plain->Engine().Pages()[0]), 5);

        recalculation_.totals.overtimeBeyond60 = {90, 0, 0};
        auto beyond = Form();
        ReportEngine& engine = beyond->Engine();
        QVERIFY(engine.Generate());
        QCOMPARE(TitleBandsOn(engine, engine.Pages()[0]), 7);
        QCOMPARE(beyond->RowsPerPage(), plainRowsPerPage - 2);
        QStringList texts;
        for (const PlacedBand& band : engine.Pages()[0].bands)
            for (const PlacedLabel& label : band.labels) texts << label.text;
        QVERIFY(texts.contains(QString::fromUtf8("  60h超普通  60h超深夜  60h超合計  ")));
        QVERIFY(texts.contains("       1:30       0:00       1:30"));
    }

    void rowsPastTheFirstPageContinueUnderTheColumnHeaderOnly() {
        settings_.fonts[3].size = 16;  // a large list font on landscape paper: fewer rows on a page
        settings_.zazeriPrintMuki = 1;
        auto form = Form();
        form->ApplyOrientationSetting();
        ReportEngine& engine = form->Engine();
        QVERIFY(engine.Generate());
        QCOMPARE(recalculations_, 1);
        QVERIFY(engine.PageCount() >= 3);
        int printed = 0;
        for (int p = 0; p < engine.PageCount(); ++p) {
            const ReportPage& page = engine.Pages()[p];
            QCOMPARE(TitleBandsOn(engine, page), p == 0 ? 5 : 0);
            bool header = false;
            for (const PlacedBand& band : page.bands) header |= band.band == &engine.columnHeader;
            QVERIFY(header);
            printed += int(Rows(engine, page).size());
        }
        QCOMPARE(printed, 31);
        // Without the totals box the second page holds more days than the first.
        QVERIFY(Rows(engine, engine.Pages()[1]).size() > Rows(engine, engine.Pages()[0]).size());
        // A full page closes with a line under its last row.
        QVERIFY(Rows(engine, engine.Pages()[0]).back()->frameBottom);
        QVERIFY(!Rows(engine, engine.Pages()[0]).front()->frameBottom);
    }

    void landscapeHoldsFewerRows() {
        settings_.zazeriPrintMuki = 1;
        auto form = Form();
        form->ApplyOrientationSetting();
        ReportEngine& engine = form->Engine();
        QVERIFY(engine.Generate());
        QCOMPARE(engine.PageCount(), 2);
        QVERIFY(engine.PageWidth() > engine.PageLength());

        settings_.zazeriPrintMuki = 0;
        auto portrait = Form();
        portrait->ApplyOrientationSetting();
        QVERIFY(portrait->Engine().Generate());
        QCOMPARE(portrait->Engine().PageCount(), 1);
    }

    void oneDayLeftStaysOnThePage() {
        // Room for 30 rows and most of another on the first page: the 31st day stays on it (its line is
        // printed in the room the summary line was counted with, which then goes to the next page).
        auto thirty = FormWithFirstPageRows(30.0);
        ReportEngine& engine = thirty->Engine();
        QVERIFY(engine.Generate());
        const auto rows = Rows(engine, engine.Pages()[0]);
        QCOMPARE(int(rows.size()), 31);
        QVERIFY(!rows[29]->frameBottom);  // the last but one row is not closed: the last one follows it

        // Room for 29 rows: two days are left, and they go to the next page.
        auto twentyNine = FormWithFirstPageRows(29.0);
        ReportEngine& next = twentyNine->Engine();
        QVERIFY(next.Generate());
        QCOMPARE(next.PageCount(), 2);
        QVERIFY(Rows(next, next.Pages()[0]).back()->frameBottom);
        QCOMPARE(int(Rows(next, next.Pages()[1]).size()), 2);
    }

    void holidayRowsShadedByForm() {
        settings_.printGary = true;
        settings_.printForm = 0;
        auto midTone = Form();
        QVERIFY(midTone->Engine().Generate());
        auto rows = Rows(midTone->Engine(), midTone->Engine().Pages()[0]);
        QCOMPARE(rows[3]->colour, QColor(224, 224, 224));
        QCOMPARE(rows[4]->colour, QColor(224, 224, 224));
        QCOMPARE(rows[5]->colour, QColor(Qt::white));
        QCOMPARE(rows[3]->labels[0].colour, QColor(Qt::black));

        settings_.printForm = 1;
        auto ruled = Form();
        QVERIFY(ruled->Engine().Generate());
        rows = Rows(ruled->Engine(), ruled->Engine().Pages()[0]);
        QCOMPARE(rows[3]->colour, QColor(Qt::white));
        QCOMPARE(rows[3]->labels[0].colour, QColor(128, 128, 128));
        QCOMPARE(rows[5]->labels[0].colour, QColor(Qt::black));
        QVERIFY(rows[5]->frameLeft && rows[5]->frameRight);
    }

    void texts() {
        settings_.zazeriTitle = Cp932Literal("月報");
        auto form = Form();
        ReportEngine& engine = form->Engine();
        QVERIFY(engine.Generate());
        QCOMPARE(engine.jobTitle, QString("2024年 5月分 残業一覧"));
        QCOMPARE(form->titleLabel.Caption(), QString("月報"));
        QCOMPARE(form->monthLabel->Caption(), QString("2024年 5月分"));
        QVERIFY(form->rowLabel.Caption().startsWith("  5/31  金"));
    }

  private:
    // A report whose first page has room for `rows` detail rows and all but half a summary line of one
    // more: the bottom margin takes the rest.
    std::unique_ptr<MonthReport> FormWithFirstPageRows(double rows) {
        auto form = Form();
        ReportEngine& e = form->Engine();
        if (!e.Generate()) return form;
        double available = e.PageLength() - e.margins.top - e.margins.bottom - e.pageHeader.height -
                           e.columnHeader.height - e.summary.height - e.pageFooter.height;
        for (const auto& band : e.TitleBands())
            if (band->printed) available -= band->height;
        const double wanted = (rows + 1) * e.detail.height - e.summary.height / 2;
        e.margins.bottom += float(available - wanted);
        return form;
    }

    std::unique_ptr<MonthReport> Form() {
        return std::make_unique<MonthReport>(settings_, MonthReport::Source{2024, 5, &month_, [this] {
                                                                                ++recalculations_;
                                                                                return recalculation_;
                                                                            }});
    }

    SettingsRecord settings_;
    MonthRecord month_;
    int recalculations_ = 0;
    MonthRecalculation recalculation_;
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    MonthReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MonthReportTest.moc"
