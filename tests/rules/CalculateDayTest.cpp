/*
 * Each case builds one day from a UTF-8 mark and clock texts, plus WorkRules made from new-user
 * settings with a per-case change. The case goes through Calculate, which runs the fast and the
 * timeline calculation together, and then checks the texts the day was rewritten to and the values
 * it returned. Tables drive the tests for texts, month counters and late or early days. Single
 * tests cover hand-entered values, running a day again, mark tidying, holiday category and the
 * inputs used for averages.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Cp932.h"
#include "rules/CalculateDay.h"

namespace zazeri {
namespace {

// Test texts are written in UTF-8 and compared as the engine holds them, in CP932.
std::string J(std::string_view utf8) {
    // Marks and full-width clock texts must reach the engine as CP932 bytes, so expected texts go
    // through the same conversion before they are compared.
    return Cp932Literal(utf8);
}

using RuleChange = std::function<void(SettingsRecord&)>;

// The clock texts are stored as given. Callers convert full-width ones with J, while ASCII texts
// pass unchanged.
DayRecord Day(std::string_view markUtf8, std::string in, std::string out) {
    DayRecord day;
    day.mark = J(markUtf8);
    day.clockIn = std::move(in);
    day.clockOut = std::move(out);
    return day;
}

// Settings start fresh from NewUserSettings on every call, so one case's change never reaches the
// next. An empty change keeps the defaults.
WorkRules Rules(const RuleChange& change = {}) {
    SettingsRecord texts = NewUserSettings();
    if (change) change(texts);
    return WorkRulesOf(texts);
}

// Both methods must agree on every day the tests look at; the fast one is what the program uses.
DayResult Calculate(DayRecord& day, const WorkRules& rules) {
    // The copy is taken before either calculation rewrites the day. EXPECT rather than ASSERT lets
    // the caller's own checks still report.
    DayRecord reference = day;
    const DayResult expected = CalculateDayTimeline(reference, rules);
    const DayResult result = CalculateDay(day, rules);
    EXPECT_EQ(day, reference);
    EXPECT_EQ(result, expected);
    return result;
}

// Shared setting changes that the tables combine; later lambdas call them in turn to stack several
// changes.
const RuleChange kFlex = [](SettingsRecord& t) { t.flexTime = true; };
const RuleChange kLeaveIsWork = [](SettingsRecord& t) { t.yuukyuKinmu = true; };
// Morning and afternoon leave standards of their own (both are 4:00 by default, which hides a mix-up).
const RuleChange kOwnLeaveStandards = [](SettingsRecord& t) {
    t.morningLeaveStandardWork.first = " 3:00";
    t.afternoonLeaveStandardWork.first = " 5:00";
};
const RuleChange kOwnHalfDayHours = [](SettingsRecord& t) { t.halfDayHours = {" 9:00", "13:00"}; };

// An empty expected text means the field must be left empty after the calculation.
struct DayCase {
    const char* name;
    RuleChange rules;
    const char* mark;  // UTF-8
    const char* in;
    const char* out;
    // Expected texts after the calculation.
    const char* shownIn;
    const char* shownOut;
    const char* overtime;
    const char* lateNight;
    const char* workTime;
};

// The default rules: standard 8:00–17:00, break 12:00–13:00, late night 22:00–5:00, standard work 8:00.
const DayCase kDayCases[] = {
    {"StandardDay", {}, "  ", "8:00", "17:00", " 8:00", "17:00", "", "", " 8:00"},
    {"EveningOvertime", {}, "  ", "8:00", "19:30", " 8:00", "19:30", " 2:30", "", "10:30"},
    {"EarlyOvertime", {}, "  ", "7:00", "17:00", " 7:00", "17:00", " 1:00", "", " 9:00"},
    {"IntoTheNight", {}, "  ", "8:00", "23:30", " 8:00", "23:30", " 5:00", " 1:30", "14:30"},
    {"PastMidnight", {}, "  ", "9:00", "2:00", " 9:00", "26:00", " 5:00", " 4:00", "16:00"},
    // A clock-out equal to the clock-in is the same time on the next day: 8:00–32:00.
    {"ClockOutEqualToClockIn", {}, "  ", "8:00", "8:00", " 8:00", "32:00", " 8:00", " 7:00", "23:00"},
    {"ClockOutAtTheEndOfTheNextDay", {}, "  ", "8:00", "48:00", " 8:00", "48:00", "23:00", " 7:00", "38:00"},
    {"EarlyMorning", {}, "  ", "3:00", "9:00", " 3:00", " 9:00", " 3:00", " 2:00", " 6:00"},
    {"HolidayWork", {}, "○", "9:00", "18:00", " 9:00", "18:00", " 8:00", "", " 8:00"},
    {"LeaveWithoutTimes", {}, "有", "", "", "", "", "", "", ""},
    {"LeaveCountedAsWork", kLeaveIsWork, "有", "", "", "", "", "", "", " 8:00"},
    {"CompensatoryDeduction",
     [](SettingsRecord& t) {
         // With daikyuZanCalc a 代 day shows the deduction as its overtime.
         // CompensatoryWithoutDeduction shows that without it the overtime stays empty.
         t.daikyuZanCalc = true;
         t.compensatoryDeduction.first = "-8:00";
     },
     "代", "", "", "", "", "-8:00", "", ""},
    {"CompensatoryOwnDeduction",
     [](SettingsRecord& t) {
         // The deduction text is carried through as given, so -7:30 appears rather than the
         // default.
         t.daikyuZanCalc = true;
         t.compensatoryDeduction.first = "-7:30";
     },
     "代", "", "", "", "", "-7:30", "", ""},
    {"CompensatoryWithoutDeduction", {}, "代", "", "", "", "", "", "", ""},
    {"Absence", {}, "欠", "", "", "", "", "", "", ""},
    {"AbsenceUnderFlex", kFlex, "欠", "", "", "", "", "", "", ""},
    {"OnlyClockIn", {}, "  ", "9:00", "", " 9:00", "", "", "", ""},
    {"FlexShortfall", kFlex, "  ", "9:00", "16:00", " 9:00", "16:00", "-2:00", "", " 6:00"},
    {"FlexOvertime", kFlex, "  ", "7:00", "18:00", " 7:00", "18:00", " 2:00", "", "10:00"},
    {"MinimumOvertimeNotReached", [](SettingsRecord& t) { t.fullDayStandardWork.second = "0:30"; }, "  ",
     "8:00", "17:20", " 8:00", "17:20", "", "", " 8:00"},
    {"MinimumOvertimeReached", [](SettingsRecord& t) { t.fullDayStandardWork.second = "0:30"; }, "  ", "8:00",
     "17:30", " 8:00", "17:30", " 0:30", "", " 8:30"},
    // The minimum is compared with normal and late-night overtime together: 0:10 + 0:20 reaches 0:30.
    {"MinimumReachedWithLateNight",
     [](SettingsRecord& t) {
         // Late night now starts at 17:10, so 17:00–17:10 is normal overtime and 17:10–17:30 is
         // late night.
         t.fullDayStandardWork.second = "0:30";
         t.lateNightHours.first = "17:10";
     },
     "  ", "8:00", "17:30", " 8:00", "17:30", " 0:10", " 0:20", " 8:30"},
    {"OvertimeRoundedDown", [](SettingsRecord& t) { t.zazeriAdjustSelect = 1, t.zazeriTime2 = 3; }, "  ",
     "8:00", "19:40", " 8:00", "19:40", " 2:30", "", "10:30"},
    {"LateNightRoundedDown", [](SettingsRecord& t) { t.zazeriAdjustSelect = 1, t.zazeriTime2 = 3; }, "  ",
     "8:00", "22:20", " 8:00", "22:20", " 5:00", " 0:15", "13:15"},
    // Rounding down moves a shortfall away from zero, rounding up towards it.
    {"ShortfallRoundedDown",
     [](SettingsRecord& t) { t.flexTime = true, t.zazeriAdjustSelect = 1, t.zazeriTime2 = 3; }, "  ", "9:00",
     "16:10", " 9:00", "16:10", "-2:00", "", " 6:00"},
    {"ShortfallRoundedUp",
     [](SettingsRecord& t) { t.flexTime = true, t.zazeriAdjustSelect = 3, t.zazeriTime2 = 3; }, "  ", "9:00",
     "16:10", " 9:00", "16:10", "-1:45", "", " 6:15"},
    {"BreakRepeatedAfterMidnight",
     [](SettingsRecord& t) {
         // The break is taken again on the next day, at 24:00–25:00. 20:00–26:00 is 6:00 less one
         // hour, giving 5:00: 2:00 before 22:00 and 3:00 of late night.
         t.breaks[0] = {"0:00", "1:00"};
     },
     "  ", "20:00", "2:00", "20:00", "26:00", " 2:00", " 3:00", " 5:00"},
    {"BreakEndingBeforeItStarts",
     [](SettingsRecord& t) {
         // A break that ends before it starts takes no minutes here. The whole of 20:00–26:00
         // counts: 2:00 of overtime and 4:00 of late night.
         t.breaks[0] = {"23:30", "0:30"};
     },
     "  ", "20:00", "2:00", "20:00", "26:00", " 2:00", " 4:00", " 6:00"},
    {"SecondBreakInTheNight",
     [](SettingsRecord& t) {
         // 22:00–27:00 is five hours of late night; the 1:00–2:00 break removes one, leaving 4:00
         // and no normal overtime.
         t.breaks[1] = {"1:00", "2:00"};
     },
     "  ", "22:00", "3:00", "22:00", "27:00", "", " 4:00", " 4:00"},
    {"HalfWorkingDay", {}, "半", "8:00", "15:00", " 8:00", "15:00", " 2:00", "", " 6:00"},
    // Half-day hours 9:00–13:00: 8:00–9:00 and 13:00–15:00 are overtime, the break falls in the hours.
    {"HalfWorkingDayOwnHours", kOwnHalfDayHours, "半", "8:00", "15:00", " 8:00", "15:00", " 3:00", "",
     " 6:00"},
    {"FlexHalfWorkingDay", kFlex, "半", "8:00", "15:00", " 8:00", "15:00", " 2:00", "", " 6:00"},
    {"WorkOnLeaveDay", {}, "有", "9:00", "18:00", " 9:00", "18:00", " 8:00", "", " 8:00"},
    {"MorningLeaveCountedAsWork", kLeaveIsWork, "前", "13:00", "18:00", "13:00", "18:00", " 1:00", "",
     " 9:00"},
    {"AfternoonLeaveCountedAsWork", kLeaveIsWork, "後", "8:00", "12:00", " 8:00", "12:00", "", "", " 8:00"},
    // A 前 day adds the afternoon-leave standard (Time15), a 後 day the morning-leave one (Time14).
    {"MorningLeaveCountedAsWorkOwnStandards",
     [](SettingsRecord& t) {
         // 13:00–18:00 gives 5:00 worked, plus the 5:00 afternoon-leave standard, for a work time
         // of 10:00. The overtime stays 1:00.
         kLeaveIsWork(t);
         kOwnLeaveStandards(t);
     },
     "前", "13:00", "18:00", "13:00", "18:00", " 1:00", "", "10:00"},
    {"AfternoonLeaveCountedAsWorkOwnStandards",
     [](SettingsRecord& t) {
         // 8:00–12:00 gives 4:00 worked, plus the 3:00 morning-leave standard, for 7:00.
         kLeaveIsWork(t);
         kOwnLeaveStandards(t);
     },
     "後", "8:00", "12:00", " 8:00", "12:00", "", "", " 7:00"},
    // Under flex time a 前 day is measured against Time14 and a 後 day against Time15.
    {"FlexMorningLeaveOwnStandards",
     [](SettingsRecord& t) {
         // 5:00 worked against the 3:00 morning-leave standard gives 2:00 of overtime.
         kFlex(t);
         kOwnLeaveStandards(t);
     },
     "前", "13:00", "18:00", "13:00", "18:00", " 2:00", "", " 5:00"},
    {"FlexAfternoonLeaveOwnStandards",
     [](SettingsRecord& t) {
         // 8:00–13:00 with the noon break gives 4:00 worked, against the 5:00 standard, so the
         // shortfall is -1:00.
         kFlex(t);
         kOwnLeaveStandards(t);
     },
     "後", "8:00", "13:00", " 8:00", "13:00", "-1:00", "", " 4:00"},
    // Clock texts are tidied: a typed midnight clock-in stays visible, midnight as clock-out is 24:00.
    {"TypedMidnightClockIn", {}, "  ", "0:00", "6:00", " 0:00", " 6:00", " 1:00", " 5:00", " 6:00"},
    {"TypedMidnightWithoutColon", {}, "  ", "00", "6:00", " 0:00", " 6:00", " 1:00", " 5:00", " 6:00"},
    {"FullWidthClockTimes", {}, "  ", "８：００", "１７．００", " 8:00", "17:00", "", "", " 8:00"},
    {"MidnightClockOutIsEmpty", {}, "  ", "20:00", "0:00", "20:00", "", "", "", ""},
    {"MidnightClockOutAs24", {}, "  ", "20:00", "24:00", "20:00", "24:00", " 2:00", " 2:00", " 4:00"},
    {"ClockInBeyondTwoDays", {}, "  ", "49:00", "17:00", "", "17:00", "", "", ""},
    {"NegativeClockIn", {}, "  ", "-1:00", "17:00", "", "17:00", "", "", ""},
    {"ClockOutBeyondTwoDays", {}, "  ", "8:00", "48:01", " 8:00", "", "", "", ""},
    {"UnreadableClockTimes", {}, "  ", "ab", "x", "", "", "", "", ""},
    {"ClockInOnTheNextDay", {}, "  ", "30:00", "7:00", "30:00", "31:00", " 1:00", "", " 1:00"},
    {"RoundedClockTimesOnlyInTheCalculation",
     [](SettingsRecord& t) {
         // The calculation uses 8:15 to 19:00. That is 10:45 less the break, giving 9:45, with
         // overtime from 17:00. The shown texts keep 8:05 and 19:10.
         t.calcTimeAdjust = true;
         t.startAdjustSelect = 3, t.startTime2 = 3;  // clock-in up to 15 minutes
         t.endAdjustSelect = 1, t.endTime2 = 3;      // clock-out down to 15 minutes
     },
     "  ", "8:05", "19:10", " 8:05", "19:10", " 2:00", "", " 9:45"},
    {"ClockRoundingUnitsOfTheirOwn",
     [](SettingsRecord& t) {
         // 8:10–19:00 less the one-hour break gives 9:50.
         t.calcTimeAdjust = true;
         t.startAdjustSelect = 3, t.startTime2 = 2;  // clock-in up to 10 minutes: 8:10
         t.endAdjustSelect = 1, t.endTime2 = 4;      // clock-out down to 20 minutes: 19:00
     },
     "  ", "8:05", "19:10", " 8:05", "19:10", " 2:00", "", " 9:50"},
};

// Holds the day-text cases as a value-parameterised gtest fixture.
class DayCaseTest : public testing::TestWithParam<DayCase> {};

// Besides the texts, the check covers that the mark comes back in CP932 and that each returned
// minute count equals ParseTimeText of the expected text.
TEST_P(DayCaseTest, ComputesAndRewritesTheDay) {
    const DayCase& c = GetParam();
    DayRecord day = Day(c.mark, J(c.in), J(c.out));
    const DayResult result = Calculate(day, Rules(c.rules));
    EXPECT_EQ(day.clockIn, c.shownIn);
    EXPECT_EQ(day.clockOut, c.shownOut);
    EXPECT_EQ(day.overtime, c.overtime);
    EXPECT_EQ(day.lateNight, c.lateNight);
    EXPECT_EQ(day.workTime, c.workTime);
    EXPECT_EQ(day.mark, J(c.mark));
    EXPECT_EQ(result.overtime, ParseTimeText(c.overtime));
    EXPECT_EQ(result.lateNight, ParseTimeText(c.lateNight));
    EXPECT_EQ(result.workTime, ParseTimeText(c.workTime));
}

// gtest test names may hold only letters, digits and underscores and must be unique, so each case
// name must meet both rules.
INSTANTIATE_TEST_SUITE_P(CalculateDay, DayCaseTest, testing::ValuesIn(kDayCases),
                         [](const testing::TestParamInfo<DayCase>& info) {
                             return std::string(info.param.name);
                         });

// The first run rewrites 2:00 as 26:00. Running again on the rewritten texts must read 26:00 as
// the same moment, not push it a further day, and must leave every text as it was.
TEST(CalculateDay, RecalculationKeepsTheTextsItWrote) {
    DayRecord day = Day("  ", "9:00", "2:00");
    const WorkRules rules = Rules();
    const DayResult first = Calculate(day, rules);
    const DayRecord written = day;
    EXPECT_EQ(Calculate(day, rules), first);
    EXPECT_EQ(day, written);
}

struct HandCase {
    const char* typed;
    const char* shown;
};

// A hand-marked field keeps its typed value and is only reformatted, so empty and unreadable texts
// show " 0:00". overtimeForAverage is overtime plus late night, and both hold the typed value,
// hence the factor of two.
TEST(CalculateDay, HandEnteredValuesAreKept) {
    const HandCase cases[] = {
        {"3:00", " 3:00"}, {"0:00", " 0:00"}, {"", " 0:00"}, {"ab", " 0:00"}, {"-1:30", "-1:30"}};
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.typed);
        DayRecord day = Day("  ", "8:00", "23:30");
        day.overtime = day.lateNight = day.workTime = c.typed;
        day.overtimeHand = day.lateNightHand = day.workTimeHand = "*";
        const DayResult result = Calculate(day, Rules());
        EXPECT_EQ(day.overtime, c.shown);
        EXPECT_EQ(day.lateNight, c.shown);
        EXPECT_EQ(day.workTime, c.shown);
        EXPECT_EQ(result.overtime, ParseTimeText(c.typed));
        EXPECT_EQ(result.overtimeForAverage, 2 * ParseTimeText(c.typed));
    }
}

// Only late night keeps its hand value. Overtime is recomputed to 5:00, and the work time comes
// from the clock times, 8:00–23:30 less the break, rather than from the kept 9:00.
TEST(CalculateDay, OnlyTheHandMarkedValueIsKept) {
    DayRecord day = Day("  ", "8:00", "23:30");
    day.lateNight = " 9:00";
    day.lateNightHand = "*";
    day.overtime = " 7:00";  // no hand mark: recalculated
    Calculate(day, Rules());
    EXPECT_EQ(day.overtime, " 5:00");
    EXPECT_EQ(day.lateNight, " 9:00");
    EXPECT_EQ(day.workTime, "14:30");
}

// Without a clock-out, computed texts left from before are emptied and the day gives no
// attendance.
TEST(CalculateDay, ComputedValuesWithoutBothTimesAreCleared) {
    DayRecord day = Day("  ", "9:00", "");
    day.overtime = " 3:00";
    day.workTime = " 8:00";
    const DayResult result = Calculate(day, Rules());
    EXPECT_EQ(day.overtime, "");
    EXPECT_EQ(day.workTime, "");
    EXPECT_FALSE(result.bothTimes);
    EXPECT_EQ(result.attendance, 0);
}

struct MarkCase {
    const char* typed;  // UTF-8
    const char* written;
    DayKind kind;
};

// Marks are trimmed. Blanks, unknown text and 休 all become two spaces and count as a working day.
TEST(CalculateDay, MarksAreNormalised) {
    const MarkCase cases[] = {
        {"", "  ", DayKind::Work},      {" ", "  ", DayKind::Work},          {"X", "  ", DayKind::Work},
        {"休", "  ", DayKind::Work},    {" 有 ", "有", DayKind::Leave},      {"○ ", "○", DayKind::Holiday},
        {"半", "半", DayKind::HalfDay}, {"代", "代", DayKind::Compensatory},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.typed);
        DayRecord day = Day(c.typed, "", "");
        EXPECT_EQ(Calculate(day, Rules()).kind, c.kind);
        EXPECT_EQ(day.mark, J(c.written));
    }
}

// What one day adds to the month counters.
struct CounterCase {
    const char* name;
    RuleChange rules;
    const char* mark;
    const char* in;
    const char* out;
    float nonHolidayDays, holidayDays, leaveDays, compensatoryDays, absenceDays;
    float attendance, nonHolidayAttendance, holidayAttendance, holidayWorkDays;
    int normalWorkingDays;
};

const RuleChange kHalves = [](SettingsRecord& t) { t.hankyu05 = true; };

const CounterCase kCounterCases[] = {
    {"WorkingDay", {}, "  ", "9:00", "18:00", 1, 0, 0, 0, 0, 1, 1, 0, 0, 1},
    {"WorkingDayWithoutTimes", {}, "  ", "", "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"HolidayWorked", {}, "○", "10:00", "15:00", 0, 1, 0, 0, 0, 1, 0, 1, 1, 0},
    {"HolidayOff", {}, "○", "", "", 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Leave", {}, "有", "", "", 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {"MorningLeaveWorked", {}, "前", "13:00", "17:00", 1, 0, 0.5f, 0, 0, 1, 1, 0, 0, 0},
    {"MorningLeaveAsHalf", kHalves, "前", "13:00", "17:00", 1, 0, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 0},
    {"AfternoonLeaveAsHalf", kHalves, "後", "8:00", "12:00", 1, 0, 0.5f, 0, 0, 0.5f, 0.5f, 0, 0, 0},
    {"MorningLeaveOwnValue", [](SettingsRecord& t) { t.hanDayAM = "-1.0"; }, "前", "", "", 1, 0, 1, 0, 0, 0,
     0, 0, 0, 0},
    {"AfternoonLeaveOwnValue", [](SettingsRecord& t) { t.hanDayPM = "-1.0"; }, "後", "", "", 1, 0, 1, 0, 0, 0,
     0, 0, 0, 0},
    {"HalfWorkingDayAsWhole", kHalves, "半", "8:00", "12:00", 1, 0, 0, 0, 0, 1, 1, 0, 0, 0},
    {"Compensatory", {}, "代", "", "", 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
    {"Absence", {}, "欠", "", "", 1, 0, 0, 0, 1, 0, 0, 0, 0, 0},
};

class CounterCaseTest : public testing::TestWithParam<CounterCase> {};

TEST_P(CounterCaseTest, CountsTheDay) {
    const CounterCase& c = GetParam();
    DayRecord day = Day(c.mark, c.in, c.out);
    const DayResult r = Calculate(day, Rules(c.rules));
    // Every day adds exactly one to the day count, whatever its mark.
    EXPECT_EQ(r.days, 1);
    EXPECT_EQ(r.nonHolidayDays, c.nonHolidayDays);
    EXPECT_EQ(r.holidayDays, c.holidayDays);
    EXPECT_EQ(r.leaveDays, c.leaveDays);
    EXPECT_EQ(r.compensatoryDays, c.compensatoryDays);
    EXPECT_EQ(r.absenceDays, c.absenceDays);
    EXPECT_EQ(r.attendance, c.attendance);
    EXPECT_EQ(r.nonHolidayAttendance, c.nonHolidayAttendance);
    EXPECT_EQ(r.holidayAttendance, c.holidayAttendance);
    EXPECT_EQ(r.holidayWorkDays, c.holidayWorkDays);
    EXPECT_EQ(r.normalWorkingDays, c.normalWorkingDays);
}

INSTANTIATE_TEST_SUITE_P(CalculateDay, CounterCaseTest, testing::ValuesIn(kCounterCases),
                         [](const testing::TestParamInfo<CounterCase>& info) {
                             return std::string(info.param.name);
                         });

// LegalHoliday needs both the ○ mark and the legal-holiday mark. The legal mark on a working day
// is ignored, and a leave day is a weekday.
TEST(CalculateDay, HolidayCategoryFollowsTheLegalHolidayMark) {
    struct {
        const char* mark;
        const char* legal;
        DayCategory category;
    } const cases[] = {{"○", "*", DayCategory::LegalHoliday},
                       {"○", "", DayCategory::Holiday},
                       {"  ", "*", DayCategory::Weekday},
                       {"有", "", DayCategory::Weekday}};
    for (const auto& c : cases) {
        DayRecord day = Day(c.mark, "9:00", "18:00");
        day.legalHoliday = c.legal;
        EXPECT_EQ(Calculate(day, Rules()).category, c.category) << c.mark << c.legal;
    }
}

// The calculation rounds 7:50 up to 8:00, so the early minutes earn nothing. The averages still
// take the entered 7:50, and 1:00 as 25:00, which is 1500 minutes. Overtime is 17:00–22:00 and
// late night 22:00–25:00.
TEST(CalculateDay, AveragesUseTheEnteredTimesOfOrdinaryDays) {
    const RuleChange rounding = [](SettingsRecord& t) {
        t.calcTimeAdjust = true;
        t.startAdjustSelect = 3, t.startTime2 = 6;  // up to the hour
    };
    DayRecord day = Day("  ", "7:50", "1:00");
    const DayResult r = Calculate(day, Rules(rounding));
    EXPECT_EQ(r.normalWorkingDays, 1);
    EXPECT_EQ(r.clockInForAverage, 7 * 60 + 50);
    EXPECT_EQ(r.clockOutForAverage, 25 * 60);
    EXPECT_EQ(r.overtimeForAverage, r.overtime + r.lateNight);
    EXPECT_EQ(r.overtime, 5 * 60);  // 17:00–22:00; the early minutes were rounded away
    EXPECT_EQ(r.lateNight, 3 * 60);

    // A holiday adds nothing to the averages and is not an ordinary working day.
    DayRecord holiday = Day("○", "9:00", "18:00");
    const DayResult h = Calculate(holiday, Rules());
    EXPECT_EQ(h.normalWorkingDays, 0);
    EXPECT_EQ(h.clockInForAverage, 0);
    EXPECT_EQ(h.overtimeForAverage, 0);
}

struct LateCase {
    const char* name;
    RuleChange rules;
    const char* mark;
    const char* in;
    const char* out;
    int late;
    int early;
};

// Lateness is judged on the entered time: the table expects 8:30 to count as late even though the
// calculation would start from 8:00.
const RuleChange kRoundInToHour = [](SettingsRecord& t) {
    t.calcTimeAdjust = true;
    t.startAdjustSelect = 1, t.startTime2 = 6;  // 8:30 would count from 8:00
};

// One minute either side counts. A half day is measured against the half-day hours, 8:00–12:00 by
// default or 9:00–13:00 with its own hours. A 1:00 clock-out is read as 25:00, so it is not early.
const LateCase kLateCases[] = {
    {"OnTime", {}, "  ", "8:00", "17:00", 0, 0},
    {"LateAndEarly", {}, "  ", "8:01", "16:59", 1, 1},
    {"OnlyClockIn", {}, "  ", "8:30", "", 1, 0},
    {"OnlyClockOut", {}, "  ", "", "16:00", 0, 1},
    {"NothingEntered", {}, "  ", "", "", 0, 0},
    {"LateDespiteRounding", kRoundInToHour, "  ", "8:30", "17:00", 1, 0},
    {"HalfDayHours", {}, "半", "8:30", "11:00", 1, 1},
    {"HalfDayOnTime", {}, "半", "8:00", "12:00", 0, 0},
    {"HalfDayOwnHours", kOwnHalfDayHours, "半", "8:30", "12:30", 0, 1},
    {"NotUnderFlex", kFlex, "  ", "8:30", "16:00", 0, 0},
    {"NotOnHoliday", {}, "○", "8:30", "16:00", 0, 0},
    {"NotOnMorningLeave", {}, "前", "13:00", "16:00", 0, 0},
    {"AfterMidnightIsNotEarly", {}, "  ", "8:00", "1:00", 0, 0},
};

class LateCaseTest : public testing::TestWithParam<LateCase> {};

// Each day gives at most one late arrival and one early leave.
TEST_P(LateCaseTest, CountsLateArrivalAndEarlyLeave) {
    const LateCase& c = GetParam();
    DayRecord day = Day(c.mark, c.in, c.out);
    const DayResult r = Calculate(day, Rules(c.rules));
    EXPECT_EQ(r.lateArrivals, c.late);
    EXPECT_EQ(r.earlyLeaves, c.early);
}

INSTANTIATE_TEST_SUITE_P(CalculateDay, LateCaseTest, testing::ValuesIn(kLateCases),
                         [](const testing::TestParamInfo<LateCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zazeri
