#pragma once
// The period summary: the month totals that the register stored in each month file over a range of months,
// with the total, average, maximum and minimum rows. Only month files are read; nothing is written.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CalendarDate.h"
#include "core/RegisterMonth.h"
#include "core/TextForms.h"
#include "rules/OvertimeLimits.h"

namespace zazeri {

class SettingsStore;

// Where the month files are and what the figures depend on.
struct PeriodSource {
    std::string dataFolder;  // the current user's data folder
    float morningLeaveDays =
        -0.5f;  // HanDayAM read as a one-decimal number; a 前 day counts its absolute value
    float afternoonLeaveDays = -0.5f;
    bool halfDayLeaveAsHalf = false;  // Hankyu05: attendance with one decimal instead of whole days
};

// The period source of the store's current user.
PeriodSource PeriodSourceOf(const SettingsStore& store);

// The figures of one month, as its file stores them.
struct MonthFigures {
    float attendance = 0;       // 出勤: SyukinDay, holiday attendance included
    float holidayWork = 0;      // 休出: KyujituDay
    float leave = 0;            // 有給: 有 days, plus the half-day values of 前 and 後 days
    float substitute = 0;       // 代休: 代 days
    float absence = 0;          // 欠勤: 欠 days
    MinuteCount overtime = 0;   // 普通: ZazeriTime
    MinuteCount lateNight = 0;  // 深夜: ShinyaTime
    MinuteCount workTime = 0;   // 勤務: KinmuTime

    MinuteCount OvertimeSum() const { return overtime + lateNight; }  // 合計
};

// The figures of year/month; false (and *figures untouched) when the month has no data: no file, or
// SyukinDay not above 0. A file that exists but cannot be read has no data; *error then holds the message.
bool ReadMonthFigures(const PeriodSource& source, int year, int month, MonthFigures* figures,
                      std::string* error = nullptr);
// The figures of year/month that the limits of the overtime agreement read: the law's count of its day rows
// as the month file stores them, with week as the month before left it (week holds the week after it on
// return, none when the month has no file), and the register's overtime beside it; zero when there is no
// file. false when the file exists but cannot be read: the figures are then marked unreadable and *error
// holds the message.
bool ReadMonthOvertime(const PeriodSource& source, YearMonth month, const WorkRules& rules,
                       StatutoryWeek& week, MonthOvertime* figures, std::string* error);
// True when the month file exists and its SyukinDay, read as a one-decimal number, is above 0. A file that
// cannot be read is without data; *error then holds the message when it is still empty.
bool CheckMonthData(const PeriodSource& source, int year, int month, std::string* error = nullptr);

// The range the window's four fields give, brought into 1990/01 … 2090/12.
struct Period {
    YearMonth start;
    YearMonth end;

    bool operator==(const Period&) const = default;
};
Period PeriodFromFields(std::string_view startYear, std::string_view startMonth, std::string_view endYear,
                        std::string_view endMonth);
// False when the end lies before the start.
bool IsPeriodInOrder(const Period& period);

constexpr YearMonth kFirstPeriodMonth{1990, 1};
constexpr YearMonth kLastPeriodMonth{2090, 12};

// The start and the eleven months after it.
Period YearFrom(YearMonth start);
// The twelve months from startMonth (1 … 12) that contain today's month.
Period CurrentYear(int startMonth, CalendarDate today);
// The first and last month with data between 1990/01 and 2090/12, or nothing when no month has data.
// *error receives the message of the first month file that could not be read (it counts as without data).
std::optional<Period> AllDataPeriod(const PeriodSource& source, std::string* error = nullptr);

// Columns 1 … 9 of the table.
enum PeriodColumn : int {
    kPeriodAttendance = 1,
    kPeriodHolidayWork = 2,
    kPeriodLeave = 3,
    kPeriodSubstitute = 4,
    kPeriodAbsence = 5,
    kPeriodOvertime = 6,
    kPeriodLateNight = 7,
    kPeriodOvertimeSum = 8,
    kPeriodWorkTime = 9,
};
constexpr int kPeriodColumnCount = 10;

// The header texts of columns 0 … 9 (CP932).
const std::array<std::string, kPeriodColumnCount>& PeriodHeaderTexts();

struct PeriodRow {
    std::array<std::string, kPeriodColumnCount> cells;  // column 0 is the label
    bool hasData = false;                               // month rows only
    bool counted = false;                               // month rows: counts for the average
};

// The table of a period: the month rows in order, then 合計, 平均, 最高, 最低.
struct PeriodSummary {
    Period period;
    int monthCount = 0;           // n, the number of month rows
    std::vector<PeriodRow> rows;  // rows[0] is table row 1

    const PeriodRow& TotalRow() const { return rows[monthCount]; }
    const PeriodRow& AverageRow() const { return rows[monthCount + 1]; }
    const PeriodRow& MaximumRow() const { return rows[monthCount + 2]; }
    const PeriodRow& MinimumRow() const { return rows[monthCount + 3]; }
};

// The summary of a period whose end is not before its start. *error receives the message of the first
// month file that could not be read (that month shows as without data).
PeriodSummary BuildPeriodSummary(const PeriodSource& source, const Period& period,
                                 std::string* error = nullptr);
// The summary of AllDataPeriod's range, every month file read once; nothing when no month has data.
std::optional<PeriodSummary> AllDataSummary(const PeriodSource& source, std::string* error = nullptr);

// The year and month of a month row's label ("2024/04"), or nothing for another row.
std::optional<YearMonth> PeriodRowMonth(const PeriodSummary& summary, int tableRow);

// How a cell of a month row is drawn: blue when the month is not counted, red when its value is above
// the average row's, else the normal colour.
enum class PeriodCellColour { kNormal, kAboveAverage, kNotCounted };
PeriodCellColour PeriodCellColourOf(const PeriodSummary& summary, int tableRow, int column);

// Whether a black line runs along the bottom edge of a table row (every twelfth month, the last month,
// the total, average and maximum rows), and along the right edge of a column (5 and 8).
bool PeriodRowHasBottomLine(const PeriodSummary& summary, int tableRow);
bool PeriodColumnHasRightLine(int column);

}  // namespace zazeri
