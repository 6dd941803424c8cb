// The banded report engine and the list-report frame: pages laid out from the events and the layout
// settings, then painted into a PDF.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Cp932.h"
#include "core/SettingsRecord.h"
#include "core/ui/QtText.h"
#include "print/ui/ListReport.h"

using namespace zazeri;

namespace {

// A report of rowCount numbered rows under a 40-byte column header.
struct NumberedReport : ListReport {
    // Fixes the generation date, so the footer reads Date 2024/05/01. It also applies the margin
    // settings at construction, so each report starts from the settings' margins without the
    // caller doing it.
    explicit NumberedReport(const SettingsRecord& settings, int rowCount, bool withMonthLine = true)
        : ListReport(settings, withMonthLine), rows(rowCount) {
        generationDate = QDate(2024, 5, 1);
        ApplyMarginSettings();
    }
    // Supplies, when the report is prepared for layout, the title, name line, month line, column
    // header and job name, and then the number of detail rows. The header is read at this point,
    // so a test may replace it after construction, before Generate.
    void Prepare() override {
        SetTexts({Cp932Literal("残業時間一覧表"), Cp932Literal("所属：総務課"), Cp932Literal("2024年 5月分"),
                  header, "job"});
        SetRowCount(rows);
    }
    // Rows arrive numbered from 1: the first test expects "  row 1" on the first detail band.
    std::string RowLine(int row) const override { return "  row " + std::to_string(row); }

    // Narrow enough that the report widens its right margin instead of cutting; tests swap in a
    // 157-byte header to force a cut.
    std::string header = "  No  Date        Memo                    ";
    int rows;
};

// Notes how many rows each page holds, as the page starts.
struct CapacityNotingReport : NumberedReport {
    using NumberedReport::NumberedReport;
    // Records RowsPerPage as each page starts, after the base class's own start-of-page work, so
    // the title test gets one entry per page.
    void StartOfPage(int page) override {
        NumberedReport::StartOfPage(page);
        capacities.push_back(RowsPerPage());
    }
    std::vector<int> capacities;
};

// Shades the second row only.
struct SecondRowShadedReport : NumberedReport {
    using NumberedReport::NumberedReport;
    // Rows are numbered from 1, so row 2 is the second of three. Only that row is shaded, which
    // the ruled form prints as grey text.
    void ShadeDetail(int row, int /*rowsOnPage*/) override { ShadeRow(row == 2); }
};

// Counts detail bands on a page; each comparison adds 0 or 1.
int DetailRows(const ReportPage& page, const ReportEngine& engine) {
    int rows = 0;
    for (const PlacedBand& band : page.bands) rows += band.band == &engine.detail;
    return rows;
}

// Returns the first placement of the band on the page, or nullptr when it is absent; tests check
// the result or dereference it where the band must be there.
const PlacedBand* FindBand(const ReportPage& page, const ReportBand& band) {
    for (const PlacedBand& placed : page.bands)
        if (placed.band == &band) return &placed;
    return nullptr;
}

// Label texts of a placed band, in placement order.
QStringList Texts(const PlacedBand& band) {
    QStringList texts;
    for (const PlacedLabel& label : band.labels) texts << label.text;
    return texts;
}

// Only the four margins are set, as millimetre strings in the form the settings keep. Everything
// else stays at the SettingsRecord defaults.
SettingsRecord Settings() {
    SettingsRecord settings;
    settings.pageTopMargin = "20.0";
    settings.pageBottomMargin = "20.0";
    settings.pageLeftMargin = "25.0";
    settings.pageRightMargin = "15.0";
    return settings;
}

// The page objects of a PDF (the page tree's "/Type /Pages" is not one).
int PdfPageCount(const QByteArray& pdf) {
    // The three endings accepted after "/Type /Page" leave out "/Type /Pages", whose next
    // character is "s".
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

std::string PadMargin(float millimetres) {
    return QString::number(millimetres, 'f', 1).toStdString();
}

// Default margins but for a bottom margin that leaves a full page with room for one more detail row above
// the page footer (and the closing line under it).
SettingsRecord RoomForOneMoreRow() {
    SettingsRecord settings = Settings();
    NumberedReport probe(settings, 1);
    ReportEngine& engine = probe.Engine();
    // A one-row probe is generated so that the band heights and RowsPerPage are known for these
    // settings.
    engine.Generate();
    const double h = engine.detail.height;
    // The room a full page leaves below its last row once the margins and the header, column
    // header, summary and footer bands are subtracted.
    const double free = engine.PageLength() - engine.margins.top - engine.margins.bottom -
                        engine.pageHeader.height - engine.columnHeader.height - engine.summary.height -
                        engine.pageFooter.height - probe.RowsPerPage() * h;
    // Aim the remainder at h − 0.5: one more row fits beside the summary band's 1.06 mm.
    const double shift = (h - 0.5) - free;
    // Moving the bottom margin by shift leaves exactly h − 0.5. For example, with h = 5 and free =
    // 2.0, shift = 2.5, so the margin shrinks by 2.5 mm and free becomes 4.5. The one-decimal
    // rounding moves this by up to 0.05 mm.
    settings.pageBottomMargin = PadMargin(float(engine.margins.bottom - shift));
    return settings;
}

}  // namespace

class ReportEngineTest : public QObject {
    Q_OBJECT

