/*
 * Decides how each day-grid cell is drawn, and what its hint and screen-reader name say.
 * CellStyleRulesOf copies the colour, red-marking and grid-line settings, plus the fixed work
 * hours, into one CellStyleRules. DecideCellStyle then applies them step by step, so later steps
 * override the text colour set by earlier ones. GridCellName reuses ClockTextColour, so the spoken
 * 遅刻/早退 matches the red on screen. All texts are CP932.
 */
#include "mainwindow/CellStyle.h"

#include "core/Cp932.h"
#include "register/DayEntry.h"
#include "rules/DayKind.h"
#include "rules/WorkRules.h"

namespace zazeri {

CellStyleRules CellStyleRulesOf(const SettingsRecord& settings) {
    const WorkRules work = WorkRulesOf(settings);
    CellStyleRules r;
    r.cellColorCheck = settings.cellColorCheck;
    for (int i = 0; i < kCellColourCount; ++i) r.cellColor[i] = settings.cellColor[i];
    r.lateOrEarlyInRed = settings.chikokuRedDisp;
    r.flexTime = settings.flexTime;
    r.gridLineSelect = settings.gridLineSelect;
    r.standardStart = work.standardStart;
    r.standardEnd = work.standardEnd;
    r.halfDayStart = work.halfDayStart;
    r.halfDayEnd = work.halfDayEnd;
    return r;
}

namespace {

const std::string& Saturday() {
    static const std::string s = Cp932Literal("土");
    return s;
}
const std::string& Sunday() {
    static const std::string s = Cp932Literal("日");
    return s;
}

bool IsMark(const DayRecord& row, DayKind kind) {
    return row.mark == DayKindMark(kind);
}

// Late arrival and early leave are marked only on ordinary and half working days with fixed hours.
WinColour ClockTextColour(const DayRecord& row, int column, const CellStyleRules& rules, WinColour current) {
    const bool halfDay = IsMark(row, DayKind::HalfDay);
    // Only rows marked Work or HalfDay get a late or early mark, and only with fixed hours and
    // ChikokuRedDisp on. Any other row keeps the colour it came with.
    if (!(IsMark(row, DayKind::Work) || halfDay) || rules.flexTime || !rules.lateOrEarlyInRed) return current;
    if (column == kColClockIn) {
        const MinuteCount start = halfDay ? rules.halfDayStart : rules.standardStart;
        // The test is strict: with a start of 8:00, a clock-in of 8:00 stays plain and 8:01 turns
        // red. Any column other than the clock-in is judged as the clock-out.
        if (ParseTimeText(row.clockIn) > start) return kClRed;
    } else {
        const MinuteCount end = halfDay ? rules.halfDayEnd : rules.standardEnd;
        if (ParseTimeText(row.clockOut) < end) return kClRed;
    }
    return current;
}

WinColour CellBackground(const DayRecord& row, const CellStyleRules& rules) {
    WinColour colour = kClWindow;
    // Sunday is tested after Saturday, and the kind and half-day colours come later still, so the
    // last enabled match decides the background.
    if (row.weekday == Saturday() && rules.cellColorCheck[kCellColourSaturday])
        colour = rules.cellColor[kCellColourSaturday];
    if (row.weekday == Sunday() && rules.cellColorCheck[kCellColourSunday])
        colour = rules.cellColor[kCellColourSunday];
    // The kind colour wins over the weekday colour. Kinds 1 … 6 use colour slots 0 … 5.
    for (int kind = int(DayKind::Holiday); kind <= int(DayKind::Absence); ++kind) {
        const int slot = kind - 1;
        if (IsMark(row, DayKind(kind)) && rules.cellColorCheck[slot]) colour = rules.cellColor[slot];
    }
    // The half-day colour is applied after the kind loop, so it wins over every kind colour.
    if (IsMark(row, DayKind::HalfDay) && rules.cellColorCheck[kCellColourHalfDay])
        colour = rules.cellColor[kCellColourHalfDay];
    return colour;
}

}  // namespace

CellStyle DecideCellStyle(const DayRecord& row, int column, CellState state, const CellStyleRules& rules) {
    CellStyle style;
    if (column == kColWeekday) {
        // The Saturday test comes second, so a Saturday marked as a holiday still shows its
        // weekday in blue.
        if (IsMark(row, DayKind::Holiday) || row.weekday == Sunday()) style.text = kClRed;
        if (row.weekday == Saturday()) style.text = kClBlue;
    }
    if (column == kColClockIn || column == kColClockOut)
        style.text = ClockTextColour(row, column, rules, style.text);
    // A day that starts too soon after the last clock-out: its clock-in is underlined, as a value that
    // asks for a look, and its hint says by how much.
    if (column == kColClockIn && state.shortRest) style.underline = true;
    if (column >= kColOvertime && column <= kColWorkTime) {
        style.underline = ValueHandMark(row, column) == "*";
        // A negative value in the overtime to work-time columns is drawn in red.
        if (ParseTimeText(CellText(row, column)) < 0) style.text = kClRed;
    }
    // A legal holiday turns the kind through work-time columns red, overriding the clock and
    // negative-value colours set above.
    if (column >= kColKind && column <= kColWorkTime && row.legalHoliday == "*") style.text = kClRed;
    if (column == kColMemo && row.memoColour != 0) style.text = row.memoColour;

    // Fixed columns always take the button-face background, whatever the selection or focus.
    if (column < kFixedColumnCount) {
        style.fixed = true;
        style.background = kClBtnFace;
    } else if (!state.selected || state.focused) {
        style.background = CellBackground(row, rules);
    } else {
        style.background = kClHighlight;
        style.text = kClHighlightText;
    }
    // With gridLineSelect 1 the line goes under Saturdays, with 2 under Sundays, and with 0 under
    // no day.
    style.bottomLine = (row.weekday == Saturday() && rules.gridLineSelect == 1) ||
                       (row.weekday == Sunday() && rules.gridLineSelect == 2);
    return style;
}

std::string GridCellHint(const DayRecord& row, int column) {
    static const std::array<std::string, kGridColumnCount> hints = {
        "",
        "",
        Cp932Literal("休日区分を選択してください。\n右ｸﾘｯｸでﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰが表示されます。"),
        Cp932Literal("出社時刻を入力してください。"),
        Cp932Literal("退社時刻を入力してください。"),
        Cp932Literal("普通残業時間が計算されます。"),
        Cp932Literal("深夜残業時間が計算されます。"),
        Cp932Literal("勤務時間が計算されます。"),
        Cp932Literal("メモを入力してください。"),
    };
    // A column outside the grid has no hint.
    if (column < 0 || column >= kGridColumnCount) return {};
    // A memo cell with text shows the memo itself instead of the prompt.
    if (column == kColMemo && !row.memo.empty()) return row.memo;
    return hints[column];
}

std::string GridCellPlace(const DayRecord& row, int column) {
    static const std::array<std::string, kGridColumnCount> columns = {
        Cp932Literal("日付"),     Cp932Literal("曜日"),     Cp932Literal("休日区分"),
        Cp932Literal("出社"),     Cp932Literal("退社"),     Cp932Literal("普通残業"),
        Cp932Literal("深夜残業"), Cp932Literal("勤務時間"), Cp932Literal("メモ"),
    };
    const std::size_t slash = row.date.find('/');
    std::string place = TrimBlanks(row.date);
    // A date of "3/1" becomes "3月1日". A date without a slash is used trimmed, as it stands.
    if (slash != std::string::npos)
        place = TrimBlanks(std::string_view(row.date).substr(0, slash)) + Cp932Literal("月") +
                TrimBlanks(std::string_view(row.date).substr(slash + 1)) + Cp932Literal("日");
    if (!row.weekday.empty()) place += "(" + row.weekday + ")";
    // Out-of-range columns give just the day, without a column name.
    if (column < 0 || column >= kGridColumnCount) return place;
    return place + " " + columns[column];
}

std::string GridCellName(const DayRecord& row, int column, const CellStyleRules& rules) {
    std::string shown;
    if (column == kColKind) {
        const DayKind kind = DayKindOfMark(row.mark);
        // A Work day has nothing spoken for its kind, so its name is only the place.
        if (kind != DayKind::Work) shown = DayKindTable()[int(kind)].longName;
    } else if (column > kColKind && column < kGridColumnCount) {
        shown = TrimBlanks(CellText(row, column));
    }
    // What the red of a late clock-in or an early clock-out says to the eye.
    const bool clock = column == kColClockIn || column == kColClockOut;
    // Passing kClWindowText as the starting colour means only the late/early rule can make it red.
    // The word is added only to a cell that shows a time.
    if (clock && !shown.empty() && ClockTextColour(row, column, rules, kClWindowText) == kClRed)
        shown += Cp932Literal(column == kColClockIn ? " 遅刻" : " 早退");
    const std::string place = GridCellPlace(row, column);
    return shown.empty() ? place : place + " " + shown;
}

namespace {

std::string Hours(MinuteCount minutes) {
    return TrimBlanks(FormatTimeText(minutes, 2, true));
}

}  // namespace

std::string ShortRestHint(MinuteCount rest, MinuteCount interval) {
    return Cp932Literal("前回の退社から ") + Hours(rest) + Cp932Literal("（勤務間インターバル ") +
           Hours(interval) + Cp932Literal(" 未満）");
}

std::string RestIntervalMonthHint(int shortDays, MinuteCount interval) {
    // An interval of zero or less counts as not set, so the month gets no hint.
    if (interval <= 0) return {};
    return Cp932Literal("勤務間インターバル ") + Hours(interval) + Cp932Literal(" 未満の日: ") +
           std::to_string(shortDays) + Cp932Literal("日");
}

}  // namespace zazeri
