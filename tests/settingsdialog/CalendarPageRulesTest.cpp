/*
 * Tests the calendar page's text rules. A half-day deduction is shown negative with one decimal,
 * and a day count keeps its sign. The leave start month is limited to 0 to 12. Colour entries map
 * to slots, and a double click toggles the holiday mark. Typed text passes through Cp932Literal to
 * match the record's encoding.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "settingsdialog/CalendarPageRules.h"

namespace zazeri {
namespace {

struct TextCase {
    const char* typed;
    const char* shown;
};

TEST(CalendarPageRules, HalfDayDeductionIsNegativeWithOneDecimal) {
    // The sign is forced: "1" and "-1" both show "-1.0", and unreadable text shows "0.0".
    const TextCase cases[] = {
        {"0.5", "-0.5"}, {"-1", "-1.0"}, {"1", "-1.0"}, {"", "0.0"}, {"abc", "0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(HalfDayDeductionText(c.typed), c.shown) << c.typed;
}

TEST(CalendarPageRules, DayCountKeepsItsSign) {
    // One decimal: "3.14" shows "3.1".
    const TextCase cases[] = {{"5", "5.0"}, {"-2.5", "-2.5"}, {"3.14", "3.1"}, {"x", "0.0"}};
    for (const auto& c : cases) EXPECT_EQ(DayCountText(c.typed), c.shown) << c.typed;
}

TEST(CalendarPageRules, LeaveStartMonthIsLimitedToTwelveMonths) {
    // "１３" is read as 13 and capped to ASCII "12". "１２" is in range and stays as typed, and empty
    // or unreadable text is left unchanged.
    const TextCase cases[] = {{"15", "12"}, {"-3", "0"},    {"12", "12"},    {"0", "0"},
                              {"4", "4"},   {"", ""},       {"x", "x"},      {"13", "12"},
                              {"-1", "0"},  {"１３", "12"}, {"１２", "１２"}};
    for (const auto& c : cases)
        EXPECT_EQ(Cp932ToUtf8(LeaveStartMonthText(Cp932Literal(c.typed))), c.shown) << c.typed;
}

TEST(CalendarPageRules, HalfDayEntryUsesTheLastSlotAndTheWeekendFollowsIt) {
    // Entry 6, the half-day entry, takes the last slot, 8. Entries 7 and 8 take slots 6 and 7.
    const int slots[kCellColourEntryCount] = {0, 1, 2, 3, 4, 5, 8, 6, 7};
    for (int entry = 0; entry < kCellColourEntryCount; ++entry)
        EXPECT_EQ(CellColourSlot(entry), slots[entry]) << entry;
}

TEST(CalendarPageRules, DoubleClickTogglesTheMark) {
    const std::string marked = Cp932Literal(" ○ ");
    // Any text holding ○ becomes four blanks, and anything else, including "有", becomes " ○ ".
    const std::string cases[][2] = {
        {"", marked},
        {"    ", marked},
        {marked, "    "},
        {Cp932Literal("○"), "    "},  // typed without blanks it still counts as marked
        {Cp932Literal("有"), marked},
    };
    for (const auto& [before, after] : cases) EXPECT_EQ(ToggledHolidayMark(before), after) << before;
}

}  // namespace
}  // namespace zazeri
