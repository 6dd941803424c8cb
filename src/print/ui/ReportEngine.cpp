/*
 * Lays out report bands into pages in millimetres and paints them. Generate asks the report's
 * events for rows and places bands top-down with a cursor, starting a new page when the report
 * forces one or when a detail row would run into the page footer, and tells whether every band
 * fitted. Render generates, then paints each page on a paged device scaled to its dots per
 * millimetre; WritePdf renders into memory at the measuring resolution and writes the file only
 * after that succeeds. Label sizes come from a fixed 1200-dpi measuring image.
 */
#include "print/ui/ReportEngine.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "core/AtomicFile.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"

namespace zazeri {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Labels are measured at a printer's resolution, so their size in millimetres does not depend on a screen.
constexpr int kMeasureDpi = 1200;
// Frame lines are drawn this thick.
constexpr double kFrameLineWidth = 0.2;
// Lengths that differ by less than this are the same (the heights are sums of single-precision values).
constexpr double kLengthSlack = 0.001;

// Built once on first use: 1200 / 25.4 × 1000 ≈ 47244 dots per metre on each axis.
const QImage& MeasureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kMeasureDpi / kMillimetresPerInch * 1000));
        image.setDotsPerMeterY(qRound(kMeasureDpi / kMillimetresPerInch * 1000));
        return image;
    }();
    return device;
}

// Example: 1200 dots are 25.4 mm.
double DotsToMillimetres(double dots) {
    return dots * kMillimetresPerInch / kMeasureDpi;
}

}  // namespace

QColor ReportColour(ReportRgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Every caption or font change re-measures, so Width() and Height() always match the current text
// and font.
void ReportLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    Measure();
}

void ReportLabel::SetFont(const QFont& font) {
    font_ = font;
    // The same glyph advances on every device, so what was measured is what prints.
    font_.setHintingPreference(QFont::PreferNoHinting);
    Measure();
}

void ReportLabel::MakePageNumber(const QString& prefix) {
    pageNumber_ = true;
    SetCaption(prefix);
}

// Example: a page-number label with prefix "Page " gives "Page 3" on page 3.
QString ReportLabel::TextOnPage(int page) const {
    return pageNumber_ ? caption_ + QString::number(page) : caption_;
}

// A page-number label is measured with a single digit '9' after its prefix.
void ReportLabel::Measure() {
    const QFontMetricsF metrics(font_, &MeasureDevice());
    const QString text = pageNumber_ ? caption_ + QLatin1Char('9') : caption_;
    width_ = DotsToMillimetres(metrics.horizontalAdvance(text));
    height_ = DotsToMillimetres(metrics.height());
}

// Labels are held through unique_ptr, so the references returned here stay valid as more labels
// are added.
ReportLabel& ReportBand::AddLabel(double left, double top, const QString& caption) {
    labels_.push_back(std::make_unique<ReportLabel>());
    ReportLabel& label = *labels_.back();
    label.left = left;
    label.top = top;
    label.SetCaption(caption);
    return label;
}

ReportLabel& ReportBand::AddPageNumber(double left, double top, const QString& prefix) {
    ReportLabel& label = AddLabel(left, top);
    label.MakePageNumber(prefix);
    return label;
}

