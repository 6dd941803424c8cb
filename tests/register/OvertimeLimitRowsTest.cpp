#include <gtest/gtest.h>

#include <filesystem>

#include "core/TempFolder.h"
#include "register/LimitMonthFiles.h"
#include "register/OvertimeLimitRows.h"
#include "register/SettingRanges.h"
#include "register/SettingsRules.h"
#include "rules/WorkRules.h"

namespace zazeri::testing {
namespace {

constexpr MinuteCount H(int hours, int minutes = 0) {
    return hours * 60 + minutes;
}

class OvertimeLimitRowsTest : public ::testing::Test {
  protected:
    OvertimeLimitRowsTest() {
        source.months.dataFolder = folder.path();
        source.settings = LimitSettingsOf(SettingsRecord());
    }
    void Store(const LimitMonth& month) { WriteLimitMonth(folder.path(), month); }
    void MakeUnreadable(YearMonth m) {
        std::filesystem::create_directories(folder.File(MonthFileName(m.year, m.month)));
    }

    TempFolder folder;
    LimitSource source;
};

TEST_F(OvertimeLimitRowsTest, MonthsWithoutFilesAreZeroAndAnUnreadableMonthIsNamed) {
    Store({{2024, 4}, H(38, 20), H(8)});
    Store({{2024, 7}, H(120), H(45, 30)});  // more than fits in a day's field, spread over the days
    MakeUnreadable({2024, 6});
    std::vector<MonthOvertime> months;
    std::string error;
    EXPECT_FALSE(
        ReadOvertimeMonths(source.months, source.settings.workRules, {2024, 4}, {2024, 7}, &months, &error));
    ASSERT_EQ(months.size(), 4u);
    EXPECT_EQ(months[0].month, (YearMonth{2024, 4}));
    EXPECT_EQ(months[0].overtime, H(38, 20));
    EXPECT_EQ(months[0].legalHolidayWork, H(8));
    EXPECT_TRUE(months[1].readable);
    EXPECT_EQ(months[1].Total(), 0);
    EXPECT_FALSE(months[2].readable);
    EXPECT_EQ(months[3].overtime, H(120));
    EXPECT_EQ(months[3].legalHolidayWork, H(45, 30));
    EXPECT_EQ(error.rfind("2024/06: ", 0), 0u) << error;
    EXPECT_NE(error.find("202406.dat"), std::string::npos) << error;

    // Each unreadable month has its own line; without any the read succeeds.
    MakeUnreadable({2024, 5});
    error.clear();
    EXPECT_FALSE(
        ReadOvertimeMonths(source.months, source.settings.workRules, {2024, 4}, {2024, 7}, &months, &error));
    EXPECT_NE(error.find("2024/05: "), std::string::npos);
    EXPECT_NE(error.find("\n2024/06: "), std::string::npos);
    error.clear();
    EXPECT_TRUE(
        ReadOvertimeMonths(source.months, source.settings.workRules, {2024, 7}, {2024, 8}, &months, &error));
    EXPECT_EQ(error, "");
}

TEST_F(OvertimeLimitRowsTest, NoMonthBefore1990IsRead) {
    std::vector<MonthOvertime> months;
    EXPECT_TRUE(ReadOvertimeMonths(source.months, source.settings.workRules, {1989, 11}, {1990, 2}, &months,
                                   nullptr));
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0].month, (YearMonth{1990, 1}));
    // The register's first agreement year: its averages stay empty where they would reach before 1990.
    std::vector<LimitRow> rows;
    ASSERT_TRUE(LimitRowsOf(source, AgreementYearFrom(1990, source.settings), &rows, nullptr));
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].month(), (YearMonth{1990, 4}));
    EXPECT_TRUE(rows[0].averages[2].has_value());   // 1990/01 … 04
    EXPECT_FALSE(rows[0].averages[3].has_value());  // would begin in 1989/12
    EXPECT_TRUE(rows[2].averages[4].has_value());
}

