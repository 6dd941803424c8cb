#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "core/SettingsRecord.h"
#include "print/ReportRules.h"

namespace zazeri {
namespace {

TEST(FitTableWidth, ANarrowTableWidensTheRightMarginByTheSlack) {
    // Band 10 mm wider than the table, header label 3 mm in: x = 10 − 6 = 4.
    const TableWidthFit fit = FitTableWidth(160.0, 150.0, 3.0, 120);
    EXPECT_DOUBLE_EQ(fit.rightMarginGrowth, 4.0);
    EXPECT_EQ(fit.cutBytes, 0);
}

TEST(FitTableWidth, AWideTableLosesBytesInProportionRoundedUp) {
    struct Case {
        double band, header, left;
        std::size_t bytes;
        int cut;
    };
    const Case cases[] = {
        {144.0, 150.0, 0.0, 120, 5},  // 6 mm too wide for 120 bytes in 150 mm: ceil(4.8) = 5
        {150.0, 150.0, 0.0, 120, 0},  // exactly as wide: nothing grows, nothing is cut
        {150.0, 150.0, 3.0, 120, 5},  // the offset on both sides counts: 6 mm again
        {100.0, 150.0, 0.0, 150, 50},
    };
    for (const Case& c : cases) {
        const TableWidthFit fit = FitTableWidth(c.band, c.header, c.left, c.bytes);
        EXPECT_EQ(fit.rightMarginGrowth, 0.0);
        EXPECT_EQ(fit.cutBytes, c.cut) << c.band << " " << c.header << " " << c.left;
    }
}

TEST(FitTableWidth, AnEmptyHeaderCutsNothing) {
    EXPECT_EQ(FitTableWidth(5.0, 0.0, 3.0, 0).cutBytes, 0);
}

TEST(CutHeaderText, DropsTheLastBytesWithoutSplittingACharacter) {
    EXPECT_EQ(CutHeaderText("  No  memo    ", 4), "  No  memo");
    EXPECT_EQ(CutHeaderText("abc", 0), "abc");
    EXPECT_EQ(CutHeaderText("abc", 5), "");
    // Cutting one byte off "メモ" would leave half of "モ": it becomes a blank.
    EXPECT_EQ(CutHeaderText(Cp932Literal("メモ"), 1), Cp932Literal("メ") + " ");
}

TEST(MemoWidth, IsTwiceTheSettingLessTheCutAndNeverNegative) {
    EXPECT_EQ(MemoWidth(10, 0), 20u);
    EXPECT_EQ(MemoWidth(30, 5), 55u);
    EXPECT_EQ(MemoWidth(10, 25), 0u);
}

TEST(MemoHeaderBlanks, AddsTheWidthBeyondTwentyBytes) {
    EXPECT_EQ(MemoHeaderBlanks(10), "");
    EXPECT_EQ(MemoHeaderBlanks(30), std::string(40, ' '));
    EXPECT_EQ(MemoHeaderBlanks(5), "");
}

TEST(RowsPerPage, IsTheWholeNumberOfDetailRowsInWhatIsLeft) {
    // A4 portrait, margins 20/20, header 11.29, column header 6, summary 1.06, footer 4.23: 234.42 mm left.
    EXPECT_EQ(RowsPerPage(297.0f, {20.0f, 20.0f, 11.29f, 6.0f, 1.06f, 4.23f}, 6.0f), 39);
    // The same in landscape holds fewer.
    EXPECT_EQ(RowsPerPage(210.0f, {20.0f, 20.0f, 11.29f, 6.0f, 1.06f, 4.23f}, 6.0f), 24);
    // Exactly full: 60 mm left for 10 rows of 6 mm.
    EXPECT_EQ(RowsPerPage(100.0f, {20.0f, 20.0f}, 6.0f), 10);
    EXPECT_EQ(RowsPerPage(30.0f, {20.0f, 20.0f}, 6.0f), 0);
    EXPECT_EQ(RowsPerPage(100.0f, {}, 0.0f), 0);
}

TEST(RowsPerPage, SubtractsInSinglePrecision) {
    // 1 − 0.1 seven times is a hair below 0.3 in single precision, so only two rows of 0.1 fit (in double
    // precision it is a hair above, and three would).
    const std::vector<float> tenths(7, 0.1f);
    EXPECT_EQ(RowsPerPage(1.0f, tenths, 0.1f), 2);
}

TEST(PageBreakRules, AFullPageClosesWithALineUnlessOneRowRemains) {
    struct Case {
        int rowsOnPage, rowsPerPage, row, rowCount;
        bool line, newPage;
    };
    const Case cases[] = {
        {5, 10, 5, 31, false, false},    // page not full
        {10, 10, 10, 31, true, true},    // full, rows remain
        {10, 10, 30, 31, false, false},  // full with exactly one row left: it stays on this page
        {11, 10, 31, 31, false, false},  // that row, printed beyond the capacity
        {10, 10, 31, 31, true, false},   // full on the last row: a line, then the summary band's line
        {10, 10, 29, 31, true, true},    // two rows left: a new page
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetailBottomLineOn(c.rowsOnPage, c.rowsPerPage, c.row, c.rowCount), c.line) << c.row;
        EXPECT_EQ(NewPageAfterRow(c.rowsOnPage, c.rowsPerPage, c.row, c.rowCount), c.newPage) << c.row;
    }
}

TEST(ReportDateText, IsDateAndYearMonthDayInFixedDigits) {
    EXPECT_EQ(ReportDateText(2024, 5, 1), "Date 2024/05/01");
    EXPECT_EQ(ReportDateText(2026, 12, 16), "Date 2026/12/16");
}

TEST(MarginMillimetres, ReadsOneDecimalOrGivesTen) {
    EXPECT_FLOAT_EQ(MarginMillimetres("20.0"), 20.0f);
    EXPECT_FLOAT_EQ(MarginMillimetres(" 7.25"), 7.3f);
    EXPECT_FLOAT_EQ(MarginMillimetres(Cp932Literal("１５．５")), 15.5f);
    EXPECT_FLOAT_EQ(MarginMillimetres("abc"), 10.0f);
    EXPECT_FLOAT_EQ(MarginMillimetres(""), 10.0f);
}

TEST(ReportMarginsOf, TakesTheFourMarginSettings) {
    SettingsRecord settings;
    settings.pageTopMargin = "12.5";
    settings.pageBottomMargin = "x";
    settings.pageLeftMargin = "30";
    settings.pageRightMargin = "0.0";
    const ReportMargins margins = ReportMarginsOf(settings);
    EXPECT_FLOAT_EQ(margins.top, 12.5f);
    EXPECT_FLOAT_EQ(margins.bottom, 10.0f);
    EXPECT_FLOAT_EQ(margins.left, 30.0f);
    EXPECT_FLOAT_EQ(margins.right, 0.0f);
}

TEST(AlignedLeft, PlacesByPositionCode) {
    EXPECT_EQ(AlignedLeft(kPositionLeft, 170.0, 40.0, 3.18), 3.18);
    EXPECT_EQ(AlignedLeft(kPositionCentre, 170.0, 40.0, 3.18), 65.0);
    EXPECT_EQ(AlignedLeft(kPositionRight, 170.0, 40.0, 3.18), 129.0);
    EXPECT_EQ(AlignedLeft(3, 170.0, 40.0, 3.18), std::nullopt);
    EXPECT_EQ(AlignedLeft(-1, 170.0, 40.0, 3.18), std::nullopt);
}

TEST(LeadingBlankCount, CountsBlanksBeforeTheFirstOtherByte) {
    EXPECT_EQ(LeadingBlankCount("  No"), 2);
    EXPECT_EQ(LeadingBlankCount("No  "), 0);
    EXPECT_EQ(LeadingBlankCount("   "), 3);
    EXPECT_EQ(LeadingBlankCount(""), 0);
}

}  // namespace
}  // namespace zazeri