  private slots:
    // A hundred rows span at least three pages. Each page carries the page header, column header
    // and footer, and the row numbers continue without a gap from page to page.
    void rowsPastTheFirstPageContinueUnderARepeatedHeader() {
        NumberedReport numbered(Settings(), 100);
        ReportEngine& engine = numbered.Engine();
        QVERIFY(engine.Generate());
        const int perPage = numbered.RowsPerPage();
        QVERIFY(perPage > 10);
        QVERIFY(engine.PageCount() >= 3);
        int total = 0;
        int row = 0;
        for (const ReportPage& page : engine.Pages()) {
            QVERIFY(FindBand(page, engine.pageHeader));
            QVERIFY(FindBand(page, engine.columnHeader));
            QVERIFY(FindBand(page, engine.pageFooter));
            for (const PlacedBand& band : page.bands) {
                if (band.band != &engine.detail) continue;
                QCOMPARE(band.labels.front().text, QString("  row %1").arg(++row));
            }
            total += DetailRows(page, engine);
        }
        QCOMPARE(total, 100);
        QCOMPARE(DetailRows(engine.Pages()[0], engine), perPage);
        // The closing line comes once, after the last row.
        QVERIFY(FindBand(engine.Pages().back(), engine.summary));
        QVERIFY(!FindBand(engine.Pages().front(), engine.summary));
    }

    void oneRowLeftStaysOnThePage() {
        // Margins that leave room below a full page for one more row above the page footer.
        SettingsRecord settings = RoomForOneMoreRow();
        NumberedReport probe(settings, 1);
        probe.Engine().Generate();
        const int perPage = probe.RowsPerPage();

        // With perPage + 1 rows the last row stays on page 1 in the spare room, and the summary
        // follows it there. With perPage + 2, page 1 keeps only perPage rows and both remaining
        // rows move on.
        NumberedReport oneOver(settings, perPage + 1);
        const ReportEngine& one = oneOver.Engine();
        QVERIFY(oneOver.Engine().Generate());
        QCOMPARE(one.PageCount(), 1);
        QCOMPARE(DetailRows(one.Pages()[0], one), perPage + 1);
        QVERIFY(FindBand(one.Pages()[0], one.summary));

        NumberedReport twoOver(settings, perPage + 2);
        const ReportEngine& two = twoOver.Engine();
        twoOver.Engine().Generate();
        QCOMPARE(two.PageCount(), 2);
        QCOMPARE(DetailRows(two.Pages()[0], two), perPage);
        QCOMPARE(DetailRows(two.Pages()[1], two), 2);
    }

