#pragma once
// A small banded report engine on QPainter, in millimetres. A report is a page header, title bands printed on
// the first page only, a column header on every page, one detail band per row, a summary band after the last
// row and a page footer. Bands have a height, a background colour and four frame lines; their labels size
// themselves to their text in their font. The report steers the run through its events, exactly as a
// banded report designer's events would: before generation, at the start of every page, to fetch the next
// row, before and after each detail band, after the column header (ReportEvents); it may force a new page.
//
// Generation lays the pages out first (Generate) and paints them afterwards (Render), so the same pages go to
// the preview, a printer or a PDF, and tests can read the laid-out pages without any paint device.

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/ReportRules.h"

class QPagedPaintDevice;
class QPainter;

namespace zazeri {

QColor ReportColour(ReportRgb rgb);

// A text label, placed in millimetres from its band's top left corner and sized to its text.
class ReportLabel {
  public:
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }

    // Auto-sized from the caption in the font (for the page-number field: from its prefix and "9").
    double Width() const { return width_; }
    double Height() const { return height_; }

    double left = 0;
    double top = 0;
    bool enabled = true;  // a disabled label is measured but not printed
    QColor textColour = Qt::black;

    // The page-number field: prints its prefix followed by the page number.
    bool IsPageNumber() const { return pageNumber_; }
    void MakePageNumber(const QString& prefix);
    QString TextOnPage(int page) const;

  private:
    void Measure();

    QString caption_;
    QFont font_;
    bool pageNumber_ = false;
    double width_ = 0;
    double height_ = 0;
};

// A horizontal band across the printable width of the page.
class ReportBand {
  public:
    ReportBand() = default;
    ReportBand(const ReportBand&) = delete;
    ReportBand& operator=(const ReportBand&) = delete;

    ReportLabel& AddLabel(double left, double top, const QString& caption = QString());
    ReportLabel& AddPageNumber(double left, double top, const QString& prefix);
    const std::vector<std::unique_ptr<ReportLabel>>& Labels() const { return labels_; }

    double height = 0;
    bool printed = true;  // a title band left out of this generation takes no room
    QColor colour = Qt::white;
    // A picture of the band's own, painted over its colour into the band's rectangle in device pixels.
    std::function<void(QPainter& painter, const QRectF& deviceRect)> paint;
    bool frameTop = false;
    bool frameBottom = false;
    bool frameLeft = false;
    bool frameRight = false;

  private:
    std::vector<std::unique_ptr<ReportLabel>> labels_;
};

// What one band left on a page: everything in millimetres from the paper's top left corner.
struct PlacedLabel {
    QString text;
    QFont font;
    QColor colour;
    QRectF rect;
};
struct PlacedBand {
    const ReportBand* band = nullptr;  // the band it was printed from
    QRectF rect;
    QColor colour;
    bool frameTop = false, frameBottom = false, frameLeft = false, frameRight = false;
    std::vector<PlacedLabel> labels;
    std::function<void(QPainter& painter, const QRectF& deviceRect)> paint;
};
struct ReportPage {
    std::vector<PlacedBand> bands;
};

// What the report does at the engine's events. The engine calls these while it generates the pages.
class ReportEvents {
  public:
    // Before the first page is laid out.
    virtual void BeforeGeneration() = 0;
    // A new page starts (1 for the first), before its page header.
    virtual void StartOfPage(int page) = 0;
    // Whether there is another row; the detail band then prints once for it.
    virtual bool FetchNextRow() = 0;
    // The column header of a page is placed.
    virtual void AfterColumnHeader() = 0;
    // Before and after a row's detail band is placed.
    virtual void BeforeDetail() = 0;
    virtual void AfterDetail() = 0;

  protected:
    ~ReportEvents() = default;
};

class ReportEngine {
  public:
    // The events must outlive the engine.
    explicit ReportEngine(ReportEvents& events);
    ReportEngine(const ReportEngine&) = delete;
    ReportEngine& operator=(const ReportEngine&) = delete;

    // The bands. Title bands print once, on the first page, between the page header and the column header.
    ReportBand pageHeader;
    ReportBand columnHeader;
    ReportBand detail;
    ReportBand summary;
    ReportBand pageFooter;
    ReportBand& AddTitleBand();
    const std::vector<std::unique_ptr<ReportBand>>& TitleBands() const { return titleBands_; }

    // Paper: A4 portrait and the design margins until the report or the preview says otherwise.
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    ReportMargins margins;
    QString jobTitle;  // the print job's (and the PDF's) title

    double PageWidth() const;   // millimetres across the paper as oriented
    double PageLength() const;  // millimetres down the paper as oriented
    double BandWidth() const;   // page width less the left and right margins

    // Called from an event: the next band starts on a new page.
    void ForceNewPage() { forceNewPage_ = true; }

    // Lays out every page, running the events. Returns false when the paper is too small for the report: a
    // band that does not fit even on an empty page (it is laid out regardless, cut at the page's end).
    bool Generate();
    // What the last generation found (for a preview that generates through its own printer).
    bool PaperTooSmall() const { return !fits_; }
    const std::vector<ReportPage>& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int CurrentPage() const { return static_cast<int>(pages_.size()); }  // during generation

    // Generates the pages and paints them on the device (the preview's printer, a printer, a PDF writer),
    // whose page layout becomes the report's paper in full-page mode. False when the paper is too small or
    // the device cannot be painted on.
    bool Render(QPagedPaintDevice* device);
    // Renders to a PDF file, written whole or not at all. On failure *error holds the reason.
    bool WritePdf(const QString& path, QString* error);

  private:
    void StartPage();
    void EndPage();
    void NewPage();
    void CloseTable();
    void Place(const ReportBand& band, double top);
    void Print(const ReportBand& band);
    bool Fits(const ReportBand& band) const;
    double FooterTop() const;

    ReportEvents& events_;
    std::vector<std::unique_ptr<ReportBand>> titleBands_;
    std::vector<ReportPage> pages_;
    double cursor_ = 0;              // where the next band goes, millimetres from the paper's top
    bool bandBelowHeaders_ = false;  // a detail or summary band is on the current page
    bool forceNewPage_ = false;
    bool fits_ = true;
};

// A report font from a stored face (CP932), point size and style bits (1 bold, 2 italic, 4 underline,
// 8 strike-out), with the same glyph advances on every device.
QFont MakeReportFont(const std::string& face, int size, int style);
// A label's font as MakeReportFont makes it; the label measures itself again.
void SetReportLabelFont(ReportLabel& label, const std::string& face, int size, int style);

// Places label in a band of bandWidth by position code (ReportRules' AlignedLeft), measured by measuring:
// on the left it starts with the reference label and takes one more leading blank for each of the
// reference's, so that it starts where the table's first column starts (a page-number field takes none).
void AlignReportLabel(ReportLabel& label, const ReportLabel& measuring, const ReportLabel& reference,
                      int position, double bandWidth);

// Paints one laid-out page with the painter, whose device has dotsPerMmX × dotsPerMmY device pixels per
// millimetre and its origin at the paper's top left corner.
void PaintReportPage(QPainter& painter, const ReportPage& page, double dotsPerMmX, double dotsPerMmY);

}  // namespace zazeri
