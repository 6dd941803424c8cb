/*
 * Tests the leave grid helpers: where a line marks the start of a new leave year, and how a
 * double-click or menu choice changes an entry's kind and day count. It also covers filling dates,
 * cell text and background colours, and the first date offered when deleting old entries. The kind
 * helpers take a LeaveLedger for its half-day values, and they normalise the entry's date and
 * weekday as they go.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "register/LeaveGrid.h"

namespace zazeri::testing {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// One case: an entry's date, the next entry's date, the month that starts the leave year (0 for
// none) and whether a line is expected below.
struct LineCase {
    const char* name;
    std::string date;
    std::string next;
    int yukyuMonth;
    bool line;
};

class LeaveYearLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LeaveYearLineTest, LineUnderTheLastEntryBeforeTheLeaveYear) {
    const LineCase& c = GetParam();
    EXPECT_EQ(LeaveYearLineBelow(c.date, c.next, c.yukyuMonth), c.line) << c.date << " / " << c.next;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveYearLineTest,
    ::testing::Values(LineCase{"NextEntryInTheNewLeaveYear", "2024/03/25", "2024/04/02", 4, true},
                      LineCase{"BothInOneLeaveYear", "2024/04/02", "2025/03/30", 4, false},
                      LineCase{"NextOnTheNextYearsFirstDay", "2024/04/02", "2025/04/01", 4, true},
                      LineCase{"NoLeaveYearMonth", "2024/03/25", "2024/04/02", 0, false},
                      LineCase{"UnpaddedNextInTheSameMonth", "2024/03/25", "2024/3/31", 4, false},
                      LineCase{"UnpaddedDatesAcrossTheYear", "2024/3/25", "2024/4/2", 4, true},
                      LineCase{"NoNextEntry", "2024/03/25", "", 4, false},
                      LineCase{"NoEntry", "", "2024/04/02", 4, false},
                      LineCase{"JanuaryYearAcrossNewYear", "2024/12/25", "2025/01/05", 1, true},
                      LineCase{"JanuaryYearWithinTheYear", "2024/01/05", "2024/12/25", 1, false},
                      LineCase{"NextEntryYearsLater", "2023/10/01", "2025/01/01", 4, true}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LeaveKindCycling, SixDoubleClicksGoThroughTheKinds) {
    LeaveLedger ledger;
    // Half-day values differ from each other and from the -0.5 seen below, so each kind's value
    // can be told apart.
    ledger.SetHalfDayValues(-0.4f, -0.6f);
    LeaveEntry e;
    e.date = "2024/4/1";
    e.days = "  3.0";
    // Each call moves to the next kind and the seventh returns to 有給. 有給, 午前 and 午後 take their day
    // value from the ledger. 増加, 減少 and ｿﾉ他 keep the previous days, which is why -0.6 carries
    // through them.
    const std::vector<std::pair<std::string, std::string>> steps = {
        {J("有給"), " -1.0"}, {J("午前"), " -0.4"}, {J("午後"), " -0.6"}, {J("増加"), " -0.6"},
        {J("減少"), " -0.6"}, {J("ｿﾉ他"), " -0.6"}, {J("有給"), " -1.0"}};
    for (const auto& [kind, days] : steps) {
        ASSERT_TRUE(CycleLeaveEntryKind(e, ledger));
        EXPECT_EQ(e.kind, kind);
        EXPECT_EQ(e.days, days);
    }
    // Cycling also zero-pads the date and fills in its weekday.
    EXPECT_EQ(e.date, "2024/04/01");
    EXPECT_EQ(e.weekday, J("月"));
}

TEST(LeaveKindCycling, AnEmptyDateOrAKindOfTheUsersOwnChangesNothingElse) {
    LeaveLedger ledger;
    // The date "x" cannot be normalised, so it is emptied and the kind is left alone. Below, a
    // kind outside the cycle is kept, yet the date is still normalised.
    LeaveEntry e{"x", "", J("有給"), "  2.0", "", "", 0};
    EXPECT_FALSE(CycleLeaveEntryKind(e, ledger));
    EXPECT_EQ(e.date, "");
    EXPECT_EQ(e.kind, J("有給"));
    e = {"2024/4/1", "", J("特別"), "  2.0", "", "", 0};
    EXPECT_FALSE(CycleLeaveEntryKind(e, ledger));
    EXPECT_EQ(e.kind, J("特別"));
    EXPECT_EQ(e.date, "2024/04/01");
}

TEST(LeaveKindMenu, IncreaseKeepsTheTypedDays) {
    LeaveLedger ledger;
    // Setting Increase keeps the typed 20 unpadded and colours the days blue. The half-day kind
    // then writes -0.5, since no half-day values were set, and the colour returns to the default.
    LeaveEntry e{"2024/04/01", "", "", "20", "", "", 0};
    ASSERT_TRUE(SetLeaveEntryKind(e, LeaveKind::Increase, ledger));
    EXPECT_EQ(e.kind, J("増加"));
    EXPECT_EQ(e.days, "20");
    EXPECT_EQ(LeaveCellTextColour(e, kLeaveColDays), kClBlue);
    ASSERT_TRUE(SetLeaveEntryKind(e, LeaveKind::Morning, ledger));
    EXPECT_EQ(e.days, " -0.5");
    EXPECT_EQ(LeaveCellTextColour(e, kLeaveColDays), kClWindowText);
    // An entry without a date is refused and keeps its empty kind.
    LeaveEntry empty;
    EXPECT_FALSE(SetLeaveEntryKind(empty, LeaveKind::Yukyu, ledger));
    EXPECT_EQ(empty.kind, "");
}

TEST(LeaveDateDoubleClick, EmptyDateBecomesToday) {
    LeaveEntry e;
    // An empty date is filled from the given day; an existing date is kept but zero-padded. In
    // both cases the weekday follows the date.
    FillLeaveEntryDate(e, {2024, 6, 15});
    EXPECT_EQ(e.date, "2024/06/15");
    EXPECT_EQ(e.weekday, J("土"));
    e.date = "2024/4/1";
    FillLeaveEntryDate(e, {2024, 6, 15});
    EXPECT_EQ(e.date, "2024/04/01");
    EXPECT_EQ(e.weekday, J("月"));
}

TEST(LeaveCellColours, WeekdaysMemoAndBackgrounds) {
    // The last field is the memo colour, which the memo cell uses as its text colour.
    LeaveEntry e{"2024/06/16", J("日"), J("有給"), " -1.0", "", "", 0x00FF00};
    EXPECT_EQ(LeaveCellTextColour(e, kLeaveColWeekday), kClRed);
    EXPECT_EQ(LeaveCellTextColour(e, kLeaveColMemo), 0x00FF00);
    e.weekday = J("土");
    EXPECT_EQ(LeaveCellTextColour(e, kLeaveColWeekday), kClBlue);
    EXPECT_EQ(LeaveCellTextColour(e, kLeaveColDate), kClWindowText);

    // A background rule applies only when its check flag is set. With both checked, index 1 wins
    // over the Saturday colour. The pair {true, false} gives the highlight colour, while {} and
    // {true, true} keep the rule colour.
    LeaveCellRules rules;
    rules.cellColor[1] = 0x111111;
    rules.cellColor[kCellColourSaturday] = 0x222222;
    EXPECT_EQ(LeaveCellBackground(e, {}, rules), kClWindow);
    rules.cellColorCheck[kCellColourSaturday] = true;
    EXPECT_EQ(LeaveCellBackground(e, {}, rules), 0x222222);
    rules.cellColorCheck[1] = true;
    EXPECT_EQ(LeaveCellBackground(e, {}, rules), 0x111111);
    EXPECT_EQ(LeaveCellBackground(e, {true, true}, rules), 0x111111);
    EXPECT_EQ(LeaveCellBackground(e, {true, false}, rules), kClHighlight);
}

TEST(LeaveDeletePicker, StartsAtTheEndOfLastMonthTwoYearsBack) {
    // The start is the last day of the month before the given one, two years earlier. From January
    // this reaches December of the year three back, and from March it picks up February 29 when
    // that year is a leap year.
    EXPECT_EQ(DeleteThroughStartDate({2024, 6, 15}), (CalendarDate{2022, 5, 31}));
    EXPECT_EQ(DeleteThroughStartDate({2024, 1, 10}), (CalendarDate{2021, 12, 31}));
    EXPECT_EQ(DeleteThroughStartDate({2026, 3, 1}), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(LeaveDateText({2022, 5, 31}), "2022/05/31");
}

}  // namespace
}  // namespace zazeri::testing
