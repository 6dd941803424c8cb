#pragma once
// The month file "YYYYMM.dat": section System with the day count and the stored totals, section DayData
// with one line of fourteen comma-terminated fields per day row.

#include <string>

#include "core/MonthRecord.h"
#include "core/SectionedFile.h"

namespace zazeri {

// The longest memo a day can hold: with it the stored line of a day stays within the 1023 bytes a reader
// returns, whatever else the row holds after a recalculation. The grid stops typing at this length.
constexpr std::size_t kMemoByteLimit = 900;

// "200203.dat"
std::string MonthFileName(int year, int month);

// The rows and totals of a month file (rows and totals cleared first). The panel's 合計 is derived from
// the stored normal and late-night totals; nothing else is validated.
void ReadMonthFile(const SectionedFile& file, MonthRecord& month);

// Writes the day count, totals and rows into file, replacing the old keys.
void WriteMonthFile(const MonthRecord& month, SectionedFile& file);

// One stored day line: fourteen fields each closed by ",", commas inside texts written as ".", leading
// blanks of the whole line removed.
std::string DayLine(const DayRecord& row);
// A stored day line back into a row; a line with fewer fields fills what it has.
DayRecord ParseDayLine(std::string_view line);

}  // namespace zazeri