// The rows of an agreement year read the five months before it for the averages, and the month on screen
// stands in for its file.
TEST_F(OvertimeLimitRowsTest, TheAgreementYearReadsTheMonthsBeforeItAndTheShownMonth) {
    Store({{2024, 3}, H(90)});
    Store({{2024, 4}, H(50), H(20)});
    source.settings.yearStartMonth = 4;
    std::vector<LimitRow> rows;
    std::string error;
    ASSERT_TRUE(LimitRowsOf(source, AgreementYearFrom(2024, source.settings), &rows, &error)) << error;
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].month(), (YearMonth{2024, 4}));
    EXPECT_EQ(rows[11].month(), (YearMonth{2025, 3}));
    EXPECT_EQ(rows[0].averages[0], H(80));  // (90:00 + 70:00) / 2
    EXPECT_EQ(rows[0].yearToDate, H(50));   // March belongs to the year before
    EXPECT_EQ(rows[0].level, LimitLevel::kWarn);

    // Unsaved typing in May: it counts instead of the file's (missing) figures.
    MonthOvertime shown{{2024, 5}, H(95), H(6)};
    LimitRow may;
    ASSERT_TRUE(MonthLimitStanding(source, {2024, 5}, &may, &error, &shown));
    EXPECT_EQ(may.month(), (YearMonth{2024, 5}));
    EXPECT_EQ(may.yearToDate, H(145));
    EXPECT_EQ(may.monthsOver, 2);
    EXPECT_EQ(may.averages[0], H(85, 30));
    EXPECT_EQ(may.level, LimitLevel::kOver);
    EXPECT_EQ(may.cause, LimitCheck::kSpecialMonth);  // 101:00
    EXPECT_EQ(may.Find(LimitCheck::kAverage)->level, LimitLevel::kOver);
    // The same month without the shown figures is read from its (missing) file.
    ASSERT_TRUE(MonthLimitStanding(source, {2024, 5}, &may, &error));
    EXPECT_EQ(may.figures.Total(), 0);
    EXPECT_EQ(may.yearToDate, H(50));

    // The agreement year holding a month, whichever the first month.
    EXPECT_EQ(AgreementYearOf({2025, 3}, source.settings), (Period{{2024, 4}, {2025, 3}}));
    source.settings.yearStartMonth = 1;
    EXPECT_EQ(AgreementYearOf({2025, 3}, source.settings), (Period{{2025, 1}, {2025, 12}}));
}

TEST_F(OvertimeLimitRowsTest, AnUnreadableMonthFailsTheRowsButNotSilently) {
    Store({{2024, 4}, H(10)});
    MakeUnreadable({2024, 1});  // before the agreement year: only the averages read it
    std::vector<LimitRow> rows;
    std::string error;
    EXPECT_FALSE(LimitRowsOf(source, AgreementYearFrom(2024, source.settings), &rows, &error));
    EXPECT_EQ(error.rfind("2024/01: ", 0), 0u) << error;
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_FALSE(rows[0].complete);
    EXPECT_TRUE(rows[5].complete);  // 2024/09: its longest average begins in 2024/04
}

// Settings absent (an existing user) give the law's limits; settings present are taken as they are, and a
// stored value out of its range (a file edited by hand, or written before the law's caps were kept) counts
// as the nearest value in it: a limit beyond the law's as the law's cap. A text that is no time at all counts
// as the key's default.
TEST(LimitSettings, AbsentPresentAndOutOfRange) {
    const auto expect = [](const SettingsRecord& r, LimitSettings l) {
        l.workRules = WorkRulesOf(r);
        EXPECT_EQ(LimitSettingsOf(r), l);
    };
    const LimitSettings law{true, 4, H(45), H(360), true, H(100), H(720), H(80), 6, 80, {}};
    expect(SettingsRecord(), law);
    expect(NewUserSettings(), law);

    SettingsRecord r;
    const std::pair<const char*, const char*> present[] = {
        {"KyoteiCheck", "0"},          {"KyoteiStartMonth", "1"},      {"KyoteiMonthLimit", "42:00"},
        {"KyoteiYearLimit", "320:00"}, {"KyoteiTokubetsu", "0"},       {"KyoteiTokuMonth", "99:00"},
        {"KyoteiTokuYear", "700:30"},  {"KyoteiTokuAverage", "75:00"}, {"KyoteiTokuCount", "3"},
        {"KyoteiWarnPercent", "90"},
    };
    for (const auto& [name, value] : present) FindSettingKey(name)->set(r, value);
    expect(r, {false, 1, H(42), H(320), false, H(99), H(700, 30), H(75), 3, 90, {}});

    const std::pair<const char*, const char*> outOfRange[] = {
        {"KyoteiStartMonth", "13"}, {"KyoteiMonthLimit", "x"},     {"KyoteiYearLimit", "0:30"},
        {"KyoteiTokuMonth", "0"},   {"KyoteiTokuYear", "1000:00"}, {"KyoteiTokuAverage", "-80:00"},
        {"KyoteiTokuCount", "13"},  {"KyoteiWarnPercent", "0"},
    };
    for (const auto& [name, value] : outOfRange) FindSettingKey(name)->set(r, value);
    expect(r, {false, 12, H(45), H(1), false, H(1), H(720), H(1), 6, 1, {}});

    // Beyond the law's caps: each read as its cap.
    const std::pair<const char*, const char*> beyondTheLaw[] = {
        {"KyoteiMonthLimit", "999:59"}, {"KyoteiYearLimit", "400:00"},  {"KyoteiTokuMonth", "120:00"},
        {"KyoteiTokuYear", "999:00"},   {"KyoteiTokuAverage", "90:00"}, {"KyoteiTokuCount", "12"},
    };
    for (const auto& [name, value] : beyondTheLaw) FindSettingKey(name)->set(r, value);
    expect(r, {false, 12, H(45), H(360), false, H(100), H(720), H(80), 6, 1, {}});
}