    void aRowThatWouldPrintOverTheFooterGoesToTheNextPageUnderALine() {
        SettingsRecord settings = RoomForOneMoreRow();
        // One more millimetre of bottom margin cuts the spare room to h − 1.5. The extra row then
        // no longer fits and moves to page 2.
        settings.pageBottomMargin = PadMargin(MarginMillimetres(settings.pageBottomMargin) + 1.0f);
        NumberedReport probe(settings, 1);
        probe.Engine().Generate();
        const int perPage = probe.RowsPerPage();

        NumberedReport oneOver(settings, perPage + 1);
        const ReportEngine& engine = oneOver.Engine();
        oneOver.Engine().Generate();
        QCOMPARE(engine.PageCount(), 2);
        QCOMPARE(DetailRows(engine.Pages()[0], engine), perPage);
        const PlacedBand* last = nullptr;
        for (const PlacedBand& band : engine.Pages()[0].bands)
            if (band.band == &engine.detail) last = &band;
        // The first page closes with a line under its last row, and no band crosses the bottom
        // margin (0.001 mm of slack).
        QVERIFY(last->frameBottom);
        for (const PlacedBand& band : engine.Pages()[0].bands)
            QVERIFY(band.rect.bottom() <= engine.PageLength() - engine.margins.bottom + 0.001);
    }

    void aFullPageClosesWithALineUnlessItsLastRowIsTheLastButOne() {
        NumberedReport probe(Settings(), 1);
        probe.Engine().Generate();
        const int perPage = probe.RowsPerPage();
        const auto lastDetail = [](const ReportPage& page, const ReportEngine& engine) {
            const PlacedBand* last = nullptr;
            for (const PlacedBand& band : page.bands)
                if (band.band == &engine.detail) last = &band;
            return last;
        };
        // Two rows over a full page: page 1 is full, and its last row gets both a top and a bottom
        // line.
        NumberedReport twoOver(Settings(), perPage + 2);
        const ReportEngine& two = twoOver.Engine();
        twoOver.Engine().Generate();
        QVERIFY(lastDetail(two.Pages()[0], two)->frameBottom);
        QVERIFY(lastDetail(two.Pages()[0], two)->frameTop);

        // In the roomy layout, perPage + 1 rows stay on one page, and no band on it has a bottom
        // line set.
        const SettingsRecord roomy = RoomForOneMoreRow();
        NumberedReport roomyProbe(roomy, 1);
        roomyProbe.Engine().Generate();
        NumberedReport oneOver(roomy, roomyProbe.RowsPerPage() + 1);
        const ReportEngine& one = oneOver.Engine();
        oneOver.Engine().Generate();
        QCOMPARE(one.PageCount(), 1);
        for (const PlacedBand& band : one.Pages()[0].bands) QVERIFY(!band.frameBottom);
    }

    // orientationSetting 0 and 1 take effect only through ApplyOrientationSetting. The landscape
    // page is shorter, so it holds fewer rows and 60 rows need more pages.
    void aLandscapePageHoldsFewerRows() {
        SettingsRecord settings = Settings();
        NumberedReport portrait(settings, 60);
        portrait.orientationSetting = 0;
        portrait.ApplyOrientationSetting();
        portrait.Engine().Generate();
        NumberedReport landscape(settings, 60);
        landscape.orientationSetting = 1;
        landscape.ApplyOrientationSetting();
        landscape.Engine().Generate();
        QCOMPARE(landscape.Engine().orientation, QPageLayout::Landscape);
        QVERIFY(landscape.RowsPerPage() < portrait.RowsPerPage());
        QVERIFY(landscape.Engine().PageCount() > portrait.Engine().PageCount());
    }

