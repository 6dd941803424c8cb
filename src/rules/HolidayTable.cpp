#include "rules/HolidayTable.h"

#include <cmath>
#include <numbers>

#include "core/Cp932.h"
#include "core/DataFile.h"
#include "core/StoredFields.h"
#include "core/TextForms.h"
#include "rules/DayKind.h"

namespace zazeri {
namespace {

constexpr int kLeapMonthOffset[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr int kLeapMonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const std::string& HolidayCircle() {
    return DayKindMark(DayKind::Holiday);
}

// The fixed-date public holidays of a new table.
struct BuiltInHoliday {
    int month;
    int day;
    const char* name;
};
constexpr BuiltInHoliday kBuiltInHolidays[] = {
    {1, 1, "元旦"},       {2, 11, "建国記念の日"},  {4, 29, "みどりの日"},
    {5, 3, "憲法記念日"}, {5, 4, "国民の休日"},     {5, 5, "こどもの日"},
    {11, 3, "文化の日"},  {11, 23, "勤労感謝の日"}, {12, 23, "天皇誕生日"},
};

// The holidays that follow a rule, in the order HolidayOf tries them.
struct RuleHoliday {
    const char* name;
    bool HolidaySettings::*enabled;
    bool (*holds)(int year, int month, int day);
};

bool IsMondayBetween(int year, int month, int day, int first, int last) {
    return day >= first && day <= last && DayOfWeek(year, month, day) == 1;
}

bool IsEquinox(int year, int month, int day, Equinox which) {
    const CalendarDate date = EquinoxDate(year, which);
    return date.month == month && date.day == day;
}

const RuleHoliday kRuleHolidays[] = {
    {"成人の日", &HolidaySettings::seijinDay,
     [](int y, int m, int d) { return y >= 2000 && m == 1 && IsMondayBetween(y, m, d, 8, 14); }},
    {"春分の日", &HolidaySettings::springDay,
     [](int y, int m, int d) { return IsEquinox(y, m, d, Equinox::Vernal); }},
    {"秋分の日", &HolidaySettings::autumnDay,
     [](int y, int m, int d) { return IsEquinox(y, m, d, Equinox::Autumnal); }},
    {"体育の日", &HolidaySettings::sportDay,
     [](int y, int m, int d) { return y >= 2000 && m == 10 && IsMondayBetween(y, m, d, 8, 14); }},
    {"海の日", &HolidaySettings::oceanDay,
     [](int y, int m, int d) { return y >= 2003 && m == 7 && IsMondayBetween(y, m, d, 15, 21); }},
    {"敬老の日", &HolidaySettings::oldManDay,
     [](int y, int m, int d) { return y >= 2003 && m == 9 && IsMondayBetween(y, m, d, 15, 21); }},
};

const std::array<std::string, std::size(kRuleHolidays)>& RuleHolidayNames() {
    static const auto names = [] {
        std::array<std::string, std::size(kRuleHolidays)> result;
        for (std::size_t i = 0; i < result.size(); ++i) result[i] = Cp932Literal(kRuleHolidays[i].name);
        return result;
    }();
    return names;
}

// Older tables carried the moving Mondays as fixed dates; the rules supply them now.
bool IsFormerTableHoliday(std::string_view name) {
    static const std::string names[] = {Cp932Literal("成人の日"), Cp932Literal("体育の日"),
                                        Cp932Literal("海の日"), Cp932Literal("敬老の日")};
    const std::string trimmed = TrimBlanks(name);
    for (const auto& former : names) {
        if (trimmed == former) return true;
    }
    return false;
}

long double SineOfDegrees(long double degrees) {
    return std::sin(degrees / 180.0L * std::numbers::pi_v<long double>);
}

// The Julian day of the equinox. The sums run in extended precision in this order and C is rounded to a
// double before it is subtracted, so that every year lands on the day the calendar has always shown.
long double EquinoxJulianDay(int year, Equinox which) {
    const long double b = year - 2000;
    const auto s = SineOfDegrees;
    if (which == Equinox::Vernal) {
        const long double c = 0.002L * (s(321.0L - 30.37L * b) + s(0.19L * b + 249.0L) +
                                        s(202.0L - 132.57L * b) + s(84.0L - 90.37L * b)) -
                              0.00004871850323926L * b + 0.001L * s(132.0L - 134.81L * b) +
                              0.005L * s(239.0L - 19.34L * b);
        return 2451624.683L + 365.24229L * b + 0.0000001L * b * b - static_cast<double>(c);
    }
    const long double c = 0.002L * (s(485.0L - 30.37L * b) + s(0.19L * b + 249.0L) + s(268.2L - 132.57L * b) +
                                    s(309.2L - 90.37L * b)) +
                          0.00004871850323926L * b + 0.001L * s(244.6L - 134.81L * b) +
                          0.005L * s(248.6L - 19.34L * b);
    return 2451811.096L + 365.24206L * b + 0.0000001L * b * b - static_cast<double>(c);
}

long long WholePart(long double x) {
    return static_cast<long long>(std::trunc(x));
}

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
    if (month < 1 || month > 12 || day < 1 || day > kLeapMonthDays[month - 1]) return 0;
    return kLeapMonthOffset[month - 1] + day;
}

const std::string& HolidayTable::DateLabel(int dayNumber) {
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

void HolidayTable::SetBuiltIn() {
    Clear();
    for (const auto& holiday : kBuiltInHolidays) {
        auto& row = rows_[DayNumber(holiday.month, holiday.day) - 1];
        row.mark = StoredHolidayMark();
        row.name = Cp932Literal(holiday.name);
    }
}

std::string HolidayTable::EntryText(int dayNumber) const {
    const std::string& mark = IsHoliday(dayNumber) ? StoredHolidayMark() : std::string();
    return JoinStoredFields({DateLabel(dayNumber), mark, Name(dayNumber)});
}

void HolidayTable::ReadEntry(int dayNumber, std::string_view value) {
    const auto fields = SplitStoredFields(value, 3);
    Row& row = rows_[dayNumber - 1];
    row.mark = IsHolidayMark(fields[1]) ? StoredHolidayMark() : std::string();
    row.name = fields[2];
    if (IsFormerTableHoliday(row.name)) row = Row{};
}

namespace {
constexpr std::string_view kHolidaySection = "HolidayData";
}

void HolidayTable::ReadFrom(const SectionedFile& file) {
    for (int day = 1; day <= kDayCount; ++day)
        ReadEntry(day, file.Read(kHolidaySection, std::to_string(day), ""));
}

void HolidayTable::WriteTo(SectionedFile& file) const {
    for (int day = 1; day <= kDayCount; ++day) {
        const std::string key = std::to_string(day);
        file.DeleteKey(kHolidaySection, key);
        file.Write(kHolidaySection, key, EntryText(day));
    }
}

bool HolidayTable::Load(const std::string& path, std::string* error) {
    SectionedFile file;
    bool present = false;
    if (!LoadDataFile(path, file, &present, error)) {
        // Keep the user's unreadable file as it is; the built-in table serves meanwhile.
        SetBuiltIn();
        return false;
    }
    if (!present) {
        SetBuiltIn();
        return Save(path, error);
    }
    ReadFrom(file);
    return true;
}

bool HolidayTable::Save(const std::string& path, std::string* error) const {
    return UpdateDataFile(path, error, [this](SectionedFile& file) { WriteTo(file); });
}

CalendarDate DateOfJulianDay(long long julianDay) {
    const long double j = static_cast<long double>(julianDay);
    long double b;
    if (julianDay < 2299161) {
        b = j + 1524.0L;
    } else {
        const long long alpha = WholePart((j - 1867216.25L) / 36524.25L);
        b = j + alpha - WholePart(alpha / 4.0L) + 1525.0L;
    }
    const long long c = WholePart((b - 122.1L) / 365.25L);
    const long long d = WholePart(365.25L * c);
    const long long e = WholePart((b - d) / 30.6001L);
    const int day = static_cast<int>(WholePart(b - d - WholePart(30.6001L * e)));
    const int month = static_cast<int>(e < 13.5 ? e - 1 : e - 13);
    const int year = static_cast<int>(month > 2.5 ? c - 4716 : c - 4715);
    return {year, month, day};
}

CalendarDate EquinoxDate(int year, Equinox which) {
    return DateOfJulianDay(WholePart(EquinoxJulianDay(year, which)));
}

HolidayMark HolidayOf(const HolidayTable& table, const HolidaySettings& settings, int year, int month,
                      int day) {
    HolidayMark result;
    if (IsValidDate(year, month, day)) {
        for (std::size_t i = 0; i < std::size(kRuleHolidays); ++i) {
            const RuleHoliday& rule = kRuleHolidays[i];
            if (!rule.holds(year, month, day)) continue;
            result.name = RuleHolidayNames()[i];
            if (settings.*rule.enabled) result.mark = HolidayCircle();
        }
    }
    const int row = HolidayTable::DayNumber(month, day);
    if (row != 0) {
        if (table.IsHoliday(row)) result.mark = HolidayCircle();
        if (!TrimBlanks(table.Name(row)).empty()) result.name = table.Name(row);
    }
    return result;
}

HolidayMark HolidayOfDay(const HolidayTable& table, const HolidaySettings& settings, CalendarDate date,
                         bool isMonday) {
    HolidayMark result = HolidayOf(table, settings, date.year, date.month, date.day);
    if (isMonday && IsValidDate(date.year, date.month, date.day)) {
        const CalendarDate sunday = PreviousDay(date);
        if (!HolidayOf(table, settings, sunday.year, sunday.month, sunday.day).mark.empty()) {
            result.mark = HolidayCircle();
        }
    }
    return result;
}

std::vector<DatedHoliday> HolidaysOfYear(const HolidayTable& table, const HolidaySettings& settings,
                                         int year) {
    std::vector<DatedHoliday> result;
    if (!IsValidDate(year, 1, 1)) return result;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            const CalendarDate date{year, month, day};
            HolidayMark holiday = HolidayOfDay(table, settings, date, DayOfWeek(year, month, day) == 1);
            if (!holiday.mark.empty() || !holiday.name.empty()) result.push_back({date, std::move(holiday)});
        }
    }
    return result;
}

void MarkMonthHolidays(std::span<DayRecord> rows, int year, int month, const HolidayTable& table,
                       const HolidaySettings& settings, bool newMonth) {
    for (DayRecord& row : rows) {
        const int rowMonth = ParseIntDef(LeftText(row.date, 2), 1);
        const int rowDay = ParseIntDef(row.date.size() > 3 ? row.date.substr(3, 2) : std::string(), 1);
        const CalendarDate date{RegisterRowYear(year, month, rowMonth), rowMonth, rowDay};

        const HolidayMark found = HolidayOfDay(table, settings, date, row.weekday == WeekdayName(1));
        if (TrimBlanks(row.mark).empty() && !found.mark.empty()) row.mark = HolidayCircle();
        if (TrimBlanks(row.memo).empty() && !found.name.empty()) row.memo = found.name;

        if (newMonth) {
            for (int weekday = 0; weekday < 7; ++weekday) {
                if (row.weekday == WeekdayName(weekday) && settings.weekCheck[weekday])
                    row.mark = HolidayCircle();
            }
        }
    }
}

}  // namespace zazeri