// What `config set` takes for the limits, and the form it stores.
TEST(LimitSettings, ConfigValuesAreHeldToTheirRanges) {
    struct Case {
        const char* key;
        const char* value;
        const char* stored;  // nullptr: refused
    };
    const Case cases[] = {
        {"KyoteiMonthLimit", "42:00", "42:00"},  {"KyoteiMonthLimit", "42", "42:00"},
        {"KyoteiMonthLimit", "4230", "42:30"},   {"KyoteiYearLimit", "360:00", "360:00"},
        {"KyoteiYearLimit", "1000:00", nullptr}, {"KyoteiTokuMonth", "0:59", nullptr},
        {"KyoteiTokuMonth", "1:00", "1:00"},     {"KyoteiTokuAverage", "-80:00", nullptr},
        {"KyoteiTokuYear", "", nullptr},         {"KyoteiTokuYear", "12:60", nullptr},
        {"KyoteiStartMonth", "12", "12"},        {"KyoteiStartMonth", "0", nullptr},
        {"KyoteiTokuCount", "0", "0"},           {"KyoteiTokuCount", "13", nullptr},
        {"KyoteiWarnPercent", "100", "100"},     {"KyoteiWarnPercent", "101", nullptr},
        {"KyoteiWarnPercent", "0", nullptr},     {"KyoteiCheck", "2", nullptr},
        {"KyoteiWeekStart", "6", "6"},           {"KyoteiWeekStart", "7", nullptr},
    };
    for (const Case& c : cases) {
        std::string stored;
        std::string problem;
        const bool taken = CheckSettingValue(*FindSettingKey(c.key), c.value, &stored, &problem);
        EXPECT_EQ(taken, c.stored != nullptr) << c.key << " " << c.value << ": " << problem;
        if (c.stored) {
            EXPECT_EQ(stored, c.stored) << c.key << " " << c.value;
        } else {
            EXPECT_NE(problem.find(c.key), std::string::npos) << problem;
        }
    }
}

// Every limit is taken up to the law's cap and refused one past it, and the refusal names the cap.
TEST(LimitSettings, TheLawsCapsAreRefusedOnePastThem) {
    struct Case {
        const char* key;
        const char* cap;
        const char* past;
        const char* named;  // what the refusal says of the cap
    };
    const Case cases[] = {
        {"KyoteiMonthLimit", "45:00", "45:01", "at most 45:00 a month"},
        {"KyoteiYearLimit", "360:00", "360:01", "at most 360:00 a year"},
        {"KyoteiTokuMonth", "100:00", "100:01", "under 100:00 a month"},
        {"KyoteiTokuYear", "720:00", "720:01", "at most 720:00 a year"},
        {"KyoteiTokuAverage", "80:00", "80:01", "an average of 80:00"},
        {"KyoteiTokuCount", "6", "7", "at most 6 months"},
    };
    for (const Case& c : cases) {
        const SettingKey& key = *FindSettingKey(c.key);
        std::string stored;
        std::string problem;
        EXPECT_TRUE(CheckSettingValue(key, c.cap, &stored, &problem)) << c.key << ": " << problem;
        EXPECT_EQ(stored, c.cap);
        EXPECT_FALSE(CheckSettingValue(key, c.past, &stored, &problem)) << c.key;
        EXPECT_NE(problem.find(std::string("the law")), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
        const bool count = std::string_view(c.key) == "KyoteiTokuCount";
        EXPECT_EQ(SettingValueRange(c.key)->high, count ? kLawMonthsOverAllowed : ParseTimeText(c.cap))
            << c.key;
    }
}

// A value is taken with a warning where the law asks more than it gives: a rate beyond 60 hours below what
// 150 % of the base wage comes to (the weekday rate read as 125 %), a standard day past eight hours.
TEST(LimitSettings, WarningsOfRatesAndTheStandardDay) {
    SettingsRecord r = NewUserSettings();  // Kin04 1500, Kin05 1750; 8:00-17:00 with an hour's break
    EXPECT_EQ(SettingsWarnings(r), "");
    const auto warns = [&r](const char* key, const char* value) {
        return SettingValueWarning(*FindSettingKey(key), value, r);
    };
    EXPECT_EQ(warns("Kin60Zan", "1800"), "");  // 1.2 × 1500
    EXPECT_NE(warns("Kin60Zan", "1799"), "");
    EXPECT_EQ(warns("Kin60Zan", ""), "");       // the ordinary rate: nothing to compare
    EXPECT_EQ(warns("Kin60SZan", "2050"), "");  // 1750 + 0.2 × 1500
    EXPECT_NE(warns("Kin60SZan", "2049"), "");
    EXPECT_NE(warns("Kin04", "2000"), "");          // the ordinary rate raised past the rate beyond 60
    EXPECT_EQ(warns("Time11", " 8:00,17:00"), "");  // 8:00 exactly
    EXPECT_NE(warns("Time11", " 8:00,17:01"), "");  // 8:01
    EXPECT_NE(warns("Time01", ""), "");             // no break: 9:00
    EXPECT_EQ(warns("Time12", "22:00, 5:00"), "");
}

}  // namespace
}  // namespace zazeri::testing
