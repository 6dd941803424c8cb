/*
 * Tests the settings dialog's rules for text boxes when they are left or stored. These cover the
 * cut-off day, the late-night end, deduction times, money and rate boxes, the rest interval, the
 * take-home rate, time-pair normalising, and moves within the ten-row break table. Full-width
 * digits, colons and minus signs are read like their ASCII forms.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "settingsdialog/SettingsDialogRules.h"

namespace zazeri {
namespace {

TEST(CutOffDayOnLeave, OutOfRangeDaysBecomeTheFirstOrTheMonthEnd) {
    // Days 1 to 27 stay as typed, full-width included. Days of 28 and above become 31, the month
    // end. Zero, negative or unreadable text becomes 1.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1"},
        {"-5", "1"},
        {"abc", "1"},
        {"", "1"},
        {"1", "1"},
        {"20", "20"},
        {"27", "27"},
        {"28", "31"},
        {"29", "31"},
        {"99", "31"},
        // Typed in full-width digits, the day is read as typed in ASCII.
        {"０", "1"},
        {"２９", "31"},
        {"１９", "１９"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(Cp932ToUtf8(CutOffDayOnLeave(Cp932Literal(typed))), shown) << typed;
}

TEST(CutOffDayValue, NoNumberMeansTheMonthEnd) {
    // An unreadable or empty day gives 31.
    EXPECT_EQ(CutOffDayValue("20"), 20);
    EXPECT_EQ(CutOffDayValue(Cp932Literal("２７")), 27);
    EXPECT_EQ(CutOffDayValue("x"), 31);
    EXPECT_EQ(CutOffDayValue(""), 31);
}

TEST(LateNightEndValue, EndsPastTheNextMidnightAreTakenBackByWholeDays) {
    // Whole days are taken off only while the time is past 24:00. "29:30" gives 5:30, "50:00"
    // gives 50 - 48 = 2:00, and "48:00" stops at 24:00. Single-digit hours get a leading blank.
    const std::pair<const char*, const char*> cases[] = {
        {"29:30", " 5:30"}, {"48:00", "24:00"},      {"24:00", "24:00"},
        {"24:01", " 0:01"}, {"50:00", " 2:00"},      {" 5:00", " 5:00"},
        {"", ""},           {"２９：５９", " 5:59"}, {"３８：００", "14:00"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(LateNightEndValue(Cp932Literal(typed)), stored) << typed;
}

TEST(DeductionTimeOnLeave, PositiveTimesTurnNegative) {
    // A positive time gets a minus sign. Zero or empty text gives " 0:00" without a sign.
    const std::pair<const char*, const char*> cases[] = {
        {"8:00", "-8:00"}, {"-8:00", "-8:00"},    {"0:30", "-0:30"},       {"", " 0:00"},
        {"0", " 0:00"},    {"７：４５", "-7:45"}, {"－１：０６", "-1:06"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(DeductionTimeOnLeave(Cp932Literal(typed)), shown) << typed;
}

TEST(MoneyBoxes, BareWhileEditedGroupedWhenLeftAndAValueAtRegister) {
    // Commas are removed for editing and put back when the box is left. Unreadable text gives 0.
    EXPECT_EQ(MoneyForEditing("1,234,567"), "1234567");
    EXPECT_EQ(MoneyOnLeave("1234567"), "1,234,567");
    EXPECT_EQ(MoneyOnLeave("-1234"), "-1,234");
    EXPECT_EQ(MoneyOnLeave("abc"), "0");
    EXPECT_EQ(MoneyValue("1,234,567"), 1234567);
    EXPECT_EQ(MoneyValue("abc"), 0);
}

// A rate beyond 60 hours left empty, or given what is no rate, pays the ordinary rate: it stays empty
// rather than becoming 0, which would pay those hours nothing.
TEST(RateBoxes, EmptyOrNoRateStaysEmpty) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* stored;
    };
    // "0" is a real rate and stays. Blank, non-numeric or negative text stays empty, and the
    // stored value drops the commas.
    const Case cases[] = {
        {"1800", "1,800", "1800"},
        {"2,100", "2,100", "2100"},
        {"", "", ""},
        {"  ", "", ""},
        {"0", "0", "0"},
        {"abc", "", ""},
        {"-5", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateOnLeave(c.typed), c.shown) << c.typed;
        EXPECT_EQ(RateValue(c.typed), c.stored) << c.typed;
    }
}

TEST(RestIntervalValue, HeldWithinADay) {
    // Values are held between " 0:00" and "24:00": "30:00" becomes "24:00", and a negative becomes
    // " 0:00".
    const std::pair<const char*, const char*> cases[] = {{"11:00", "11:00"}, {"9:30", " 9:30"},
                                                         {"0:00", " 0:00"},  {"", " 0:00"},
                                                         {"-2:00", " 0:00"}, {"30:00", "24:00"}};
    for (const auto& [typed, stored] : cases) EXPECT_EQ(RestIntervalValue(typed), stored) << typed;
}

TEST(TakeHomeRateValue, CommasAreNotRemoved) {
    EXPECT_EQ(TakeHomeRateValue("80"), 80);
    EXPECT_EQ(TakeHomeRateValue(""), 100);
    // "1,0" is not read as 10. Like empty text, it gives 100.
    EXPECT_EQ(TakeHomeRateValue("1,0"), 100);
}

TEST(NormaliseTimePairs, EmptyOrZeroPairsBecomeEmptyAndAZeroSideOfASetPairShowsZero) {
    SettingsRecord record;
    // In a set pair, an empty side shows " 0:00". A pair with both sides empty or zero becomes
    // fully empty. "9:5" pads to " 9:05", "1300" becomes "13:00", and unreadable "x" becomes "
    // 0:00".
    record.breaks[0] = {"12:00", ""};
    record.breaks[1] = {"0:00", "0"};
    record.breaks[2] = {"", " 0:00"};
    record.breaks[3] = {"9:5", "1300"};
    record.halfDayStandardWork = {"x", "4:00"};
    // Held at the field's width, as the working rules read them.
    record.fullDayStandardWork = {"-35791394:07", "123:45"};
    record.standardHours = {"", ""};
    NormaliseTimePairs(record);
    EXPECT_EQ(record.breaks[0], (TimePairText{"12:00", " 0:00"}));
    EXPECT_EQ(record.breaks[1], (TimePairText{"", ""}));
    EXPECT_EQ(record.breaks[2], (TimePairText{"", ""}));
    EXPECT_EQ(record.breaks[3], (TimePairText{" 9:05", "13:00"}));
    EXPECT_EQ(record.halfDayStandardWork, (TimePairText{" 0:00", " 4:00"}));
    // Values are clamped to -99:59 and 99:59.
    EXPECT_EQ(record.fullDayStandardWork, (TimePairText{"-99:59", "99:59"}));
    EXPECT_EQ(record.standardHours, (TimePairText{"", ""}));
}

BreakRows Numbered() {
    BreakRows rows;
    // Row i gets start "i+1" and end "ei+1", so a moved row can be traced by both sides.
    for (int i = 0; i < kBreakCount; ++i) rows[i] = {std::to_string(i + 1), "e" + std::to_string(i + 1)};
    return rows;
}

std::string Starts(const BreakRows& rows) {
    std::string s;
    // "-" marks a row with an empty start.
    for (const TimePairText& r : rows) s += (r.first.empty() ? "-" : r.first) + " ";
    return s;
}

TEST(BreakRows, MoveUpAndDownSwapWithTheNeighbourAndFollowTheRow) {
    BreakRows rows = Numbered();
    // Rows are 1-based. Moving row 3 up swaps it with row 2 and returns 2, where the moved row now
    // is.
    EXPECT_EQ(MoveBreakRowUp(rows, 3), 2);
    EXPECT_EQ(Starts(rows), "1 3 2 4 5 6 7 8 9 10 ");
    EXPECT_EQ(rows[1].second, "e3");
    EXPECT_EQ(MoveBreakRowDown(rows, 9), 10);
    EXPECT_EQ(Starts(rows), "1 3 2 4 5 6 7 8 10 9 ");
}

TEST(BreakRows, MovesPastTheTableEdgesChangeNothing) {
    BreakRows rows = Numbered();
    // Row 1 cannot go up and row 10 cannot go down, and 0 and 11 lie outside 1 to 10. Each call
    // returns the number it was given and leaves the rows unchanged.
    EXPECT_EQ(MoveBreakRowUp(rows, 1), 1);
    EXPECT_EQ(MoveBreakRowDown(rows, 10), 10);
    EXPECT_EQ(InsertBreakRow(rows, 0), 0);
    EXPECT_EQ(DeleteBreakRow(rows, 11), 11);
    EXPECT_EQ(rows, Numbered());
}

TEST(BreakRows, InsertEmptiesTheRowAndLosesTheTenth) {
    BreakRows rows = Numbered();
    // Inserting at 3 empties row 3 and shifts rows 3 to 9 down, so the old row 10 is lost.
    EXPECT_EQ(InsertBreakRow(rows, 3), 3);
    EXPECT_EQ(Starts(rows), "1 2 - 3 4 5 6 7 8 9 ");
    rows = Numbered();
    InsertBreakRow(rows, 10);
    EXPECT_EQ(Starts(rows), "1 2 3 4 5 6 7 8 9 - ");
}

TEST(BreakRows, DeleteMovesTheRestUpAndEmptiesTheTenth) {
    BreakRows rows = Numbered();
    // Deleting row 1 shifts the rest up, and row 10 ends with both sides empty.
    EXPECT_EQ(DeleteBreakRow(rows, 1), 1);
    EXPECT_EQ(Starts(rows), "2 3 4 5 6 7 8 9 10 - ");
    EXPECT_EQ(rows[0].second, "e2");
    EXPECT_EQ(rows[9].second, "");
}

}  // namespace
}  // namespace zazeri