    // Title bands are added before Generate. The captions band is placed one detail row high, the
    // spacer keeps kSpacerBandHeight, and all of them appear on page 1 only.
    void titleBandsPrintOnTheFirstPageOnly() {
        CapacityNotingReport withTitle(Settings(), 100);
        ListReport& report = withTitle;
        report.AddTitleBand(TitleBandRole::kCaptions).AddLabel(kTableLabelLeft, kTableLabelTop, "captions");
        report.AddTitleBand(TitleBandRole::kValues).AddLabel(kTableLabelLeft, kTableLabelTop, "values");
        ReportBand& spacer = report.AddTitleBand(TitleBandRole::kSpacer);
        const std::vector<int>& capacities = withTitle.capacities;
        report.Engine().Generate();
        const ReportEngine& engine = report.Engine();
        QVERIFY(FindBand(engine.Pages()[0], spacer));
        QVERIFY(!FindBand(engine.Pages()[1], spacer));
        QCOMPARE(FindBand(engine.Pages()[0], *engine.TitleBands()[0])->rect.height(), engine.detail.height);
        QCOMPARE(spacer.height, kSpacerBandHeight);
        // Page 2 holds the rows the title section took on page 1.
        QCOMPARE(capacities.size(), std::size_t(engine.PageCount()));
        // Page 2 holds at least two more rows than page 1, because the two text title bands are
        // gone.
        QVERIFY(capacities[1] - capacities[0] >= 2);
        QCOMPARE(DetailRows(engine.Pages()[0], engine), capacities[0]);
    }

    // The 40-byte header is narrower than the band, so the right margin grows past its set 15 mm.
    // It grows until the band is exactly the table's width plus kTableLabelLeft on each side, and
    // nothing is cut.
    void aNarrowTableWidensTheRightMarginSoNothingIsCut() {
        NumberedReport numbered(Settings(), 3);
        ListReport& report = numbered;
        ReportEngine& engine = report.Engine();
        engine.Generate();
        QCOMPARE(report.Cut(), 0);
        const double table = report.columnHeaderLabel.Width();
        QVERIFY(qAbs(engine.BandWidth() - (table + 2 * kTableLabelLeft)) < 0.001);
        QVERIFY(engine.margins.right > 15.0f);
        QCOMPARE(report.columnHeaderLabel.Caption(), FromCp932(numbered.header));
    }

    // Generating twice with unchanged settings must give the same right margin, cut, header
    // caption and page count. This is checked for a narrow header and for a 157-byte one (4 + 150
    // + 3).
    void generatingAgainGivesTheSamePages() {
        for (const std::string& header :
             {std::string("  No  Date  "), "  No" + std::string(150, ' ') + "end"}) {
            NumberedReport numbered(Settings(), 50);
            numbered.header = header;
            ListReport& report = numbered;
            report.Engine().Generate();
            const float right = report.Engine().margins.right;
            const int cut = report.Cut();
            const QString caption = report.columnHeaderLabel.Caption();
            const int pages = report.Engine().PageCount();
            report.Engine().Generate();
            QCOMPARE(report.Engine().margins.right, right);
            QCOMPARE(report.Cut(), cut);
            QCOMPARE(report.columnHeaderLabel.Caption(), caption);
            QCOMPARE(report.Engine().PageCount(), pages);
            // A margin the preview sets in between is the one the table is fitted from.
            report.Engine().margins.right = 15.0f;
            report.Engine().margins.left = 30.0f;
            report.Engine().Generate();
            // After the margins are changed from outside, the next Generate fits the table to the
            // new band. Either the band matches the table plus the offsets, or the header is cut.
            QVERIFY(qAbs(report.Engine().BandWidth() -
                         (report.columnHeaderLabel.Width() + 2 * kTableLabelLeft)) < 0.001 ||
                    report.Cut() > 0);
        }
    }

