#pragma once
// Public and company holidays: the national holidays of the law, the user's own table of 366 leap-year days
// ("Holiday.dat", the company's days), and the marking of a register month's rows.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CalendarDate.h"
#include "core/DayRecord.h"
#include "rules/NationalHolidays.h"

namespace zazeri {

class SectionedFile;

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
    // The month and day of a row 1 … 366.
    static std::pair<int, int> MonthDay(int dayNumber);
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

    // One stored entry: "label,mark,name," with every "," inside a field written as "." and the
    // leading blanks of the whole value removed.
    std::string EntryText(int dayNumber) const;
    // Reads a stored entry into a row. The label field is ignored (it follows from the calendar). A row
    // that holds a national holiday, left there by the tables of older versions, is dropped together with
    // its mark: the law's calendar supplies those days now.
    void ReadEntry(int dayNumber, std::string_view value);

    void ReadFrom(const SectionedFile& file);
    void WriteTo(SectionedFile& file) const;

    // Reads the file. A missing file gives a table without any day, which is written at once. A file that
    // exists but cannot be read leaves such a table in memory and the file untouched. false and a message
    // (CP932) in error when reading or writing failed.
    bool Load(const std::string& path, std::string* error);
    bool Save(const std::string& path, std::string* error) const;

  private:
    struct Row {
        std::string mark;
        std::string name;
    };
    std::array<Row, kDayCount> rows_;
};

// The name and mark of a date: the law's holiday of the date (marked as the switches say), then the user's
// row of (month, day), whose mark adds a holiday and whose name, when not blank, replaces the law's name.
// national must be the year of the date.
HolidayMark HolidayOf(const HolidayTable& table, const NationalHolidayYear& national, int month, int day);
HolidayMark HolidayOf(const HolidayTable& table, const HolidaySettings& settings, int year, int month,
                      int day);

struct DatedHoliday {
    CalendarDate date;
    HolidayMark holiday;

    bool operator==(const DatedHoliday&) const = default;
};

// Every day of a year that the calendar marks or names, substitute days and days between holidays
// included, in date order. Weekly company holidays are not part of it.
std::vector<DatedHoliday> HolidaysOfYear(const HolidayTable& table, const HolidaySettings& settings,
                                         int year);

// Applies the holidays to the rows of register month year/month. Only blank marks and blank memos are
// filled; a new month (newMonth) also gets the weekly company holidays, which replace any mark.
void MarkMonthHolidays(std::span<DayRecord> rows, int year, int month, const HolidayTable& table,
                       const HolidaySettings& settings, bool newMonth);

}  // namespace zazeri
