// A field that another program changed in the file while this copy was open, and that this copy never
// touched: a save here lays only its own edits over the file, so the other program's value stays. One table
// per kind of file that is laid over: the month's typed fields, the leave ledger's entries and its carried
// balance.

#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "core/TempFolder.h"
#include "core/TextForms.h"
#include "register/LeaveLedger.h"
#include "register/MonthStore.h"
#include "register/SettingsRules.h"
#include "rules/WorkRules.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// One typed field of a day row: what the other program writes into it, and the field as compared (blanks
// trimmed; a time typed by hand together with its hand mark).
struct MonthField {
    const char* name;
    void (*change)(DayRecord&);
    std::string (*read)(const DayRecord&);
};

std::string Trimmed(const std::string& text) {
    return TrimBlanks(text);
}

const MonthField kMonthFields[] = {
    {"Mark", [](DayRecord& d) { d.mark = J("代"); }, [](const DayRecord& d) { return Trimmed(d.mark); }},
    // A leave day also reaches the ledger; the stale copy's save must not take it out again.
    {"LeaveMark", [](DayRecord& d) { d.mark = J("有"); }, [](const DayRecord& d) { return Trimmed(d.mark); }},
    {"ClockIn", [](DayRecord& d) { d.clockIn = "8:45"; },
     [](const DayRecord& d) { return Trimmed(d.clockIn); }},
    {"ClockOut", [](DayRecord& d) { d.clockOut = "19:10"; },
     [](const DayRecord& d) { return Trimmed(d.clockOut); }},
    {"Memo", [](DayRecord& d) { d.memo = J("外出"); }, [](const DayRecord& d) { return Trimmed(d.memo); }},
    {"LegalHoliday", [](DayRecord& d) { d.legalHoliday = "*"; },
     [](const DayRecord& d) { return Trimmed(d.legalHoliday); }},
    {"OvertimeByHand",
     [](DayRecord& d) {
         d.overtimeHand = "*";
         d.overtime = "3:00";
     },
     [](const DayRecord& d) { return Trimmed(d.overtimeHand) + Trimmed(d.overtime); }},
    {"LateNightByHand",
     [](DayRecord& d) {
         d.lateNightHand = "*";
         d.lateNight = "1:15";
     },
     [](const DayRecord& d) { return Trimmed(d.lateNightHand) + Trimmed(d.lateNight); }},
    {"WorkTimeByHand",
     [](DayRecord& d) {
         d.workTimeHand = "*";
         d.workTime = "7:20";
     },
     [](const DayRecord& d) { return Trimmed(d.workTimeHand) + Trimmed(d.workTime); }},
    {"MemoColour", [](DayRecord& d) { d.memoColour = 0x0000FF; },
     [](const DayRecord& d) { return std::to_string(d.memoColour); }},
};

class MonthChangedOnDiskTest : public ::testing::TestWithParam<MonthField> {
  protected:
    MonthChangedOnDiskTest() { context.dataFolder = folder.path(); }

    MonthRecord Loaded() {
        MonthRecord month;
        std::string error;
        EXPECT_TRUE(LoadMonth(month, 2024, 5, context, &error)) << error;
        return month;
    }
    bool Save(MonthRecord& month) {
        std::string error;
        const bool saved = SaveMonth(month, context, rules, pay, &error, &report);
        EXPECT_TRUE(saved) << error;
        return saved;
    }
    int LedgerEntries() {
        LeaveLedger ledger;
        std::string error;
        EXPECT_TRUE(ledger.Load(LeaveFilePath(context), &error)) << error;
        return ledger.EntryCount();
    }

    testing::TempFolder folder;
    MonthContext context;
    WorkRules rules = WorkRulesOf(NewUserSettings());
    PaySettings pay;
    MonthSaveReport report;
};

