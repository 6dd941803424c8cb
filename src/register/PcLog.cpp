/*
 * Gathers the PC's activity from up to three sources and sets it beside the clock times typed in a
 * register month. ReadPcSources reads each enabled source into one event list, records a failure
 * line per source instead of stopping, and sorts the merged list. PcLogRowsOf turns the events
 * into stretches and days and gives each day of the month its PcDay and a check against the typed
 * times. The remaining functions turn those rows into tooltip texts and propose clock-in and
 * clock-out values for empty cells.
 */
#include "register/PcLog.h"

#include <pwd.h>
#include <unistd.h>

#include "core/Cp932.h"
#include "core/JournalEvents.h"
#include "core/LoginRecords.h"
#include "core/PcRecordFile.h"
#include "core/RegisterMonth.h"
#include "register/DayEntry.h"

namespace zazeri {

PcSources PcSourcesOfUser(const std::string& dataFolder) {
    PcSources sources;
    // Room for the strings getpwuid_r fills in; when the lookup fails or finds no entry, user
    // stays empty while uid is still set.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        sources.user = found->pw_name;
    sources.uid = ::getuid();
    // The journal is read with no folder set.
    sources.journal = true;
    sources.loginRecords = kSystemLoginRecords;
    sources.ownRecordFolder = dataFolder;
    return sources;
}

PcSourceEvents ReadPcSources(const PcSources& sources, CalendarDate first, CalendarDate last) {
    // One whole day either side: for first 06/01 and last 06/30 the window runs from 05/31 00:00
    // to 07/02 00:00.
    const std::int64_t from = StartOfLocalDay(PreviousDay(first));
    const std::int64_t to = StartOfLocalDay(NextDay(NextDay(last)));
    PcSourceEvents read;
    std::string error;
    // The login records get no from/to window; they are read for the user as a whole.
    if (!sources.loginRecords.empty() &&
        !ReadLoginRecords(sources.loginRecords, sources.user, &read.events, &error))
        read.failures.push_back("login records " + error);
    // Cleared between sources so each failure line carries only its own reason.
    error.clear();
    if (sources.journal &&
        !ReadJournalEvents(sources.journalFolder, sources.uid, from, to, &read.events, &error))
        read.failures.push_back("the journal " + error);
    error.clear();
    if (!sources.ownRecordFolder.empty() &&
        !ReadPcRecords(sources.ownRecordFolder, from, to, &read.events, &error))
        read.failures.push_back("the program's own record " + error);
    // The sources are appended one after another, so the merged list needs sorting once at the
    // end.
    SortPcEvents(read.events);
    return read;
}

PcLogSettings PcLogSettingsOf(const SettingsRecord& record) {
    PcLogSettings settings;
    settings.enabled = record.pcLog;
    // A gap below zero is raised to zero.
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
    // The days cursor only moves forward, so the month's dates and the PC days are walked together
    // in one pass.
    auto day = days.begin();
    for (int i = 0; i < month.dayCount; ++i, date = NextDay(date)) {
        PcLogRow row;
        row.date = date;
        const std::int64_t start = StartOfLocalDay(date);
        // A day is checked only when the sources have an event before the day ends and the day has
        // begun by now; other days keep no flag.
        const bool reached =
            !source.events.empty() && source.events.front().time < start + 86400 && start <= now;
        while (day != days.end() && LocalMinuteOf(day->date) < LocalMinuteOf(date)) ++day;
        if (day != days.end() && day->date == date) row.pc = *day;
        if (reached) {
            const DayRecord& typed = month.rows[static_cast<std::size_t>(i)];
            // A PC day that was not used counts as no PC for the check.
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

bool PcFlagged(PcFlag flag) {
    return flag == PcFlag::kGap || flag == PcFlag::kNoClock || flag == PcFlag::kNoPc;
}

const std::string& PcFlagText(PcFlag flag) {
    static const std::string kTexts[] = {
        "",
        Cp932Literal("PCの記録と一致"),
        Cp932Literal("PCの記録と差があります"),
        Cp932Literal("PCの使用があり、出退社時刻がありません"),
        Cp932Literal("出退社時刻があり、PCの使用の記録がありません"),
    };
    // The flag's value indexes the table, so the entries must keep the enumerators' order, kNone
    // first as "".
    return kTexts[static_cast<int>(flag)];
}

std::string PcDayHint(const PcLogRow& row) {
    const bool used = row.pc && row.pc->used;
    std::string hint = PcFlagText(row.check.flag);
    if (used) {
        // Parts are joined by a newline only where something is already written.
        if (!hint.empty()) hint += "\n";
        hint += "PC " + PcTimeText(row.pc->first) + Cp932Literal("～") + PcTimeText(row.pc->last);
        // The gap part is written only when at least one of the two gaps exists.
        if (row.check.gapIn || row.check.gapOut)
            hint += Cp932Literal(" (差 出社 ") + PcTimeText(row.check.gapIn) + Cp932Literal(" / 退社 ") +
                    PcTimeText(row.check.gapOut) + ")";
    }
    if (row.pc && !row.pc->events.empty()) {
        if (!hint.empty()) hint += "\n";
        hint += PcEventsText(*row.pc);
    }
    return hint;
}

PcClockFill PcClockFillOf(const DayRecord& day, const PcLogRow& row, const SettingsRecord& settings) {
    PcClockFill fill;
    // Without a used PC day both proposals stay "".
    if (!row.pc || !row.pc->used) return fill;
    if (TrimBlanks(day.clockIn).empty()) {
        const MinuteCount first = row.pc->first;
        // The first use is split into hours and minutes and adjusted as the automatic clock-in
        // adjusts a time.
        fill.clockIn = AdjustedCurrentTime(
                           first / 60, first % 60, ClockMode::In, ParseTimeText(settings.standardHours.first),
                           {settings.startAdjustSelect, settings.startTime2}, settings.noAutoInAdjust)
                           .adjusted;
    }
    // The clock-out keeps the day the PC's last use belongs to: past 24:00 when it was after midnight, and
    // an early morning's use on its own day (the automatic clock-out would move it past 24:00).
    if (TrimBlanks(day.clockOut).empty()) {
        // noAutoInAdjust turns off the rounding of the clock-out too.
        const int mode = settings.noAutoInAdjust ? kRoundNone : settings.endAdjustSelect;
        const std::string rounded =
            RoundTimeText(FormatTimeText(row.pc->last, 2, true), mode, RoundingUnit(settings.endTime2));
        // The rounded text is parsed and formatted again so the proposal has the same form as the
        // unrounded case.
        fill.clockOut = FormatTimeText(ParseTimeText(rounded), 2, true);
    }
    return fill;
}

}  // namespace zazeri
