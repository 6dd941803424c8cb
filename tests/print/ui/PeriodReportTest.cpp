// The period report laid out from month files: its texts, rows, shading, pagination and orientation, and
// the PDF.
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "print/ui/PeriodReport.h"
#include "register/LimitMonthFiles.h"
#include "register/ui/PeriodChartPainter.h"
#include "summary/MonthFiles.h"

using namespace zazeri;

namespace {

// Collects the texts of a placed band's labels in placement order, so a test can compare whole
// lines or search among them.
QStringList Texts(const PlacedBand& band) {
    QStringList texts;
    for (const PlacedLabel& label : band.labels) texts << label.text;
    return texts;
}

// Finds every placement of a band on one page by address, since each placed band points back to
// the band it came from. The result is empty when the band is absent, so callers use at(0) to fail
// at once when the band must be there.
std::vector<const PlacedBand*> Bands(const ReportPage& page, const ReportBand& band) {
    std::vector<const PlacedBand*> found;
    for (const PlacedBand& placed : page.bands)
        if (placed.band == &band) found.push_back(&placed);
    return found;
}

}  // namespace

class PeriodReportTest : public QObject {
    Q_OBJECT

  private:
    // Builds the period summary from the month files in the store's folder, each time the form
    // invokes the callback.
    PeriodSummary Summary(YearMonth start, YearMonth end) {
        PeriodSource source = PeriodSourceOf(*store_);
        return BuildPeriodSummary(source, {start, end});
    }
    // Builds a form for one period. The generation date is fixed, so the printed date never
    // depends on the day the test runs. The stored orientation and margins are applied before the
    // form is returned. Tests therefore change store_->record() first and then build a new form.
    std::unique_ptr<PeriodReport> Form(YearMonth start, YearMonth end) {
        auto form = std::make_unique<PeriodReport>(
            store_->record(), [=, this] { return Summary(start, end); }, PeriodChartSource(*store_));
        form->generationDate = QDate(2024, 5, 1);
        form->ApplyOrientationSetting();
        form->ApplyMarginSettings();
        return form;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    // Declared after dir_, so on destruction it goes first, before the temporary folder it points
    // into.
    std::unique_ptr<SettingsStore> store_;

  private slots:
    // Font substitutes are installed once for the whole case, before any text is measured.
    void initTestCase() { InstallFontSubstitutes(); }
    void init() {
        // Each test gets a fresh folder, with the store's paths pointing into it. Three months are
        // written there (April and May 2023, and March 2024), so April 2023 to March 2024 has data
        // in three of its twelve months.
        dir_ = std::make_unique<QTemporaryDir>();
        store_ = std::make_unique<SettingsStore>(StorePathsFromEnvironment(dir_->path().toStdString()), "");
        std::string error;
        QVERIFY(store_->Load(&error));
        const std::string folder = dir_->path().toStdString();
        testing::WriteStoredMonth(folder, {2023, 4, "21.0", "2.0", "12:30", "1:00", "160:00"});
        testing::WriteStoredMonth(folder, {2023, 5, "19.0", "0.0", "10:00", "0:00", "150:00"});
        testing::WriteStoredMonth(folder, {2024, 3, "17.0", "0.0", "5:00", "0:30", "140:00"});
    }
    // Drops the store before the folder it was opened on, in the same order as the member
    // declarations.
    void cleanup() {
        store_.reset();
        dir_.reset();
    }

    // A twelve-month period fits one portrait page: 12 month rows and 4 summary rows make 16
    // detail bands, with the total at index 12 and the lowest at index 15.
    void aYearPrintsSixteenRowsUnderItsHeader() {
        SettingsRecord& r = store_->record();
        r.yearTitle = Cp932Literal("期間の残業");
        r.zazeriTitle = Cp932Literal("月の残業");
        r.printName = true;
        auto form = Form({2023, 4}, {2024, 3});
        ReportEngine& engine = form->Engine();
        QVERIFY(engine.Generate());
        QCOMPARE(engine.PageCount(), 1);
        const ReportPage& page = engine.Pages()[0];
        const QStringList header = Texts(*Bands(page, engine.pageHeader).at(0));
        QVERIFY(header.contains(U("期間の残業")));
        // Three blanks of its own and, placed on the left, three more for those the column header starts
        // with.
        QVERIFY(header.contains(U("      所属：ＸＸＸＸＸ課  氏名：ＸＸ ＸＸ")));
        QVERIFY(header.contains(U("2023年 4月～2024年 3月")));
        QCOMPARE(engine.jobTitle, U("2023年 4月～2024年 3月 残業一覧"));
        QCOMPARE(Texts(*Bands(page, engine.columnHeader).at(0)),
                 QStringList{FromCp932(PeriodReportColumnHeader())});

        const auto rows = Bands(page, engine.detail);
        QCOMPARE(rows.size(), std::size_t(16));
        QVERIFY(Texts(*rows[0]).at(0).startsWith(U("  2023/04     19日     2.0日      21日")));
        QVERIFY(Texts(*rows[12]).at(0).startsWith(U("   合 計 ")));
        QVERIFY(Texts(*rows[15]).at(0).startsWith(U("   最 低    17.0日")));
        // The mid-tone form: months alternate white and light grey, the summary rows silver and light grey.
        const QColor white(255, 255, 255), grey(224, 224, 224), silver(192, 192, 192);
        QCOMPARE(rows[0]->colour, white);
        QCOMPARE(rows[1]->colour, grey);
        QCOMPARE(rows[11]->colour, grey);
        QCOMPARE(rows[12]->colour, silver);
        QCOMPARE(rows[13]->colour, grey);
        QCOMPARE(rows[14]->colour, silver);
        QCOMPARE(rows[15]->colour, grey);
        // Mid-tone rows are divided by a line on top and have no side lines.
        QVERIFY(!rows[0]->frameLeft);
        QVERIFY(rows[0]->frameTop);
    }

    // In the ruled form every detail row and the column header stay white, and each row is drawn
    // with left and right lines instead of shading.
    void theRuledFormPrintsWhiteRowsWithSideLines() {
        store_->record().printForm = 1;
        auto form = Form({2023, 4}, {2024, 3});
        ReportEngine& engine = form->Engine();
        QVERIFY(engine.Generate());
        for (const PlacedBand* row : Bands(engine.Pages()[0], engine.detail)) {
            QCOMPARE(row->colour, QColor(255, 255, 255));
            QVERIFY(row->frameLeft && row->frameRight);
        }
        QCOMPARE(Bands(engine.Pages()[0], engine.columnHeader).at(0)->colour, QColor(255, 255, 255));
    }

    void longPeriodsContinueUnderARepeatedHeaderAndLandscapeHoldsFewer() {
        // 60 months plus 4 summary rows make 64 detail bands. Portrait splits them over two pages,
        // and the second page repeats both the page header and the column header.
        auto portrait = Form({2020, 1}, {2024, 12});  // 60 months and 4 summary rows
        ReportEngine& engine = portrait->Engine();
        QVERIFY(engine.Generate());
        QCOMPARE(engine.PageCount(), 2);
        const int firstPage = int(Bands(engine.Pages()[0], engine.detail).size());
        QCOMPARE(firstPage + int(Bands(engine.Pages()[1], engine.detail).size()), 64);
        QCOMPARE(Bands(engine.Pages()[1], engine.columnHeader).size(), std::size_t(1));
        QCOMPARE(Bands(engine.Pages()[1], engine.pageHeader).size(), std::size_t(1));

        // yearPrintMuki = 1 selects landscape. Form applies it, so the engine's orientation is
        // already set before Generate is called.
        store_->record().yearPrintMuki = 1;
        auto landscape = Form({2020, 1}, {2024, 12});
        ReportEngine& wide = landscape->Engine();
        QCOMPARE(wide.orientation, QPageLayout::Landscape);
        QVERIFY(wide.Generate());
        QVERIFY(int(Bands(wide.Pages()[0], wide.detail).size()) < firstPage);
        QVERIFY(wide.PageCount() > 2);
    }

    // The period report keeps its table whole even when it is wider than the paper: Cut() stays 0
    // and the column header prints in full.
    void theTableIsNeverCut() {
        store_->record().fonts[3].size = 14;  // the list font: the table is wider than portrait A4
        auto form = Form({2023, 4}, {2023, 4});
        ReportEngine& engine = form->Engine();
        QVERIFY(engine.Generate());
        QCOMPARE(form->Cut(), 0);
        QCOMPARE(Texts(*Bands(engine.Pages()[0], engine.columnHeader).at(0)),
                 QStringList{FromCp932(PeriodReportColumnHeader())});
    }

    // Switched on, the chart is a band of the first page between the page header and the table: the rows
    // move down and on, none is lost, and nothing overlaps or runs into the footer.
    void theChartPrintsAboveTheTableOfTheFirstPageOnly() {
        // The baseline without the chart: no chart band exists, and its first-page row count is
        // the reference for the portrait comparison below.
        auto plain = Form({2020, 1}, {2024, 12});
        QVERIFY(plain->Engine().Generate());
        QVERIFY(!plain->ChartBand());
        const int plainFirstPage = int(Bands(plain->Engine().Pages()[0], plain->Engine().detail).size());

        store_->record().yearPrintGraph = true;
        store_->record().mokuhyoTime = true;
        // Both orientation settings are run through the same checks. The form is rebuilt each
        // time, because Form applies the orientation.
        for (const int orientation : {0, 1}) {
            store_->record().yearPrintMuki = orientation;
            auto form = Form({2020, 1}, {2024, 12});
            ReportEngine& engine = form->Engine();
            QVERIFY(engine.Generate());
            QVERIFY(form->ChartBand());
            QVERIFY(form->ChartBand()->height >= 40);
            const ReportPage& first = engine.Pages()[0];
            const auto chart = Bands(first, *form->ChartBand());
            QCOMPARE(chart.size(), std::size_t(1));
            // These exact comparisons show that the chart starts where the page header ends and
            // the column header starts where the chart ends, with no gap and no overlap.
            QCOMPARE(chart[0]->rect.top(), Bands(first, engine.pageHeader).at(0)->rect.bottom());
            QCOMPARE(Bands(first, engine.columnHeader).at(0)->rect.top(), chart[0]->rect.bottom());
            // The chart band carries a paint callable; what it draws is checked in the limit test
            // below.
            QVERIFY(chart[0]->paint);

            int rows = 0;
            for (const ReportPage& page : engine.Pages()) {
                if (&page != &first) QVERIFY(Bands(page, *form->ChartBand()).empty());
                rows += int(Bands(page, engine.detail).size());
                const PlacedBand* footer = Bands(page, engine.pageFooter).at(0);
                // Walks each page's bands in placement order, leaving out the footer. Each band
                // must start no higher than the previous one ended, with 0.001 mm of slack for
                // float error. The last bottom must not pass the footer's top.
                double bottom = 0;
                for (const PlacedBand& band : page.bands) {
                    if (band.band == &engine.pageFooter) continue;
                    QVERIFY(band.rect.top() >= bottom - 0.001);
                    bottom = band.rect.bottom();
                }
                QVERIFY(bottom <= footer->rect.top() + 0.001);
            }
            QCOMPARE(rows, 64);
            // Only portrait is compared with the plain first page: there the chart takes the room
            // of some rows.
            if (orientation == 0) QVERIFY(int(Bands(first, engine.detail).size()) < plainFirstPage);
        }
    }

    // On the paper the take-home target's dashed line runs inside the yen scale, clear of the axis at its
    // foot, whether the estimates reach the target or lie above it; a period without data prints no scale.
    void theTakeHomeTargetShowsOnThePrintedChart() {
        store_->record().yearPrintGraph = true;
        for (const int target : {188000, 150000}) {  // the files' estimates are 188,000 yen each
            store_->record().kin[5] = target;
            auto form = Form({2023, 4}, {2024, 3});
            QVERIFY(form->Engine().Generate());
            const PeriodChart& chart = form->Chart();
            QCOMPARE(chart.targetTakeHome, std::optional<std::int64_t>(target));
            for (const PeriodChartMonth& m : chart.months)
                if (m.takeHome) QVERIFY(*m.takeHome >= target);

            const PlacedBand* band = Bands(form->Engine().Pages()[0], *form->ChartBand()).at(0);
            // 600 dots per inch expressed per millimetre, because band rectangles are in
            // millimetres. The image is one dot larger in each direction, so truncating the size
            // never clips the band.
            const double dotsPerMm = 600 / 25.4;
            QImage paper(int(band->rect.width() * dotsPerMm) + 1, int(band->rect.height() * dotsPerMm) + 1,
                         QImage::Format_RGB32);
            // The dots-per-metre values make font metrics on this image match a 600 dpi page.
            paper.setDotsPerMeterX(int(dotsPerMm * 1000));
            paper.setDotsPerMeterY(int(dotsPerMm * 1000));
            const QRectF rect(0, 0, band->rect.width() * dotsPerMm, band->rect.height() * dotsPerMm);
            const QFont font = form->ListFont();
            // Lays out the chart in the form's chart area against the paper image, so text heights
            // are taken at print resolution.
            const PeriodChartLayout layout(chart, form->ChartArea(rect), font, &paper);
            QVERIFY(layout.YenScale().has_value());
            QVERIFY(layout.YenScale()->first < target);
            // One text line's height on the paper. The target line must sit more than this above
            // the plot's bottom, leaving room for the axis at its foot, and it must stay below the
            // plot's top.
            const double line = QFontMetricsF(font, &paper).height();
            const double y = layout.YenY(target);
            QVERIFY(y < layout.Plot().bottom() - line);
            QVERIFY(y > layout.Plot().top());
        }

        // No month files exist for this period, so the chart has no data and a layout built for it
        // yields neither scale.
        auto empty = Form({2030, 4}, {2031, 3});
        QVERIFY(empty->Engine().Generate());
        QVERIFY(!empty->Chart().HasData());
        QImage screen(10, 10, QImage::Format_RGB32);
        const PeriodChartLayout layout(empty->Chart(), QRectF(0, 0, 600, 200), empty->ListFont(), &screen);
        QVERIFY(!layout.HoursScale().has_value());
        QVERIFY(!layout.YenScale().has_value());
    }

    // The printed chart carries the agreement's limit lines and, under it, the agreement year's summary
    // as the period window shows them; with the checks off neither.
    void theChartPrintsTheLimitsAndTheAgreementYear() {
        store_->record().yearPrintGraph = true;
        // One limit month, June 2023, with 50 hours written as minutes; it appears below as 50:00
        // against 720:00.
        testing::WriteLimitMonth(dir_->path().toStdString(), {{2023, 6}, 50 * 60, 0});
        // Paints the chart band into a white 300 dpi image and counts the pixels of exactly the
        // colour qRgb(136, 34, 85). Any such pixel is taken as a drawn limit line.
        const auto limitPixels = [this](PeriodReport& form) {
            const PlacedBand* band = Bands(form.Engine().Pages()[0], *form.ChartBand()).at(0);
            const double dotsPerMm = 300 / 25.4;
            QImage paper(int(band->rect.width() * dotsPerMm) + 1, int(band->rect.height() * dotsPerMm) + 1,
                         QImage::Format_RGB32);
            paper.setDotsPerMeterX(int(dotsPerMm * 1000));
            paper.setDotsPerMeterY(int(dotsPerMm * 1000));
            paper.fill(Qt::white);
            QPainter painter(&paper);
            band->paint(painter,
                        QRectF(0, 0, band->rect.width() * dotsPerMm, band->rect.height() * dotsPerMm));
            painter.end();
            int count = 0;
            for (int y = 0; y < paper.height(); ++y)
                for (int x = 0; x < paper.width(); ++x) count += paper.pixel(x, y) == qRgb(136, 34, 85);
            return count;
        };
        // kyoteiCheck switches the limits on and off. When it is off, the chart has no limits and
        // no pixel of that colour appears.
        for (const bool on : {true, false}) {
            store_->record().kyoteiCheck = on;
            auto form = Form({2023, 4}, {2024, 3});
            QVERIFY(form->Engine().Generate());
            const PeriodChart& chart = form->Chart();
            QCOMPARE(chart.limits.has_value(), on);
            QCOMPARE(limitPixels(*form) > 0, on);
            if (!on) continue;
            // The average limit is 80 hours, held in minutes.
            QCOMPARE(chart.limits->averageLimit, std::optional<MinuteCount>(80 * 60));
            const QString summary = FromCp932(chart.limits->summary);
            // QVERIFY2 prints the actual summary when the prefix does not match.
            QVERIFY2(summary.startsWith(
                         QString::fromUtf8("36協定 2023/04～2024/03  警告\n時間外 50:00 / 720:00\n")),
                     qPrintable(summary));
        }
    }

    // Writes the five-year report straight from the store. The file must start with the PDF
    // signature, and a path inside a folder that does not exist must return false and fill in the
    // error text.
    void thePdfHoldsThePages() {
        const QString path = dir_->filePath("period.pdf");
        QString error;
        QVERIFY(WritePeriodReportPdf(*store_, {{2020, 1}, {2024, 12}}, path, &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(
            !WritePeriodReportPdf(*store_, {{2020, 1}, {2024, 12}}, dir_->filePath("none/x.pdf"), &error));
        QVERIFY(!error.isEmpty());
    }
};

// QTEST_MAIN supplies main and the application object; the fonts are installed in initTestCase.
QTEST_MAIN(PeriodReportTest)
#include "PeriodReportTest.moc"
