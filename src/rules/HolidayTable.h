#pragma once
// Public and company holidays: the user's table of 366 leap-year days ("Holiday.dat"), the six holidays
// that follow a rule (moving Mondays and the two equinoxes), the Monday after a Sunday holiday, and the
// marking of a register month's rows.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CalendarDate.h"
#include "core/DayRecord.h"

namespace zazeri {

class SectionedFile;

// The holiday switches of the settings. weekCheck[0] is Week1Check (Sunday) … weekCheck[6] Week7Check
// (Saturday); the six rule flags are SeijinDay, SpringDay, AutumnDay, SportDay, OceanDay, OldManDay.
struct HolidaySettings {
    bool seijinDay = true;
    bool springDay = true;
    bool autumnDay = true;
    bool sportDay = true;
    bool oceanDay = true;
    bool oldManDay = true;
    std::array<bool, 7> weekCheck = {true, false, false, false, false, false, true};
};

// What the calendar says about one date: the name for the memo (possibly empty) and "○" or empty.
struct HolidayMark {
    std::string name;
    std::string mark;

    bool operator==(const HolidayMark&) const = default;
};

// The mark a holiday row is written with: " ○ ".
const std::string& StoredHolidayMark();
// True when a mark text, blanks trimmed, is "○".
bool IsHolidayMark(std::string_view mark);

class HolidayTable {
  public:
    static constexpr int kDayCount = 366;

    // Every day an ordinary day (no mark, no name).
    HolidayTable();

    // The row of (month, day) in a leap year, 1 … 366; 0 when there is no such day.
    static int DayNumber(int month, int day);
    // " 1月 1日" … "12月31日" (CP932) of a row 1 … 366.
    static const std::string& DateLabel(int dayNumber);

    // Row access, dayNumber 1 … 366. The mark is " ○ " for a holiday, empty otherwise.
    const std::string& Mark(int dayNumber) const { return rows_[dayNumber - 1].mark; }
    const std::string& Name(int dayNumber) const { return rows_[dayNumber - 1].name; }
    void SetMark(int dayNumber, std::string mark) { rows_[dayNumber - 1].mark = std::move(mark); }
    void SetName(int dayNumber, std::string name) { rows_[dayNumber - 1].name = std::move(name); }
    // True when the row's mark trims to "○".
    bool IsHoliday(int dayNumber) const;

    void Clear();
    // The table used when no file exists: the fixed-date public holidays.
    void SetBuiltIn();

    // One stored entry: "label,mark,name," with every "," inside a field written as "." and the
    // leading blanks of the whole value removed.
    std::string EntryText(int dayNumber) const;
    // Reads a stored entry into a row. The label field is ignored (it follows from the calendar); the
    // names of the four holidays that now come from rules are dropped together with their mark.
    void ReadEntry(int dayNumber, std::string_view value);

    void ReadFrom(const SectionedFile& file);
    void WriteTo(SectionedFile& file) const;

    // Reads the file. A missing file gives the built-in table, which is written at once. A file that
    // exists but cannot be read leaves the built-in table in memory and the file untouched. false and a
    // message (CP932) in error when reading or writing failed.
    bool Load(const std::string& path, std::string* error);
    bool Save(const std::string& path, std::string* error) const;

  private:
    struct Row {
        std::string mark;
        std::string name;
    };
    std::array<Row, kDayCount> rows_;
};

enum class Equinox { Vernal, Autumnal };

// The calendar date of a Julian day number (Julian calendar before 15 October 1582).
CalendarDate DateOfJulianDay(long long julianDay);
// The date of the equinox of a year by the astronomical series the calendar has always used.
CalendarDate EquinoxDate(int year, Equinox which);

// The name and mark a date gets from the rules and the table.
HolidayMark HolidayOf(const HolidayTable& table, const HolidaySettings& settings, int year, int month,
                      int day);

// HolidayOf, and for a Monday also the substitute rule: when the day before carries a holiday mark, the
// Monday is a holiday too (under its own name, if any).
HolidayMark HolidayOfDay(const HolidayTable& table, const HolidaySettings& settings, CalendarDate date,
                         bool isMonday);

struct DatedHoliday {
    CalendarDate date;
    HolidayMark holiday;

    bool operator==(const DatedHoliday&) const = default;
};

// Every day of a year that the calendar marks or names, substitute Mondays included, in date order.
// Weekly company holidays are not part of it.
std::vector<DatedHoliday> HolidaysOfYear(const HolidayTable& table, const HolidaySettings& settings,
                                         int year);

// Applies the holidays to the rows of register month year/month. Only blank marks and blank memos are
// filled; a new month (newMonth) also gets the weekly company holidays, which replace any mark.
void MarkMonthHolidays(std::span<DayRecord> rows, int year, int month, const HolidayTable& table,
                       const HolidaySettings& settings, bool newMonth);

}  // namespace zazeri
