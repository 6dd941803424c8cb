/*
 * Keeps the user's holiday table of 366 leap-year rows and reads and writes it under the
 * "HolidayData" section of a data file. It combines the table with a NationalHolidayYear to give
 * each date its mark and name. Rows are addressed by a leap-year day number from DayNumber, and
 * MonthDay and DateLabel map such a number back to a date. Loading first clears every row, then
 * ReadEntry fills rows and drops any that repeat holidays of the former built-in tables. HolidayOf
 * lays the user's row over the law's holiday; HolidaysOfYear and MarkMonthHolidays apply that to a
 * whole year or to a register month's rows.
 */
#include "rules/HolidayTable.h"

#include <optional>
#include <utility>

#include "core/Cp932.h"
#include "core/DataFile.h"
#include "core/StoredFields.h"
#include "core/TextForms.h"
#include "rules/DayKind.h"

namespace zazeri {
namespace {

// Days before each month in a leap year, so a day number is the offset plus the day: March's 60 is
// 31 + 29, which makes 1 March row 61.
constexpr int kLeapMonthOffset[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr int kLeapMonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const std::string& HolidayCircle() {
    return DayKindMark(DayKind::Holiday);
}

// The fixed-date public holidays that older versions wrote into every new table.
struct FormerTableRow {
    int month;
    int day;
    const char* name;
};
constexpr FormerTableRow kFormerTableRows[] = {
    {1, 1, "元旦"},       {2, 11, "建国記念の日"},  {4, 29, "みどりの日"},
    {5, 3, "憲法記念日"}, {5, 4, "国民の休日"},     {5, 5, "こどもの日"},
    {11, 3, "文化の日"},  {11, 23, "勤労感謝の日"}, {12, 23, "天皇誕生日"},
};

// Older tables also carried the moving Mondays, on whatever date they were typed.
constexpr const char* kFormerMovingNames[] = {"成人の日", "体育の日", "海の日", "敬老の日"};

// True when a stored row names a national holiday that the law's calendar now supplies.
bool IsFormerTableHoliday(int month, int day, std::string_view name) {
    // Built once. The moving names get day 0, which matches them on any date.
    static const auto formerRows = [] {
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& row : kFormerTableRows)
            rows.emplace_back(HolidayTable::DayNumber(row.month, row.day), Cp932Literal(row.name));
        for (const char* moving : kFormerMovingNames) rows.emplace_back(0, Cp932Literal(moving));
        return rows;
    }();
    const std::string trimmed = TrimBlanks(name);
    const int dayNumber = HolidayTable::DayNumber(month, day);
    for (const auto& [rowDay, rowName] : formerRows) {
        if ((rowDay == 0 || rowDay == dayNumber) && trimmed == rowName) return true;
    }
    // Any other row counts as a national holiday only when IsNationalHolidayName accepts its
    // trimmed name for that date.
    return IsNationalHolidayName(month, day, trimmed);
}

// For example, register month 2024/1 reads a row of month 12 as 2023 and a row of month 1 as 2024.
int RegisterRowYear(int registerYear, int registerMonth, int rowMonth) {
    // The rows of a January register month that lie in December belong to the year before.
    return registerMonth == 1 && rowMonth == 12 ? registerYear - 1 : registerYear;
}

}  // namespace

const std::string& StoredHolidayMark() {
    static const std::string mark = " " + HolidayCircle() + " ";
    return mark;
}

bool IsHolidayMark(std::string_view mark) {
    return TrimBlanks(mark) == HolidayCircle();
}

HolidayTable::HolidayTable() = default;

int HolidayTable::DayNumber(int month, int day) {
    // 29 February is always accepted, since rows follow a leap year; (2, 30) gives 0.
    if (month < 1 || month > 12 || day < 1 || day > kLeapMonthDays[month - 1]) return 0;
    return kLeapMonthOffset[month - 1] + day;
}

std::pair<int, int> HolidayTable::MonthDay(int dayNumber) {
    int month = 12;
    while (month > 1 && kLeapMonthOffset[month - 1] >= dayNumber) --month;
    return {month, dayNumber - kLeapMonthOffset[month - 1]};
}

const std::string& HolidayTable::DateLabel(int dayNumber) {
    // All 366 labels are made on the first call and indexed by day number minus 1.
    static const auto labels = [] {
        std::array<std::string, kDayCount> result;
        const std::string monthSign = Cp932Literal("月");
        const std::string daySign = Cp932Literal("日");
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= kLeapMonthDays[month - 1]; ++day) {
                result[DayNumber(month, day) - 1] =
                    PadNumber(month, 2) + monthSign + PadNumber(day, 2) + daySign;
            }
        }
        return result;
    }();
    return labels[dayNumber - 1];
}

bool HolidayTable::IsHoliday(int dayNumber) const {
    return IsHolidayMark(Mark(dayNumber));
}

void HolidayTable::Clear() {
    rows_.fill(Row{});
}

std::string HolidayTable::EntryText(int dayNumber) const {
    // Any mark that trims to "○" is written in the stored form " ○ "; every other mark is written
    // as empty.
    const std::string& mark = IsHoliday(dayNumber) ? StoredHolidayMark() : std::string();
    return JoinStoredFields({DateLabel(dayNumber), mark, Name(dayNumber)});
}

