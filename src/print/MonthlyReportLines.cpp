/*
 * Builds the CP932 texts of the monthly overtime report. Fixed captions and headers are CP932
 * literals kept in statics. The value lines put each figure into a blank-padded field of its own
 * width, so columns line up in a fixed-pitch font. Day counts go through WholeDays or
 * AttendanceDays and times through DecimalTimeIfAsked. The legal-holiday and beyond-60 lines have
 * predicates that tell the caller whether to print them at all. MonthlyRowShaded decides shading
 * from the settings and the row's place on the page.
 */
#include "print/MonthlyReportLines.h"

#include <cstdio>
#include <initializer_list>

#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/TextForms.h"
#include "print/ReportRules.h"
#include "rules/DayKind.h"

namespace zazeri {
namespace {

const std::string& DayUnit() {
    static const std::string kDay = Cp932Literal("日");
    return kDay;
}

const std::string& HolidayMark() {
    static const std::string kMark = Cp932Literal("○");
    return kMark;
}

// A count printed as whole days.
std::string WholeDays(float value) {
    // The cast truncates toward zero, so 3.7 days prints as 3.
    return PadNumber(static_cast<std::int64_t>(value), 6) + DayUnit();
}

// An attendance count: one decimal with half days, otherwise rounded in the same width.
std::string AttendanceDays(float value, bool hankyu05) {
    return FormatDayCount(FormatDecimal(6, 1, value), hankyu05) + DayUnit();
}

// An overtime value of a day row: blank when empty, in brackets on a holiday.
std::string BracketedTime(std::string_view text, bool printTime, bool holiday) {
    const std::string y = TrimBlanks(DecimalTimeIfAsked(text, printTime));
    if (y.empty()) return "";
    // A value such as "1.5" becomes "  1.5" in 5 bytes, then "[  1.5]" on a holiday or "   1.5 "
    // otherwise; both are 7 bytes, so bracketed and plain values line up.
    return (holiday ? "[" : " ") + PadLeftFixed(y, 5) + (holiday ? "]" : " ");
}

}  // namespace

const std::string& MonthlyDayCountsCaption() {
    static const std::string kCaption =
        Cp932Literal(" 会社平日 会社休日 平日出勤 休日出勤 出勤合計 有給休暇  代休日  欠勤日 月間日数  ");
    return kCaption;
}

const std::string& MonthlyTimeTotalsCaption() {
    static const std::string kCaption =
        Cp932Literal(" 平日普通  平日深夜  休日普通  休日深夜  普通合計  深夜合計  残業合計  勤務時間  ");
    return kCaption;
}

std::string MonthlyColumnHeader(int printMemo) {
    static const std::string kHeader =
        Cp932Literal(" 日 付  曜  休日   出勤   退社   普通   深夜   合計   勤務        メ    モ       ");
    return kHeader + MemoHeaderBlanks(printMemo);
}

std::string MonthlyYearMonthText(int year, int month) {
    char digits[32];
    // %4d pads the year to four places, and %2d below pads the month to two, so May prints as "
    // 5".
    std::snprintf(digits, sizeof digits, "%4d", year);
    std::string text = digits + Cp932Literal("年");
    std::snprintf(digits, sizeof digits, "%2d", month);
    return text + digits + Cp932Literal("月分");
}

std::string MonthlyJobTitle(int year, int month) {
    return MonthlyYearMonthText(year, month) + Cp932Literal(" 残業一覧");
}

std::string MonthlyDayCountsLine(const MonthTotals& t, bool hankyu05) {
    // Each count is paired with its field width; the widths 8, 9, 9, 9, 9, 9, 8, 8 and 8 make a
    // 77-byte line.
    const std::pair<std::string, size_t> fields[] = {
        {WholeDays(t.nonHolidayDays), 8},
        {WholeDays(t.holidayDays), 9},
        {AttendanceDays(t.nonHolidayAttendance, hankyu05), 9},
        {AttendanceDays(t.holidayAttendance, hankyu05), 9},
        {AttendanceDays(t.totalAttendance, hankyu05), 9},
        {FormatDecimal(6, 1, t.leaveDays) + DayUnit(), 9},
        {WholeDays(t.compensatoryDays), 8},
        {WholeDays(t.absenceDays), 8},
        {WholeDays(t.days), 8},
    };
    std::string line;
    for (const auto& [text, width] : fields) line += PadLeftFixed(text, width);
    return line;
}

std::string MonthlyTimeTotalsLine(const MonthTotals& t, bool printTime) {
    // Order: category 0 normal and late-night, category 1 normal and late-night, the normal sum,
    // the late-night sum, all four together, then the work time.
    const MinuteCount minutes[] = {
        t.overtime[0],
        t.lateNight[0],
        t.overtime[1],
        t.lateNight[1],
        t.overtime[0] + t.overtime[1],
        t.lateNight[0] + t.lateNight[1],
        t.overtime[0] + t.overtime[1] + t.lateNight[0] + t.lateNight[1],
        t.WorkTimeTotal(),
    };
    std::string line;
    for (const MinuteCount m : minutes)
        line += PadLeftFixed(DecimalTimeIfAsked(MonthTotalText(m), printTime), line.empty() ? 8 : 10);
    return line;
}

const std::string& MonthlyBeyondSixtyCaption() {
    static const std::string kCaption = Cp932Literal("  60h超普通  60h超深夜  60h超合計  ");
    return kCaption;
}

namespace {

// Times in fields of one width, each ending under its caption.
std::string TimeFields(std::initializer_list<MinuteCount> minutes, bool printTime, std::size_t width) {
    std::string line;
    for (const MinuteCount m : minutes)
        line += PadLeftFixed(DecimalTimeIfAsked(MonthTotalText(m), printTime), width);
    return line;
}

// Indexes the overtime and lateNight arrays by the legal-holiday category.
constexpr auto kLegal = static_cast<int>(DayCategory::LegalHoliday);

}  // namespace

std::string MonthlyBeyondSixtyLine(const MonthTotals& t, bool printTime) {
    return TimeFields(
        {t.OvertimeBeyond60(), t.LateNightBeyond60(), t.OvertimeBeyond60() + t.LateNightBeyond60()},
        printTime, 11);
}

const std::string& MonthlyLegalHolidayCaption() {
    static const std::string kCaption = Cp932Literal("  法定休日普通  法定休日深夜  法定休日合計");
    return kCaption;
}

std::string MonthlyLegalHolidayLine(const MonthTotals& t, bool printTime) {
    return TimeFields({t.overtime[kLegal], t.lateNight[kLegal], t.overtime[kLegal] + t.lateNight[kLegal]},
                      printTime, 14);
}

bool MonthlyPrintsLegalHoliday(const MonthTotals& t) {
    // Either value alone being non-zero is enough for the line to be printed.
    return t.overtime[kLegal] != 0 || t.lateNight[kLegal] != 0;
}

bool MonthlyPrintsBeyondSixty(const MonthTotals& t) {
    return t.OvertimeBeyond60() + t.LateNightBeyond60() != 0;
}

std::string MonthlyDayLine(const DayRecord& day, bool printTime, std::size_t memoWidth) {
    // Only a mark equal to "○" counts as a holiday here, and that decides the brackets.
    const bool holiday = day.mark == HolidayMark();
    // The kind column shows the long name of the category that DayKindOfMark finds for the mark.
    const std::string& kindName = DayKindTable()[static_cast<int>(DayKindOfMark(day.mark))].longName;
    const std::string sum = DayOvertimeSumText(day);
    std::string line = PadLeftFixed(day.date, 6) + PadLeftFixed(day.weekday, 4) + PadLeftFixed(kindName, 6) +
                       PadLeftFixed(day.clockIn, 7) + PadLeftFixed(day.clockOut, 7);
    line += PadLeftFixed(BracketedTime(day.overtime, printTime, holiday), 8);
    line += PadLeftFixed(BracketedTime(day.lateNight, printTime, holiday), 7);
    line += PadLeftFixed(BracketedTime(sum, printTime, holiday), 7);
    line += PadLeftFixed(BracketedTime(day.workTime, printTime, holiday), 7);
    // One blank before the memo and two after it; the memo is padded or cut to memoWidth.
    line += " " + PadRightFixed(day.memo, memoWidth) + "  ";
    return line;
}

bool MonthlyRowShaded(int printForm, bool printGary, int rowsOnPage, std::string_view kindCell) {
    // With printGary the form and row position are ignored; only a trimmed kind cell of "○" is
    // shaded.
    if (printGary) return TrimBlanks(kindCell) == HolidayMark();
    // In form 0 the 2nd, 4th and later even rows of each page are shaded; other forms shade
    // nothing.
    return printForm == 0 && rowsOnPage % 2 == 0;
}

}  // namespace zazeri
