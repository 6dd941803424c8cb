#include <gtest/gtest.h>

#include <filesystem>

#include "core/SettingsStore.h"
#include "core/TempFolder.h"
#include "core/TextForms.h"
#include "core/DayGridLayout.h"
#include "register/MonthStore.h"
#include "register/RegisterSession.h"
#include "register/SettingsRules.h"
#include "rules/RestInterval.h"
#include "rules/WorkRules.h"

namespace zazeri {
namespace {

using Step = RegisterSession::LeaveStep;
using FileStep = RegisterSession::ChangedFileStep;
using Outcome = RegisterSession::SaveOutcome;

// The answer to a changed file before a save, as a test gives it.
template <typename Answer>
struct MeetingBy : ChangedFileMeeting {
    explicit MeetingBy(Answer a) : answer(std::move(a)) {}
    bool MeetChangedFile() override { return answer(); }
    Answer answer;
};

class RegisterSessionTest : public ::testing::Test {
  protected:
    // A new user's settings and data in a folder of this test alone.
    void SetUp() override {
        ASSERT_TRUE(store.Load(&error)) << error;
        settings = store.record();
        ASSERT_TRUE(session.ReadContext(store, &error)) << error;
    }

    // Another program writes clock-in text into day row of January 2024.
    void OtherWriter(int row, const std::string& clockIn) {
        MonthRecord other;
        std::string error;
        ASSERT_TRUE(LoadMonth(other, 2024, 1, session.Context(), &error)) << error;
        other.rows[row - 1].clockIn = clockIn;
        ASSERT_TRUE(
            SaveMonth(other, session.Context(), WorkRulesOf(settings), PaySettingsOf(settings), &error))
            << error;
    }

    MonthRecord Stored() {
        MonthRecord stored;
        std::string error;
        EXPECT_TRUE(LoadMonth(stored, 2024, 1, session.Context(), &error)) << error;
        return stored;
    }

    testing::TempFolder folder;
    SettingsStore store{{folder.File("config"), folder.File("data"), folder.path()}, ""};
    SettingsRecord settings;
    RegisterSession session;
    std::string error;
};

TEST_F(RegisterSessionTest, LeavingTheMonthGoesOnSavesOrAsks) {
    ASSERT_TRUE(session.Load(2024, 1, &error)) << error;
    EXPECT_TRUE(session.Shows(2024, 1));
    EXPECT_FALSE(session.Shows(2025, 1));  // the same month of another year
    EXPECT_FALSE(session.Shows(2024, 2));
    EXPECT_EQ(session.LeavingMonth(false, false), Step::GoOn);
    session.TypeCell(2, kColClockIn, " 9:00");
    const struct {
        bool autoSave, shift;
        Step expected;
    } cases[] = {{false, false, Step::Ask},
                 {false, true, Step::Ask},
                 {true, false, Step::Save},
                 {true, true, Step::Ask}};
    for (const auto& c : cases)
        EXPECT_EQ(session.LeavingMonth(c.autoSave, c.shift), c.expected) << c.autoSave << c.shift;

    // Not saving: nothing is unsaved any more, and the month is read from its file again at the next visit.
    session.DropTyping();
    EXPECT_EQ(session.LeavingMonth(false, false), Step::GoOn);
    EXPECT_FALSE(session.Shows(2024, 1));

    // After the hand-off nobody is left to answer: leaving saves as AutoSave would.
    session.TypeCell(3, kColClockIn, " 9:00");
    session.SaveFromNowOn();
    EXPECT_EQ(session.LeavingMonth(false, false), Step::Save);
}

TEST_F(RegisterSessionTest, AFileChangedByAnotherProgramIsTakenKeptOrAskedAbout) {
    ASSERT_TRUE(session.Load(2024, 1, &error)) << error;
    EXPECT_FALSE(session.ShownFileChange());

    // Nothing typed: the file is taken as it is.
    OtherWriter(2, " 8:10");
    std::optional<FileIdentity> identity = session.ShownFileChange();
    ASSERT_TRUE(identity);
    std::optional<RegisterSession::ChangedFile> changed = session.ReadChangedFile(*identity, false);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->step, FileStep::TakeFile);
    session.TakeChangedFile(*changed);
    EXPECT_EQ(session.Month().rows[1].clockIn, " 8:10");
    EXPECT_FALSE(session.ShownFileChange());

    // Typed here and there alike: the typing is laid over the file without a question.
    session.TypeCell(3, kColClockIn, " 8:20");
    OtherWriter(3, " 8:20");
    changed = session.ReadChangedFile(*session.ShownFileChange(), false);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->step, FileStep::KeepTyping);

