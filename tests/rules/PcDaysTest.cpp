/*
 * Checks the three steps that turn PC events into attendance checks. PcStretchesOf turns logged
 * events into stretches of use up to a given now. PcDaysOf gives stretches and events to calendar
 * days, as minutes from that day's midnight. CheckPcDay compares one day's typed clock times with
 * its first and last minute of use. Every test runs a table of cases, each carrying a name or
 * label for its failures.
 */
#include <gtest/gtest.h>

#include "LoginRecordFixture.h"
#include "rules/PcDays.h"

namespace zazeri {
namespace {

using testing::JapanTime;
using testing::JapanTimeZone;
using K = PcEventKind;

// June 2025, day d, h:m in Japan (h past 23 for the next morning).
std::int64_t June(int d, int h, int m) {
    return JapanTime(2025, 6, d, h, m);
}

// The session defaults to empty; in the tables only logins and logouts name one.
PcEvent Ev(std::int64_t at, K kind, const char* session = "") {
    return {at, kind, session};
}

struct StretchCase {
    const char* name;
    std::vector<PcEvent> events;
    std::vector<PcStretch> stretches;
};

TEST(PcDaysTest, StretchesAreLoggedInUnlockedAndAwake) {
    // Fixed so that the open session of the last case ends at a known instant, June 30 at 12:00.
    const std::int64_t now = June(30, 12, 0);
    const StretchCase cases[] = {
        {"a plain session",
         {Ev(June(2, 8, 12), K::kLogin, "a"), Ev(June(2, 18, 5), K::kLogout, "a")},
         {{June(2, 8, 12), June(2, 18, 5)}}},
        {"lock and sleep cut it; idle does not",
         {Ev(June(3, 8, 0), K::kLogin, "a"), Ev(June(3, 12, 1), K::kLock), Ev(June(3, 12, 50), K::kUnlock),
          Ev(June(3, 14, 0), K::kIdle), Ev(June(3, 14, 30), K::kActive), Ev(June(3, 15, 0), K::kSuspend),
          Ev(June(3, 15, 20), K::kResume), Ev(June(3, 18, 0), K::kLogout, "a")},
         {{June(3, 8, 0), June(3, 12, 1)},
          {June(3, 12, 50), June(3, 15, 0)},
          {June(3, 15, 20), June(3, 18, 0)}}},
        {"overlapping sessions are one stretch",
         {Ev(June(4, 9, 0), K::kLogin, "a"), Ev(June(4, 10, 0), K::kLogin, "b"),
          Ev(June(4, 11, 0), K::kLogout, "a"), Ev(June(4, 17, 0), K::kLogout, "b")},
         {{June(4, 9, 0), June(4, 17, 0)}}},
        {"a crash ends the session at the next boot; a lock does not outlive a reboot",
         {Ev(June(5, 9, 0), K::kLogin, "a"), Ev(June(5, 11, 0), K::kLock), Ev(June(5, 12, 0), K::kBoot),
          Ev(June(5, 12, 5), K::kLogin, "a"), Ev(June(5, 13, 0), K::kShutdown)},
         {{June(5, 9, 0), June(5, 11, 0)}, {June(5, 12, 5), June(5, 13, 0)}}},
        {"a logout of another session leaves the user's in use",
         {Ev(June(6, 9, 0), K::kLogin, "a"), Ev(June(6, 10, 0), K::kLogout, "b"),
          Ev(June(6, 11, 0), K::kLogout, "a")},
         {{June(6, 9, 0), June(6, 11, 0)}}},
        {"lock and sleep without a session are no use",
         {Ev(June(7, 9, 0), K::kUnlock), Ev(June(7, 9, 30), K::kResume), Ev(June(7, 10, 0), K::kLock)},
         {}},
        {"a session still open runs until now",
         {Ev(June(30, 8, 0), K::kLogin, "a")},
         {{June(30, 8, 0), now}}},
    };
    // Whole vectors are compared, so the order, the count and the exact ends of every stretch
    // matter.
    for (const StretchCase& c : cases) EXPECT_EQ(PcStretchesOf(c.events, now), c.stretches) << c.name;
}

struct DayCase {
    const char* name;
    std::vector<PcStretch> stretches;
    int day;  // of June
    MinuteCount first;
    MinuteCount last;
};

TEST(PcDaysTest, AStretchBelongsToTheDayItBeganOnOrContinuesTheDayBefore) {
    JapanTimeZone zone;
    // first and last count from the midnight of the day the stretch is given to, so 8:50 is 530
    // and 25:10 is 1510. A stretch starting under an hour after one that ended past midnight joins
    // that day: 23:40 then 24:30, a 50-minute gap, keeps day 6 with last 1515. A 60-minute gap
    // starts day 8 at 0. From 5:00 the next morning a new day starts whatever the gap, so 29:10
    // gives day 10 with first 310.
    const DayCase cases[] = {
        {"two stretches in a day",
         {{June(4, 9, 0), June(4, 12, 0)}, {June(4, 13, 0), June(4, 19, 45)}},
         4,
         540,
         1185},
        {"across midnight", {{June(5, 8, 50), June(5, 25, 10)}}, 5, 530, 1510},
        {"after midnight within the hour",
         {{June(6, 9, 0), June(6, 23, 40)}, {June(6, 24, 30), June(6, 25, 15)}},
         6,
         540,
         1515},
        {"after midnight, an hour or more later, is a day of its own",
         {{June(7, 9, 0), June(7, 23, 0)}, {June(7, 24, 0), June(7, 25, 0)}},
         8,
         0,
         60},
        {"from 5:00 a day of its own however close",
         {{June(9, 9, 0), June(9, 28, 50)}, {June(9, 29, 10), June(9, 30, 0)}},
         10,
         310,
         360},
        {"across midnight, then again within the hour",
         {{June(11, 22, 0), June(11, 24, 20)}, {June(11, 24, 50), June(11, 25, 30)}},
         11,
         1320,
         1530},
    };
    for (const DayCase& c : cases) {
        // No events are passed, so each day's used flag and bounds come from the stretches alone.
        const std::vector<PcDay> days = PcDaysOf(c.stretches, {});
        const PcDay* found = nullptr;
        for (const PcDay& day : days)
            if (day.date == CalendarDate{2025, 6, c.day}) found = &day;
        // ASSERT rather than EXPECT, because the lines after it dereference found.
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_TRUE(found->used) << c.name;
        EXPECT_EQ(found->first, c.first) << c.name;
        EXPECT_EQ(found->last, c.last) << c.name;
    }
    // The day after a continued stretch has none of its own.
    const std::vector<PcDay> days =
        PcDaysOf({{June(6, 9, 0), June(6, 23, 40)}, {June(6, 24, 30), June(6, 25, 15)}}, {});
    ASSERT_EQ(days.size(), 1u);
}

TEST(PcDaysTest, EventsGoToTheDayTheyServe) {
    JapanTimeZone zone;
    const std::vector<PcStretch> stretches = {{June(5, 8, 50), June(5, 25, 10)}};
    const std::vector<PcEvent> events = {Ev(June(5, 8, 50), K::kLogin), Ev(June(5, 12, 1), K::kLock),
                                         Ev(June(5, 25, 10), K::kLogout), Ev(June(5, 25, 12), K::kShutdown),
                                         Ev(June(6, 7, 0), K::kBoot)};
    const std::vector<PcDay> days = PcDaysOf(stretches, events);
    // The logout at 25:10 and the shutdown two minutes after the stretch ended both stay with June
    // 5, counted past 24 hours. The boot at 7:00 on June 6 makes a second day that has events but
    // no use.
    ASSERT_EQ(days.size(), 2u);
    ASSERT_EQ(days[0].events.size(), 4u);
    EXPECT_EQ(days[0].events[2].minute, 1510);
    EXPECT_EQ(days[0].events[3].kind, K::kShutdown);
    EXPECT_EQ(days[1].date, (CalendarDate{2025, 6, 6}));
    EXPECT_FALSE(days[1].used);
    EXPECT_EQ(days[1].events.size(), 1u);
}

struct CheckCase {
    const char* clockIn;
    const char* clockOut;
    bool used;
    MinuteCount first, last;
    std::optional<MinuteCount> gapIn, gapOut;
    PcFlag flag;
};

TEST(PcDaysTest, GapsAndFlags) {
    // gapIn is the typed clock-in minus the first minute of use, and gapOut is the last minute
    // minus the typed clock-out. So 8:30 against 492 gives 18, and 18:00 against 1085 gives 5. A
    // negative gap means the typed time lies outside the use. With the threshold of 30 passed
    // below, a gap of 30 is already kGap while 29 is kOk.
    const CheckCase cases[] = {
        {" 8:30", "18:00", true, 492, 1085, 18, 5, PcFlag::kOk},
        {" 9:00", "18:00", true, 480, 1300, 60, 220, PcFlag::kGap},
        {" 9:00", "19:00", true, 540, 1185, 0, 45, PcFlag::kGap},
        {" 9:00", "25:00", true, 530, 1510, 10, 10, PcFlag::kOk},
        {" 9:00", "18:00", true, 540, 1110, 0, 30, PcFlag::kGap},     // at the threshold
        {" 9:00", "18:00", true, 511, 1109, 29, 29, PcFlag::kOk},     // just under it
        {" 8:00", "20:00", true, 540, 1080, -60, -120, PcFlag::kOk},  // typed beyond the PC's use
        {" 9:00", "", true, 480, 1080, 60, std::nullopt, PcFlag::kGap},
        {"", "", true, 600, 720, std::nullopt, std::nullopt, PcFlag::kNoClock},
        {" 9:00", "18:00", false, 0, 0, std::nullopt, std::nullopt, PcFlag::kNoPc},
        {"", "   ", false, 0, 0, std::nullopt, std::nullopt, PcFlag::kNone},
    };
    for (const CheckCase& c : cases) {
        PcDay pc;
        pc.used = c.used;
        pc.first = c.first;
        pc.last = c.last;
        // The PcDay is passed only when used, so the kNoPc and kNone rows go down the null path.
        // Those rows and kNoClock choose the flag by which of clock times and PC use are present.
        // A clock-out of only blanks counts as absent.
        const PcCheck check = CheckPcDay(c.clockIn, c.clockOut, c.used ? &pc : nullptr, 30);
        // The first minute goes into the label because the same clock pair recurs across rows.
        const std::string label = std::string(c.clockIn) + "-" + c.clockOut + " " + std::to_string(c.first);
        EXPECT_EQ(check.gapIn, c.gapIn) << label;
        EXPECT_EQ(check.gapOut, c.gapOut) << label;
        EXPECT_EQ(check.flag, c.flag) << label;
    }
}

}  // namespace
}  // namespace zazeri
