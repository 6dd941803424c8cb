/*
 * Builds the period summary table from the month totals stored in each month file, reading files
 * and never writing them. A PeriodSource supplies the data folder and the half-day leave values.
 * ReadMonthFigures loads one file, rejects a month whose SyukinDay is not above 0, and gathers its
 * day counts and stored times. SummaryOf walks the months from start to end through a figures
 * callback and fills one row per month. It adds up the total, average, maximum and minimum values
 * on the way and then appends those four rows. AllDataSummary scans 1990/01 … 2090/12 once and
 * feeds the figures it kept to the same builder.
 */
#include "register/PeriodSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Cp932.h"
#include "core/DataFile.h"
#include "core/MonthFile.h"
#include "core/SettingsStore.h"
#include "core/UserRoot.h"
#include "rules/DayKind.h"
#include "rules/WorkRules.h"

namespace zazeri {
namespace {

constexpr std::string_view kSystem = "System";
constexpr std::string_view kDayData = "DayData";
// A month counts for the average, maximum and minimum from this attendance on.
constexpr float kCountedAttendance = 15.0f;

// Joins folder and name with exactly one slash: "data" and "data/" both give "data/" plus the
// name, and an empty folder gives the bare name.
std::string MonthFilePathIn(const std::string& folder, int year, int month) {
    const std::string name = MonthFileName(year, month);
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

float Attendance(const SectionedFile& file) {
    // A missing key reads as an empty text and so as the default 0, which makes the month count as
    // without data.
    return ParseDecimalDef(file.Read(kSystem, "SyukinDay", ""), 1, 0);
}

// Reads the month file; false when it is missing or cannot be read.
bool LoadMonthFile(const PeriodSource& source, int year, int month, SectionedFile& file, std::string* error) {
    bool present = false;
    std::string message;
    const bool ok = LoadDataFile(MonthFilePathIn(source.dataFolder, year, month), file, &present, &message);
    // Only the first failure's message is kept, because an error that already holds text is left
    // alone. A scan over many months therefore reports the first unreadable file; a missing file
    // returns false without a message.
    if (!ok && error && error->empty()) *error = message;
    return ok && present;
}

// The day counts of the marks: whole days of 有, 代 and 欠, and the half-day values of 前 and 後.
void CountDayMarks(const SectionedFile& file, const PeriodSource& source, MonthFigures& figures) {
    // A missing or malformed LastDay gives 0, so no day is looked at and all three counts stay 0.
    const int lastDay = ParseIntDef(file.Read(kSystem, "LastDay", "0"), 0);
    float leave = 0;
    int substitute = 0;
    int absence = 0;
    for (int day = 1; day <= lastDay; ++day) {
        // The day's kind comes from field 3 of its DayData line.
        switch (DayKindOfMark(CsvField(file.Read(kDayData, std::to_string(day), ""), 3))) {
            case DayKind::Leave:
                leave += 1;
                break;
            case DayKind::LeaveAM:
                // fabs makes the sign of the setting irrelevant: with the default -0.5, a 前 day
                // adds 0.5.
                leave += std::fabs(source.morningLeaveDays);
                break;
            case DayKind::LeavePM:
                leave += std::fabs(source.afternoonLeaveDays);
                break;
            case DayKind::Compensatory:
                ++substitute;
                break;
            case DayKind::Absence:
                ++absence;
                break;
            default:
                break;
        }
    }
    // The counts pass through their one-decimal texts, as the table shows them.
    figures.leave = ParseDecimalDef(FormatDecimal(6, 1, leave), 1, 0);
    figures.substitute = ParseDecimalDef(FormatDecimal(6, 1, substitute), 0, 0);
    figures.absence = ParseDecimalDef(FormatDecimal(6, 1, absence), 0, 0);
}

int MonthIndex(YearMonth month) {
    // Months counted from year 0, month 1, so comparing indices orders YearMonths and their
    // difference is an offset. 1990/01 … 2090/12 spans 100 × 12 + 12 = 1212 months.
    return MonthsBetween({0, 1}, month);
}

// The nine values of a row, in column order; the day values as numbers, the times as minutes (in 64 bits:
// a thousand months of 999:59 pass what 32 bits hold).
struct RowValues {
    std::array<float, 5> days{};
    std::array<std::int64_t, 4> minutes{};  // 普通, 深夜, 合計, 勤務

    static RowValues Of(const MonthFigures& f) {
        // The day values follow columns 1 … 5; minutes index 2 is built from 普通 and 深夜 rather than
        // stored.
        return {{f.attendance, f.holidayWork, f.leave, f.substitute, f.absence},
                {f.overtime, f.lateNight, f.OvertimeSum(), f.workTime}};
    }
};

// A time cell, held at its five-digit field.
std::string TimeCell(std::int64_t minutes) {
    // Minutes beyond the five-digit field are clamped before formatting, so a long period's total
    // cannot widen the cell.
    return FormatTimeText(ClampToTimeField(minutes, 5), 5, true);
}

// The minutes a time cell shows.
MinuteCount Shown(std::int64_t minutes) {
    // Round trip through the cell text, so a value built from it matches what the table displays
    // after clamping.
    return ParseTimeText(TimeCell(minutes));
}

// Fills columns 1 … 9; attendance as the rows of months and the total show it, or always with one decimal.
void FillCells(PeriodRow& row, const RowValues& v, bool attendanceAsDayCount, bool halfDayLeaveAsHalf) {
    // Attendance is formatted with one decimal first; only when asked is it then reshaped by
    // FormatDayCount under the half-day setting.
    const std::string attendance = FormatDecimal(6, 1, v.days[0]);
    row.cells[kPeriodAttendance] =
        attendanceAsDayCount ? FormatDayCount(attendance, halfDayLeaveAsHalf) : attendance;
    for (int i = 1; i < 5; ++i) row.cells[kPeriodAttendance + i] = FormatDecimal(6, 1, v.days[i]);
    // Columns 6 … 9 take minutes 0 … 3 in order.
    for (int i = 0; i < 4; ++i) row.cells[kPeriodOvertime + i] = TimeCell(v.minutes[i]);
}

// The 合計 of the total and average rows is the sum of the 普通 and 深夜 they show.
void SumShownOvertime(RowValues& v) {
    // Summing the shown values keeps 合計 equal to 普通 + 深夜 as displayed, even when either was
    // clamped.
    v.minutes[2] = std::int64_t{Shown(v.minutes[0])} + Shown(v.minutes[1]);
}

PeriodRow SummaryRow(std::string_view utf8Label) {
    PeriodRow row;
    // The label is converted to CP932, the table's encoding; the other cells stay empty until
    // FillCells.
    row.cells[0] = Cp932Literal(utf8Label);
    return row;
}

}  // namespace

PeriodSource PeriodSourceOf(const SettingsStore& store) {
    const SettingsRecord& r = store.record();
    PeriodSource source;
    source.dataFolder = UserDataPath(store.paths(), store.currentUser(), "");
    source.morningLeaveDays = MorningLeaveDaysOf(r);
    source.afternoonLeaveDays = AfternoonLeaveDaysOf(r);
    // This setting decides how the month and total rows show attendance.
    source.halfDayLeaveAsHalf = r.hankyu05;
    return source;
}

bool ReadMonthFigures(const PeriodSource& source, int year, int month, MonthFigures* figures,
                      std::string* error) {
    SectionedFile file;
    if (!LoadMonthFile(source, year, month, file, error)) return false;
    MonthFigures f;
    f.attendance = Attendance(file);
    // Zero or negative attendance is treated as no data, and *figures stays untouched because it
    // is written only at the end.
    if (!(f.attendance > 0)) return false;
    f.holidayWork = ParseDecimalDef(file.Read(kSystem, "KyujituDay", ""), 1, 0);
    CountDayMarks(file, source, f);
    // The times are the month totals as the file stores them, not recomputed from the day rows.
    f.overtime = StoredMonthTotal(file.Read(kSystem, "ZazeriTime", ""));
    f.lateNight = StoredMonthTotal(file.Read(kSystem, "ShinyaTime", ""));
    f.workTime = StoredMonthTotal(file.Read(kSystem, "KinmuTime", ""));
    *figures = f;
    return true;
}

bool ReadMonthOvertime(const PeriodSource& source, YearMonth month, const WorkRules& rules,
                       StatutoryWeek& week, MonthOvertime* figures, std::string* error) {
    SectionedFile file;
    std::string message;
    *figures = MonthOvertime{month};
    // week is reset first, so a month without a file passes no week on to the next month.
    week = {};
    if (!LoadMonthFile(source, month.year, month.month, file, &message)) {
        // LoadMonthFile fails both for a missing and for an unreadable file, but only the
        // unreadable one leaves a message. An empty message is taken as no file: the figures stay
        // zero and the call succeeds.
        figures->readable = message.empty();
        // *error is overwritten here, and cleared when there is no file, unlike the keep-the-first
        // rule of the other readers.
        if (error) *error = message;
        return figures->readable;
    }
    MonthRecord record;
    // Only the first dayCount rows of the record are handed to MonthOvertimeOf.
    ReadMonthFile(file, record);
    *figures = MonthOvertimeOf(month, std::span(record.rows.data(), record.dayCount), rules, week);
    return true;
}

bool CheckMonthData(const PeriodSource& source, int year, int month, std::string* error) {
    SectionedFile file;
    // Loads the whole file just to test SyukinDay; the short-circuit skips that read when the file
    // is missing or unreadable.
    return LoadMonthFile(source, year, month, file, error) && Attendance(file) > 0;
}

Period PeriodFromFields(std::string_view startYear, std::string_view startMonth, std::string_view endYear,
                        std::string_view endMonth) {
    // Each field is clamped on its own, so the start may still lie after the end; IsPeriodInOrder
    // checks that.
    return {{ClampYear(startYear), ClampMonth(startMonth)}, {ClampYear(endYear), ClampMonth(endMonth)}};
}

bool IsPeriodInOrder(const Period& period) {
    // The labels are fixed-width year/month texts such as "2024/04", the form PeriodRowMonth
    // parses, so text order is month order.
    return YearMonthLabel(period.end) >= YearMonthLabel(period.start);
}

Period YearFrom(YearMonth start) {
    // AddMonths carries into the next year: a start of 2024/04 ends at 2025/03.
    return {start, AddMonths(start, 11)};
}

Period CurrentYear(int startMonth, CalendarDate today) {
    const int m = std::clamp(startMonth, 1, 12);
    // With startMonth 4 and today 2025/02, February is before April, so the year runs 2024/04 …
    // 2025/03. Today 2025/04 gives 2025/04 … 2026/03.
    return YearFrom({today.month >= m ? today.year : today.year - 1, m});
}

std::optional<Period> AllDataPeriod(const PeriodSource& source, std::string* error) {
    std::optional<Period> found;
    for (YearMonth m = kFirstPeriodMonth; MonthIndex(m) <= MonthIndex(kLastPeriodMonth);
         m = AddMonths(m, 1)) {
        // An unreadable file is skipped like a missing one; only the first such message reaches
        // *error.
        if (!CheckMonthData(source, m.year, m.month, error)) continue;
        if (!found) found = Period{m, m};
        // end moves to each later month with data, so months without data inside the range still
        // fall inside the period.
        found->end = m;
    }
    return found;
}

const std::array<std::string, kPeriodColumnCount>& PeriodHeaderTexts() {
    // Built on the first call and reused afterwards.
    static const std::array<std::string, kPeriodColumnCount> texts = {
        Cp932Literal(" 年 月 "),  Cp932Literal(" 出勤 "),   Cp932Literal(" 休出 "),
        Cp932Literal(" 有給 "),   Cp932Literal(" 代休 "),   Cp932Literal(" 欠勤 "),
        Cp932Literal(" 普  通 "), Cp932Literal(" 深  夜 "), Cp932Literal(" 合  計 "),
        Cp932Literal(" 勤  務 "),
    };
    return texts;
}

namespace {
// The summary of a period whose figures come from figuresOf(month, *figures), false for a month without data.
PeriodSummary SummaryOf(const Period& period, bool halfDayLeaveAsHalf,
                        const std::function<bool(YearMonth, MonthFigures*)>& figuresOf) {
    PeriodSummary summary;
    summary.period = period;
    // total sums every month with data; averageSum, maximum and minimum take counted months only.
    // Minutes index 2 is never accumulated and is filled later from the shown 普通 and 深夜.
    RowValues total, averageSum, maximum, minimum;
    int counted = 0;

    for (YearMonth m = period.start; MonthIndex(m) <= MonthIndex(period.end); m = AddMonths(m, 1)) {
        PeriodRow row;
        // Every month of the range gets a row, so a month without data keeps only its label, with
        // hasData and counted false.
        row.cells[0] = YearMonthLabel(m);
        MonthFigures figures;
        if (figuresOf(m, &figures)) {
            const RowValues v = RowValues::Of(figures);
            row.hasData = true;
            FillCells(row, v, true, halfDayLeaveAsHalf);
            for (int i = 0; i < 5; ++i) total.days[i] += v.days[i];
            for (int i : {0, 1, 3}) total.minutes[i] += v.minutes[i];
            // A month counts when attendance plus holiday work reaches 15: 14 + 1 counts, 14.5 + 0
            // does not.
            row.counted = figures.attendance + figures.holidayWork >= kCountedAttendance;
            if (row.counted) {
                // The first counted month seeds both extremes, so their starting zeros never win.
                // With no counted month, the maximum and minimum rows show zeros.
                if (counted == 0) maximum = minimum = v;
                for (int i = 0; i < 5; ++i) {
                    maximum.days[i] = std::max(maximum.days[i], v.days[i]);
                    minimum.days[i] = std::min(minimum.days[i], v.days[i]);
                    averageSum.days[i] += v.days[i];
                }
                for (int i = 0; i < 4; ++i) {
                    maximum.minutes[i] = std::max(maximum.minutes[i], v.minutes[i]);
                    minimum.minutes[i] = std::min(minimum.minutes[i], v.minutes[i]);
                }
                for (int i : {0, 1, 3}) averageSum.minutes[i] += v.minutes[i];
                ++counted;
            }
        }
        summary.rows.push_back(std::move(row));
    }
    // monthCount fixes where the summary rows begin: rows[monthCount] is 合計.
    summary.monthCount = static_cast<int>(summary.rows.size());

    SumShownOvertime(total);
    PeriodRow totalRow = SummaryRow(" 合 計 ");
    FillCells(totalRow, total, true, halfDayLeaveAsHalf);

    // Averages are taken in single precision; minutes round half away from zero.
    const float divisor = static_cast<float>(std::max(counted, 1));
    // The divisor is at least 1, so with no counted month every average is 0 / 1 = 0.
    RowValues average;
    for (int i = 0; i < 5; ++i) average.days[i] = averageSum.days[i] / divisor;
    for (int i : {0, 1, 3})
        average.minutes[i] = RoundHalfAway(static_cast<float>(averageSum.minutes[i]) / divisor);
    SumShownOvertime(average);
    PeriodRow averageRow = SummaryRow(" 平 均 ");
    // Average, maximum and minimum show attendance as plain one-decimal text, never through
    // FormatDayCount.
    FillCells(averageRow, average, false, halfDayLeaveAsHalf);

    PeriodRow maximumRow = SummaryRow(" 最 高 ");
    FillCells(maximumRow, maximum, false, halfDayLeaveAsHalf);
    PeriodRow minimumRow = SummaryRow(" 最 低 ");
    FillCells(minimumRow, minimum, false, halfDayLeaveAsHalf);

    // Appended in the order TotalRow … MinimumRow index them after the month rows.
    for (PeriodRow* row : {&totalRow, &averageRow, &maximumRow, &minimumRow}) summary.rows.push_back(*row);
    return summary;
}
}  // namespace

PeriodSummary BuildPeriodSummary(const PeriodSource& source, const Period& period, std::string* error) {
    // Each month file is read as its row is built; *error gets the first unreadable file's
    // message.
    return SummaryOf(period, source.halfDayLeaveAsHalf, [&](YearMonth m, MonthFigures* figures) {
        return ReadMonthFigures(source, m.year, m.month, figures, error);
    });
}

std::optional<PeriodSummary> AllDataSummary(const PeriodSource& source, std::string* error) {
    // Every month file is read once: the scan keeps the figures it finds for the summary.
    std::vector<std::optional<MonthFigures>> found(MonthIndex(kLastPeriodMonth) -
                                                   MonthIndex(kFirstPeriodMonth) + 1);
    // The range grows as in AllDataPeriod, but the figures found are kept, so no file is read a
    // second time.
    std::optional<Period> period;
    for (YearMonth m = kFirstPeriodMonth; MonthIndex(m) <= MonthIndex(kLastPeriodMonth);
         m = AddMonths(m, 1)) {
        MonthFigures figures;
        // ReadMonthFigures applies the same test as CheckMonthData (file present, SyukinDay above
        // 0), so the range matches AllDataPeriod's.
        if (!ReadMonthFigures(source, m.year, m.month, &figures, error)) continue;
        // The slot is the month's offset from 1990/01: 1991/03 goes to slot 12 + 2 = 14.
        found[MonthIndex(m) - MonthIndex(kFirstPeriodMonth)] = figures;
        if (!period) period = Period{m, m};
        period->end = m;
    }
    if (!period) return std::nullopt;
    return SummaryOf(*period, source.halfDayLeaveAsHalf, [&](YearMonth m, MonthFigures* figures) {
        // The period lies inside the scanned range, so every month SummaryOf asks for has a slot.
        const auto& month = found[MonthIndex(m) - MonthIndex(kFirstPeriodMonth)];
        if (month) *figures = *month;
        return month.has_value();
    });
}

std::optional<YearMonth> PeriodRowMonth(const PeriodSummary& summary, int tableRow) {
    // Only table rows 1 … monthCount are month rows; row 0 is the header and rows after n are the
    // summary rows.
    if (tableRow < 1 || tableRow > summary.monthCount) return std::nullopt;
    const std::string& label = summary.rows[tableRow - 1].cells[0];
    // The year is the first four characters and the month the two from index 5: "2024/04" gives
    // 2024 and 4.
    return YearMonth{ParseIntDef(LeftText(label, 4), 0),
                     ParseIntDef(label.substr(std::min<size_t>(5, label.size()), 2), 0)};
}

PeriodCellColour PeriodCellColourOf(const PeriodSummary& summary, int tableRow, int column) {
    // The label column, the header, the summary rows and columns out of range all draw normally.
    if (tableRow < 1 || tableRow > summary.monthCount || column < 1 || column >= kPeriodColumnCount)
        return PeriodCellColour::kNormal;
    const PeriodRow& row = summary.rows[tableRow - 1];
    // A month without data has counted false too, so it draws in the not-counted colour.
    if (!row.counted) return PeriodCellColour::kNotCounted;
    const std::string& cell = row.cells[column];
    const std::string& average = summary.AverageRow().cells[column];
    // The day counts of 代休 and 欠勤 read as times keep their order, as the drawing has always compared
    // them.
    const bool above = column <= kPeriodLeave ? ParseDecimalDef(cell, 1, 0) > ParseDecimalDef(average, 1, 0)
                                              : ParseTimeText(cell) > ParseTimeText(average);
    return above ? PeriodCellColour::kAboveAverage : PeriodCellColour::kNormal;
}

bool PeriodRowHasBottomLine(const PeriodSummary& summary, int tableRow) {
    const int n = summary.monthCount;
    if (tableRow == 0) return true;
    // Within the month rows the line falls after each twelfth row and after the last: with n = 14,
    // rows 12 and 14.
    if (tableRow >= 1 && tableRow <= n) return tableRow % 12 == 0 || tableRow == n;
    // Rows n + 1 … n + 3 are 合計, 平均 and 最高; 最低, the last row, gets none.
    return tableRow >= n + 1 && tableRow <= n + 3;
}

bool PeriodColumnHasRightLine(int column) {
    // Columns 5 and 8 close the day group and the overtime group.
    return column == kPeriodAbsence || column == kPeriodOvertimeSum;
}

}  // namespace zazeri