    // The 157-byte header is wider than the portrait band. The right margin stays at its set 15
    // mm, and the caption loses Cut() characters, which are bytes here because the header is plain
    // ASCII.
    void aWideTableLosesBytesFromItsHeader() {
        NumberedReport numbered(Settings(), 3);
        numbered.header = "  No" + std::string(150, ' ') + "end";  // wider than portrait A4
        ListReport& report = numbered;
        report.Engine().Generate();
        QVERIFY(report.Cut() > 0);
        QCOMPARE(report.Engine().margins.right, 15.0f);
        QCOMPARE(report.columnHeaderLabel.Caption().size(), qsizetype(numbered.header.size()) - report.Cut());
        // What is left fits the band with the offset on both sides.
        QVERIFY(report.columnHeaderLabel.Width() + 2 * kTableLabelLeft <=
                report.Engine().BandWidth() + 0.001);

        NumberedReport uncut(Settings(), 3);
        uncut.header = numbered.header;
        // With cutWideTable off, the same wide header prints whole and Cut() reports 0.
        uncut.cutWideTable = false;
        uncut.Engine().Generate();
        QCOMPARE(uncut.Cut(), 0);
        QCOMPARE(uncut.columnHeaderLabel.Caption(), FromCp932(uncut.header));
    }

    void itemsArePlacedByTheirPositions() {
        SettingsRecord settings = Settings();
        settings.printName = settings.printPage = settings.printDate = true;
        settings.titlePosition = kPositionLeft;
        settings.namePosition = kPositionCentre;
        settings.monthPosition = kPositionRight;
        settings.pagePosition = kPositionLeft;
        settings.datePosition = kPositionRight;
        NumberedReport numbered(settings, 1);
        ListReport& report = numbered;
        report.Engine().Generate();
        const double band = report.Engine().BandWidth();
        // Left: with the table, and one more leading blank for each of the header's two.
        QCOMPARE(report.titleLabel.left, kTableLabelLeft);
        QCOMPARE(report.titleLabel.Caption(), QString("  ") + FromCp932(Cp932Literal("残業時間一覧表")));
        // Centred: the label's left edge is half of what the band leaves beside it.
        QVERIFY(qAbs(report.nameLabel.left - (band - report.nameLabel.Width()) / 2) < 1e-9);
        // Right-aligned: the label ends 1 mm short of the band's right edge.
        QVERIFY(qAbs(report.monthLabel->left - (band - report.monthLabel->Width() - 1)) < 1e-9);
        // The page number gets no blanks; the date is measured by itself.
        QCOMPARE(report.pageNumberLabel.left, kTableLabelLeft);
        // The caption carries no number; the placed footer text shows "Page 1".
        QCOMPARE(report.pageNumberLabel.Caption(), QString("Page "));
        QCOMPARE(report.dateLabel.Caption(), QString("Date 2024/05/01"));
        QVERIFY(qAbs(report.dateLabel.left - (band - report.dateLabel.Width() - 1)) < 1e-9);
        const PlacedBand* footer = FindBand(report.Engine().Pages()[0], report.Engine().pageFooter);
        QCOMPARE(Texts(*footer), QStringList({"Page 1", "Date 2024/05/01"}));
    }

    // A centred page number is placed by the width of the sample "Page 9", not of the number
    // printed, so its position does not depend on which page it is on.
    void aCentredPageNumberIsMeasuredWithTheSample() {
        SettingsRecord settings = Settings();
        settings.printPage = true;
        settings.pagePosition = kPositionCentre;
        NumberedReport numbered(settings, 1);
        ListReport& report = numbered;
        report.Engine().Generate();
        QCOMPARE(report.pageSampleLabel.Caption(), QString("Page 9"));
        QVERIFY(qAbs(report.pageNumberLabel.left -
                     (report.Engine().BandWidth() - report.pageSampleLabel.Width()) / 2) < 1e-9);
    }

