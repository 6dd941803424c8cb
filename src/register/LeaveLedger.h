#pragma once
// The paid-leave account: a carried-over balance and up to 500 dated entries that take days from it or
// add days to it, with the running balance after each entry. Stored in "Vacation.dat".

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zazeri {

class SectionedFile;

// The kinds of an entry; the index is the position in the window's kind menu.
enum class LeaveKind : int {
    None = 0,       // four blanks
    Yukyu = 1,      // 有給, a whole day
    Morning = 2,    // 午前
    Afternoon = 3,  // 午後
    Increase = 4,   // 増加, days granted
    Decrease = 5,   // 減少
    Other = 6,      // ｿﾉ他
};
constexpr int kLeaveKindCount = 7;

// The text stored in an entry's kind field (CP932).
const std::string& LeaveKindText(LeaveKind kind);
// The caption of the kind's choice in the window's menu (CP932).
const std::string& LeaveKindCaption(LeaveKind kind);

// One entry, every field as the window shows it.
struct LeaveEntry {
    std::string date;       // yyyy/mm/dd; empty = free slot
    std::string weekday;    // 日 … 土, or ？ for a date that is not a calendar date
    std::string kind;       // a LeaveKindText, or whatever the user typed
    std::string days;       // "%5.1f": negative when leave is taken
    std::string remaining;  // the balance after this entry, same form
    std::string memo;
    std::int32_t memoColour = 0;  // a Windows colour value; 0 = the normal colour

    bool operator==(const LeaveEntry&) const = default;
};

// The date as stored: "2024/4/1" → "2024/04/01", "24/4/1" → "0024/04/01"; empty when the text does not
// hold two "/" or all three numbers are 0. No range check is made.
std::string NormaliseLeaveDate(std::string_view text);
// The weekday name of a stored date, or "？" when it is not a calendar date.
std::string LeaveWeekday(std::string_view date);

class LeaveLedger {
  public:
    static constexpr int kSlotCount = 500;

    // An empty ledger: both balances "0.0", half days -0.5.
    LeaveLedger();

    // Slots are numbered 1 … 500 as in the window.
    const LeaveEntry& Slot(int slot) const { return slots_[slot - 1]; }
    LeaveEntry& Slot(int slot) { return slots_[slot - 1]; }

    int EntryCount() const { return entryCount_; }
    const std::string& CarriedBalance() const { return carried_; }
    const std::string& CurrentBalance() const { return current_; }
    void SetCarriedBalance(std::string text) { carried_ = std::move(text); }

    // The days a newly chosen kind writes into an entry; 0 for the kinds whose days the user types.
    float KindDayValue(LeaveKind kind) const;
    void SetHalfDayValues(float morning, float afternoon);

    // Normalises every date, sorts by date (free slots last), clears free slots and recomputes the
    // running and current balances. Afterwards the used slots are exactly 1 … EntryCount().
    void Recalculate();

    // Drops the count oldest entries into the carried balance (at most 500; nothing for count ≤ 0).
    void DeleteOldest(int count);
    // Drops every entry dated on or before date (byte order) into the carried balance.
    void DeleteThrough(std::string_view date);

    // Follows a register day marked 有, 前 or 後: adds its entry unless the date lies before the oldest
    // entry. A full ledger first drops its oldest entry into the carried balance.
    void AddDayEntry(std::string_view date, std::string_view mark, std::int32_t memoColour,
                     std::string_view memo);
    // Removes the entries of a register day whose former mark was 有, 前 or 後.
    void RemoveDayEntry(std::string_view date, std::string_view mark);
    // Copies a leave day's memo into its first entry of that kind (not for dates before the oldest entry).
    void SetDayMemo(std::string_view date, std::string_view kindText, std::int32_t memoColour,
                    std::string_view memo);

    // True when an entry or the carried balance differs from the last load or save. The carried balance is
    // typed in the window, and a change to it alone must not be lost on closing.
    bool IsModified() const { return slots_ != snapshot_ || carried_ != snapshotCarried_; }
    void TakeSnapshot() {
        snapshot_ = slots_;
        snapshotCarried_ = carried_;
    }

    // Replaces the ledger with the file's content (an empty ledger when the file does not exist),
    // recalculates and takes the snapshot. false and a message (CP932) when the file cannot be read.
    bool Load(const std::string& path, std::string* error);
    // Writes what changed here since the last load or save over the file as it is now: the entries added,
    // changed and deleted here and a carried balance typed here; whatever another program wrote meanwhile
    // stays. The ledger then holds what was written, snapshot taken. false and a message (CP932) on failure;
    // the old file then stays as it was and the ledger as it is.
    bool Save(const std::string& path, std::string* error);
    // The edits since the snapshot, laid over other (another copy of the ledger, recalculated). An entry is
    // known by its date, kind, days, memo and memo colour.
    void LayEditsOver(LeaveLedger& other) const;

    void ReadFrom(const SectionedFile& file);
    void WriteTo(SectionedFile& file) const;

    // One stored entry line: seven fields, each closed by ",".
    static std::string EntryLine(const LeaveEntry& entry);
    // An entry read from a stored line.
    static LeaveEntry ParseEntryLine(std::string_view line);

  private:
    void Clear();
    bool IsOlderThanOldest(std::string_view date) const;
    void FoldIntoCarried(int slot, float& carried);
    // Puts entry into a free slot, a full ledger first dropping its oldest entry into the carried balance.
    void Insert(const LeaveEntry& entry);

    std::array<LeaveEntry, kSlotCount> slots_;
    std::array<LeaveEntry, kSlotCount> snapshot_;
    std::string carried_ = "0.0";
    std::string snapshotCarried_ = "0.0";
    std::string current_ = "0.0";
    int entryCount_ = 0;
    float morningDays_ = -0.5f;
    float afternoonDays_ = -0.5f;
};

// The one way the ledger file is written: under the data folder's lock the file is read as it is now
// (recalculated, snapshot taken, the given half-day values set), update changes that copy, and the copy is
// written. *written (when given) receives the copy as written, its snapshot taken. false and a message
// (CP932) when the file cannot be read or written; the old file then stays.
bool UpdateLeaveLedger(const std::string& path, float morningDays, float afternoonDays,
                       const std::function<void(LeaveLedger&)>& update, std::string* error,
                       LeaveLedger* written = nullptr);

}  // namespace zazeri