    // Typed in one row, written in another: laid over without a question, both kept.
    session.TypeCell(4, kColMemo, "typed");
    OtherWriter(4, " 8:30");
    changed = session.ReadChangedFile(*session.ShownFileChange(), false);
    EXPECT_EQ(changed->step, FileStep::KeepTyping);
    EXPECT_TRUE(changed->conflicts.empty());
    session.KeepTypingOver(*changed);
    EXPECT_EQ(session.Month().rows[3].memo, "typed");
    EXPECT_EQ(session.Month().rows[3].clockIn, " 8:30");

    // One field changed here and there to different values: the user is asked, unless nobody is there to
    // answer; then the typing wins and the conflict is named.
    session.TypeCell(5, kColClockIn, " 8:50");
    OtherWriter(5, " 8:40");
    identity = session.ShownFileChange();
    ASSERT_TRUE(identity);
    EXPECT_EQ(session.ReadChangedFile(*identity, false)->step, FileStep::Ask);
    changed = session.ReadChangedFile(*identity, true);
    EXPECT_EQ(changed->step, FileStep::KeepTyping);
    ASSERT_EQ(changed->conflicts.size(), 1u);
    EXPECT_EQ(changed->conflicts[0].row, 5);
    EXPECT_STREQ(changed->conflicts[0].field, "clock-in");
    EXPECT_EQ(changed->conflicts[0].mine, "8:50");
    EXPECT_EQ(changed->conflicts[0].file, "8:40");
    session.KeepTypingOver(*changed);
    EXPECT_EQ(session.Month().rows[4].clockIn, " 8:50");  // mine
    EXPECT_TRUE(session.Month().IsModified());
    EXPECT_FALSE(session.ShownFileChange());

    // A cancelled question is not asked again until the file changes once more.
    EXPECT_FALSE(session.ShownFileDeclined());
    OtherWriter(7, " 8:30");
    session.DeclineShownFile();
    EXPECT_TRUE(session.ShownFileDeclined());
    OtherWriter(8, " 8:30");
    EXPECT_FALSE(session.ShownFileDeclined());
}

TEST_F(RegisterSessionTest, SaveMeetsChangesAndGivesUpOnAFileThatKeepsChanging) {
    ASSERT_TRUE(session.Load(2024, 1, &error)) << error;
    session.TypeCell(2, kColClockIn, " 9:00");

    // The user stops the save at the question: nothing is written.
    MeetingBy stops([] { return false; });
    EXPECT_EQ(session.Save(settings, stops, &error), Outcome::Stopped);
    EXPECT_FALSE(std::filesystem::exists(session.ShownFilePath()));

    // Another writer gets in after every meeting: after five rounds the save says so and writes nothing.
    int rounds = 0;
    MeetingBy keepsChanging([&] {
        OtherWriter(10, " 7:0" + std::to_string(++rounds % 10));
        return true;
    });
    EXPECT_EQ(session.Save(settings, keepsChanging, &error), Outcome::NotWritten);
    EXPECT_EQ(rounds, 5);
    EXPECT_NE(error.find(session.ShownFilePath()), std::string::npos) << error;
    EXPECT_EQ(Stored().rows[1].clockIn, "");

    // Met once (the window lays the typing over the file), then written under the lock.
    MeetingBy meet([&] {
        if (const auto identity = session.ShownFileChange())
            session.KeepTypingOver(*session.ReadChangedFile(*identity, true));
        return true;
    });
    EXPECT_EQ(session.Save(settings, meet, &error), Outcome::Written) << error;
    EXPECT_FALSE(session.Month().IsModified());
    EXPECT_FALSE(session.ShownFileChange());
    EXPECT_TRUE(session.LastRecalculation());
    const MonthRecord stored = Stored();
    EXPECT_EQ(stored.rows[1].clockIn, " 9:00");
    EXPECT_EQ(stored.rows[9].clockIn, session.Month().rows[9].clockIn);
}

