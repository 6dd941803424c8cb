/*
 * Tests the print page's text rules. On leaving the box, a memo width below 10 or unreadable
 * becomes "10". A stored memo width falls back to 10 only when it is unreadable. A margin is shown
 * positive with one decimal.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "settingsdialog/PrintPageRules.h"

namespace zazeri {
namespace {

struct TextCase {
    const char* typed;
    const char* shown;
};

TEST(PrintPageRulesTest, MemoWidthBelowTenBecomesTenOnLeaving) {
    // "10" and above stay as typed. Negative, empty and non-numeric text all become "10".
    const TextCase cases[] = {
        {"5", "10"}, {"", "10"}, {"abc", "10"}, {"-20", "10"}, {"9", "10"}, {"10", "10"}, {"25", "25"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(MemoWidthOnExit(c.typed), c.shown) << c.typed;
    // A full-width number is read as a number and kept as typed.
    EXPECT_EQ(MemoWidthOnExit(Cp932Literal("２０")), Cp932Literal("２０"));
}

TEST(PrintPageRulesTest, StoredMemoWidthTakesTenWhenUnreadable) {
    EXPECT_EQ(StoredMemoWidth("30"), 30);
    EXPECT_EQ(StoredMemoWidth("x"), 10);
    EXPECT_EQ(StoredMemoWidth(""), 10);
    EXPECT_EQ(StoredMemoWidth("5"), 5);  // only leaving the box raises it
}

TEST(PrintPageRulesTest, MarginIsPositiveWithOneDecimal) {
    // The sign is dropped and the value rounded to one decimal: "12.35" gives "12.4", and "-0.04"
    // gives "0.0".
    const TextCase cases[] = {
        {"-12.34", "12.3"}, {"12.35", "12.4"}, {"7", "7.0"}, {"", "0.0"}, {"mm", "0.0"}, {"-0.04", "0.0"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(MarginOnExit(c.typed), c.shown) << c.typed;
}

}  // namespace
}  // namespace zazeri