TEST_P(MonthChangedOnDiskTest, KeepsTheOtherProgramsValue) {
    const MonthField& field = GetParam();
    constexpr int kRow = 9;  // 10 May 2024, a Friday
    MonthRecord base = Loaded();
    base.rows[kRow].clockIn = "9:00";
    base.rows[kRow].clockOut = "18:00";
    base.rows[kRow].memo = J("定例");
    ASSERT_TRUE(Save(base));

    MonthRecord mine = Loaded();
    MonthRecord other = Loaded();
    field.change(other.rows[kRow]);
    ASSERT_TRUE(Save(other));
    const std::string theirs = field.read(other.rows[kRow]);
    ASSERT_NE(theirs, field.read(mine.rows[kRow])) << "the other program changed nothing";
    const int ledgerEntries = LedgerEntries();

    // Here another field of the same day is typed, and the month saved.
    const bool memoIsTheirs = std::string_view(field.name) == "Memo";
    if (memoIsTheirs)
        mine.rows[kRow].clockOut = "20:00";
    else
        mine.rows[kRow].memo = J("自分");
    ASSERT_TRUE(Save(mine));
    EXPECT_TRUE(report.conflicts.empty()) << report.conflicts.front().field;

    MonthRecord back = Loaded();
    EXPECT_EQ(field.read(back.rows[kRow]), theirs);
    EXPECT_EQ(field.read(mine.rows[kRow]), theirs);
    if (memoIsTheirs)
        EXPECT_EQ(Trimmed(back.rows[kRow].clockOut), "20:00");
    else
        EXPECT_EQ(Trimmed(back.rows[kRow].memo), J("自分"));
    EXPECT_EQ(LedgerEntries(), ledgerEntries);
    EXPECT_FALSE(mine.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Fields, MonthChangedOnDiskTest, ::testing::ValuesIn(kMonthFields),
                         [](const ::testing::TestParamInfo<MonthField>& info) {
                             return std::string(info.param.name);
                         });

// What the other program does to the ledger.
struct LedgerChange {
    const char* name;
    void (*change)(LeaveLedger&);
};

const LedgerChange kLedgerChanges[] = {
    {"CarriedBalance", [](LeaveLedger& l) { l.SetCarriedBalance("7.5"); }},
    {"EntryAdded", [](LeaveLedger& l) { l.Slot(4) = {"2024/06/03", "", J("午後"), "-0.5", "", "new", 0}; }},
    {"EntryDeleted", [](LeaveLedger& l) { l.Slot(2).date.clear(); }},
    {"EntryDate", [](LeaveLedger& l) { l.Slot(1).date = "2024/04/02"; }},
    {"EntryKind", [](LeaveLedger& l) { l.Slot(1).kind = J("ｿﾉ他"); }},
    {"EntryDays", [](LeaveLedger& l) { l.Slot(1).days = "-2.0"; }},
    {"EntryMemo", [](LeaveLedger& l) { l.Slot(1).memo = "theirs"; }},
    {"EntryMemoColour", [](LeaveLedger& l) { l.Slot(1).memoColour = 0x0000FF; }},
    // A month saved meanwhile passes a leave day on, through the ledger's own write path.
    {"LeaveDayOfAMonth", [](LeaveLedger& l) { l.AddDayEntry("2024/05/20", J("前"), 0, ""); }},
};

class LedgerChangedOnDiskTest : public ::testing::TestWithParam<LedgerChange> {
  protected:
    LeaveLedger Loaded() {
        LeaveLedger ledger;
        std::string error;
        EXPECT_TRUE(ledger.Load(path, &error)) << error;
        return ledger;
    }

    testing::TempFolder folder;
    const std::string path = folder.File("Vacation.dat");
};

TEST_P(LedgerChangedOnDiskTest, KeepsTheOtherProgramsChange) {
    std::string error;
    {
        LeaveLedger base;
        base.SetCarriedBalance("10.0");
        base.Slot(1) = {"2024/04/01", "", J("有給"), "-1.0", "", "a", 0};
        base.Slot(2) = {"2024/04/10", "", J("増加"), "20.0", "", "b", 0};
        base.Slot(3) = {"2024/05/01", "", J("午前"), "-0.5", "", "c", 0};
        ASSERT_TRUE(base.Save(path, &error)) << error;
    }
    LeaveLedger mine = Loaded();
    LeaveLedger other = Loaded();
    GetParam().change(other);
    ASSERT_TRUE(other.IsModified()) << "the other program changed nothing";
    ASSERT_TRUE(other.Save(path, &error)) << error;

    // What the file must hold in the end: the other program's ledger with this copy's entry added.
    const LeaveEntry added{"2024/09/02", "", J("有給"), "-1.0", "", "mine", 0};
    LeaveLedger expected = Loaded();
    expected.Slot(expected.EntryCount() + 1) = added;
    expected.Recalculate();

    // Here that entry is added, nothing else.
    mine.Slot(mine.EntryCount() + 1) = added;
    ASSERT_TRUE(mine.Save(path, &error)) << error;

    LeaveLedger back = Loaded();
    for (const LeaveLedger* ledger : {&back, &mine}) {
        EXPECT_EQ(ledger->EntryCount(), expected.EntryCount());
        for (int slot = 1; slot <= expected.EntryCount(); ++slot)
            EXPECT_EQ(ledger->Slot(slot), expected.Slot(slot)) << "entry " << slot;
        EXPECT_EQ(ledger->CarriedBalance(), other.CarriedBalance());
        EXPECT_EQ(ledger->CurrentBalance(), expected.CurrentBalance());
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, LedgerChangedOnDiskTest, ::testing::ValuesIn(kLedgerChanges),
                         [](const ::testing::TestParamInfo<LedgerChange>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zazeri
