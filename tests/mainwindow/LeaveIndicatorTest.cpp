/*
 * Checks LeaveIndicatorOf over a table of balance and kept-balance strings. The difference is
 * shown right-aligned in five characters, and it is red exactly when it is below zero.
 */
#include <gtest/gtest.h>

#include "mainwindow/LeaveIndicator.h"

namespace zazeri {
namespace {

struct IndicatorCase {
    const char* balance;
    const char* keep;
    const char* text;
    bool red;
};

TEST(LeaveIndicatorTest, BalanceMinusTheBalanceToKeep) {
    // An empty keep counts as zero. So does an unreadable balance such as "x", which is why "x"
    // minus 1.5 gives -1.5.
    const IndicatorCase cases[] = {
        {"12.5", "10.0", "  2.5", false}, {"10.0", "12.5", " -2.5", true}, {"3.0", "3.0", "  0.0", false},
        {" 20.0", "", " 20.0", false},    {"x", "1.5", " -1.5", true},     {"-0.5", "0", " -0.5", true},
        {"123.5", "0", "123.5", false},
    };
    for (const IndicatorCase& c : cases) {
        const LeaveIndicator indicator = LeaveIndicatorOf(c.balance, c.keep);
        EXPECT_EQ(indicator.text, c.text) << c.balance << " - " << c.keep;
        EXPECT_EQ(indicator.red, c.red) << c.balance << " - " << c.keep;
    }
}

}  // namespace
}  // namespace zazeri