    // With name, page and date switched off, the page header holds only the title and month lines,
    // and the footer holds no text.
    void switchedOffItemsAreNotPrinted() {
        SettingsRecord settings = Settings();
        settings.printName = settings.printPage = settings.printDate = false;
        NumberedReport numbered(settings, 1);
        ListReport& report = numbered;
        report.Engine().Generate();
        const ReportPage& page = report.Engine().Pages()[0];
        QCOMPARE(Texts(*FindBand(page, report.Engine().pageHeader)),
                 QStringList(
                     {FromCp932(Cp932Literal("残業時間一覧表")), FromCp932(Cp932Literal("2024年 5月分"))}));
        QVERIFY(Texts(*FindBand(page, report.Engine().pageFooter)).isEmpty());
    }

    void bandHeightsFollowTheFonts() {
        SettingsRecord small = Settings();
        SettingsRecord large = Settings();
        large.fonts[3].size = 18;  // list
        large.fonts[0].size = 24;  // title
        NumberedReport a(small, 1), b(large, 1);
        a.Engine().Generate();
        b.Engine().Generate();
        const ReportEngine& ea = a.Engine();
        const ReportEngine& eb = b.Engine();
        QVERIFY(eb.detail.height > ea.detail.height);
        QCOMPARE(eb.columnHeader.height, eb.detail.height);
        // A detail row is the column header label's height plus kTableLabelTop above and
        // kSpaceBelowRow below. The column header band is the same height.
        QVERIFY(qAbs(eb.detail.height - (b.columnHeaderLabel.Height() + kTableLabelTop + kSpaceBelowRow)) <
                1e-9);
        QVERIFY(eb.pageHeader.height > ea.pageHeader.height);
        // The name line sits directly under the title line.
        QCOMPARE(b.nameLabel.top, b.titleLabel.top + b.titleLabel.Height());
    }

    // Built without the month line. By default the hidden name line still takes its height in the
    // page header; with nameHeightWhenHidden off it takes none, and the difference is exactly the
    // name label's height.
    void theNameLineCountsWhenHiddenOnlyWhereTheReportSaysSo() {
        SettingsRecord settings = Settings();
        settings.printName = false;
        NumberedReport counted(settings, 1, false);
        NumberedReport dropped(settings, 1, false);
        dropped.nameHeightWhenHidden = false;
        counted.Engine().Generate();
        dropped.Engine().Generate();
        const double difference = counted.Engine().pageHeader.height - dropped.Engine().pageHeader.height;
        QVERIFY(qAbs(difference - counted.nameLabel.Height()) < 1e-9);
    }

    // The mid-tone form shades the column header silver. The rows alternate white and light grey,
    // starting with white, and every band is divided by a top line with no side lines.
    void theMidToneFormShadesEverySecondRowAndHasNoSideLines() {
        SettingsRecord settings = Settings();
        settings.printForm = kMidToneForm;
        NumberedReport numbered(settings, 4);
        ReportEngine& engine = numbered.Engine();
        engine.Generate();
        const ReportPage& page = engine.Pages()[0];
        QCOMPARE(FindBand(page, engine.columnHeader)->colour, ReportColour(kReportSilver));
        QList<QColor> colours;
        for (const PlacedBand& band : page.bands) {
            if (band.band != &engine.detail && band.band != &engine.columnHeader) continue;
            QVERIFY(!band.frameLeft && !band.frameRight);
            QVERIFY(band.frameTop);
            if (band.band == &engine.detail) colours << band.colour;
        }
        const QColor white = ReportColour(kReportWhite), grey = ReportColour(kReportLightGrey);
        QCOMPARE(colours, QList<QColor>({white, grey, white, grey}));
    }

