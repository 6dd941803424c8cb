#pragma once
// The frame the three list reports share: a page header with the title, the name line and (for the monthly
// and period reports) the month line; optional title bands on the first page; the column header; one detail
// row per table row; the closing summary line; and a page footer with the page number, the print date and
// the hidden "Page 9" sample that measures the page number. It applies the print layout settings as every
// report does — fonts, band heights, print form, switches, the table-width rule, positions, orientation,
// margins — and paginates the rows (page capacity, the closing line of a full page, "one row left stays on
// the page"). A report derives from it and gives its texts, its row count, its row lines and, when it shades
// rows otherwise than every second one, its shading.

#include <QDate>
#include <optional>
#include <string>

#include "core/SettingsRecord.h"
#include "print/ui/ReportEngine.h"

namespace zazeri {

// Design measures in millimetres.
inline constexpr double kTableLabelLeft = 3.18;     // the table labels' offset from the band's left edge
inline constexpr double kTableLabelTop = 1.41;      // … and from its top
inline constexpr double kHeaderItemTop = 0.35;      // the title's and the page number's top
inline constexpr double kSpaceBelowName = 1.41;     // below the name line in the page header
inline constexpr double kSpaceBelowRow = 1.06;      // below the row label in a table band
inline constexpr double kSpaceBelowPage = 1.41;     // below the page number in the page footer
inline constexpr double kSummaryBandHeight = 1.06;  // the closing line under the table
inline constexpr double kSpacerBandHeight = 2.12;   // the gap under the monthly report's totals box

// What a band of the first page's title section is: a caption line (silver in the mid-tone form), a value
// line (white), or the spacer that closes the box with a line and leaves a gap.
enum class TitleBandRole { kCaptions, kValues, kSpacer };

class ListReport : public ReportEvents {
    // First, so that the label references below are bound to built bands.
    SettingsRecord settings_;
    ReportEngine engine_;
    bool withMonthLine_;

  public:
    // withMonthLine: the page header has the month (or period) line next to the name line.
    ListReport(const SettingsRecord& settings, bool withMonthLine);
    ListReport(const ListReport&) = delete;
    ListReport& operator=(const ListReport&) = delete;
    virtual ~ListReport() = default;

    ReportEngine& Engine() { return engine_; }
    const SettingsRecord& Settings() const { return settings_; }
    // The list font of the settings, as the table prints in it.
    QFont ListFont() const;

    // Texts in CP932, each exactly as the report prints it (leading blanks included).
    struct Texts {
        std::string title;
        std::string name;
        std::string month;  // ignored without a month line
        std::string columnHeader;
        std::string jobTitle;
    };
    void SetTexts(const Texts& texts);
    void SetRowCount(int rows) { rowCount_ = rows; }
    // The orientation setting of this report (0 portrait, 1 landscape, others keep the design).
    int orientationSetting = 0;
    // The name line's height is part of the page header even when the name line is not printed.
    bool nameHeightWhenHidden = true;
    // A table wider than the band loses bytes from its header and memo texts (false: it runs off the band).
    bool cutWideTable = true;
    // The print date; today when not set.
    QDate generationDate;

    // A band of the first page's title section, below the page header. Caption and value bands take the
    // detail row's height and the list font for their labels.
    ReportBand& AddTitleBand(TitleBandRole role);

    // --- State during generation, for the report's events ---------------------------------------------
    int Row() const { return row_; }
    int RowCount() const { return rowCount_; }
    int RowsOnPage() const { return rowsOnPage_; }
    int RowsPerPage() const { return rowsPerPage_; }
    int Cut() const { return cut_; }  // memo bytes the table-width rule takes off every row
    int PrintForm() const { return settings_.printForm; }

    // Shading of the current detail band: the mid-tone form fills a shaded row light grey, the ruled form
    // prints its text grey.
    void ShadeRow(bool shaded);
    void SetRowBackground(ReportRgb colour);

    // The labels, for the report's own additions.
    ReportLabel& titleLabel;
    ReportLabel& nameLabel;
    ReportLabel* monthLabel;  // nullptr without a month line
    ReportLabel& columnHeaderLabel;
    ReportLabel& rowLabel;
    ReportLabel& pageNumberLabel;
    ReportLabel& dateLabel;
    ReportLabel& pageSampleLabel;

    // Orientation and margins from the settings, as the preview applies them; then the PDF.
    void ApplyOrientationSetting();
    void ApplyMarginSettings();
    bool WritePdf(const QString& path, QString* error);

  protected:
    // --- What the report gives ------------------------------------------------------------------------
    // Its own first steps of generation (recalculating its data, then SetTexts and SetRowCount). Runs before
    // the shared rules are applied.
    virtual void Prepare() = 0;
    // The line of row 1 … RowCount() in CP932.
    virtual std::string RowLine(int row) const = 0;
    // Shades the detail band of a row (row, rows on page so far including it) with ShadeRow or
    // SetRowBackground. Unless a report says otherwise, the mid-tone form shades every second row of a page.
    virtual void ShadeDetail(int row, int rowsOnPage);

    // The engine's events: the shared pagination and shading of the rows.
    void BeforeGeneration() override;
    void StartOfPage(int page) override;
    bool FetchNextRow() override;
    void AfterColumnHeader() override;
    void BeforeDetail() override;
    void AfterDetail() override;

  private:
    struct TitleBand {
        ReportBand* band;
        TitleBandRole role;
    };

    void ApplyLayout();
    void ApplyFonts();
    void ApplyHeights();
    void ApplyPrintForm();
    void ApplyTableWidth();
    void ApplyPositions();

    std::vector<TitleBand> titleBands_;
    std::string columnHeader_;  // CP932, before the cut
    int rowCount_ = 0;
    int row_ = 0;
    int rowsOnPage_ = 0;
    int rowsPerPage_ = 0;
    int cut_ = 0;
    std::optional<float> rightBeforeWidening_;
    std::optional<float> widenedRight_;
};

}  // namespace zazeri
