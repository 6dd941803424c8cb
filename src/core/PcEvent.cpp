/*
 * Names the PC event kinds and converts between seconds, local minutes and calendar dates. A local
 * minute counts whole days since 1970-01-01 times 1440, plus the minute of the local day. Because
 * of this, LocalMinuteOf, LocalMinuteOf(date) and DateOfLocalMinute agree on day boundaries
 * whatever the UTC offset. DayNumber and DateOfDayNumber are inverses, and FloorDiv keeps times
 * before 1970 on the right day.
 */
#include "core/PcEvent.h"

#include <algorithm>
#include <ctime>

#include "core/Cp932.h"

namespace zazeri {
namespace {

struct KindNames {
    PcEventKind kind;
    std::string_view word;
    std::string_view label;  // UTF-8
};

// NamesOf and PcEventLabel index this table by the kind's numeric value, so its rows must stay in
// the kinds' order.
constexpr KindNames kNames[] = {
    {PcEventKind::kBoot, "boot", "起動"},           {PcEventKind::kShutdown, "shutdown", "シャットダウン"},
    {PcEventKind::kLogin, "login", "ログイン"},     {PcEventKind::kLogout, "logout", "ログアウト"},
    {PcEventKind::kLock, "lock", "ロック"},         {PcEventKind::kUnlock, "unlock", "ロック解除"},
    {PcEventKind::kSuspend, "suspend", "スリープ"}, {PcEventKind::kResume, "resume", "復帰"},
    {PcEventKind::kIdle, "idle", "アイドル"},       {PcEventKind::kActive, "active", "操作再開"},
};

const KindNames& NamesOf(PcEventKind kind) {
    return kNames[static_cast<int>(kind)];
}

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DayNumber(CalendarDate date) {
    // Worked for 1970-01-01: y is 1969, era 4, yoe 369, mp 10, doy 306 and doe 135080. So 4 *
    // 146097 + 135080 - 719468 gives day 0.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (date.month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalendarDate DateOfDayNumber(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Rounds toward negative infinity. FloorDiv(-1, 60) is -1 where -1 / 60 is 0, so a moment
    // before 1970 falls in the previous minute and day.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

std::string_view PcEventWord(PcEventKind kind) {
    return NamesOf(kind).word;
}

bool PcEventKindOfWord(std::string_view word, PcEventKind* kind) {
    for (const KindNames& names : kNames) {
        if (names.word != word) continue;
        *kind = names.kind;
        return true;
    }
    return false;
}

const std::string& PcEventLabel(PcEventKind kind) {
    // The labels are converted once, on the first call, and never freed, so the references
    // returned stay valid for the whole run.
    static const auto* labels = [] {
        auto* texts = new std::vector<std::string>;
        for (const KindNames& names : kNames) texts->push_back(Cp932Literal(names.label));
        return texts;
    }();
    return (*labels)[static_cast<int>(kind)];
}

void SortPcEvents(std::vector<PcEvent>& events) {
    // A stable sort, so events with the same second keep the order in which they were appended.
    std::stable_sort(events.begin(), events.end(),
                     [](const PcEvent& a, const PcEvent& b) { return a.time < b.time; });
}

std::int64_t LocalMinuteOf(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // When localtime_r fails, the minute is taken from the raw seconds without any local offset.
    if (!::localtime_r(&t, &local)) return FloorDiv(seconds, 60);
    const CalendarDate date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    // For example, 1970-01-02 at 08:30 local gives 1 * 1440 + 510 = 1950.
    return DayNumber(date) * 1440 + local.tm_hour * 60 + local.tm_min;
}

std::int64_t LocalMinuteOf(CalendarDate date) {
    return DayNumber(date) * 1440;
}

CalendarDate DateOfLocalMinute(std::int64_t localMinute) {
    // Local minute -1 is day -1, which DateOfDayNumber turns into 1969-12-31.
    return DateOfDayNumber(FloorDiv(localMinute, 1440));
}

std::int64_t StartOfLocalDay(CalendarDate date) {
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    // -1 lets mktime decide whether summer time applies on that date; mktime returns -1 when the
    // date cannot be represented.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(::mktime(&local));
}

}  // namespace zazeri
