/*
 * Checks ComputeBarFigures, which turns the month total, the remaining text, a flag, a target and
 * the day rows into three results: a percentage of the target with its text and red flag, and the
 * overtime still needed per remaining ordinary day. Dashes are shown when either figure cannot be
 * given. The file also checks the bar's segment width, segment count and filled segments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Cp932.h"
#include "mainwindow/BarFigures.h"

namespace zazeri {
namespace {

DayRecord Row(std::string in, std::string out, std::string mark = "  ") {
    DayRecord r;
    r.clockIn = std::move(in);
    r.clockOut = std::move(out);
    r.mark = std::move(mark);
    return r;
}

// Rows with no times and a blank or empty mark count as days to come, but the ○ holiday does not,
// so the missing 10:00 splits over two days.
TEST(BarFigures, PercentOfTheTargetAndTheDailyOvertimeStillNeeded) {
    // 10:00 of 20:00 after 2 worked days, 2 more ordinary days and a holiday to come.
    const std::vector<DayRecord> rows = {Row(" 8:00", "19:00"), Row(" 0:00", "14:00"), Row("", ""),
                                         Row("", "", ""), Row("", "", Cp932Literal("○"))};
    const BarFigures f = ComputeBarFigures(" 10:00", "-10:00", true, "20:00", rows);
    EXPECT_TRUE(f.hasPercent);
    EXPECT_EQ(f.percent, 50);
    EXPECT_EQ(f.parText, "50%");
    EXPECT_FALSE(f.parRed);
    EXPECT_EQ(f.dailyOvertimeNeeded, " 5:00");  // 10:00 over the two remaining ordinary days
}

TEST(BarFigures, TargetDerivedFromTheRemainingText) {
    const std::vector<DayRecord> rows = {Row("", "")};
    // Without MokuhyoTime the target is 合計 − 目標: 5:00 − (−15:00) = 20:00.
    BarFigures f = ComputeBarFigures("  5:00", "-15:00", false, "", rows);
    EXPECT_EQ(f.percent, 25);
    EXPECT_EQ(f.dailyOvertimeNeeded, "15:00");
    // A shortfall under flex time.
    f = ComputeBarFigures(" -3:00", "-23:00", false, "", rows);
    EXPECT_EQ(f.percent, -15);
    EXPECT_TRUE(f.parRed);
}

TEST(BarFigures, NoTargetOrNothingLeftShowsDashes) {
    const std::vector<DayRecord> rows = {Row(" 8:00", "20:00")};
    BarFigures f = ComputeBarFigures("  0:00", "", true, "", rows);
    EXPECT_FALSE(f.hasPercent);
    EXPECT_EQ(f.parText, "---%");
    EXPECT_EQ(f.dailyOvertimeNeeded, "--:--");
    // Once the target is reached or no ordinary day is left, no daily figure is shown.
    f = ComputeBarFigures("  0:00", "-20:00", true, "20:00", rows);
    EXPECT_EQ(f.parText, "0%");
    EXPECT_EQ(f.dailyOvertimeNeeded, "--:--");  // every day worked
    f = ComputeBarFigures(" 30:00", " 10:00", true, "20:00", std::vector<DayRecord>{Row("", "")});
    EXPECT_EQ(f.percent, 150);
    EXPECT_EQ(f.dailyOvertimeNeeded, "--:--");  // target reached
    f = ComputeBarFigures(" 20:00", "  0:00", true, "20:00", std::vector<DayRecord>{Row("", "")});
    EXPECT_EQ(f.percent, 100);
    EXPECT_EQ(f.dailyOvertimeNeeded, "--:--");  // reached exactly
    // 1188 of 1200 minutes is exactly 99%.
    f = ComputeBarFigures(" 19:48", " -0:12", true, "20:00", std::vector<DayRecord>{Row("", "")});
    EXPECT_EQ(f.percent, 99);
    EXPECT_EQ(f.dailyOvertimeNeeded, " 0:12");
}

TEST(BarFigures, Segments) {
    EXPECT_EQ(BarSegmentWidth(319), 7);
    EXPECT_EQ(BarSegmentCount(319), 46);
    EXPECT_EQ(BarSegmentCount(30), 0);
    struct Case {
        int percent;
        int filled;
    };
    // Negative percentages fill segments too, and 400% is capped at all 46.
    for (const Case c :
         {Case{0, 0}, Case{100, 30}, Case{150, 45}, Case{-20, 18}, Case{400, 46}, Case{-50, 45}})
        EXPECT_EQ(BarFilledSegments(c.percent, 46), c.filled) << c.percent;
}

}  // namespace
}  // namespace zazeri
