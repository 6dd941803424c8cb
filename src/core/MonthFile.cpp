/*
 * Converts between a MonthRecord and the sectioned month file. ReadMonthFile fills the record from
 * System and DayData, and WriteMonthFile writes them back. DayLine and ParseDayLine turn one day
 * row into one stored line and back. Month totals pass through MonthTotalText and
 * StoredMonthTotal, so a total is held at its three-digit field in both directions.
 */
#include "core/MonthFile.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/StoredFields.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

constexpr std::string_view kSystem = "System";
constexpr std::string_view kDayData = "DayData";
constexpr int kDayFields = 14;

std::string RowKey(int row) {
    return std::to_string(row);
}

// A colour of 0 is stored as an empty field. Any other colour is written as "$" and its bits in
// hexadecimal, so 255 becomes "$FF" and -1 becomes "$FFFFFFFF".
std::string ColourField(std::int32_t colour) {
    if (colour == 0) return "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%X", static_cast<unsigned>(colour));
    return buf;
}

// Only spaces count as blanks: " 12:30" gives "12:30", and a text of spaces only gives an empty
// string.
std::string WithoutLeadingBlanks(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

}  // namespace

std::string MonthTotalText(std::int64_t minutes) {
    return FormatTimeText(ClampToTimeField(minutes, 3), 3, true);
}

MinuteCount StoredMonthTotal(std::string_view text) {
    return ClampToTimeField(ParseTimeText(text), 3);
}

std::string DayOvertimeSumText(const DayRecord& day) {
    // Both times are added as 64-bit values, so two large stored times cannot overflow before the
    // clamp.
    const std::int64_t sum = std::int64_t{ParseTimeText(day.overtime)} + ParseTimeText(day.lateNight);
    return FormatTimeText(ClampToTimeField(sum, 3), 3, false);
}

std::string MonthFileName(int year, int month) {
    return PadNumber(year, 4, '0') + PadNumber(month, 2, '0') + ".dat";
}

std::string DayLine(const DayRecord& r) {
    return JoinStoredFields({r.date, r.weekday, r.mark, r.clockIn, r.clockOut, r.overtime, r.lateNight,
                             r.memo, r.overtimeHand, r.lateNightHand, r.workTimeHand, r.workTime,
                             ColourField(r.memoColour), r.legalHoliday});
}

DayRecord ParseDayLine(std::string_view rest) {
    std::array<std::string, kDayFields> fields;
    // Each field must end in a comma, and at most fourteen are taken. For example, "1,Mon,x"
    // yields date "1" and weekday "Mon", drops "x" and leaves the other twelve fields empty.
    for (int i = 0; i < kDayFields && !rest.empty(); ++i) {
        const size_t comma = rest.find(',');
        if (comma == std::string_view::npos) break;  // an unclosed field is not read
        fields[i] = std::string(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    DayRecord r;
    r.date = RightText(" " + fields[0], 5);
    r.weekday = fields[1];
    r.mark = fields[2];
    r.clockIn = fields[3];
    r.clockOut = fields[4];
    r.overtime = fields[5];
    r.lateNight = fields[6];
    r.memo = fields[7];
    r.overtimeHand = TrimBlanks(fields[8]);
    r.lateNightHand = TrimBlanks(fields[9]);
    r.workTimeHand = TrimBlanks(fields[10]);
    r.workTime = fields[11];
    r.memoColour = ParseIntDef(fields[12], 0);
    r.legalHoliday = TrimBlanks(fields[13]);
    return r;
}

void ReadMonthFile(const SectionedFile& file, MonthRecord& month) {
    month.Clear();
    // A missing LastDay reads as 0 rows and a stored 40 reads as 31, so the loop below never
    // indexes past the rows array.
    month.dayCount = std::clamp(ParseIntDef(file.Read(kSystem, "LastDay", "0"), 0), 0, kMaxMonthDays);
    MonthPanel& p = month.panel;
    p.attendance = file.Read(kSystem, "SyukinDay", "");
    p.holidayWork = file.Read(kSystem, "KyujituDay", "");
    p.overtime = file.Read(kSystem, "ZazeriTime", "");
    p.lateNight = file.Read(kSystem, "ShinyaTime", "");
    p.target = file.Read(kSystem, "MokuhyoTime", "");
    p.workTime = file.Read(kSystem, "KinmuTime", "");
    // 合計 is not read from the file. It is recomputed here from the two stored totals, each first
    // held at its field, and the sum is held again.
    p.overtimeSum =
        MonthTotalText(std::int64_t{StoredMonthTotal(p.overtime)} + StoredMonthTotal(p.lateNight));
    for (int r = 1; r <= month.dayCount; ++r)
        month.rows[r - 1] = ParseDayLine(file.Read(kDayData, RowKey(r), ""));
}

void WriteMonthFile(const MonthRecord& month, SectionedFile& file) {
    const MonthPanel& p = month.panel;
    // Clamped as on reading, so LastDay matches the rows actually written and no row beyond the
    // array is touched.
    const int days = std::clamp(month.dayCount, 0, kMaxMonthDays);
    file.Write(kSystem, "LastDay", std::to_string(days));
    file.Write(kSystem, "SyukinDay", FormatDecimal(0, 1, ParseDecimalDef(p.attendance, 1, 0)));
    file.Write(kSystem, "KyujituDay", FormatDecimal(0, 1, ParseDecimalDef(p.holidayWork, 1, 0)));
    // The totals go to the end of System together, KinmuTime included: were it written in place while the
    // others move behind it, a file that lacked it would change its order again on the next save. The
    // totals of older versions (KZazeriTime, KShinyaTime) are deleted with them.
    file.Rewrite(kSystem,
                 {"ZazeriTime", "ShinyaTime", "KZazeriTime", "KShinyaTime", "MokuhyoTime", "KinmuTime"},
                 {
                     {"ZazeriTime", WithoutLeadingBlanks(p.overtime)},
                     {"ShinyaTime", WithoutLeadingBlanks(p.lateNight)},
                     {"MokuhyoTime", WithoutLeadingBlanks(p.target)},
                     {"KinmuTime", WithoutLeadingBlanks(p.workTime)},
                 });
    for (int r = 1; r <= days; ++r) {
        DayRecord row = month.rows[r - 1];
        // Keep the stored line within what a reader returns; only an over-long memo can push it out.
        DayRecord withoutMemo = row;
        withoutMemo.memo.clear();
        const size_t others = DayLine(withoutMemo).size();
        // The memo gets the limit less the rest of the line, or nothing when the other fields
        // alone reach the limit. For example, if the line without its memo is 200 bytes, a memo
        // may use kValueLimit - 200 bytes and a longer one is cut to that width.
        const size_t room = others < SectionedFile::kValueLimit ? SectionedFile::kValueLimit - others : 0;
        if (row.memo.size() > room) row.memo = PadRightFixed(row.memo, room);
        file.DeleteKey(kDayData, RowKey(r));
        file.Write(kDayData, RowKey(r), DayLine(row));
    }
}

}  // namespace zazeri
