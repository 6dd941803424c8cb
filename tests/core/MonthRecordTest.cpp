#include <gtest/gtest.h>

#include "core/MonthRecord.h"

namespace zazeri {
namespace {

MonthRecord ThreeDays() {
    MonthRecord month;
    month.year = 2004;
    month.month = 4;
    month.dayCount = 3;
    for (int r = 0; r < 3; ++r) month.rows[r].date = " 4/ " + std::to_string(r + 1);
    month.TakeSnapshot();
    return month;
}

TEST(MonthRecord, TypingIgnoresBlankPaddingAndRecalculatedTimes) {
    DayRecord a, b;
    a.mark = "  ";
    a.overtime = "1:00";  // calculated
    b.overtime = "2:00";
    EXPECT_TRUE(SameTyping(a, b));
    a.overtimeHand = b.overtimeHand = "*";  // typed by hand: now it is typing
    EXPECT_FALSE(SameTyping(a, b));
}

// A conflict is named as the register shows its values: raw typed times in their normal form, hand-typed
// times without their mark, and texts as they stand.
TEST(MonthRecord, ConflictsAreNamedInTheRegistersForms) {
    MonthRecord month = ThreeDays();
    MonthRecord file = month;
    month.rows[0].clockIn = "0750";
    file.rows[0].clockIn = "8:10";
    month.rows[1].overtimeHand = "*";
    month.rows[1].overtime = "130";
    file.rows[1].overtimeHand = "*";
    file.rows[1].overtime = "2:00";
    month.rows[2].memo = "0750";
    file.rows[2].memo = "late";
    month.rows[2].clockOut = "";
    const std::vector<TypingConflict> conflicts = TypingConflicts(month, file);
    ASSERT_EQ(conflicts.size(), 3u);
    const struct {
        std::string mine, file;
    } expected[] = {{"7:50", "8:10"}, {"1:30", "2:00"}, {"0750", "late"}};
    for (std::size_t i = 0; i < conflicts.size(); ++i) {
        EXPECT_EQ(ConflictValueText(conflicts[i], conflicts[i].mine), expected[i].mine) << conflicts[i].field;
        EXPECT_EQ(ConflictValueText(conflicts[i], conflicts[i].file), expected[i].file) << conflicts[i].field;
    }
    TypingConflict cleared = conflicts[0];
    EXPECT_EQ(ConflictValueText(cleared, ""), "(empty)");
}

// What was typed here wins field by field; the file's other fields and rows are taken, and the file becomes
// the snapshot so that exactly the typing stays unsaved.
TEST(MonthRecord, TypingIsLaidOverTheFileFieldByField) {
    MonthRecord shown = ThreeDays();
    shown.rows[0].memo = "typed";
    shown.rows[2].overtimeHand = "*";
    shown.rows[2].overtime = "3:00";

    MonthRecord file = ThreeDays();
    file.rows[0].clockOut = "18:30";  // the same day, another field
    file.rows[1].clockIn = " 9:00";   // a day not typed here
    file.rows[2].overtime = "0:45";   // calculated there, typed by hand here

    EXPECT_EQ(RowsTypedDifferently(shown, file), (std::vector<int>{1, 2, 3}));
    LayTypingOver(shown, file);
    EXPECT_EQ(shown.rows[0].memo, "typed");
    EXPECT_EQ(shown.rows[0].clockOut, "18:30");
    EXPECT_EQ(shown.rows[1].clockIn, " 9:00");
    EXPECT_EQ(shown.rows[2].overtime, "3:00");
    EXPECT_EQ(shown.rows[2].overtimeHand, "*");
    EXPECT_TRUE(shown.IsTypedSinceSnapshot());
    EXPECT_EQ(shown.snapshot[1].clockIn, " 9:00");
    EXPECT_TRUE(SameTyping(shown.rows[1], shown.snapshot[1]));

    // A file of another length is not laid row on row: the typing stays whole.
    MonthRecord shorter = ThreeDays();
    shorter.dayCount = 2;
    MonthRecord kept = shown;
    LayTypingOver(kept, shorter);
    EXPECT_EQ(kept.rows, shown.rows);
}

}  // namespace
}  // namespace zazeri
