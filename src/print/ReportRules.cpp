/*
 * Holds the layout arithmetic shared by the printed reports. FitTableWidth decides whether a table
 * widens the right margin or loses bytes; CutHeaderText and MemoWidth apply that cut to the header
 * and to the memo column. RowsPerPage, DetailBottomLineOn and NewPageAfterRow decide page breaks,
 * and AlignedLeft places header and footer items. The remaining helpers format the print date and
 * read the margins from the settings.
 */
#include "print/ReportRules.h"

#include <cmath>

#include "core/SettingsRecord.h"
#include "core/TextForms.h"

namespace zazeri {

TableWidthFit FitTableWidth(double bandWidth, double headerWidth, double headerLeft,
                            std::size_t headerBytes) {
    // x is the band width left over once the table and its left offset are counted on both sides.
    const double x = bandWidth - headerWidth - 2 * headerLeft;
    TableWidthFit fit;
    if (x > 0) {
        fit.rightMarginGrowth = x;
    } else if (headerWidth > 0) {
        // The cut scales the overflow by bytes per unit of width and rounds up. With band 180,
        // header 190, left 2 and 95 bytes: x = −14, and 14 × 95 / 190 = 7 bytes. A header width of
        // 0 leaves no cut.
        fit.cutBytes = static_cast<int>(std::ceil(std::fabs(x) * double(headerBytes) / headerWidth));
    }
    return fit;
}

std::string CutHeaderText(std::string_view header, int cut) {
    if (cut <= 0) return std::string(header);
    const std::size_t size = header.size();
    // A cut as long as the header or longer leaves nothing of it.
    return PadRightFixed(header, std::size_t(cut) >= size ? 0 : size - std::size_t(cut));
}

std::size_t MemoWidth(int printMemo, int cut) {
    const int width = printMemo * 2 - cut;
    // With printMemo 10 and a cut of 7 the memo column is 13 bytes; a cut of 20 or more leaves 0.
    return width > 0 ? std::size_t(width) : 0;
}

std::string MemoHeaderBlanks(int printMemo) {
    const int extra = printMemo * 2 - 20;
    // printMemo 10 gives no blanks; printMemo 15 gives 10.
    return std::string(extra > 0 ? std::size_t(extra) : 0, ' ');
}

int RowsPerPage(float pageLength, const std::vector<float>& heightsTaken, float detailHeight) {
    float available = pageLength;
    for (float height : heightsTaken) available = available - height;
    // A zero detail height or no room left gives 0 rows rather than a division by zero or a
    // negative count.
    if (detailHeight <= 0 || available <= 0) return 0;
    return static_cast<int>(available / detailHeight);
}

bool DetailBottomLineOn(int rowsOnPage, int rowsPerPage, int row, int rowCount) {
    // With 30 rows per page and a 31-row table, the full page ending at row 30 gets no line, since
    // row 31 stays on it.
    return rowsOnPage == rowsPerPage && row + 1 != rowCount;
}

bool NewPageAfterRow(int rowsOnPage, int rowsPerPage, int row, int rowCount) {
    // In the same case no page break follows row 30, so the 31st row prints on the first page.
    return rowsOnPage == rowsPerPage && row + 1 < rowCount;
}

std::string ReportDateText(int year, int month, int day) {
    return "Date " + PadNumber(year, 4, '0') + "/" + PadNumber(month, 2, '0') + "/" + PadNumber(day, 2, '0');
}

float MarginMillimetres(std::string_view text) {
    // The 10.0 default applies when the text is not a number.
    return ParseDecimalDef(text, 1, 10.0f);
}

ReportMargins ReportMarginsOf(const SettingsRecord& settings) {
    return {MarginMillimetres(settings.pageTopMargin), MarginMillimetres(settings.pageBottomMargin),
            MarginMillimetres(settings.pageLeftMargin), MarginMillimetres(settings.pageRightMargin)};
}

int LeadingBlankCount(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // A text of blanks only gives its full length; an empty text gives 0.
    return static_cast<int>(first == std::string_view::npos ? text.size() : first);
}

std::optional<double> AlignedLeft(int position, double bandWidth, double itemWidth, double referenceLeft) {
    switch (position) {
        case kPositionLeft:
            return referenceLeft;
        case kPositionCentre:
            return (bandWidth - itemWidth) / 2;
        case kPositionRight:
            // The 1 mm spare keeps the item's right edge inside the band.
            return bandWidth - itemWidth - 1;
        default:
            return std::nullopt;
    }
}

}  // namespace zazeri