// A size of 0 or less becomes 1.
QFont MakeReportFont(const std::string& face, int size, int style) {
    QFont font = StyledFont(FromCp932(face), size > 0 ? size : 1, style);
    font.setStyleHint(QFont::TypeWriter);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void SetReportLabelFont(ReportLabel& label, const std::string& face, int size, int style) {
    label.SetFont(MakeReportFont(face, size, style));
}

// When AlignedLeft gives no position the label is left as it is. A left-aligned label other than
// the page number gets as many leading blanks as the reference caption has in CP932.
void AlignReportLabel(ReportLabel& label, const ReportLabel& measuring, const ReportLabel& reference,
                      int position, double bandWidth) {
    const auto left = AlignedLeft(position, bandWidth, measuring.Width(), reference.left);
    if (!left) return;
    label.left = *left;
    if (position == kPositionLeft && !label.IsPageNumber()) {
        const int blanks = LeadingBlankCount(ToCp932(reference.Caption()));
        label.SetCaption(QString(blanks, QLatin1Char(' ')) + label.Caption());
    }
}

ReportEngine::ReportEngine(ReportEvents& events) : events_(events) {
    // The stored face names ("ＭＳ ゴシック") print in the IPA fonts.
    InstallFontSubstitutes();
}

// Title bands print on page 1 in the order they are added; their addresses stay stable.
ReportBand& ReportEngine::AddTitleBand() {
    titleBands_.push_back(std::make_unique<ReportBand>());
    return *titleBands_.back();
}

// Landscape swaps the paper's sides, so the width is the paper's height.
double ReportEngine::PageWidth() const {
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? size.height() : size.width();
}

double ReportEngine::PageLength() const {
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? size.width() : size.height();
}

double ReportEngine::BandWidth() const {
    return PageWidth() - margins.left - margins.right;
}

// Each generation starts from no pages; BeforeGeneration runs before the first page so that the
// report's layout and page capacity use this generation's settings.
bool ReportEngine::Generate() {
    pages_.clear();
    forceNewPage_ = false;
    fits_ = true;
    events_.BeforeGeneration();
    StartPage();
    while (events_.FetchNextRow()) {
        if (forceNewPage_) {
            NewPage();
        } else if (!Fits(detail) && bandBelowHeaders_) {
            // The report meant this row for the full page, but it would print over the page footer: it goes
            // to the next page, and this page's table is closed with a line as any full page is.
            CloseTable();
            // bandBelowHeaders_ is false on a fresh page, so a row that does not fit even there is
            // printed anyway and Print marks the report as not fitting.
            NewPage();
        }
        events_.BeforeDetail();
        Print(detail);
        events_.AfterDetail();
    }
    // The summary band closes the table with its top line: it stays on the page while that line does.
    if (forceNewPage_ || (cursor_ > FooterTop() + kLengthSlack && bandBelowHeaders_)) NewPage();
    Print(summary);
    EndPage();
    return fits_;
}

// StartOfPage runs after the page exists and before its header prints, so the report can compute
// the capacity for CurrentPage().
void ReportEngine::StartPage() {
    pages_.emplace_back();
    cursor_ = margins.top;
    bandBelowHeaders_ = false;
    forceNewPage_ = false;
    events_.StartOfPage(CurrentPage());
    Print(pageHeader);
    if (CurrentPage() == 1)
        for (const auto& band : titleBands_)
            if (band->printed) Print(*band);
    Print(columnHeader);
    events_.AfterColumnHeader();
}

void ReportEngine::EndPage() {
    Place(pageFooter, FooterTop());
}

void ReportEngine::NewPage() {
    EndPage();
    StartPage();
}

// Example: 297 mm paper, a 10 mm bottom margin and a 6 mm footer put the footer's top at 281 mm.
double ReportEngine::FooterTop() const {
    return PageLength() - margins.bottom - pageFooter.height;
}

bool ReportEngine::Fits(const ReportBand& band) const {
    return cursor_ + band.height <= FooterTop() + kLengthSlack;
}

// Only the last detail band placed on the current page gets the line, on its placed copy; the
// band's own flag is unchanged.
void ReportEngine::CloseTable() {
    for (auto placed = pages_.back().bands.rbegin(); placed != pages_.back().bands.rend(); ++placed) {
        if (placed->band != &detail) continue;
        placed->frameBottom = true;
        return;
    }
}

// An overflowing band is still placed and moves the cursor; only fits_ records it, and the summary
// is never counted.
void ReportEngine::Print(const ReportBand& band) {
    if (&band == &detail || &band == &summary) bandBelowHeaders_ = true;
    if (&band != &summary && !Fits(band)) fits_ = false;
    Place(band, cursor_);
    cursor_ += band.height;
}

// The band's colour, frames and paint callback are copied now, so per-row changes made in
// BeforeDetail stay with each placed row. Label rectangles are offset by the left margin and the
// band's top.
void ReportEngine::Place(const ReportBand& band, double top) {
    PlacedBand placed;
    placed.band = &band;
    placed.rect = QRectF(margins.left, top, BandWidth(), band.height);
    placed.colour = band.colour;
    placed.frameTop = band.frameTop;
    placed.frameBottom = band.frameBottom;
    placed.frameLeft = band.frameLeft;
    placed.frameRight = band.frameRight;
    placed.paint = band.paint;
    for (const auto& label : band.Labels()) {
        if (!label->enabled) continue;
        placed.labels.push_back(
            {label->TextOnPage(CurrentPage()), label->Font(), label->textColour,
             QRectF(margins.left + label->left, top + label->top, label->Width(), label->Height())});
    }
    pages_.back().bands.push_back(std::move(placed));
}

// White bands are not filled. Labels are clipped to their band and drawn on a baseline one ascent
// below their top; the frame lines are drawn after clipping is turned off, so they are not cut at
// the band's edge.
void PaintReportPage(QPainter& painter, const ReportPage& page, double dotsPerMmX, double dotsPerMmY) {
    const auto toDevice = [&](const QRectF& mm) {
        return QRectF(mm.left() * dotsPerMmX, mm.top() * dotsPerMmY, mm.width() * dotsPerMmX,
                      mm.height() * dotsPerMmY);
    };
    for (const PlacedBand& band : page.bands) {
        const QRectF rect = toDevice(band.rect);
        painter.setClipping(false);
        if (band.colour != Qt::white) painter.fillRect(rect, band.colour);
        // Text beyond the band's edges is not printed.
        painter.setClipRect(rect);
        if (band.paint) band.paint(painter, rect);
        for (const PlacedLabel& label : band.labels) {
            painter.setFont(label.font);
            painter.setPen(label.colour);
            const QFontMetricsF metrics(label.font, painter.device());
            const QRectF at = toDevice(label.rect);
            painter.drawText(QPointF(at.left(), at.top() + metrics.ascent()), label.text);
        }
        painter.setClipping(false);
        QPen pen(Qt::black);
        pen.setWidthF(kFrameLineWidth * dotsPerMmY);
        painter.setPen(pen);
        if (band.frameTop) painter.drawLine(rect.topLeft(), rect.topRight());
        if (band.frameBottom) painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        if (band.frameLeft) painter.drawLine(rect.topLeft(), rect.bottomLeft());
        if (band.frameRight) painter.drawLine(rect.topRight(), rect.bottomRight());
    }
}

// The pages are generated before any painting and are painted even when they do not fit. The
// device gets a full-page layout with no margins, as the band rectangles already include them.
bool ReportEngine::Render(QPagedPaintDevice* device) {
    const bool fits = Generate();
    if (auto* printer = dynamic_cast<QPrinter*>(device)) {
        printer->setFullPage(true);
        printer->setDocName(jobTitle);
    }
    if (auto* writer = dynamic_cast<QPdfWriter*>(device)) writer->setTitle(jobTitle);
    QPageLayout layout(pageSize, orientation, QMarginsF(), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    device->setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(device)) return false;
    const double dotsPerMmX = device->logicalDpiX() / kMillimetresPerInch;
    const double dotsPerMmY = device->logicalDpiY() / kMillimetresPerInch;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (i > 0) device->newPage();
        PaintReportPage(painter, pages_[i], dotsPerMmX, dotsPerMmY);
    }
    painter.end();
    return fits;
}

// The PDF is built in memory; the writer's scope ends before the buffer is read, and the file is
// written only after rendering succeeded, so a failed render leaves any existing file untouched.
bool ReportEngine::WritePdf(const QString& path, QString* error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kMeasureDpi);
        if (!Render(&writer)) {
            if (error) *error = QStringLiteral("The report does not fit on the paper.");
            return false;
        }
    }
    std::string message;
    if (!WriteFileAtomic(path.toStdString(), std::string_view(buffer.data().constData(), buffer.size()),
                         &message, NewFileAccess::kByUmask)) {
        if (error) *error = FromCp932(message);
        return false;
    }
    return true;
}

}  // namespace zazeri
