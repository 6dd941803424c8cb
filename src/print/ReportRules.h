#pragma once
// The layout arithmetic every printed report shares: fitting the table to the page width, how many rows a
// page holds, where a page closes, where a header or footer item goes, the print date and the margins.
// Lengths are millimetres; texts are CP932 bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zazeri {

struct SettingsRecord;

// The band colours the reports use, as red, green and blue.
struct ReportRgb {
    int red, green, blue;
};
inline constexpr ReportRgb kReportWhite{255, 255, 255};
inline constexpr ReportRgb kReportSilver{192, 192, 192};
inline constexpr ReportRgb kReportLightGrey{224, 224, 224};
inline constexpr ReportRgb kReportGreyText{128, 128, 128};

// Page margins in millimetres; the design margins until the preview applies the settings.
struct ReportMargins {
    float top = 20.0f;
    float bottom = 20.0f;
    float left = 25.0f;
    float right = 15.0f;
};

// The two print forms of the PrintForm setting.
enum PrintFormCode : int { kMidToneForm = 0, kRuledForm = 1 };

// Header and footer positions of TitlePosition … DatePosition.
enum ReportPosition : int { kPositionLeft = 0, kPositionCentre = 1, kPositionRight = 2 };

// How a table whose column header label is headerWidth wide, starting headerLeft into a band of bandWidth,
// is fitted: a narrower table widens the right margin so that the bands are exactly as wide as the table plus
// the same offset on both sides; a wider one loses cutBytes from the end of its header and memo texts.
struct TableWidthFit {
    double rightMarginGrowth = 0;
    int cutBytes = 0;
};
TableWidthFit FitTableWidth(double bandWidth, double headerWidth, double headerLeft, std::size_t headerBytes);

// The column header text without its last cut bytes (a two-byte character at the end of what is left
// becomes a blank).
std::string CutHeaderText(std::string_view header, int cut);

// The memo width in bytes once the table-width cut is taken: PrintMemo × 2 − cut, never below 0.
std::size_t MemoWidth(int printMemo, int cut);

// The blanks a column header carries after its memo caption for memo widths beyond the default 20 bytes.
std::string MemoHeaderBlanks(int printMemo);

// Detail rows a page holds: the page length less every height given (margins and the bands that are not
// detail rows), each subtraction in single precision, divided by the detail band height; never below 0.
int RowsPerPage(float pageLength, const std::vector<float>& heightsTaken, float detailHeight);

// A full page ends with a line under its last row, except when that row is the last but one of the table
// (the last row then stays on this page too) — row counts from 1 to rowCount.
bool DetailBottomLineOn(int rowsOnPage, int rowsPerPage, int row, int rowCount);
// A full page is followed by a new page while at least two rows remain: one row left stays on the page.
bool NewPageAfterRow(int rowsOnPage, int rowsPerPage, int row, int rowCount);

// "Date 2024/05/01"
std::string ReportDateText(int year, int month, int day);

// A margin setting in millimetres with one decimal; a text that is no number gives 10.0.
float MarginMillimetres(std::string_view text);
// The four margins of PageTopMargin, PageBottomMargin, PageLeftMargin and PageRightMargin.
ReportMargins ReportMarginsOf(const SettingsRecord& settings);

// The number of blanks a text starts with.
int LeadingBlankCount(std::string_view text);

// The left edge of a header or footer item by its position code: 0 at the reference label's left edge,
// 1 centred in the band, 2 right with 1 mm to spare. Any other code leaves the item where it is.
std::optional<double> AlignedLeft(int position, double bandWidth, double itemWidth, double referenceLeft);

}  // namespace zazeri
