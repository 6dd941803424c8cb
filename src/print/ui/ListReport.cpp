/*
 * Builds the frame the list reports share on top of ReportEngine and drives it through the
 * engine's events. The constructor adds the fixed labels to the engine's bands and sets the design
 * heights, colours and frames. At each generation BeforeGeneration resets the row counter, lets
 * the derived report Prepare its data and texts, then ApplyLayout applies fonts, heights, print
 * form, switches, table width, date and positions in that order. The per-page and per-row events
 * then count rows on the page, set each detail band's shading and bottom line, and force page
 * breaks.
 */
#include "print/ui/ListReport.h"

#include <algorithm>

#include "core/ui/QtText.h"

namespace zazeri {

namespace {

// Design heights of the bands in millimetres (the fonts set the real ones at generation).
constexpr double kPageHeaderDesignHeight = 11.29;
constexpr double kTableBandDesignHeight = 6.00;
constexpr double kPageFooterDesignHeight = 4.23;
constexpr double kNameDesignTop = 6.35;

// The values index settings_.fonts, so their order is the order of the settings' font list.
enum FontKind { kTitleFont = 0, kNameFont, kMonthFont, kListFont, kPageFont, kDateFont };

// Table bands get top and side lines only; whether a detail row has a bottom line is decided per
// row in BeforeDetail.
void SetTableBandDesign(ReportBand& band, ReportRgb colour) {
    band.height = kTableBandDesignHeight;
    band.colour = ReportColour(colour);
    band.frameTop = band.frameLeft = band.frameRight = true;
}

}  // namespace

// Every label reference is bound here to a label owned by a band of engine_, which is built before
// them. pageSampleLabel carries "Page 9" so that its width, not the changing page number's,
// positions the page number.
ListReport::ListReport(const SettingsRecord& settings, bool withMonthLine)
    : settings_(settings),
      engine_(*this),
      withMonthLine_(withMonthLine),
      titleLabel(engine_.pageHeader.AddLabel(0, kHeaderItemTop)),
      nameLabel(engine_.pageHeader.AddLabel(kTableLabelLeft, kNameDesignTop)),
      monthLabel(withMonthLine ? &engine_.pageHeader.AddLabel(0, kNameDesignTop) : nullptr),
      columnHeaderLabel(engine_.columnHeader.AddLabel(kTableLabelLeft, kTableLabelTop)),
      rowLabel(engine_.detail.AddLabel(kTableLabelLeft, kTableLabelTop)),
      pageNumberLabel(engine_.pageFooter.AddPageNumber(0, kHeaderItemTop, QStringLiteral("Page "))),
      dateLabel(engine_.pageFooter.AddLabel(0, kHeaderItemTop)),
      pageSampleLabel(engine_.pageFooter.AddLabel(0, kHeaderItemTop, QStringLiteral("Page 9"))) {
    // Place skips disabled labels, so the sample is measured and used for alignment but never
    // printed.
    pageSampleLabel.enabled = false;
    engine_.pageHeader.height = kPageHeaderDesignHeight;
    SetTableBandDesign(engine_.columnHeader, kReportSilver);
    SetTableBandDesign(engine_.detail, kReportLightGrey);
    engine_.summary.height = kSummaryBandHeight;
    engine_.summary.frameTop = true;
    engine_.pageFooter.height = kPageFooterDesignHeight;
}

QFont ListReport::ListFont() const {
    const ReportFont& font = settings_.fonts[kListFont];
    return MakeReportFont(font.name, font.size, font.style);
}

// Spacer bands keep their fixed height and only a top line; caption and value bands are recorded
// in titleBands_ so that fonts, heights and the print form reach them at every generation.
ReportBand& ListReport::AddTitleBand(TitleBandRole role) {
    ReportBand& band = engine_.AddTitleBand();
    if (role == TitleBandRole::kSpacer) {
        band.height = kSpacerBandHeight;
        band.frameTop = true;
    } else {
        SetTableBandDesign(band, role == TitleBandRole::kCaptions ? kReportSilver : kReportWhite);
    }
    titleBands_.push_back({&band, role});
    return band;
}

// columnHeader_ keeps the uncut CP932 header so that ApplyTableWidth can cut it anew from the full
// text at each generation.
void ListReport::SetTexts(const Texts& texts) {
    titleLabel.SetCaption(FromCp932(texts.title));
    nameLabel.SetCaption(FromCp932(texts.name));
    if (monthLabel) monthLabel->SetCaption(FromCp932(texts.month));
    columnHeader_ = texts.columnHeader;
    columnHeaderLabel.SetCaption(FromCp932(columnHeader_));
    engine_.jobTitle = FromCp932(texts.jobTitle);
}

// Any other value leaves the engine's orientation as it was.
void ListReport::ApplyOrientationSetting() {
    if (orientationSetting == 0) engine_.orientation = QPageLayout::Portrait;
    if (orientationSetting == 1) engine_.orientation = QPageLayout::Landscape;
}

void ListReport::ApplyMarginSettings() {
    engine_.margins = ReportMarginsOf(settings_);
}

// The settings are applied before the engine generates; its BeforeGeneration then fits the table
// to these margins.
bool ListReport::WritePdf(const QString& path, QString* error) {
    ApplyOrientationSetting();
    ApplyMarginSettings();
    return engine_.WritePdf(path, error);
}

// The order is needed: heights use label heights measured with the fonts just set, and positions
// use the band width and header width that ApplyTableWidth leaves after widening the margin and
// cutting the header.
void ListReport::ApplyLayout() {
    ApplyFonts();
    ApplyHeights();
    ApplyPrintForm();
    dateLabel.enabled = settings_.printDate;
    pageNumberLabel.enabled = settings_.printPage;
    nameLabel.enabled = settings_.printName;
    ApplyTableWidth();
    const QDate date = generationDate.isValid() ? generationDate : QDate::currentDate();
    dateLabel.SetCaption(FromCp932(ReportDateText(date.year(), date.month(), date.day())));
    ApplyPositions();
}

void ListReport::ApplyFonts() {
    const auto apply = [this](ReportLabel& label, FontKind kind) {
        const ReportFont& font = settings_.fonts[kind];
        SetReportLabelFont(label, font.name, font.size, font.style);
    };
    apply(titleLabel, kTitleFont);
    apply(nameLabel, kNameFont);
    if (monthLabel) apply(*monthLabel, kMonthFont);
    apply(columnHeaderLabel, kListFont);
    apply(rowLabel, kListFont);
    for (const TitleBand& title : titleBands_)
        for (const auto& label : title.band->Labels()) apply(*label, kListFont);
    apply(pageNumberLabel, kPageFont);
    apply(pageSampleLabel, kPageFont);
    apply(dateLabel, kDateFont);
}

// The name line sits under the title; its height counts unless the name is hidden and
// nameHeightWhenHidden is false. Example: title top 0.35 and height 5.00 give a name top of 5.35;
// a name line of 4.00 with a month line of 4.50 gives a header of 5.35 + 4.50 + 1.41 = 11.26 mm. A
// header label of 3.50 mm gives table bands of 3.50 + 1.41 + 1.06 = 5.97 mm.
void ListReport::ApplyHeights() {
    nameLabel.top = titleLabel.top + titleLabel.Height();
    double nameLine = (nameHeightWhenHidden || settings_.printName) ? nameLabel.Height() : 0;
    if (monthLabel) {
        monthLabel->top = nameLabel.top;
        nameLine = std::max(nameLine, monthLabel->Height());
    }
    engine_.pageHeader.height = nameLabel.top + nameLine + kSpaceBelowName;

    const double tableBand = columnHeaderLabel.Height() + columnHeaderLabel.top + kSpaceBelowRow;
    engine_.detail.height = tableBand;
    engine_.columnHeader.height = tableBand;
    for (const TitleBand& title : titleBands_)
        if (title.role != TitleBandRole::kSpacer) title.band->height = tableBand;

    dateLabel.top = pageNumberLabel.top;
    engine_.pageFooter.height =
        pageNumberLabel.top + std::max(pageNumberLabel.Height(), dateLabel.Height()) + kSpaceBelowPage;
}

// Other print forms keep the design colours and side lines. The mid-tone form has silver headings
// and no side lines; the ruled form has white headings and side lines.
void ListReport::ApplyPrintForm() {
    const int form = settings_.printForm;
    if (form != kMidToneForm && form != kRuledForm) return;
    const bool sides = form == kRuledForm;
    const QColor heading = ReportColour(form == kMidToneForm ? kReportSilver : kReportWhite);
    const auto frame = [sides](ReportBand& band) { band.frameLeft = band.frameRight = sides; };
    engine_.columnHeader.colour = heading;
    frame(engine_.columnHeader);
    frame(engine_.detail);
    for (const TitleBand& title : titleBands_) {
        if (title.role == TitleBandRole::kSpacer) continue;
        if (title.role == TitleBandRole::kCaptions) title.band->colour = heading;
        frame(*title.band);
    }
}

// The stored right margin is restored only while the margin still equals the value this method
// set; a margin changed in between becomes the new base.
void ListReport::ApplyTableWidth() {
    // Printing what the preview shows generates the pages again: the table is fitted anew from the margin
    // the preview set, not from the one an earlier generation widened.
    if (widenedRight_ && engine_.margins.right == *widenedRight_)
        engine_.margins.right = *rightBeforeWidening_;
    rightBeforeWidening_ = engine_.margins.right;
    const TableWidthFit fit = FitTableWidth(engine_.BandWidth(), columnHeaderLabel.Width(),
                                            columnHeaderLabel.left, columnHeader_.size());
    // The fit may grow the right margin; widenedRight_ records the result so the next generation
    // can recognise and undo it.
    engine_.margins.right += static_cast<float>(fit.rightMarginGrowth);
    widenedRight_ = engine_.margins.right;
    // With cutWideTable false no bytes are cut, and the header keeps the caption SetTexts gave it
    // during this generation's Prepare.
    cut_ = cutWideTable ? fit.cutBytes : 0;
    if (cut_ > 0) columnHeaderLabel.SetCaption(FromCp932(CutHeaderText(columnHeader_, cut_)));
}

// Each label is aligned against the column header label; the page number uses the hidden sample
// for its width.
void ListReport::ApplyPositions() {
    const double band = engine_.BandWidth();
    const ReportLabel& reference = columnHeaderLabel;
    AlignReportLabel(titleLabel, titleLabel, reference, settings_.titlePosition, band);
    AlignReportLabel(nameLabel, nameLabel, reference, settings_.namePosition, band);
    if (monthLabel) AlignReportLabel(*monthLabel, *monthLabel, reference, settings_.monthPosition, band);
    AlignReportLabel(pageNumberLabel, pageSampleLabel, reference, settings_.pagePosition, band);
    AlignReportLabel(dateLabel, dateLabel, reference, settings_.datePosition, band);
}

// row_ starts at 0 so that FetchNextRow yields rows 1 … RowCount(); Prepare must come first
// because the layout measures the texts it sets.
void ListReport::BeforeGeneration() {
    row_ = 0;
    Prepare();
    ApplyLayout();
}

// The engine calls this before printing the page's header, so the capacity counts the margins and
// every fixed band, plus each printed title band on page 1 only, against the detail band's height.
void ListReport::StartOfPage(int page) {
    const ReportEngine& e = engine_;
    std::vector<float> taken{e.margins.top,
                             e.margins.bottom,
                             float(e.pageHeader.height),
                             float(e.columnHeader.height),
                             float(e.summary.height),
                             float(e.pageFooter.height)};
    if (page == 1)
        for (const auto& band : e.TitleBands())
            if (band->printed) taken.push_back(float(band->height));
    rowsPerPage_ = zazeri::RowsPerPage(float(e.PageLength()), taken, float(e.detail.height));
}

// Returns false after the last row; with a row count of 0 the table has no rows.
bool ListReport::FetchNextRow() {
    ++row_;
    if (row_ > rowCount_) return false;
    rowLabel.SetCaption(FromCp932(RowLine(row_)));
    return true;
}

// The per-page row count restarts after each page's column header.
void ListReport::AfterColumnHeader() {
    rowsOnPage_ = 0;
}

// Print forms other than mid-tone and ruled leave the band colour and text colour as they are.
void ListReport::ShadeRow(bool shaded) {
    if (settings_.printForm == kMidToneForm) {
        engine_.detail.colour = ReportColour(shaded ? kReportLightGrey : kReportWhite);
        rowLabel.textColour = Qt::black;
    } else if (settings_.printForm == kRuledForm) {
        engine_.detail.colour = ReportColour(kReportWhite);
        rowLabel.textColour = shaded ? ReportColour(kReportGreyText) : QColor(Qt::black);
    }
}

void ListReport::SetRowBackground(ReportRgb colour) {
    engine_.detail.colour = ReportColour(colour);
}

// With the default shading, the 2nd, 4th, … rows of a page are shaded in the mid-tone form; in the
// ruled form every row gets a white band with black text.
void ListReport::ShadeDetail(int /*row*/, int rowsOnPage) {
    ShadeRow(settings_.printForm == kMidToneForm && rowsOnPage % 2 == 0);
}

// rowsOnPage_ counts this row before shading and the bottom-line rule see it.
void ListReport::BeforeDetail() {
    ++rowsOnPage_;
    ShadeDetail(row_, rowsOnPage_);
    engine_.detail.frameTop = true;
    engine_.detail.frameBottom = DetailBottomLineOn(rowsOnPage_, rowsPerPage_, row_, rowCount_);
}

// The engine acts on the forced page break when it fetches the next row or before it prints the
// summary.
void ListReport::AfterDetail() {
    if (NewPageAfterRow(rowsOnPage_, rowsPerPage_, row_, rowCount_)) engine_.ForceNewPage();
}

}  // namespace zazeri
