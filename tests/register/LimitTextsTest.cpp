/*
 * Checks the texts shown for the overtime limits. OvertimeCountsText is empty when the register's
 * overtime and the law's agree, and otherwise begins with both. One June month is run through
 * CheckOvertimeLimits, once without a special clause and once with one. The standing text then
 * weighs the law's count against the month limit. The tooltip names both counts and the
 * 8-hour-day, 40-hour-week basis, and names the law's 100:00 cap only when there is no special
 * clause.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "register/LimitTexts.h"

namespace zazeri {
namespace {

// Turns UTF-8 literals into CP932, the encoding the texts are returned in, so that expectations
// compare byte for byte.
std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// Sets the law's limits with an April year start and an 80 % warning, so that the two runs below
// differ only in specialClause.
LimitSettings Limits(bool specialClause) {
    LimitSettings s;
    s.enabled = true;
    s.yearStartMonth = 4;
    s.monthLimit = kLawMonthLimit;
    s.yearLimit = kLawYearLimit;
    s.specialClause = specialClause;
    s.specialMonthLimit = kLawSpecialMonthLimit;
    s.specialYearLimit = kLawSpecialYearLimit;
    s.averageLimit = kLawAverageLimit;
    s.monthsOverAllowed = kLawMonthsOverAllowed;
    s.warnPercent = 80;
    return s;
}

// Where the register's own overtime and the law's differ, the tooltip says both with why; where they agree,
// nothing. Without a special clause the law's own limits are marked as the law's.
TEST(LimitTexts, TheTipSaysBothCountsWhereTheyDiffer) {
    EXPECT_EQ(OvertimeCountsText(63 * 60, 63 * 60), "");
    const std::string counts = OvertimeCountsText(73 * 60 + 30, 63 * 60);
    // rfind at position 0 returning 0 means the text starts with this line.
    EXPECT_EQ(counts.rfind(J("所定外 73:30 / 法定外 63:00\n"), 0), 0u) << Cp932ToUtf8(counts);

    for (const bool special : {false, true}) {
        // The law's overtime is 63:00 and the register's (the fourth value) is 73:30, so the two
        // counts differ.
        MonthOvertime june{{2025, 6}, 63 * 60, 0, 73 * 60 + 30};
        const LimitSettings s = Limits(special);
        const std::vector<LimitRow> rows = CheckOvertimeLimits(std::span(&june, 1), s, june.month);
        ASSERT_EQ(rows.size(), 1u);
        // The standing weighs the law's 63:00, not the register's 73:30, against the 45:00 month
        // limit.
        EXPECT_EQ(LimitStandingText(rows[0], s, true), J("36協定\n63:00/45:00"));
        const std::string tip = LimitStandingTip(rows[0], s);
        EXPECT_NE(tip.find(J("所定外 73:30 / 法定外 63:00")), std::string::npos) << Cp932ToUtf8(tip);
        EXPECT_NE(tip.find(J("1日8時間・週40時間")), std::string::npos);
        EXPECT_EQ(tip.find(J("100:00 未満（法定）")) != std::string::npos, !special) << Cp932ToUtf8(tip);
        // Once both counts are equal, the tooltip drops its line of the register's count.
        june.registerOvertime = june.overtime;
        const std::vector<LimitRow> same = CheckOvertimeLimits(std::span(&june, 1), s, june.month);
        EXPECT_EQ(LimitStandingTip(same[0], s).find(J("所定外")), std::string::npos);
    }
}

}  // namespace
}  // namespace zazeri
