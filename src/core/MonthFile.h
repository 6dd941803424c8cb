#pragma once
// The month file "YYYYMM.dat": section System with the day count and the stored totals, section DayData
// with one line of fourteen comma-terminated fields per day row.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/MonthRecord.h"
#include "core/SectionedFile.h"
#include "core/TextForms.h"

namespace zazeri {

// The longest memo a day can hold: with it the stored line of a day stays within the 1023 bytes a reader
// returns, whatever else the row holds after a recalculation. The grid stops typing at this length.
constexpr std::size_t kMemoByteLimit = 900;

// A month total as the side panel shows it and the month file stores it, held at its three-digit field
// (999:59) so that it reads back as the value written.
std::string MonthTotalText(std::int64_t minutes);
// A stored month total in minutes, held at the same field however large the stored text.
MinuteCount StoredMonthTotal(std::string_view text);

// A day's 合計 (normal plus late-night overtime) as the month CSV and the monthly report show it.
std::string DayOvertimeSumText(const DayRecord& day);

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