TEST_F(RegisterSessionTest, ARebuiltMonthIsBuiltAnewFromItsFirstLoadOn) {
    ASSERT_TRUE(session.Load(2024, 1, &error)) << error;
    session.TypeCell(2, kColClockIn, " 9:00");
    ASSERT_TRUE(session.Write(settings, &error)) << error;

    // Other months, the same month of the next year among them, are written too and left alone.
    for (const YearMonth other : {YearMonth{2024, 2}, YearMonth{2025, 1}}) {
        ASSERT_TRUE(session.Load(other.year, other.month, &error)) << error;
        session.TypeCell(2, kColClockIn, " 9:00");
        ASSERT_TRUE(session.Write(settings, &error)) << error;
    }

    // At once and on disk, so that a restart before the next load cannot keep the old range.
    ASSERT_TRUE(session.RebuildMonth({2024, 1}, &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(MonthFilePath(session.Context(), 2024, 1)));
    EXPECT_TRUE(std::filesystem::exists(MonthFilePath(session.Context(), 2024, 2)));
    EXPECT_TRUE(std::filesystem::exists(MonthFilePath(session.Context(), 2025, 1)));
    EXPECT_TRUE(session.Shows(2025, 1));
    RegisterSession restarted;
    ASSERT_TRUE(restarted.ReadContext(store, &error)) << error;
    ASSERT_TRUE(restarted.Load(2024, 1, &error)) << error;
    EXPECT_EQ(restarted.Month().rows[1].clockIn, "");
    ASSERT_TRUE(session.RebuildMonth({2025, 1}, &error)) << error;
    EXPECT_FALSE(session.Shows(2025, 1));

    // A month file that cannot be removed is said, not passed over.
    std::filesystem::create_directories(MonthFilePath(session.Context(), 2024, 3) + "/blocked");
    EXPECT_FALSE(session.RebuildMonth({2024, 3}, &error));
    EXPECT_NE(error.find("202403.dat"), std::string::npos) << error;
}

// The month before comes with a load, for the rest before the first day: from its file as it is, across
// the year's end; none without a file, none when the file cannot be read (the month itself still loads),
// none in a period view.
TEST_F(RegisterSessionTest, TheMonthBeforeComesWithALoad) {
    EXPECT_TRUE(session.Load(2024, 1, &error)) << error;
    EXPECT_EQ(session.PreviousMonth(), nullptr);

    MonthRecord december;
    ASSERT_TRUE(LoadMonth(december, 2023, 12, session.Context(), &error)) << error;
    december.rows[30].clockIn = " 9:00";
    december.rows[30].clockOut = "23:30";
    ASSERT_TRUE(
        SaveMonth(december, session.Context(), WorkRulesOf(settings), PaySettingsOf(settings), &error))
        << error;
    ASSERT_TRUE(session.Load(2024, 1, &error)) << error;
    ASSERT_NE(session.PreviousMonth(), nullptr);
    EXPECT_EQ(session.PreviousMonth()->rows[30].clockOut, "23:30");
    session.TypeCell(1, kColClockIn, " 8:00");
    EXPECT_EQ(CheckRestIntervals(session.Month(), session.PreviousMonth(), 11 * 60).shortRest[0],
              8 * 60 + 30);

    session.EnterPeriod({2024, 1}, {2024, 1, 10}, 7, &error);
    EXPECT_EQ(session.PreviousMonth(), nullptr);
    session.LeavePeriod();

    // A folder where the file should be cannot be read.
    const std::string path = MonthFilePath(session.Context(), 2024, 1);
    ASSERT_TRUE(std::filesystem::create_directory(path));
    ASSERT_TRUE(session.Load(2024, 2, &error)) << error;
    EXPECT_EQ(session.PreviousMonth(), nullptr);
}

// Whoever shows the month is told of every day changed through the session, and of nothing else.
TEST_F(RegisterSessionTest, TheWatcherIsToldOfEveryChangedDay) {
    struct Watcher : MonthWatcher {
        void DaysChanged(int first, int last) override { told.push_back({first, last}); }
        std::vector<std::pair<int, int>> told;
    } watcher;
    session.Watch(&watcher);
    ASSERT_TRUE(session.Load(2024, 5, &error)) << error;  // 3 … 6 May are holidays
    EXPECT_TRUE(watcher.told.empty());

    session.TypeCell(2, kColClockIn, " 9:00");
    DayRecord day = session.Month().rows[6];
    day.memo = "typed";
    session.ChangeDay(7, day);
    EXPECT_EQ(watcher.told, (std::vector<std::pair<int, int>>{{2, 2}, {7, 7}}));
    EXPECT_EQ(session.Month().rows[1].clockIn, " 9:00");
    EXPECT_EQ(session.Month().rows[6].memo, "typed");
    EXPECT_TRUE(session.Month().IsModified());

    // The holidays go into the blank marks and memos only, and the whole month is told.
    session.TypeCell(3, kColKind, "  ");
    session.TypeCell(3, kColMemo, "");
    session.TypeCell(4, kColMemo, "x");
    watcher.told.clear();
    session.MarkHolidays();
    EXPECT_EQ(watcher.told, (std::vector<std::pair<int, int>>{{1, 31}}));
    EXPECT_FALSE(TrimBlanks(session.Month().rows[2].memo).empty());
    EXPECT_EQ(session.Month().rows[3].memo, "x");
}

TEST_F(RegisterSessionTest, PeriodViewsInARowGoBackToTheMonthBeforeTheFirst) {
    EXPECT_FALSE(session.PeriodActive());
    EXPECT_FALSE(session.LeavePeriod());
    EXPECT_TRUE(session.EnterPeriod({2024, 1}, {2024, 1, 10}, 7, &error)) << error;
    EXPECT_TRUE(session.EnterPeriod({2024, 5}, {2024, 5, 10}, 7, &error)) << error;
    EXPECT_TRUE(session.PeriodActive());
    EXPECT_EQ(session.LeavePeriod(), (YearMonth{2024, 1}));
    EXPECT_FALSE(session.PeriodActive());
    EXPECT_FALSE(session.LeavePeriod());
}

}  // namespace
}  // namespace zazeri