void HolidayTable::ReadEntry(int dayNumber, std::string_view value) {
    // The three fields are label, mark and name; only the mark and the name are used.
    const auto fields = SplitStoredFields(value, 3);
    Row& row = rows_[dayNumber - 1];
    row.mark = IsHolidayMark(fields[1]) ? StoredHolidayMark() : std::string();
    row.name = fields[2];
    const auto [month, day] = MonthDay(dayNumber);
    // The check runs after the name is stored. A match clears the mark together with the name.
    if (IsFormerTableHoliday(month, day, row.name)) row = Row{};
}

namespace {
constexpr std::string_view kHolidaySection = "HolidayData";
}

void HolidayTable::ReadFrom(const SectionedFile& file) {
    // A day without a key is an ordinary day, as an empty entry reads.
    Clear();
    file.ForEachKey(kHolidaySection, [&](std::string_view key, std::string_view value) {
        // Keys that NumberedKey maps to 0 are skipped.
        if (const int day = NumberedKey(key, kDayCount)) ReadEntry(day, value);
    });
}

void HolidayTable::WriteTo(SectionedFile& file) const {
    // Every day is rewritten, in order, after any other key of the section.
    std::vector<std::string> days;
    std::vector<std::pair<std::string, std::string>> entries;
    for (int day = 1; day <= kDayCount; ++day) {
        days.push_back(std::to_string(day));
        entries.emplace_back(days.back(), EntryText(day));
    }
    file.Rewrite(kHolidaySection, days, entries);
}

bool HolidayTable::Load(const std::string& path, std::string* error) {
    SectionedFile file;
    bool present = false;
    if (!LoadDataFile(path, file, &present, error)) {
        // Keep the user's unreadable file as it is; the law's holidays still serve meanwhile.
        Clear();
        return false;
    }
    // A missing file is replaced at once by an empty table, and Load returns whether that write
    // succeeded.
    if (!present) {
        Clear();
        return Save(path, error);
    }
    ReadFrom(file);
    return true;
}

bool HolidayTable::Save(const std::string& path, std::string* error) const {
    return UpdateDataFile(path, error, [this](SectionedFile& file) { WriteTo(file); });
}

HolidayMark HolidayOf(const HolidayTable& table, const NationalHolidayYear& national, int month, int day) {
    HolidayMark result;
    // The law's name is taken first, and its mark only when the national year marks the date.
    result.name = national.Name(month, day);
    if (national.IsMarked(month, day)) result.mark = HolidayCircle();
    const int row = HolidayTable::DayNumber(month, day);
    if (row != 0) {
        if (table.IsHoliday(row)) result.mark = HolidayCircle();
        // A user row can add a mark but never remove the law's mark. A blank user name keeps the
        // law's name.
        if (!TrimBlanks(table.Name(row)).empty()) result.name = table.Name(row);
    }
    return result;
}

HolidayMark HolidayOf(const HolidayTable& table, const HolidaySettings& settings, int year, int month,
                      int day) {
    return HolidayOf(table, NationalHolidayYear(year, settings), month, day);
}

std::vector<DatedHoliday> HolidaysOfYear(const HolidayTable& table, const HolidaySettings& settings,
                                         int year) {
    std::vector<DatedHoliday> result;
    // A year that gives no valid 1 January yields an empty list.
    if (!IsValidDate(year, 1, 1)) return result;
    const NationalHolidayYear national(year, settings);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            HolidayMark holiday = HolidayOf(table, national, month, day);
            // Dates that are only named, without a mark, are kept as well.
            if (!holiday.mark.empty() || !holiday.name.empty())
                result.push_back({{year, month, day}, std::move(holiday)});
        }
    }
    return result;
}

void MarkMonthHolidays(std::span<DayRecord> rows, int year, int month, const HolidayTable& table,
                       const HolidaySettings& settings, bool newMonth) {
    // A register month touches at most two years; each is worked out once.
    std::optional<NationalHolidayYear> national;
    for (DayRecord& row : rows) {
        // The month is read from the first two characters and the day from the two after the
        // separator; either one defaults to 1 when it does not parse.
        const int rowMonth = ParseIntDef(LeftText(row.date, 2), 1);
        const int rowDay = ParseIntDef(row.date.size() > 3 ? row.date.substr(3, 2) : std::string(), 1);
        const CalendarDate date{RegisterRowYear(year, month, rowMonth), rowMonth, rowDay};

        if (!national || national->Year() != date.year) national.emplace(date.year, settings);
        const HolidayMark found = HolidayOf(table, *national, date.month, date.day);
        if (TrimBlanks(row.mark).empty() && !found.mark.empty()) row.mark = HolidayCircle();
        if (TrimBlanks(row.memo).empty() && !found.name.empty()) row.memo = found.name;

        // A weekly day off overwrites every mark of the row, a leave or absence mark included.
        if (newMonth) {
            for (int weekday = 0; weekday < 7; ++weekday) {
                if (row.weekday == WeekdayName(weekday) && settings.weeklyDaysOff[weekday])
                    row.mark = HolidayCircle();
            }
        }
    }
}

}  // namespace zazeri
