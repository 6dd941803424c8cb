/*
 * Tests the leave ledger end to end. Recalculate sorts entries by date, moves free slots behind,
 * and recomputes every running remaining balance from the carried balance. Deleting old entries
 * folds their days into the carried balance, and register day marks add, remove and annotate
 * entries. Slots are numbered from 1 to kSlotCount; tests fill them directly and call Recalculate
 * before checking results. IsModified turns false after TakeSnapshot, Load or a successful Save,
 * and Save merges its edits into the file as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/FileBytes.h"
#include "core/NoRoomToWrite.h"
#include "core/SectionedFile.h"
#include "core/TempFolder.h"
#include "core/TextForms.h"
#include "register/LeaveLedger.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// One entry as typed: kind and memo go through J, while date and days are stored exactly as given.
struct Typed {
    const char* date;
    const char* kind;
    const char* days;
    const char* memo = "";
};

// Fills slots 1, 2, … in the given order, so entries start unsorted; the single Recalculate at the
// end sorts them and computes the balances.
LeaveLedger LedgerWith(const char* carried, std::initializer_list<Typed> entries) {
    LeaveLedger ledger;
    ledger.SetCarriedBalance(carried);
    int slot = 1;
    for (const auto& typed : entries) {
        LeaveEntry& entry = ledger.Slot(slot++);
        entry.date = typed.date;
        entry.kind = J(typed.kind);
        entry.days = typed.days;
        entry.memo = J(typed.memo);
    }
    ledger.Recalculate();
    return ledger;
}

// Reads one field from each used slot through a pointer to member. The used slots are slots 1 to
// EntryCount, which holds after Recalculate.
std::vector<std::string> Column(const LeaveLedger& ledger, std::string LeaveEntry::*field) {
    std::vector<std::string> values;
    for (int slot = 1; slot <= ledger.EntryCount(); ++slot) values.push_back(ledger.Slot(slot).*field);
    return values;
}

using Texts = std::vector<std::string>;

TEST(LeaveDateTest, TypedDatesAreNormalised) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"2024/04/01", "2024/04/01"},
        {"2024/4/1", "2024/04/01"},
        {" 2024/4/1 ", "2024/04/01"},
        {"24/4/1", "0024/04/01"},
        {"2024/13/40", "2024/13/40"},
        {"20245/04/01", "2024/04/01"},
        {"2024/04", ""},
        {"2024-04-01", ""},
        {"0/0/0", ""},
        {"", ""},
        {"abc/def/ghi", ""},
        {"2024/04/011", "2024/04/01"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormaliseLeaveDate(c.typed), c.stored) << c.typed;
}

TEST(LeaveDateTest, WeekdayOrQuestionMark) {
    // Only real calendar dates get a weekday. A leap day in a leap year works; the same day in a
    // non-leap year, month 13 or year 0 give the full-width question mark.
    EXPECT_EQ(LeaveWeekday("2024/04/01"), J("月"));
    EXPECT_EQ(LeaveWeekday("2024/02/29"), J("木"));
    EXPECT_EQ(LeaveWeekday("2023/02/29"), J("？"));
    EXPECT_EQ(LeaveWeekday("2024/13/40"), J("？"));
    EXPECT_EQ(LeaveWeekday("0000/01/01"), J("？"));
}

TEST(LeaveLedgerTest, RecalculateSortsAndComputesTheBalances) {
    LeaveLedger ledger = LedgerWith(
        "20", {{"2024/05/01", "午前", "-0.5"}, {"2024/04/01", "有給", "-1"}, {"2024/04/10", "増加", "20.0"}});
    EXPECT_EQ(ledger.EntryCount(), 3);
    EXPECT_EQ(ledger.CarriedBalance(), "20.0");
    EXPECT_EQ(Column(ledger, &LeaveEntry::date), (Texts{"2024/04/01", "2024/04/10", "2024/05/01"}));
    EXPECT_EQ(Column(ledger, &LeaveEntry::days), (Texts{" -1.0", " 20.0", " -0.5"}));
    EXPECT_EQ(Column(ledger, &LeaveEntry::remaining), (Texts{" 19.0", " 39.0", " 38.5"}));
    EXPECT_EQ(Column(ledger, &LeaveEntry::weekday), (Texts{J("月"), J("水"), J("水")}));
    EXPECT_EQ(ledger.CurrentBalance(), "38.5");
}

TEST(LeaveLedgerTest, FreeSlotsAreClearedAndMoveBehind) {
    LeaveLedger ledger;
    ledger.Slot(1).kind = J("有給");  // no date: dropped entirely
    ledger.Slot(1).days = "-1.0";
    ledger.Slot(1).memo = "x";
    ledger.Slot(1).memoColour = 255;
    // Slot 7 has a date but unreadable days; it moves up to slot 1 with days read as 0.0.
    ledger.Slot(7).date = "2024/4/3";
    ledger.Slot(7).days = "abc";
    // An unreadable carried balance is taken as 0.0.
    ledger.SetCarriedBalance("x");
    ledger.Recalculate();
    EXPECT_EQ(ledger.EntryCount(), 1);
    EXPECT_EQ(ledger.Slot(1).date, "2024/04/03");
    EXPECT_EQ(ledger.Slot(1).days, "  0.0");
    // Free slots are reset to a default entry: the slot just behind the used one, and slot 7,
    // which was vacated.
    EXPECT_EQ(ledger.Slot(2), LeaveEntry{});
    EXPECT_EQ(ledger.Slot(7), LeaveEntry{});
    EXPECT_EQ(ledger.CarriedBalance(), "0.0");
    EXPECT_EQ(ledger.CurrentBalance(), "0.0");
}

TEST(LeaveLedgerTest, EqualDatesEndInTheExchangeSortsOrder) {
    // A and B share the later date, C is older: the exchange sort gives C, B, A.
    LeaveLedger ledger = LedgerWith("0", {{"2024/06/01", "有給", "-1", "A"},
                                          {"2024/06/01", "有給", "-1", "B"},
                                          {"2024/05/01", "有給", "-1", "C"}});
    EXPECT_EQ(Column(ledger, &LeaveEntry::memo), (Texts{"C", "B", "A"}));
}

// The exchange sort as the ledger has always done it, one step after another: for each position j, the
// first of the strictly smallest later dates is exchanged with it. Free slots come after every date.
std::vector<std::string> ExchangeSortedMemos(std::array<LeaveEntry, LeaveLedger::kSlotCount> slots) {
    // A dated entry comes before a free one, and dates compare as strings, which matches calendar
    // order for zero-padded dates. Equal dates are never before each other, so the first of the
    // smallest stays chosen.
    const auto before = [](const LeaveEntry& a, const LeaveEntry& b) {
        return !a.date.empty() && (b.date.empty() || a.date < b.date);
    };
    for (std::size_t j = 0; j + 1 < slots.size(); ++j) {
        std::size_t smallest = j;
        for (std::size_t i = j + 1; i < slots.size(); ++i) {
            if (before(slots[i], slots[smallest])) smallest = i;
        }
        // The swap can carry an entry past others with its date. For A, B, C with C oldest, C
        // swaps with A at the front, giving C, B, A.
        if (smallest != j) std::swap(slots[j], slots[smallest]);
    }
    std::vector<std::string> memos;
    for (const auto& entry : slots) {
        if (!entry.date.empty()) memos.push_back(entry.memo);
    }
    return memos;
}

TEST(LeaveLedgerTest, SortGivesTheExchangeSortsOrderForAnyLedger) {
    // Few distinct dates, so that most entries share theirs with others; free slots scattered between.
    std::mt19937 random(20241217);
    for (int round = 0; round < 300; ++round) {
        LeaveLedger ledger;
        // Slots are drawn at random and a slot drawn twice is overwritten, so fewer entries than
        // used may end up filled.
        const int used = std::uniform_int_distribution<int>(0, LeaveLedger::kSlotCount)(random);
        // Between 1 and 12 distinct days in one month, so many entries share a date.
        const int dates = std::uniform_int_distribution<int>(1, 12)(random);
        std::array<LeaveEntry, LeaveLedger::kSlotCount> slots;
        for (int n = 0; n < used; ++n) {
            const int slot = std::uniform_int_distribution<int>(1, LeaveLedger::kSlotCount)(random);
            LeaveEntry& entry = ledger.Slot(slot);
            entry.date =
                "2024/05/" + PadNumber(1 + std::uniform_int_distribution<int>(0, dates - 1)(random), 2, '0');
            entry.memo = std::to_string(n);
        }
        // Sometimes the ledger is already in order, as after every save.
        if (round % 5 == 0) ledger.Recalculate();
        // Copies the slots as they stand before the Recalculate under test, for the reference sort
        // to start from.
        for (int slot = 1; slot <= LeaveLedger::kSlotCount; ++slot) slots[slot - 1] = ledger.Slot(slot);

        ledger.Recalculate();
        // Each memo is the entry's draw number, so comparing memos also checks the order among
        // equal dates.
        EXPECT_EQ(Column(ledger, &LeaveEntry::memo), ExchangeSortedMemos(slots)) << "round " << round;
    }
}

TEST(LeaveLedgerTest, DeleteOldestFoldsDaysIntoTheCarriedBalance) {
    struct Case {
        int count;
        int left;
        const char* carried;
    } cases[] = {{3, 2, "17.5"}, {0, 5, "20.0"}, {-1, 5, "20.0"}, {600, 0, "19.0"}};
    for (const auto& c : cases) {
        LeaveLedger ledger = LedgerWith("20.0", {{"2024/04/01", "有給", "-1.0"},
                                                 {"2024/04/02", "午前", "-0.5"},
                                                 {"2024/04/03", "有給", "-1.0"},
                                                 {"2024/04/04", "増加", "2.0"},
                                                 {"2024/04/05", "有給", "-0.5"}});
        ASSERT_EQ(ledger.CurrentBalance(), "19.0");
        ledger.DeleteOldest(c.count);
        EXPECT_EQ(ledger.EntryCount(), c.left) << c.count;
        EXPECT_EQ(ledger.CarriedBalance(), c.carried) << c.count;
        EXPECT_EQ(ledger.CurrentBalance(), "19.0") << c.count;
        if (c.left > 0) {
            // After three are removed, the fourth entry is first.
            EXPECT_EQ(ledger.Slot(1).date, c.count == 3 ? "2024/04/04" : "2024/04/01");
        }
    }
}

TEST(LeaveLedgerTest, DeleteThroughIncludesTheDate) {
    LeaveLedger ledger = LedgerWith(
        "10.0",
        {{"2024/04/01", "有給", "-1.0"}, {"2024/04/10", "有給", "-1.0"}, {"2024/04/20", "有給", "-1.0"}});
    // Entries on the given date are deleted too: −2 folded in gives 8.0, and the remaining −1
    // leaves 7.0.
    ledger.DeleteThrough("2024/04/10");
    EXPECT_EQ(Column(ledger, &LeaveEntry::date), (Texts{"2024/04/20"}));
    EXPECT_EQ(ledger.CarriedBalance(), "8.0");
    EXPECT_EQ(ledger.CurrentBalance(), "7.0");
    // A date before the only remaining entry deletes nothing.
    ledger.DeleteThrough("2024/04/19");
    EXPECT_EQ(ledger.EntryCount(), 1);
}

TEST(LeaveLedgerTest, AddDayEntryFollowsTheRegister) {
    LeaveLedger empty;
    empty.AddDayEntry("2020/01/06", J("有"), 0, J("通院"));
    ASSERT_EQ(empty.EntryCount(), 1);  // an empty ledger takes any date
    // The mark 有 becomes a 有給 entry of −1.0; its remaining is −1.0 because the carried balance is
    // 0.
    EXPECT_EQ(empty.Slot(1), (LeaveEntry{"2020/01/06", J("月"), J("有給"), " -1.0", " -1.0", J("通院"), 0}));

    LeaveLedger ledger = LedgerWith("5.0", {{"2024/04/10", "有給", "-1.0"}});
    ledger.AddDayEntry("2024/04/09", J("有"), 0, "");  // older than the oldest
    ledger.AddDayEntry("2024/04/12", J("代"), 0, "");  // no leave mark
    EXPECT_EQ(ledger.EntryCount(), 1);
    // 後 becomes a 午後 entry and keeps the memo colour; 前 becomes 午前.
    ledger.AddDayEntry("2024/04/11", J("後"), 255, J("歯医者"));
    ledger.AddDayEntry("2024/04/10", J("前"), 0, "");  // same day as the oldest is fine
    EXPECT_EQ(Column(ledger, &LeaveEntry::date), (Texts{"2024/04/10", "2024/04/10", "2024/04/11"}));
    EXPECT_EQ(Column(ledger, &LeaveEntry::kind), (Texts{J("有給"), J("午前"), J("午後")}));
    EXPECT_EQ(ledger.Slot(3).memoColour, 255);
    // 5.0 − 1.0 − 0.5 − 0.5 = 3.0, so without settings each half day is −0.5.
    EXPECT_EQ(ledger.CurrentBalance(), "3.0");
}

TEST(LeaveLedgerTest, HalfDayValuesComeFromTheSettings) {
    LeaveLedger ledger;
    ledger.SetHalfDayValues(ParseDecimalDef("-0.4", 1, -0.5f), ParseDecimalDef("-0.6", 1, -0.5f));
    ledger.AddDayEntry("2024/04/01", J("前"), 0, "");
    ledger.AddDayEntry("2024/04/02", J("後"), 0, "");
    EXPECT_EQ(Column(ledger, &LeaveEntry::days), (Texts{" -0.4", " -0.6"}));
    // −0.4 − 0.6 = −1.0. The fixed value of Yukyu is −1.0, and Increase has none, so it gives 0.
    EXPECT_EQ(ledger.CurrentBalance(), "-1.0");
    EXPECT_FLOAT_EQ(ledger.KindDayValue(LeaveKind::Yukyu), -1.0f);
    EXPECT_FLOAT_EQ(ledger.KindDayValue(LeaveKind::Increase), 0.0f);
}

// Slot 1 is made the single oldest entry with +3.0; all others are −0.0 on one later day. Dropping
// it therefore moves exactly 3.0 into the carried balance.
TEST(LeaveLedgerTest, AFullLedgerDropsItsOldestEntryFirst) {
    LeaveLedger ledger;
    for (int slot = 1; slot <= LeaveLedger::kSlotCount; ++slot) {
        ledger.Slot(slot).date = "2020/01/01";
        ledger.Slot(slot).kind = J("有給");
        ledger.Slot(slot).days = slot == 1 ? "3.0" : "-0.0";
        ledger.Slot(slot).memo = std::to_string(slot);
    }
    ledger.Slot(1).date = "2019/12/31";
    ledger.Recalculate();
    ASSERT_EQ(ledger.EntryCount(), 500);
    ledger.AddDayEntry("2019/12/30", J("有"), 0, "");  // older than the oldest: nothing happens
    EXPECT_EQ(ledger.Slot(1).date, "2019/12/31");
    // The full ledger drops its oldest entry and folds the 3.0 into the carried balance. The new
    // −1.0 brings the current balance from 3.0 to 2.0, and the new entry, being latest, is last.
    ledger.AddDayEntry("2024/04/01", J("有"), 0, "new");
    EXPECT_EQ(ledger.EntryCount(), 500);
    EXPECT_EQ(ledger.CarriedBalance(), "3.0");
    EXPECT_EQ(ledger.Slot(1).date, "2020/01/01");
    EXPECT_EQ(ledger.Slot(500).memo, "new");
    EXPECT_EQ(ledger.CurrentBalance(), "2.0");
}

TEST(LeaveLedgerTest, RemoveDayEntryMatchesDateAndKind) {
    LeaveLedger ledger = LedgerWith(
        "0",
        {{"2024/04/01", "有給", "-1.0"}, {"2024/04/01", "午前", "-0.5"}, {"2024/04/02", "有給", "-1.0"}});
    // A mark with no leave kind removes nothing.
    ledger.RemoveDayEntry("2024/04/01", J("○"));
    EXPECT_EQ(ledger.EntryCount(), 3);
    // The date is normalised before matching, and only entries of the mark's kind go: the 有給 on
    // that day is removed, the 午前 stays.
    ledger.RemoveDayEntry("2024/4/1", J("有"));
    EXPECT_EQ(Column(ledger, &LeaveEntry::kind), (Texts{J("午前"), J("有給")}));
    EXPECT_EQ(ledger.CurrentBalance(), "-1.5");
}

TEST(LeaveLedgerTest, SetDayMemoChangesTheFirstMatchingEntryOnly) {
    LeaveLedger ledger =
        LedgerWith("0", {{"2024/04/01", "有給", "-1.0", "a"}, {"2024/04/01", "有給", "-1.0", "b"}});
    ledger.TakeSnapshot();
    // No match on date and kind, here or on the next call: nothing changes and the ledger stays
    // unmodified.
    ledger.SetDayMemo("2024/03/31", J("有給"), 0, "old");
    EXPECT_FALSE(ledger.IsModified());
    ledger.SetDayMemo("2024/04/01", J("午前"), 0, "other kind");
    EXPECT_FALSE(ledger.IsModified());
    // Only the first of the two matching entries takes the memo and colour.
    ledger.SetDayMemo("2024/04/01", J("有給"), 128, "memo");
    EXPECT_TRUE(ledger.IsModified());
    EXPECT_EQ(Column(ledger, &LeaveEntry::memo), (Texts{"memo", "b"}));
    EXPECT_EQ(ledger.Slot(1).memoColour, 128);
}

TEST(LeaveLedgerTest, ACarriedBalanceTypedInTheWindowCountsAsAChange) {
    LeaveLedger ledger = LedgerWith("20", {{"2024/04/01", "有給", "-1.0"}});
    ledger.TakeSnapshot();
    // Recalculate on an unchanged ledger is not a change. A typed carried balance is a change at
    // once and stays one after Recalculate, which gives 21 − 1 = 20.0.
    ledger.Recalculate();
    EXPECT_FALSE(ledger.IsModified());
    ledger.SetCarriedBalance("21");
    EXPECT_TRUE(ledger.IsModified());
    ledger.Recalculate();
    EXPECT_EQ(ledger.CurrentBalance(), "20.0");
    EXPECT_TRUE(ledger.IsModified());
}

TEST(LeaveLedgerTest, EntryLinesCloseEveryFieldAndReplaceCommas) {
    LeaveEntry entry{"2024/04/01", J("月"), J("有給"), " -1.0", " 19.0", J("通院,薬局"), 255};
    // Every field ends with a comma, the last one too. A comma in the memo becomes a period so it
    // cannot split the line. The colour is written as $ and hex, and zero as an empty field.
    EXPECT_EQ(LeaveLedger::EntryLine(entry), J("2024/04/01,月,有給, -1.0, 19.0,通院.薬局,$FF,"));
    entry.memoColour = 0;
    EXPECT_EQ(LeaveLedger::EntryLine(entry), J("2024/04/01,月,有給, -1.0, 19.0,通院.薬局,,"));
    // A leading blank in the date is dropped on writing.
    entry.date = " 2024/04/01";
    EXPECT_EQ(LeaveLedger::EntryLine(entry).substr(0, 11), "2024/04/01,");

    EXPECT_EQ(LeaveLedger::ParseEntryLine(J("2024/04/01,月,有給, -1.0, 19.0,通院.薬局,$FF,")),
              (LeaveEntry{"2024/04/01", J("月"), J("有給"), " -1.0", " 19.0", J("通院.薬局"), 255}));
    // Missing trailing fields read as empty with colour 0; below, the unreadable colour zz also
    // gives 0.
    EXPECT_EQ(LeaveLedger::ParseEntryLine("2024/04/01,x,y"),
              (LeaveEntry{"2024/04/01", "x", "y", "", "", "", 0}));
    EXPECT_EQ(LeaveLedger::ParseEntryLine("2024/04/01,,,,,,zz,"),
              (LeaveEntry{"2024/04/01", "", "", "", "", "", 0}));
}

TEST(LeaveKindTest, KindTexts) {
    EXPECT_EQ(LeaveKindText(LeaveKind::None), "    ");
    EXPECT_EQ(LeaveKindText(LeaveKind::Other), J("ｿﾉ他"));
    EXPECT_EQ(LeaveKindText(LeaveKind::Other).size(), 4u);  // half-width katakana: one byte each
    // The caption differs from the stored text: its full form, not the four-byte one.
    EXPECT_EQ(LeaveKindCaption(LeaveKind::Other), J("その他"));
}

using testing::FileBytes;

TEST(LeaveFileTest, LoadRecomputesAndSaveWritesTheCanonicalFile) {
    testing::TempFolder folder;
    const std::string path = folder.File("Vacation.dat");
    std::string error;
    ASSERT_TRUE(
        WriteFileAtomic(path, FileBytes(std::string(ZAZERI_TEST_DATA) + "/Vacation_typed.dat"), &error));

    LeaveLedger ledger;
    // Load ignores the balances stored in the file and recomputes remaining and current balances
    // from the entries.
    ASSERT_TRUE(ledger.Load(path, &error)) << error;
    EXPECT_FALSE(ledger.IsModified());
    EXPECT_EQ(ledger.CarriedBalance(), "20.0");
    EXPECT_EQ(ledger.CurrentBalance(), "38.5");  // NowZan in the file says 99.9
    EXPECT_EQ(Column(ledger, &LeaveEntry::remaining), (Texts{" 19.0", " 39.0", " 38.5"}));
    EXPECT_EQ(ledger.Slot(1).memoColour, 255);

    // Editing a slot directly counts as a change; on saving, the memo's comma is written as a
    // period.
    ledger.Slot(2).memo = J("付与,4月分");
    EXPECT_TRUE(ledger.IsModified());
    ASSERT_TRUE(ledger.Save(path, &error)) << error;
    EXPECT_FALSE(ledger.IsModified());
    const std::string bytes = FileBytes(path);
    // Layout: [System] with KuriZan and NowZan, then [VacationData] with one numbered line per
    // used slot, every line ended by CRLF.
    EXPECT_EQ(bytes, J("[System]\r\nKuriZan=20.0\r\nNowZan=38.5\r\n[VacationData]\r\n"
                       "1=2024/04/01,月,有給, -1.0, 19.0,通院,$FF,\r\n"
                       "2=2024/04/10,水,増加, 20.0, 39.0,付与.4月分,,\r\n"
                       "3=2024/05/01,水,午前, -0.5, 38.5,半日,,\r\n"));

    // Read and written again, the file is unchanged; a shorter ledger leaves no stale lines.
    LeaveLedger again;
    ASSERT_TRUE(again.Load(path, &error)) << error;
    ASSERT_TRUE(again.Save(path, &error)) << error;
    EXPECT_EQ(FileBytes(path), bytes);
    // Dropping the two oldest folds −1 + 20 into the carried balance, giving 39.0; only slot 1 is
    // written.
    again.DeleteOldest(2);
    ASSERT_TRUE(again.Save(path, &error)) << error;
    EXPECT_EQ(FileBytes(path), J("[System]\r\nKuriZan=39.0\r\nNowZan=38.5\r\n[VacationData]\r\n"
                                 "1=2024/05/01,水,午前, -0.5, 38.5,半日,,\r\n"));
}

TEST(LeaveFileTest, OnlyKeysWrittenAsSlotNumbersAreRead) {
    // A slot's key is its number as written, in any spelling of blanks around it; nothing else is a slot.
    LeaveLedger ledger;
    // Only " 2 " and 500 name slots; 02, +3, 0 and 501 are skipped. The later key 2 does not
    // replace the first one read.
    ledger.ReadFrom(
        SectionedFile::FromBytes("[VacationData]\r\n"
                                 " 2 =2024/04/02,,,,,b,,\r\n"
                                 "02=2024/04/03,,,,,zero,,\r\n"
                                 "+3=2024/04/04,,,,,plus,,\r\n"
                                 "0=2024/04/05,,,,,none,,\r\n"
                                 "501=2024/04/06,,,,,beyond,,\r\n"
                                 "500=2024/04/07,,,,,last,,\r\n"
                                 "2=2024/04/08,,,,,second,,\r\n"));
    for (int slot = 1; slot <= LeaveLedger::kSlotCount; ++slot) {
        const std::string memo = slot == 2 ? "b" : slot == 500 ? "last" : "";
        EXPECT_EQ(ledger.Slot(slot).memo, memo) << slot;
    }
}

TEST(LeaveFileTest, AMissingFileIsAnEmptyLedger) {
    testing::TempFolder folder;
    LeaveLedger ledger;
    // Load clears what the ledger held. A missing file is not an error and is not created.
    ledger.Slot(1).date = "2024/04/01";
    std::string error;
    ASSERT_TRUE(ledger.Load(folder.File("Vacation.dat"), &error));
    EXPECT_EQ(ledger.EntryCount(), 0);
    EXPECT_EQ(ledger.CarriedBalance(), "0.0");
    EXPECT_FALSE(ledger.IsModified());
    EXPECT_FALSE(std::filesystem::exists(folder.File("Vacation.dat")));
}

TEST(LeaveFileTest, ASaveLaysItsEditsOverTheFileAsItIsNow) {
    testing::TempFolder folder;
    const std::string path = folder.File("Vacation.dat");
    std::string error;
    LeaveLedger first = LedgerWith("10.0", {{"2024/04/01", "有給", "-1.0", "a"},
                                            {"2024/04/10", "増加", "20.0", "b"},
                                            {"2024/04/20", "有給", "-1.0", "c"}});
    ASSERT_TRUE(first.Save(path, &error)) << error;  // every entry is new to the file

    LeaveLedger window;
    ASSERT_TRUE(window.Load(path, &error)) << error;
    // Meanwhile a month save adds a leave day, and something else deletes entry c.
    LeaveLedger other;
    ASSERT_TRUE(other.Load(path, &error)) << error;
    other.AddDayEntry("2024/05/07", J("有"), 0, "");
    other.Slot(3).date.clear();
    ASSERT_TRUE(other.Save(path, &error)) << error;

    // Here: a is deleted, b's memo changed, d added, the carried balance typed.
    window.Slot(1).date.clear();
    window.Slot(2).memo = "b2";
    LeaveEntry& added = window.Slot(4);
    added = {"2024/06/01", "", J("ｿﾉ他"), "2.0", "", "d", 0};
    window.SetCarriedBalance("5.0");
    ASSERT_TRUE(window.Save(path, &error)) << error;

    LeaveLedger back;
    ASSERT_TRUE(back.Load(path, &error)) << error;
    // Both the file read back and the window's ledger show the merge: a and c gone, b2, the other
    // ledger's added day, and d. The balance is 5.0 + 20.0 − 1.0 + 2.0 = 26.0.
    for (const LeaveLedger* ledger : {&back, &window}) {
        EXPECT_EQ(Column(*ledger, &LeaveEntry::date), (Texts{"2024/04/10", "2024/05/07", "2024/06/01"}));
        EXPECT_EQ(Column(*ledger, &LeaveEntry::memo), (Texts{"b2", "", "d"}));
        EXPECT_EQ(ledger->CarriedBalance(), "5.0");
        EXPECT_EQ(ledger->CurrentBalance(), "26.0");
        EXPECT_FALSE(ledger->IsModified());
    }
}

TEST(LeaveFileTest, AFailedSaveKeepsTheChangesPending) {
    testing::TempFolder folder;
    const std::string path = folder.File("Vacation.dat");
    LeaveLedger ledger;
    ledger.AddDayEntry("2024/04/01", J("有"), 0, "");
    std::string error;
    {
        const testing::NoRoomToWrite full;
        // Within this scope Save fails. The error names the path and the system's message, and the
        // ledger stays modified.
        EXPECT_FALSE(ledger.Save(path, &error));
    }
    EXPECT_EQ(error, path + J(" に書き込めません (File too large)"));
    EXPECT_TRUE(ledger.IsModified());
}

}  // namespace
}  // namespace zazeri