    // The ruled form keeps every band white with left and right lines, and shows a shaded row
    // through grey text instead of a fill.
    void theRuledFormIsWhiteWithSideLinesAndGreyTextForShadedRows() {
        SettingsRecord settings = Settings();
        settings.printForm = kRuledForm;
        SecondRowShadedReport numbered(settings, 3);
        ReportEngine& engine = numbered.Engine();
        engine.Generate();
        const ReportPage& page = engine.Pages()[0];
        QCOMPARE(FindBand(page, engine.columnHeader)->colour, ReportColour(kReportWhite));
        QList<QColor> text;
        for (const PlacedBand& band : page.bands) {
            if (band.band != &engine.detail && band.band != &engine.columnHeader) continue;
            QVERIFY(band.frameLeft && band.frameRight);
            QCOMPARE(band.colour, ReportColour(kReportWhite));
            if (band.band == &engine.detail) text << band.labels.front().colour;
        }
        QCOMPARE(text, QList<QColor>({Qt::black, ReportColour(kReportGreyText), Qt::black}));
    }

    // A margin string that cannot be read gives a top margin of 10 mm, while a valid one is taken
    // as written. The page header is then placed at that top margin.
    void marginsComeFromTheSettings() {
        SettingsRecord settings = Settings();
        settings.pageTopMargin = "oops";
        settings.pageLeftMargin = "30.0";
        NumberedReport numbered(settings, 1);
        numbered.ApplyMarginSettings();
        QCOMPARE(numbered.Engine().margins.top, 10.0f);
        QCOMPARE(numbered.Engine().margins.left, 30.0f);
        numbered.Engine().Generate();
        QCOMPARE(FindBand(numbered.Engine().Pages()[0], numbered.Engine().pageHeader)->rect.top(), 10.0);
    }

    // A 100 × 60 mm sheet cannot hold one row, so Generate fails and the engine reports the paper
    // as too small, still leaving at least one page. Going back to A4 clears the flag.
    void aPaperTooSmallForOneRowIsReported() {
        NumberedReport numbered(Settings(), 5);
        numbered.Engine().pageSize = QPageSize(QSizeF(100, 60), QPageSize::Millimeter);
        QVERIFY(!numbered.Engine().Generate());
        QVERIFY(numbered.Engine().PaperTooSmall());
        QVERIFY(numbered.Engine().PageCount() >= 1);
        numbered.Engine().pageSize = QPageSize(QPageSize::A4);
        QVERIFY(numbered.Engine().Generate());
        QVERIFY(!numbered.Engine().PaperTooSmall());
    }

    // The written PDF must hold one page object for each page the engine laid out.
    void aPdfHoldsEveryPage() {
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        NumberedReport numbered(Settings(), 100);
        QString error;
        QVERIFY2(numbered.WritePdf(path, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(PdfPageCount(pdf), numbered.Engine().PageCount());
    }

    // Rendering to a printer passes on the report's landscape orientation and A4 size, sets
    // full-page mode, and uses the job text as the document name. The printed file has as many
    // pages as the engine laid out.
    void aPrinterGetsThePaperOrientationAndTitleOfTheReport() {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        NumberedReport numbered(Settings(), 80);
        numbered.orientationSetting = 1;
        numbered.ApplyOrientationSetting();
        QVERIFY(numbered.Engine().Render(&printer));
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        QVERIFY(printer.fullPage());
        QCOMPARE(printer.docName(), QString("job"));
        QFile file(dir.filePath("printed.pdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QCOMPARE(PdfPageCount(pdf), numbered.Engine().PageCount());
        QVERIFY(numbered.Engine().PageCount() > 1);
    }

    // A path in a folder that does not exist makes WritePdf return false and fill in the error
    // text.
    void aPdfThatCannotBeWrittenLeavesNothing() {
        NumberedReport numbered(Settings(), 1);
        QString error;
        QVERIFY(!numbered.WritePdf("/nonexistent-folder/report.pdf", &error));
        QVERIFY(!error.isEmpty());
    }
};

// QTEST_MAIN supplies main and the application object for this test class.
QTEST_MAIN(ReportEngineTest)
#include "ReportEngineTest.moc"
