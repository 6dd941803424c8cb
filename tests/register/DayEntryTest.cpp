/*
 * Exercises the helpers behind the daily register grid. It covers the day-kind mark cycle that
 * double-clicks step through, standard clock times and clock times carried down from above, and
 * the current time as a clock button writes it. It also covers stepping and range checks on clock
 * texts, hand-entered values, and the captions of preset and memo-template menu items. Marks and
 * captions are compared in the form Cp932Literal gives.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "mainwindow/CellStyle.h"
#include "register/DayEntry.h"

namespace zazeri {
namespace {

TEST(DayEntry, DoubleClickingEightTimesReturnsToTheNoneMark) {
    // The cycle has eight steps: starting from the two-space blank mark, the eighth call lands
    // back on that blank.
    const char* expected[] = {"○", "有", "前", "後", "代", "欠", "半", "  "};
    std::string mark = "  ";
    for (const char* next : expected) {
        mark = NextKindMark(mark);
        EXPECT_EQ(mark, Cp932Literal(next));
    }
    // An empty mark starts the cycle like the blank one. A mark with blanks around it is still
    // recognised, so " 有 " moves on to 前. An unknown mark such as "x" falls back to the blank.
    EXPECT_EQ(NextKindMark(""), Cp932Literal("○"));
    EXPECT_EQ(NextKindMark(Cp932Literal(" 有 ")), Cp932Literal("前"));
    EXPECT_EQ(NextKindMark("x"), "  ");
}

TEST(DayEntry, StandardTimeUsesHalfDayHoursOnHalfDays) {
    SettingsRecord rules = NewUserSettings();
    DayRecord row;
    row.mark = "  ";
    // With the blank mark, the NewUserSettings defaults give 8:00 in and 17:00 out, and the time
    // is padded to five characters.
    EXPECT_EQ(StandardTimeText(row, kColClockIn, rules), " 8:00");
    EXPECT_EQ(StandardTimeText(row, kColClockOut, rules), "17:00");
    // Only the half-day mark switches clock-out to the half-day end time 12:00. Unlike
    // NextKindMark, no trimming is done here.
    row.mark = Cp932Literal("半");
    EXPECT_EQ(StandardTimeText(row, kColClockOut, rules), "12:00");
    row.mark = Cp932Literal(" 半");  // only the exact mark counts
    EXPECT_EQ(StandardTimeText(row, kColClockOut, rules), "17:00");
}

TEST(DayEntry, TimeFromAboveTakesTheNearestFilledCell) {
    MonthRecord month;
    month.dayCount = 5;
    // Only the first row has a clock-in, written in full-width digits, and the third row holds
    // blanks only. The search from row 4 skips the blanks and returns the time in half-width
    // digits, unpadded.
    month.rows[0].clockIn = Cp932Literal("８：３０");
    month.rows[2].clockIn = "  ";
    EXPECT_EQ(TimeFromAbove(month, 4, kColClockIn), std::optional<std::string>("8:30"));
    EXPECT_EQ(TimeFromAbove(month, 1, kColClockIn), std::nullopt);
    // Each column is searched on its own; no clock-out is filled anywhere, so nothing is found.
    EXPECT_EQ(TimeFromAbove(month, 4, kColClockOut), std::nullopt);
}

TEST(DayEntry, DayLabel) {
    DayRecord row;
    row.date = " 3/ 1";
    row.weekday = Cp932Literal("金");
    // The date keeps its space padding inside the label.
    EXPECT_EQ(DayLabel(row), Cp932Literal(" 3月 1日(金)"));
}

TEST(DayEntry, AdjustedCurrentTime) {
    const ClockRounding none{};
    // At 00:40 with a standard start of 8:00 a clock-out is written as 24:40.
    EXPECT_EQ(AdjustedCurrentTime(0, 40, ClockMode::Out, 480, none, false).raw, "24:40");
    // A clock-in at the same moment is not pushed past 24:00.
    EXPECT_EQ(AdjustedCurrentTime(0, 40, ClockMode::In, 480, none, false).raw, "0:40");
    const AdjustedTime in = AdjustedCurrentTime(8, 3, ClockMode::In, 480, {kRoundUp, 3}, false);  // 15 min
    EXPECT_EQ(in.raw, "8:03");
    // raw keeps the real time unpadded. adjusted is rounded up to the next 15-minute step and
    // padded, so 8:03 becomes 8:15.
    EXPECT_EQ(in.adjusted, " 8:15");
    // With the last argument true the rounding is not applied: adjusted stays 8:03, only padded.
    EXPECT_EQ(AdjustedCurrentTime(8, 3, ClockMode::In, 480, {kRoundUp, 3}, true).adjusted, " 8:03");
    EXPECT_EQ(AdjustedCurrentTime(0, 0, ClockMode::In, 480, none, false).adjusted, " 0:00");
}

TEST(DayEntry, ClockStepsAndClamping) {
    // The step follows the rounding setting: a rounding mode with unit 3 steps 15 minutes, while
    // kRoundNone steps one minute.
    EXPECT_EQ(ClockStep({kRoundNearest, 3}), 15);
    EXPECT_EQ(ClockStep({kRoundNone, 3}), 1);
    // Stepping carries into the hour: 17:50 plus 15 minutes is 18:05.
    EXPECT_EQ(StepTimeText("17:50", 15), "18:05");
    // Stepping down stops at zero instead of going negative.
    EXPECT_EQ(StepTimeText(" 0:05", -15), " 0:00");
    EXPECT_EQ(StepTimeText("35791394:07", 15), FormatTimeText(172800, 2, true));  // held at the top
}

// A clock time the register cannot hold (past 48:00, or negative) is refused where it is typed instead of
// being emptied by the next recalculation; anything else is taken as typed.
TEST(DayEntry, ClockTextsPastTheSecondDayAreRefused) {
    // Full-width digits are judged like half-width ones. Empty, blank and unreadable texts pass.
    // Digit-only texts are read as times too, so 49 and 4801 are refused like 48:01 (as 930 reads
    // 9:30 below). -0:00 passes as zero, while -1:00 is refused.
    const std::pair<std::string, bool> cases[] = {
        {"48:00", true},
        {"47:59", true},
        {"25:00", true},
        {"0:30", true},
        {"", true},
        {"  ", true},
        {"ab", true},
        {"0", true},
        {Cp932Literal("４８：００"), true},
        {"48:01", false},
        {"49", false},
        {"4801", false},
        {"99:59", false},
        {"35791394:00", false},
        {"-1:00", false},
        {"-0:00", true},
        {Cp932Literal("４８：０１"), false},
    };
    for (const auto& [text, accepted] : cases) EXPECT_EQ(AcceptsClockText(text), accepted) << text;
}

TEST(DayEntry, ManualValueWritesMarksAndCell) {
    DayRecord row;
    row.legalHoliday = "*";
    // Clearing with both flags false empties the value and its hand mark, and also removes the
    // legalHoliday mark set before.
    ApplyManualValue(row, kColLateNight, "", false, false);
    EXPECT_EQ(row.lateNight, "");
    EXPECT_EQ(row.lateNightHand, "");
    EXPECT_EQ(row.legalHoliday, "");
    // With both flags true, even an empty value is written as 0:00 and both marks are set.
    ApplyManualValue(row, kColLateNight, "", true, true);
    EXPECT_EQ(row.lateNight, " 0:00");
    EXPECT_EQ(row.lateNightHand, "*");
    EXPECT_EQ(row.legalHoliday, "*");
    // Digit-only 930 is read as 9:30 and padded. Only the edited column's hand mark is set;
    // overtimeHand stays empty.
    ApplyManualValue(row, kColWorkTime, "930", true, true);
    EXPECT_EQ(row.workTime, " 9:30");
    EXPECT_EQ(row.workTimeHand, "*");
    EXPECT_EQ(row.overtimeHand, "");
}

TEST(DayEntry, PresetTimeTextAsTheDialogRegistersIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"830", " 8:30"}, {"17:45", "17:45"}, {"0", " 0:00"},     {"  ", ""},
        {"", ""},         {"x", " 0:00"},     {"25:00", "25:00"},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(PresetTimeText(stored), shown) << stored;
}

TEST(DayEntry, PresetAndTemplateItems) {
    // A stored preset shows in its padded form before the paste caption and is enabled. A blank
    // one shows the not-set caption, and an empty one is disabled.
    EXPECT_EQ(PresetTimeItem("830").caption, Cp932Literal(" 8:30 を貼り付け"));
    EXPECT_TRUE(PresetTimeItem("830").enabled);
    EXPECT_EQ(PresetTimeItem("  ").caption, Cp932Literal("未設定"));
    EXPECT_FALSE(PresetTimeItem("").enabled);
    // Memo templates show as stored; one made of a single blank is disabled.
    EXPECT_EQ(MemoTemplateItem(Cp932Literal("出張")).caption, Cp932Literal("出張"));
    EXPECT_FALSE(MemoTemplateItem(" ").enabled);
}

}  // namespace
}  // namespace zazeri
