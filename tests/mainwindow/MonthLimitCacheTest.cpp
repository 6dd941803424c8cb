/*
 * Tests MonthLimitCache, which builds a LimitRow for the month on screen. It combines that month's
 * shown overtime with the other months, which it reads from files in a temporary folder, and it
 * counts those reads so the tests can see when it rereads. The fixture points a LimitSource at
 * that folder with default limit settings. Each test then writes month files, calls Standing with
 * a shown month, and checks the figures and Reads(). CrossedLimitLevel and LimitCrossingNotice are
 * checked against the same fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/Cp932.h"
#include "core/SettingsRecord.h"
#include "core/TempFolder.h"
#include "mainwindow/MonthLimitCache.h"
#include "register/LimitMonthFiles.h"
#include "register/SettingsRules.h"

namespace zazeri::testing {
namespace {

class MonthLimitCacheTest : public ::testing::Test {
  protected:
    // Every test starts from the limits a default SettingsRecord yields, and under these the
    // checks are on.
    MonthLimitCacheTest() {
        source.months.dataFolder = folder.path();
        source.settings = LimitSettingsOf(SettingsRecord());
    }
    // Only the month and its overtime are set, which is all the screen supplies.
    static MonthOvertime Shown(YearMonth month, MinuteCount overtime) {
        MonthOvertime m;
        m.month = month;
        m.overtime = overtime;
        return m;
    }

    TempFolder folder;
    LimitSource source;
    MonthLimitCache standing;
};

// The month on screen stands in for its own file; the other months come from theirs, read once until the
// month or the limits change or the cache is told to forget them.
TEST_F(MonthLimitCacheTest, TheShownMonthReplacesItsFileAndTheOthersAreReadOnce) {
    WriteLimitMonth(folder.path(), {{2024, 4}, 50 * 60, 0});
    WriteLimitMonth(folder.path(), {{2024, 5}, 70 * 60, 0});
    // May's own file (70:00) is ignored in favour of the shown 10:00.
    std::optional<LimitRow> row = standing.Standing(source, Shown({2024, 5}, 10 * 60));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->figures.overtime, 10 * 60);
    // April's 50:00 from its file plus May's shown 10:00 gives 60:00.
    EXPECT_EQ(row->yearToDate, 60 * 60);
    EXPECT_EQ(standing.Reads(), 1);

    // Typing: no file is read again.
    row = standing.Standing(source, Shown({2024, 5}, 40 * 60));
    // The cached April 50:00 plus the typed 40:00 gives 90:00, which is high enough to reach the
    // warning level.
    EXPECT_EQ(row->yearToDate, 90 * 60);
    EXPECT_EQ(row->level, LimitLevel::kWarn);
    EXPECT_EQ(standing.Reads(), 1);

    // Another program wrote April; the cache knows only after a save told it to forget.
    WriteLimitMonth(folder.path(), {{2024, 4}, 0, 0});
    // April is still cached at 50:00. After Forget it is read again as 0:00, leaving only May's
    // 40:00 and a second read.
    EXPECT_EQ(standing.Standing(source, Shown({2024, 5}, 40 * 60))->yearToDate, 90 * 60);
    standing.Forget();
    EXPECT_EQ(standing.Standing(source, Shown({2024, 5}, 40 * 60))->yearToDate, 40 * 60);
    EXPECT_EQ(standing.Reads(), 2);

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"another month", [] {}},
        {"other limits", [this] { source.settings.monthLimit = 30 * 60; }},
        {"another folder", [this] { source.months.dataFolder = folder.File("user"); }},
    };
    // The month stays June across all cases. The first case reads because of the switch from May,
    // and the later ones read only because of their limit or folder change.
    YearMonth month{2024, 6};
    for (const auto& c : changes) {
        const int reads = standing.Reads();
        c.change();
        standing.Standing(source, Shown(month, 0));
        EXPECT_EQ(standing.Reads(), reads + 1) << c.what;
    }
}

TEST_F(MonthLimitCacheTest, NothingWhileTheChecksAreOffAndAnUnreadableMonthIsNamed) {
    // With the checks off there is no row, and no file is touched.
    source.settings.enabled = false;
    EXPECT_FALSE(standing.Standing(source, Shown({2024, 5}, 0)));
    EXPECT_EQ(standing.Reads(), 0);

    source.settings.enabled = true;
    // A folder stands where a month file is expected, so that month cannot be read.
    std::filesystem::create_directories(folder.File(MonthFileName(2024, 4)));
    // The shown month's own file does not count: the screen holds it.
    std::filesystem::create_directories(folder.File(MonthFileName(2024, 5)));
    // A row is still produced, but it is marked incomplete and the unreadable month is named in
    // Error().
    const std::optional<LimitRow> row = standing.Standing(source, Shown({2024, 5}, 0));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->complete);
    EXPECT_NE(standing.Error().find("2024/04"), std::string::npos) << standing.Error();
    EXPECT_EQ(standing.Error().find("2024/05"), std::string::npos) << standing.Error();
}

TEST_F(MonthLimitCacheTest, OnlyAWorseLevelIsACrossing) {
    using L = LimitLevel;
    const struct {
        L before, after;
        bool crossed;
    } cases[] = {{L::kOk, L::kOk, false},     {L::kOk, L::kWarn, true},   {L::kOk, L::kOver, true},
                 {L::kWarn, L::kWarn, false}, {L::kWarn, L::kOver, true}, {L::kOver, L::kWarn, false},
                 {L::kOver, L::kOver, false}, {L::kWarn, L::kOk, false}};
    // The levels rank ok, warn, over. Staying at a level or going down is no crossing.
    for (const auto& c : cases)
        EXPECT_EQ(CrossedLimitLevel(c.before, c.after), c.crossed)
            << LimitLevelName(c.before) << " -> " << LimitLevelName(c.after);
}

TEST_F(MonthLimitCacheTest, TheNoticeNamesTheMonthItsLevelAndTheCheck) {
    // Without the special clause, 45:01 is one minute past the 45:00 monthly limit, and so the
    // month is over.
    source.settings.specialClause = false;
    const std::optional<LimitRow> row = standing.Standing(source, Shown({2024, 5}, 45 * 60 + 1));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->level, LimitLevel::kOver);
    EXPECT_EQ(LimitCrossingNotice(*row, source.settings),
              Cp932Literal("36協定: 2024/05 が「超過」になりました。\n今月の時間外労働 45:01 / 45:00  超過"));
}

}  // namespace
}  // namespace zazeri::testing
