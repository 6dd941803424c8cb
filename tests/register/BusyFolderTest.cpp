// Every writer of a user's files while another writer holds the folder's lock: each waits, gives up with the
// message that the folder is busy, and leaves every file of the user as it was (no file written, made,
// removed or left behind). One row per writer.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "core/AtomicFile.h"
#include "core/BusyFolder.h"
#include "core/Cp932.h"
#include "core/DayGridLayout.h"
#include "core/SettingsStore.h"
#include "core/TempFolder.h"
#include "register/LeaveLedger.h"
#include "register/MonthStore.h"
#include "register/RegisterSession.h"
#include "register/SettingsRules.h"
#include "rules/HolidayTable.h"
#include "rules/WorkRules.h"

namespace zazeri {
namespace {

// A user with settings, a holiday table, a month and a leave ledger on disk.
struct UserFiles {
    testing::TempFolder folder;
    SettingsStore store{{folder.File("config"), folder.File("data"), folder.path()}, ""};
    MonthContext context;

    // Builds the starting state every writer works against: loads the settings, derives the month
    // context, then saves May 2024 with a clock-in on the third day and a leave mark on the
    // fourth, so the writers below have existing files to change; it returns false at the first
    // failing step, with the error filled in.
    bool Make(std::string* error) {
        if (!store.Load(error) || !MonthContextOf(store, &context, error)) return false;
        MonthRecord month;
        if (!LoadMonth(month, 2024, 5, context, error)) return false;
        month.rows[2].clockIn = "9:00";
        month.rows[3].mark = Cp932Literal("有");
        return SaveMonth(month, context, Rules(), Pay(), error);
    }
    WorkRules Rules() const { return WorkRulesOf(store.record()); }
    PaySettings Pay() const { return PaySettingsOf(store.record()); }
    std::string HolidayFile() const { return HolidayFilePathOf(store); }

    // Every file under the folder but the lock files, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            if (!entry.is_regular_file() || entry.path().filename() == ".lock") continue;
            std::string bytes, error;
            EXPECT_TRUE(ReadWholeFile(entry.path().string(), &bytes, &error)) << error;
            files[entry.path().string()] = bytes;
        }
        return files;
    }
};

// Answers yes when the session asks about a file changed on disk, so a refused save can only come
// from the folder lock, not from that question.
struct AnyAnswer : ChangedFileMeeting {
    bool MeetChangedFile() override { return true; }
};

struct Writer {
    const char* name;
    bool settingsFolder;  // the writer locks the settings folder, not the data folder
    // Returns true when the writer wrote; the test expects false from every row while the folder
    // is held.
    bool (*write)(UserFiles&, std::string* error);
    // Optional step run before the snapshot, so whatever it removes is already absent from the
    // before state.
    void (*prepare)(UserFiles&) = nullptr;
};

