#include "register/PcLog.h"

#include <pwd.h>
#include <unistd.h>

#include "core/JournalEvents.h"
#include "core/LoginRecords.h"
#include "core/PcRecordFile.h"
#include "core/RegisterMonth.h"

namespace zazeri {

PcSources PcSourcesOfUser(const std::string& dataFolder) {
    PcSources sources;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        sources.user = found->pw_name;
    sources.uid = ::getuid();
    sources.journal = true;
    sources.loginRecords = kSystemLoginRecords;
    sources.ownRecordFolder = dataFolder;
    return sources;
}

PcSourceEvents ReadPcSources(const PcSources& sources, CalendarDate first, CalendarDate last) {
    const std::int64_t from = StartOfLocalDay(PreviousDay(first));
    const std::int64_t to = StartOfLocalDay(NextDay(NextDay(last)));
    PcSourceEvents read;
    std::string error;
    if (!sources.loginRecords.empty() &&
        !ReadLoginRecords(sources.loginRecords, sources.user, &read.events, &error))
        read.failures.push_back("login records " + error);
    error.clear();
    if (sources.journal &&
        !ReadJournalEvents(sources.journalFolder, sources.uid, from, to, &read.events, &error))
        read.failures.push_back("the journal " + error);
    error.clear();
    if (!sources.ownRecordFolder.empty() &&
        !ReadPcRecords(sources.ownRecordFolder, from, to, &read.events, &error))
        read.failures.push_back("the program's own record " + error);
    SortPcEvents(read.events);
    return read;
}

PcLogSettings PcLogSettingsOf(const SettingsRecord& record) {
    PcLogSettings settings;
    settings.enabled = record.pcLog;
    settings.gapThreshold = std::max<MinuteCount>(0, ParseTimeText(record.pcLogGap));
    settings.printColumns = record.pcLogPrint;
    return settings;
}

std::vector<PcLogRow> PcLogRowsOf(const MonthRecord& month, CalendarDate first, const PcSourceEvents& source,
                                  std::int64_t now, MinuteCount gapThreshold) {
    const std::vector<PcStretch> stretches = PcStretchesOf(source.events, now);
    const std::vector<PcDay> days = PcDaysOf(stretches, source.events);
    std::vector<PcLogRow> rows;
    CalendarDate date = first;
    auto day = days.begin();
    for (int i = 0; i < month.dayCount; ++i, date = NextDay(date)) {
        PcLogRow row;
        row.date = date;
        const std::int64_t start = StartOfLocalDay(date);
        const bool reached =
            !source.events.empty() && source.events.front().time < start + 86400 && start <= now;
        while (day != days.end() && LocalMinuteOf(day->date) < LocalMinuteOf(date)) ++day;
        if (day != days.end() && day->date == date) row.pc = *day;
        if (reached) {
            const DayRecord& typed = month.rows[static_cast<std::size_t>(i)];
            const PcDay* pc = row.pc && row.pc->used ? &*row.pc : nullptr;
            row.check = CheckPcDay(typed.clockIn, typed.clockOut, pc, gapThreshold);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string PcLogDateText(CalendarDate date) {
    return std::to_string(date.year) + "/" + PadNumber(date.month, 2, '0') + "/" +
           PadNumber(date.day, 2, '0');
}

std::string PcTimeText(std::optional<MinuteCount> minutes) {
    return minutes ? TrimBlanks(FormatTimeText(*minutes, 4, true)) : std::string();
}

std::string PcEventsText(const PcDay& day) {
    std::string text;
    for (const PcDayEvent& event : day.events) {
        if (!text.empty()) text += ", ";
        text += PcEventLabel(event.kind) + " " + PcTimeText(event.minute);
    }
    return text;
}

}  // namespace zazeri
