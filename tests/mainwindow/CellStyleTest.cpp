/*
 * Checks how the monthly grid's cells look and read. DecideCellStyle gives a cell's text and
 * background colours, underline, fixed flag and bottom line from the day record, the column, the
 * cell's state and the style rules. GridCellName, GridCellPlace and the hint functions give the
 * text read out or shown for a cell. Day records hold CP932 bytes, so inputs go through
 * Cp932Literal and names come back through Cp932ToUtf8.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "mainwindow/CellStyle.h"

namespace zazeri {
namespace {

// Every row gets the date " 3/ 1", so names begin 3月1日 unless a case sets its own date.
DayRecord Day(const char* weekday, const char* mark, const char* in = "", const char* out = "") {
    DayRecord row;
    row.date = " 3/ 1";
    row.weekday = Cp932Literal(weekday);
    row.mark = Cp932Literal(mark);
    row.clockIn = in;
    row.clockOut = out;
    return row;
}

struct WeekdayCase {
    const char* weekday;
    const char* mark;
    WinColour colour;
};

// Sunday, or a weekday with the ○ mark, is red, while Saturday stays blue even when marked ○; the
// weekday column is always fixed on the button face.
TEST(CellStyle, WeekdayColumnColours) {
    const WeekdayCase cases[] = {
        {"月", "  ", kClWindowText}, {"日", "  ", kClRed},  {"月", "○", kClRed},
        {"土", "○", kClBlue},        {"土", "  ", kClBlue},
    };
    for (const auto& c : cases) {
        const CellStyle style = DecideCellStyle(Day(c.weekday, c.mark), kColWeekday, {}, {});
        EXPECT_EQ(style.text, c.colour) << c.weekday << c.mark;
        EXPECT_TRUE(style.fixed);
        EXPECT_EQ(style.background, kClBtnFace);
    }
}

struct SpokenCase {
    const char* date;
    const char* weekday;
    const char* mark;
    int column;
    const char* in;
    const char* name;
};

// Dates are read without their padding, so " 3/ 1" becomes 3月1日. An empty clock-in names only the
// place. The ○ mark adds 休日 to the kind cell, while the 有 mark adds nothing to the memo cell.
TEST(CellStyle, CellsAreNamedByDayColumnAndWhatTheyShow) {
    const SpokenCase cases[] = {
        {" 3/ 1", "土", "  ", kColClockIn, " 8:00", "3月1日(土) 出社 8:00"},
        {"12/ 7", "月", "  ", kColClockIn, "", "12月7日(月) 出社"},
        {"12/ 7", "月", "  ", kColDate, "", "12月7日(月) 日付"},
        {"12/31", "日", "○", kColKind, "", "12月31日(日) 休日区分 休日"},
        {"12/31", "日", "  ", kColKind, "", "12月31日(日) 休日区分"},
        {" 1/ 2", "火", "有", kColMemo, "", "1月2日(火) メモ"},
    };
    for (const auto& c : cases) {
        DayRecord row = Day(c.weekday, c.mark, c.in);
        row.date = c.date;
        EXPECT_EQ(Cp932ToUtf8(GridCellName(row, c.column, {})), c.name) << c.name;
    }
    // The memo text joins the name only when present; GridCellPlace gives the place without any
    // value.
    DayRecord memo = Day("水", "  ");
    memo.memo = Cp932Literal("通院");
    EXPECT_EQ(Cp932ToUtf8(GridCellName(memo, kColMemo, {})), "3月1日(水) メモ 通院");
    EXPECT_EQ(Cp932ToUtf8(GridCellPlace(memo, kColMemo)), "3月1日(水) メモ");
    memo.overtime = " 1:30";
    EXPECT_EQ(Cp932ToUtf8(GridCellName(memo, kColOvertime, {})), "3月1日(水) 普通残業 1:30");
}

// A late clock-in and an early clock-out are said where they are shown in red (standard hours 8:00 to
// 17:00 and the half day's 8:00 to 12:00 by default), never on an empty cell, a day off or under flextime.
TEST(CellStyle, ALateClockInOrAnEarlyClockOutIsSaid) {
    // Each rule set differs from the defaults in one flag only.
    CellStyleRules flex;
    flex.flexTime = true;
    CellStyleRules notInRed;
    notInRed.lateOrEarlyInRed = false;
    // One minute past the 8:00 start or before the 17:00 end is enough. A 半 day is measured
    // against 8:00 to 12:00, and a ○ day, flextime or red display turned off says nothing.
    const struct {
        const char* mark;
        const char* in;
        const char* out;
        CellStyleRules rules;
        const char* clockIn;
        const char* clockOut;
    } cases[] = {
        {"  ", " 8:01", "17:00", {}, "3月1日(水) 出社 8:01 遅刻", "3月1日(水) 退社 17:00"},
        {"  ", " 8:00", "16:59", {}, "3月1日(水) 出社 8:00", "3月1日(水) 退社 16:59 早退"},
        {"  ", "", "", {}, "3月1日(水) 出社", "3月1日(水) 退社"},
        {"半", " 9:00", "11:00", {}, "3月1日(水) 出社 9:00 遅刻", "3月1日(水) 退社 11:00 早退"},
        {"半", " 8:00", "12:00", {}, "3月1日(水) 出社 8:00", "3月1日(水) 退社 12:00"},
        {"○", " 9:00", "11:00", {}, "3月1日(水) 出社 9:00", "3月1日(水) 退社 11:00"},
        {"  ", " 9:00", "11:00", flex, "3月1日(水) 出社 9:00", "3月1日(水) 退社 11:00"},
        {"  ", " 9:00", "11:00", notInRed, "3月1日(水) 出社 9:00", "3月1日(水) 退社 11:00"},
    };
    for (const auto& c : cases) {
        const DayRecord row = Day("水", c.mark, c.in, c.out);
        EXPECT_EQ(Cp932ToUtf8(GridCellName(row, kColClockIn, c.rules)), c.clockIn) << c.mark << c.in;
        EXPECT_EQ(Cp932ToUtf8(GridCellName(row, kColClockOut, c.rules)), c.clockOut) << c.mark << c.out;
    }
}

struct LateCase {
    const char* mark;
    const char* in;
    const char* out;
    bool flex;
    bool redDisp;
    WinColour inColour;
    WinColour outColour;
    MinuteCount halfDayStart = 8 * 60;  // the same as the standard start unless a case says otherwise
};

// The colours follow the same rule as the spoken names. Moving halfDayStart to 9:00 lets an 8:30
// arrival on a 半 day pass while 9:01 is late. An empty mark, as in a month with no kinds yet, is
// not marked red.
TEST(CellStyle, LateArrivalAndEarlyLeaveInRed) {
    const LateCase cases[] = {
        {"  ", " 8:00", "17:00", false, true, kClWindowText, kClWindowText},
        {"  ", " 8:01", "16:59", false, true, kClRed, kClRed},
        {"半", " 8:01", "12:00", false, true, kClRed, kClWindowText},  // half-day hours 8:00-12:00
        {"半", " 8:00", "11:59", false, true, kClWindowText, kClRed},
        {"半", " 8:30", "12:00", false, true, kClWindowText, kClWindowText, 9 * 60},
        {"半", " 9:01", "12:00", false, true, kClRed, kClWindowText, 9 * 60},
        {"", " 9:00", "16:00", false, true, kClWindowText, kClWindowText},  // a fresh month: no kind yet
        {"○", " 9:00", "16:00", false, true, kClWindowText, kClWindowText},
        {"  ", " 9:00", "16:00", true, true, kClWindowText, kClWindowText},
        {"  ", " 9:00", "16:00", false, false, kClWindowText, kClWindowText},
    };
    for (const auto& c : cases) {
        CellStyleRules rules;
        rules.flexTime = c.flex;
        rules.lateOrEarlyInRed = c.redDisp;
        rules.halfDayStart = c.halfDayStart;
        const DayRecord row = Day("月", c.mark, c.in, c.out);
        EXPECT_EQ(DecideCellStyle(row, kColClockIn, {}, rules).text, c.inColour) << c.mark << c.in;
        EXPECT_EQ(DecideCellStyle(row, kColClockOut, {}, rules).text, c.outColour) << c.mark << c.out;
    }
}

// A negative overtime is red but not underlined. The * in lateNightHand underlines the late-night
// value and leaves its colour alone. Work time, with no such field set, stays plain.
TEST(CellStyle, ValueColumnsUnderlineHandMarksAndRedNegatives) {
    DayRecord row = Day("月", "代");
    row.overtime = "-8:00";
    row.lateNightHand = "*";
    row.lateNight = " 1:00";
    EXPECT_EQ(DecideCellStyle(row, kColOvertime, {}, {}).text, kClRed);
    EXPECT_FALSE(DecideCellStyle(row, kColOvertime, {}, {}).underline);
    EXPECT_TRUE(DecideCellStyle(row, kColLateNight, {}, {}).underline);
    EXPECT_EQ(DecideCellStyle(row, kColLateNight, {}, {}).text, kClWindowText);
    EXPECT_FALSE(DecideCellStyle(row, kColWorkTime, {}, {}).underline);
}

// The * in legalHoliday turns every column from kind through work time red but leaves date and
// memo untouched.
TEST(CellStyle, LegalHolidayRedFromKindToWorkTimeOnly) {
    DayRecord row = Day("日", "○");
    row.legalHoliday = "*";
    for (int col = kColKind; col <= kColWorkTime; ++col)
        EXPECT_EQ(DecideCellStyle(row, col, {}, {}).text, kClRed) << col;
    EXPECT_EQ(DecideCellStyle(row, kColMemo, {}, {}).text, kClWindowText);
    EXPECT_EQ(DecideCellStyle(row, kColDate, {}, {}).text, kClWindowText);
}

// The stored memo colour is used exactly as given.
TEST(CellStyle, MemoColourReplacesTheFontColour) {
    DayRecord row = Day("月", "  ");
    row.memoColour = 0x80;
    EXPECT_EQ(DecideCellStyle(row, kColMemo, {}, {}).text, 0x80);
}

// Index 0 holds the ○ colour. A marked Saturday takes the kind colour, an unmarked one takes the
// Saturday colour, and a 半 day takes its own.
TEST(CellStyle, KindColourWinsOverWeekdayColour) {
    CellStyleRules rules;
    rules.cellColorCheck[kCellColourSaturday] = true;
    rules.cellColor[kCellColourSaturday] = RgbColour(200, 200, 255);
    rules.cellColorCheck[0] = true;  // "○"
    rules.cellColor[0] = RgbColour(255, 200, 200);
    rules.cellColorCheck[kCellColourHalfDay] = true;
    rules.cellColor[kCellColourHalfDay] = RgbColour(1, 2, 3);
    EXPECT_EQ(DecideCellStyle(Day("土", "○"), kColMemo, {}, rules).background, RgbColour(255, 200, 200));
    EXPECT_EQ(DecideCellStyle(Day("土", "  "), kColMemo, {}, rules).background, RgbColour(200, 200, 255));
    EXPECT_EQ(DecideCellStyle(Day("月", "半"), kColKind, {}, rules).background, RgbColour(1, 2, 3));
    // A colour whose check is off is not used.
    EXPECT_EQ(DecideCellStyle(Day("日", "有"), kColMemo, {}, rules).background, kClWindow);
}

// State is {selected, focused}: a selected cell is highlighted, but the focused one keeps the
// window background and its legal-holiday red.
TEST(CellStyle, RangeSelectionButNotTheFocusedCellIsHighlighted) {
    DayRecord row = Day("日", "  ");
    row.legalHoliday = "*";
    const CellStyle selected = DecideCellStyle(row, kColKind, {true, false}, {});
    EXPECT_EQ(selected.background, kClHighlight);
    EXPECT_EQ(selected.text, kClHighlightText);
    const CellStyle focused = DecideCellStyle(row, kColKind, {true, true}, {});
    EXPECT_EQ(focused.background, kClWindow);
    EXPECT_EQ(focused.text, kClRed);
}

// gridLineSelect 0 draws no bottom line, 1 draws one under Saturday and 2 under Sunday, the same
// on the date and memo columns.
TEST(CellStyle, WeekSeparatorFollowsGridLineSelect) {
    struct Case {
        int select;
        const char* weekday;
        bool line;
    } cases[] = {{0, "土", false}, {0, "日", false}, {1, "土", true},
                 {1, "日", false}, {2, "日", true},  {2, "土", false}};
    for (const auto& c : cases) {
        CellStyleRules rules;
        rules.gridLineSelect = c.select;
        for (int col : {kColDate, kColMemo})
            EXPECT_EQ(DecideCellStyle(Day(c.weekday, "  "), col, {}, rules).bottomLine, c.line)
                << c.select << c.weekday << col;
    }
}

// A day that starts too soon after the last clock-out underlines its clock-in alone, whatever else the
// clock-in shows (a late arrival stays red); the hints say by how much and count the month's days.
TEST(CellStyle, ShortRestUnderlinesTheClockIn) {
    // 9:30 is past the 8:00 start, so the clock-in is both red and underlined.
    const DayRecord row = Day("月", "  ", "9:30", "18:00");
    CellState shortRest;
    shortRest.shortRest = true;
    EXPECT_TRUE(DecideCellStyle(row, kColClockIn, shortRest, {}).underline);
    EXPECT_EQ(DecideCellStyle(row, kColClockIn, shortRest, {}).text, kClRed);
    EXPECT_FALSE(DecideCellStyle(row, kColClockIn, {}, {}).underline);
    for (int column : {kColKind, kColClockOut, kColOvertime, kColMemo})
        EXPECT_FALSE(DecideCellStyle(row, column, shortRest, {}).underline) << column;

    // Arguments are minutes: 570 is read as 9:30 since the last clock-out and 660 as the 11:00
    // limit. A limit of 0 gives no month hint.
    EXPECT_EQ(ShortRestHint(570, 660), Cp932Literal("前回の退社から 9:30（勤務間インターバル 11:00 未満）"));
    EXPECT_EQ(RestIntervalMonthHint(2, 660), Cp932Literal("勤務間インターバル 11:00 未満の日: 2日"));
    EXPECT_EQ(RestIntervalMonthHint(0, 600), Cp932Literal("勤務間インターバル 10:00 未満の日: 0日"));
    EXPECT_EQ(RestIntervalMonthHint(3, 0), "");
}

// Date and weekday cells have no hint; once a memo is set, the memo cell's hint is the memo
// itself.
TEST(GridCellHint, PerColumnAndMemoFollowsTheRow) {
    DayRecord row = Day("月", "  ");
    EXPECT_EQ(GridCellHint(row, kColDate), "");
    EXPECT_EQ(GridCellHint(row, kColWeekday), "");
    EXPECT_EQ(GridCellHint(row, kColKind),
              Cp932Literal("休日区分を選択してください。\n右ｸﾘｯｸでﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰが表示されます。"));
    EXPECT_EQ(GridCellHint(row, kColClockOut), Cp932Literal("退社時刻を入力してください。"));
    EXPECT_EQ(GridCellHint(row, kColWorkTime), Cp932Literal("勤務時間が計算されます。"));
    EXPECT_EQ(GridCellHint(row, kColMemo), Cp932Literal("メモを入力してください。"));
    row.memo = Cp932Literal("会議");
    EXPECT_EQ(GridCellHint(row, kColMemo), Cp932Literal("会議"));
}

}  // namespace
}  // namespace zazeri
