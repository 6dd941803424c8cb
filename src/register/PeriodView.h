#pragma once
// The arbitrary period view: any 1 … 31 consecutive days gathered from the month files of the register
// months that hold them, shown in the month grid as if they were one month.

#include <array>
#include <string>

#include "core/CalendarDate.h"
#include "core/MonthRecord.h"
#include "core/RegisterMonth.h"
#include "core/SectionedFile.h"
#include "register/MonthStore.h"

namespace zazeri {

constexpr int kMaxPeriodDays = kMaxMonthDays;

// daysFromStartToEnd = end date − start date in days. A period has 1 … 31 days.
bool PeriodAccepted(int daysFromStartToEnd);

// The month files that can hold the days of a period from start: the start date's calendar month and the
// two after it (a register month never begins after the calendar month it is named by).
std::array<YearMonth, 3> PeriodMonthFiles(CalendarDate start);

// The record cleared (rows, marks, colours and totals) with one row per day from start: date (" 4/ 1") and
// weekday. year and month are those of the last day.
void FillPeriodDates(MonthRecord& record, CalendarDate start, int days);

// Every day line of a month file whose date is one of the record's rows replaces that row. Returns the
// number of rows filled.
int FillPeriodFromMonthFile(MonthRecord& record, const SectionedFile& file);

// The period in the record: its dates, then the days the three month files hold (a missing file adds
// nothing); the snapshot is taken. false and a message (CP932) when a file exists but cannot be read; the
// others are still used.
bool LoadPeriod(MonthRecord& record, CalendarDate start, int days, const MonthContext& context,
                std::string* error);

}  // namespace zazeri
