/*
 * Tests how a period summary becomes a chart: which target line it carries, the per-month bars and
 * tooltips, the take-home estimates, the rounded hour and yen scales, and the axis label texts and
 * thinning. The fixture writes month files into a temporary folder that the source reads from.
 * Summary then builds a PeriodSummary over an inclusive month range, and BuildPeriodChart or
 * PeriodChartOf turns that summary into a chart, using pay settings and a per-month take-home
 * callback. The scale and label tests work on hand-built charts or plain numbers and touch no
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/FileBytes.h"
#include "core/SettingsRecord.h"
#include "core/TempFolder.h"
#include "register/PeriodChart.h"
#include "register/SettingsRules.h"
#include "summary/MonthFiles.h"

namespace zazeri::testing {
namespace {

// Expected texts are written in UTF-8 and converted with Cp932Literal, so they compare byte for
// byte with the CP932 strings the code under test returns.
std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

class PeriodChartTest : public ::testing::Test {
  protected:
    // Both members exist before the constructor body runs, so pointing dataFolder at the temporary
    // folder here makes every Store and Summary call in a test use the same folder.
    PeriodChartTest() { source.dataFolder = folder.path(); }

    void Store(StoredMonth m) { WriteStoredMonth(folder.path(), m); }
    // The range is inclusive at both ends: 2023/12 to 2024/3 yields four month slots in the test
    // below.
    PeriodSummary Summary(YearMonth start, YearMonth end) { return BuildPeriodSummary(source, {start, end}); }

    TempFolder folder;
    PeriodSource source;
};

// Which target the chart shows follows MokuhyoTime, Time16 and Kin06; take-home estimates are asked
// for the months with data only, and only with a take-home target.
struct TargetCase {
    const char* name;
    bool targetIsTime;
    const char* targetTime;
    int targetTakeHome;
    std::optional<MinuteCount> expectedTime;
    std::optional<std::int64_t> expectedTakeHome;
    const char* label;  // UTF-8
};

class ChartTargetTest : public PeriodChartTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ChartTargetTest, FollowsThePaySettings) {
    const TargetCase& c = GetParam();
    // April and June get files but May does not, so the callback must be asked for the two months
    // with data and skip the gap between them.
    Store({2024, 4, "20.0", "0.0", "12:30", "1:15"});
    Store({2024, 6, "18.0", "0.0", "3:00", "0:00"});
    PaySettings pay;
    pay.targetIsTime = c.targetIsTime;
    pay.targetTime = c.targetTime;
    // kin[5] is the take-home target the chart takes when targetIsTime is false; the ZeroTime case
    // shows it is ignored when a time target is chosen, even if it is set.
    pay.kin[5] = c.targetTakeHome;
    std::vector<YearMonth> asked;
    const PeriodChart chart = BuildPeriodChart(Summary({2024, 4}, {2024, 6}), pay, [&](YearMonth m) {
        asked.push_back(m);
        // The estimate carries the month number, so each slot can be checked for the right month:
        // April gives 200004 and June gives 200006.
        return std::optional<std::int64_t>(200000 + m.month);
    });
    EXPECT_EQ(chart.targetOvertime, c.expectedTime);
    EXPECT_EQ(chart.targetTakeHome, c.expectedTakeHome);
    EXPECT_EQ(ChartTargetLabel(chart), J(c.label));
    // Only a take-home target triggers estimates; otherwise the callback must never be called and
    // every slot stays without a figure.
    if (c.expectedTakeHome) {
        EXPECT_EQ(asked, (std::vector<YearMonth>{{2024, 4}, {2024, 6}}));
        EXPECT_EQ(chart.months[0].takeHome, 200004);
        EXPECT_EQ(chart.months[1].takeHome, std::nullopt);
        EXPECT_EQ(chart.months[2].takeHome, 200006);
    } else {
        EXPECT_TRUE(asked.empty());
        for (const PeriodChartMonth& m : chart.months) EXPECT_EQ(m.takeHome, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartTargetTest,
    ::testing::Values(TargetCase{"Time", true, "20:00", 230000, 1200, std::nullopt, "目標 20:00"},
                      TargetCase{"LongTime", true, "120:30", 0, 7230, std::nullopt, "目標 120:30"},
                      TargetCase{"ZeroTime", true, " 0:00", 230000, std::nullopt, std::nullopt, ""},
                      TargetCase{"TakeHome", false, "20:00", 230000, std::nullopt, 230000,
                                 "目標手取 230,000円"},
                      TargetCase{"NoTarget", false, "20:00", 0, std::nullopt, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Four slots come back for four calendar months whether or not a file exists, and a slot without
// data keeps zero bars.
TEST_F(PeriodChartTest, MonthsKeepTheirSlotsAndStackAsTheTableShowsThem) {
    Store({2023, 12, "20.0", "0.0", "10:00", "2:30"});
    Store({2024, 2, "0.0", "0.0", "9:00", "1:00"});  // no attendance: no data, no bar
    Store({2024, 3, "20.0", "0.0", "-3:00", "1:00"});
    const PeriodSummary summary = Summary({2023, 12}, {2024, 3});
    // A null take-home callback is accepted when the default pay settings carry no take-home
    // target.
    const PeriodChart chart = BuildPeriodChart(summary, PaySettings{}, nullptr);
    ASSERT_EQ(chart.months.size(), 4u);
    const std::vector<YearMonth> months{{2023, 12}, {2024, 1}, {2024, 2}, {2024, 3}};
    for (size_t i = 0; i < months.size(); ++i) EXPECT_EQ(chart.months[i].month, months[i]);
    EXPECT_TRUE(chart.months[0].hasData);
    EXPECT_FALSE(chart.months[1].hasData);
    EXPECT_FALSE(chart.months[2].hasData);
    // February's file holds 9:00 of overtime, but with zero attendance the slot has no data and
    // its bar reads 0.
    EXPECT_EQ(chart.months[2].overtime, 0);
    EXPECT_EQ(chart.months[0].overtime, 600);
    EXPECT_EQ(chart.months[0].lateNight, 150);
    // The chart's sum must match the summary table's cell for the same month: 600 + 150 = 750
    // minutes.
    EXPECT_EQ(chart.months[0].OvertimeSum(), ParseTimeText(summary.rows[0].cells[kPeriodOvertimeSum]));
    EXPECT_EQ(chart.months[3].overtime, -180);  // a flexible month's shortfall
    // A negative month still stacks with its late-night time: −180 + 60 = −120.
    EXPECT_EQ(chart.months[3].OvertimeSum(), -120);

    EXPECT_EQ(ChartMonthTip(chart, 0), J("2023年12月\n普通   10:00\n深夜    2:30\n合計   12:30"));
    EXPECT_EQ(ChartMonthTip(chart, 1), J("2024年1月\nﾃﾞｰﾀなし"));
    // An index past the last slot gives an empty tip rather than failing.
    EXPECT_EQ(ChartMonthTip(chart, 4), "");
}

// The take-home estimate is the pay window's: the month file recalculated by the user's settings (first-run
// pay settings: 7:30 + 1:30 of overtime in April 2024 give 199,100 yen), in memory only.
TEST_F(PeriodChartTest, TakeHomeIsWhatThePayWindowShows) {
    // The shipped April file has zero attendance; raising it to 2.0 makes April a month with data,
    // so an estimate is asked for it.
    std::string month = FileBytes(std::string(ZAZERI_TEST_DATA) + "/202404.dat");
    const std::string none = "SyukinDay=0.0";
    month.replace(month.find(none), none.size(), "SyukinDay=2.0");
    const std::string path = folder.path() + "/202404.dat";
    ASSERT_TRUE(WriteFileAtomic(path, month, nullptr));
    // The write time is kept so the test can check at the end that working out the estimate
    // neither rewrote nor touched the file.
    const auto written = std::filesystem::last_write_time(path);

    const SettingsRecord settings = NewUserSettings();
    // March has no file, so only April gets an estimate, and the target comes from the first-run
    // settings.
    const PeriodChart chart = PeriodChartOf(source, settings, Summary({2024, 3}, {2024, 4}));
    EXPECT_EQ(chart.targetTakeHome, 230000);
    EXPECT_EQ(chart.months[0].takeHome, std::nullopt);
    EXPECT_EQ(chart.months[1].takeHome, 199100);
    EXPECT_NE(ChartMonthTip(chart, 1).find(J("手取 199,100円")), std::string::npos);
    EXPECT_EQ(FileBytes(path), month);
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
    // MonthTakeHome returns a callable per month; with no file for May it yields no estimate.
    EXPECT_EQ(MonthTakeHome(source, settings)({2024, 5}), std::nullopt);  // no file
}

struct ScaleCase {
    const char* name;
    std::int64_t low, high;
    int maxSteps;
    std::int64_t unit;
    ChartScale expected;
};

class ChartScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ChartScaleTest, RoundStepsCoverTheRange) {
    const ScaleCase& c = GetParam();
    // Cases trace the rounding: 0 to 1500 minutes with at most 4 steps of whole hours needs
    // 600-minute steps up to 1800, while 10 allowed steps fit 300-minute steps ending exactly at
    // 1500.
    const ChartScale s = RoundChartScale(c.low, c.high, c.maxSteps, c.unit);
    EXPECT_EQ(s.first, c.expected.first);
    EXPECT_EQ(s.last, c.expected.last);
    EXPECT_EQ(s.step, c.expected.step);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartScaleTest,
    ::testing::Values(ScaleCase{"OneHourAtLeast", 0, 60, 4, 60, {0, 60, 60}},
                      ScaleCase{"TwentyFiveHoursInTenHourSteps", 0, 1500, 4, 60, {0, 1800, 600}},
                      ScaleCase{"RoomForFiveHourSteps", 0, 1500, 10, 60, {0, 1500, 300}},
                      ScaleCase{"ShortfallBelowZero", -180, 750, 5, 60, {-300, 900, 300}},
                      ScaleCase{"NoOvertime", 0, 0, 4, 60, {0, 60, 60}},
                      ScaleCase{"YenUpToTheTarget", 199100, 230000, 4, 1000, {190000, 230000, 10000}},
                      ScaleCase{"YenAllAtOneValue", 230000, 230000, 4, 1000, {230000, 231000, 1000}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// A chart of twelve months with data, each with the given take-home estimate (none where nullopt).
PeriodChart TakeHomeChart(std::int64_t target, const std::vector<std::optional<std::int64_t>>& estimates) {
    PeriodChart chart;
    chart.targetTakeHome = target;
    // One month is made per estimate, starting April 2023, each with data and 10:00 of overtime so
    // the hours scale has something to show.
    for (size_t i = 0; i < estimates.size(); ++i) {
        PeriodChartMonth m;
        m.month = AddMonths({2023, 4}, static_cast<int>(i));
        m.hasData = true;
        m.overtime = 600;
        m.takeHome = estimates[i];
        chart.months.push_back(m);
    }
    return chart;
}

struct YenRoomCase {
    const char* name;
    std::int64_t target;
    std::vector<std::optional<std::int64_t>> estimates;
};

class ChartYenRoomTest : public ::testing::TestWithParam<YenRoomCase> {};

// However few steps the height allows (two at the least), the yen scale holds every estimate and keeps the
// target at least half a step from both its ends, so the dashed line never lies on the axis at the foot or
// the top.
TEST_P(ChartYenRoomTest, TargetLiesInsideTheScale) {
    const YenRoomCase& c = GetParam();
    const PeriodChart chart = TakeHomeChart(c.target, c.estimates);
    // Step counts from 1 to 12 are tried, and the yen scale must hold for each; a count below 2 is
    // allowed to use two steps, hence max(steps, 2).
    for (int steps = 1; steps <= 12; ++steps) {
        const std::optional<ChartScale> s = ChartYenScale(chart, steps);
        ASSERT_TRUE(s.has_value());
        EXPECT_LE((s->last - s->first) / s->step, std::max(steps, 2)) << steps;
        // Twice the distance from the foot to the target, being at least one step, means the
        // target sits at least half a step inside the scale; the next check applies the same rule
        // at the top.
        EXPECT_GE(2 * (c.target - s->first), s->step) << steps << ": " << s->first;
        EXPECT_GE(2 * (s->last - c.target), s->step) << steps << ": " << s->last;
        for (const auto& e : c.estimates) {
            // Months without an estimate add nothing to the range the scale must cover.
            if (!e) continue;
            EXPECT_LE(s->first, *e) << steps;
            EXPECT_GE(s->last, *e) << steps;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartYenRoomTest,
                         ::testing::Values(YenRoomCase{"AllAtTheTarget", 188000, {188000, 188000, 188000}},
                                           YenRoomCase{
                                               "AtAndAboveTheTarget", 230000, {230000, 240000, 251000}},
                                           YenRoomCase{"FarAboveTheTarget", 200000, {400000, 350000}},
                                           YenRoomCase{"BelowTheTarget", 230000, {188000, 199100}},
                                           YenRoomCase{"NoEstimates", 230000, {std::nullopt, std::nullopt}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hours keep their foot at zero and the overtime target gets room above; with no month of data there
// is nothing to scale, whatever the targets.
TEST(ChartScales, HoursFootAndNoData) {
    // Both months have data but no estimate, and the take-home target is dropped, so only the
    // hours scale exists.
    PeriodChart chart = TakeHomeChart(230000, {std::nullopt, std::nullopt});
    chart.targetTakeHome.reset();
    chart.targetOvertime = 1200;  // above bars of 10:00
    for (int steps = 1; steps <= 12; ++steps) {
        const std::optional<ChartScale> s = ChartHoursScale(chart, steps);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->first, 0) << steps;
        EXPECT_GE(2 * (s->last - 1200), s->step) << steps;
        // With no take-home target and no estimates, no yen scale is produced at any step count.
        EXPECT_FALSE(ChartYenScale(chart, steps).has_value());
    }

    // Once no month has data, neither scale is built, even with both targets set; an empty chart
    // behaves the same.
    for (PeriodChartMonth& m : chart.months) m.hasData = false;
    chart.targetTakeHome = 230000;
    EXPECT_FALSE(chart.HasData());
    EXPECT_FALSE(ChartHoursScale(chart, 4).has_value());
    EXPECT_FALSE(ChartYenScale(chart, 4).has_value());
    EXPECT_FALSE(ChartHoursScale(PeriodChart{}, 4).has_value());
}

TEST(ChartLabels, TextsAndThinning) {
    EXPECT_EQ(ChartMonthLabel({2024, 4}), J("4月"));
    EXPECT_EQ(ChartYearLabel({2024, 4}), J("2024年"));
    EXPECT_EQ(ChartHoursLabel(1200), "20:00");
    EXPECT_EQ(ChartHoursLabel(0), "0:00");
    EXPECT_EQ(ChartYenLabel(1234567), "1,234,567");

    // Twelve months with room for every label; sixty months in the same width every third or sixth.
    EXPECT_EQ(ChartLabelInterval(40, 30), 1);
    // As the first argument shrinks with the second held at 30, the interval rises through 3 and 6
    // to 12 and never lands between those values.
    EXPECT_EQ(ChartLabelInterval(12, 30), 3);
    EXPECT_EQ(ChartLabelInterval(8, 30), 6);
    EXPECT_EQ(ChartLabelInterval(1, 30), 12);
    const std::map<int, std::vector<int>> labelled{
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {3, {1, 4, 7, 10}}, {6, {1, 7}}, {12, {1}}};
    // Labelled months start at January and repeat every interval, so an interval of 3 labels
    // months 1, 4, 7 and 10, and an interval of 12 labels January only.
    for (const auto& [interval, months] : labelled) {
        std::vector<int> found;
        for (int m = 1; m <= 12; ++m)
            if (ChartMonthLabelled({2024, m}, interval)) found.push_back(m);
        EXPECT_EQ(found, months) << interval;
    }
}

}  // namespace
}  // namespace zazeri::testing
