// The holiday table: any Holiday.dat reads into 366 rows that save, load and save again to the same bytes,
// and the calendar built on it lists each year's days in order and marks a month without fault.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "core/SectionedFile.h"
#include "rules/HolidayTable.h"

using namespace zazeri;
using namespace zazeri::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    HolidaySettings settings;
    // The holiday switches take the bits of one byte in turn.
    const std::uint8_t switches = in.Byte();
    bool HolidaySettings::*const kSwitches[] = {
        &HolidaySettings::comingOfAgeDay,      &HolidaySettings::vernalEquinoxDay,
        &HolidaySettings::autumnalEquinoxDay,  &HolidaySettings::sportsDay,
        &HolidaySettings::marineDay,           &HolidaySettings::respectForTheAgedDay,
        &HolidaySettings::newYearsDay,         &HolidaySettings::foundationDay,
        &HolidaySettings::emperorsBirthday,    &HolidaySettings::showaDay,
        &HolidaySettings::constitutionDay,     &HolidaySettings::greeneryDay,
        &HolidaySettings::childrensDay,        &HolidaySettings::mountainDay,
        &HolidaySettings::cultureDay,          &HolidaySettings::labourThanksgivingDay,
        &HolidaySettings::imperialCeremonyDay, &HolidaySettings::substituteHoliday,
        &HolidaySettings::citizensHoliday,
    };
    for (std::size_t i = 0; i < std::size(kSwitches); ++i) settings.*kSwitches[i] = switches >> (i % 8) & 1;
    const std::uint8_t weekly = in.Byte();
    for (int d = 0; d < 7; ++d) settings.weeklyDaysOff[d] = weekly >> d & 1;
    const int year = in.Between(1900, 2200);
    const int month = in.Between(0, 13);
    const bool newMonth = in.Flag();
    const SectionedFile file = SectionedFile::FromBytes(in.Rest());

    HolidayTable table;
    table.ReadFrom(file);
    const std::string once = SavedBytes(table, file);
    HolidayTable reloaded;
    reloaded.ReadFrom(SectionedFile::FromBytes(once));
    FUZZ_REQUIRE(SavedBytes(reloaded, SectionedFile::FromBytes(once)) == once);
    // Every row reads back as it was stored.
    for (int day = 1; day <= HolidayTable::kDayCount; ++day) {
        FUZZ_REQUIRE(reloaded.Mark(day) == table.Mark(day));
        FUZZ_REQUIRE(reloaded.EntryText(day) == table.EntryText(day));
    }

    const std::vector<DatedHoliday> days = HolidaysOfYear(table, settings, year);
    for (std::size_t i = 1; i < days.size(); ++i) {
        const CalendarDate& a = days[i - 1].date;
        const CalendarDate& b = days[i].date;
        FUZZ_REQUIRE(a.month < b.month || (a.month == b.month && a.day < b.day));
    }
    if (month >= 1 && month <= 12) {
        std::vector<DayRecord> rows(31);
        MarkMonthHolidays(rows, year, month, table, settings, newMonth);
    }
    return 0;
}