const Writer kWriters[] = {
    {"MonthSave", false,
     [](UserFiles& u, std::string* error) {
         MonthRecord month;
         if (!LoadMonth(month, 2024, 5, u.context, error)) return false;
         month.rows[4].memo = "typed";
         return SaveMonth(month, u.context, u.Rules(), u.Pay(), error);
     }},
    {"MonthSaveOfTheWindow", false,
     [](UserFiles& u, std::string* error) {
         RegisterSession session;
         if (!session.ReadContext(u.store, error) || !session.Load(2024, 5, error)) return false;
         session.TypeCell(5, kColMemo, "typed");
         AnyAnswer meeting;
         // Any outcome other than NotWritten counts as a write.
         return session.Save(u.store.record(), meeting, error) != RegisterSession::SaveOutcome::NotWritten;
     }},
    {"MonthRebuilt", false,
     [](UserFiles& u, std::string* error) {
         RegisterSession session;
         return session.ReadContext(u.store, error) && session.RebuildMonth({2024, 5}, error);
     }},
    {"LeaveLedgerSave", false,
     [](UserFiles& u, std::string* error) {
         LeaveLedger ledger;
         if (!ReadLeaveLedgerOf(u.store, &ledger, error)) return false;
         ledger.SetCarriedBalance("3.0");
         return ledger.Save(LeaveFilePathOf(u.store), error);
     }},
    {"LeaveLedgerUpdate", false,
     [](UserFiles& u, std::string* error) {
         return UpdateLeaveLedger(
             LeaveFilePathOf(u.store), -0.5f, -0.5f,
             [](LeaveLedger& ledger) { ledger.AddDayEntry("2024/05/20", Cp932Literal("前"), 0, ""); }, error);
     }},
    {"HolidayTableSave", false,
     [](UserFiles& u, std::string* error) {
         HolidayTable table;
         if (!table.Load(u.HolidayFile(), error)) return false;
         table.SetName(HolidayTable::DayNumber(5, 10), "company day");
         return table.Save(u.HolidayFile(), error);
     }},
    // A user without a holiday table gets the built-in one written at the first use.
    {"HolidayTableOfTheFirstUse", false,
     [](UserFiles& u, std::string* error) {
         MonthContext context;
         return MonthContextOf(u.store, &context, error);
     },
     [](UserFiles& u) { std::filesystem::remove(u.HolidayFile()); }},
    {"SettingsSave", true,
     [](UserFiles& u, std::string* error) {
         u.store.record().kin[0] = 123456;
         return u.store.Save(error);
     }},
    {"SettingsOfTheFirstUse", true,
     [](UserFiles& u, std::string* error) {
         // A settings store for a user name that has no settings yet, so that its first Load has
         // to write them into the locked settings folder.
         SettingsStore newcomer(u.store.paths(), "newcomer");
         return newcomer.Load(error);
     }},
    {"SummaryStartMonth", true,
     [](UserFiles& u, std::string* error) { return u.store.SaveSyukeiMonth(7, error); }},
    {"WindowState", true,
     [](UserFiles& u, std::string* error) {
         return u.store.SaveWindowState(false, {{"TZazeriMain", {10, 20, 300, 400}}}, error);
     }},
};

class BusyFolderTest : public ::testing::TestWithParam<Writer> {
  protected:
    UserFiles user;
};

TEST_P(BusyFolderTest, TheWriterRefusesAndLeavesTheFilesAsTheyWere) {
    const Writer& writer = GetParam();
    std::string error;
    ASSERT_TRUE(user.Make(&error)) << error;
    // Runs before the snapshot so the comparison covers only what the writer itself does.
    if (writer.prepare) writer.prepare(user);
    const auto before = user.Files();

    // The lock lives until the end of the test; writers flagged settingsFolder meet it on the
    // settings folder, all others on the data folder.
    const testing::BusyFolder busy(writer.settingsFolder ? user.store.paths().configDir
                                                         : user.context.dataFolder);
    ASSERT_TRUE(busy.held());
    EXPECT_FALSE(writer.write(user, &error));
    // The error text is CP932, so it is converted to UTF-8 before searching for the busy-folder
    // message.
    EXPECT_NE(Cp932ToUtf8(error).find("は他のプログラムが書き込み中です"), std::string::npos)
        << Cp932ToUtf8(error);

    const auto after = user.Files();
    std::vector<std::string> changed;
    // Flags files that are new or whose bytes differ from the snapshot.
    for (const auto& [path, bytes] : after) {
        const auto was = before.find(path);
        if (was == before.end() || was->second != bytes) changed.push_back(path);
    }
    // The second pass catches files the writer removed, which the first pass cannot see.
    for (const auto& [path, bytes] : before) {
        if (!after.contains(path)) changed.push_back(path + " (removed)");
    }
    EXPECT_EQ(changed, std::vector<std::string>{});
}

// Each test is named after its writer, so the names in kWriters must stay unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Writers, BusyFolderTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zazeri
