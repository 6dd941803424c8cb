#include "register/LeaveLedger.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <iterator>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/CalendarDate.h"
#include "core/Cp932.h"
#include "core/DataFile.h"
#include "core/StoredFields.h"
#include "core/TextForms.h"
#include "rules/DayKind.h"

namespace zazeri {
namespace {

struct LeaveKindInfo {
    std::string text;
    std::string caption;
};

const std::array<LeaveKindInfo, kLeaveKindCount>& LeaveKindTable() {
    static const std::array<LeaveKindInfo, kLeaveKindCount> table = {{
        {"    ", ""},
        {Cp932Literal("有給"), Cp932Literal("有給")},
        {Cp932Literal("午前"), Cp932Literal("午前")},
        {Cp932Literal("午後"), Cp932Literal("午後")},
        {Cp932Literal("増加"), Cp932Literal("増加")},
        {Cp932Literal("減少"), Cp932Literal("減少")},
        {Cp932Literal("ｿﾉ他"), Cp932Literal("その他")},
    }};
    return table;
}

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The numbers of a typed or stored date: the year from the first four characters before the first "/",
// the month from the first two before the second "/", the day from the first two after it.
// True for a date as the ledger stores it, "yyyy/mm/dd" in digits and not all zero: what every entry holds
// after its first recalculation. It normalises to itself.
bool ReadStoredDate(std::string_view text, DateParts& parts) {
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return false;
    const auto number = [&](std::size_t at, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    return number(0, 4, parts.year) && number(5, 2, parts.month) && number(8, 2, parts.day) &&
           (parts.year != 0 || parts.month != 0 || parts.day != 0);
}

bool SplitLeaveDate(std::string_view text, DateParts& parts) {
    if (ReadStoredDate(text, parts)) return true;
    const std::string trimmed = TrimBlanks(text);
    const std::string_view all(trimmed);
    const auto firstSlash = all.find('/');
    if (firstSlash == std::string_view::npos) return false;
    const std::string_view rest = all.substr(firstSlash + 1);
    const auto secondSlash = rest.find('/');
    if (secondSlash == std::string_view::npos) return false;
    parts.year = ParseIntDef(LeftText(all.substr(0, firstSlash), 4), 0);
    parts.month = ParseIntDef(LeftText(rest.substr(0, secondSlash), 2), 0);
    parts.day = ParseIntDef(LeftText(rest.substr(secondSlash + 1), 2), 0);
    return parts.year != 0 || parts.month != 0 || parts.day != 0;
}

// The register day marks that have a ledger entry: 有, 前 and 後.
bool LeaveKindOfMark(std::string_view mark, LeaveKind& kind) {
    switch (DayKindOfMark(mark)) {
        case DayKind::Leave:
            kind = LeaveKind::Yukyu;
            return true;
        case DayKind::LeaveAM:
            kind = LeaveKind::Morning;
            return true;
        case DayKind::LeavePM:
            kind = LeaveKind::Afternoon;
            return true;
        default:
            return false;
    }
}

// The ledger's order of entries: for each position j, the first of the strictly smallest items after it
// is exchanged with it, when smaller than the item at j. That exchange sort is not stable, and the order
// of entries with equal dates is what the user has always seen, so it is kept exactly; only the search for
// the smallest item is done by a tournament tree, which makes the whole sort n log n instead of n².
// True when anything was exchanged.
template <typename Less>
bool ExchangeSort(std::span<int> items, Less less) {
    const std::size_t n = items.size();
    // An ordered ledger, the usual case, has nothing to exchange.
    if (std::is_sorted(items.begin(), items.end(), less)) return false;

    std::size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    // Each node holds the position of the smallest item below it, the earlier one of equals; -1 for none.
    std::vector<int> tree(2 * leaves, -1);
    const auto smaller = [&](int first, int second) {  // first lies before second
        if (first < 0) return second;
        if (second < 0) return first;
        return less(items[second], items[first]) ? second : first;
    };
    const auto update = [&](std::size_t position) {
        std::size_t node = position + leaves;
        tree[node] = static_cast<int>(position);
        for (node /= 2; node >= 1; node /= 2) tree[node] = smaller(tree[2 * node], tree[2 * node + 1]);
    };
    for (std::size_t i = 0; i < n; ++i) tree[leaves + i] = static_cast<int>(i);
    for (std::size_t node = leaves - 1; node >= 1; --node)
        tree[node] = smaller(tree[2 * node], tree[2 * node + 1]);

    for (std::size_t j = 0; j + 1 < n; ++j) {
        // The smallest of positions j+1 … n-1.
        int left = -1;
        int right = -1;
        for (std::size_t lo = j + 1 + leaves, hi = n + leaves; lo < hi; lo /= 2, hi /= 2) {
            if (lo & 1) left = smaller(left, tree[lo++]);
            if (hi & 1) right = smaller(tree[--hi], right);
        }
        const int found = smaller(left, right);
        if (found < 0 || !less(items[found], items[j])) continue;
        std::swap(items[j], items[found]);
        update(j);
        update(static_cast<std::size_t>(found));
    }
    return true;
}

float DayCount(std::string_view text) {
    return ParseDecimalDef(text, 1, 0.0f);
}
std::string DayCountField(float value) {
    return FormatDecimal(5, 1, value);
}
// A ledger holds a handful of distinct day counts and balances among its 500 entries, and turning a number
// into text is the dearest step of a recalculation; both conversions are pure, so each value is converted
// once per recalculation.
class DayCountTexts {
  public:
    const std::string& Normalised(const std::string& days) { return Of(days).text; }
    float Value(const std::string& days) { return Of(days).value; }
    const std::string& Field(float value) {
        auto [at, added] = fields_.try_emplace(std::bit_cast<std::uint32_t>(value));
        if (added) at->second = DayCountField(value);
        return at->second;
    }

  private:
    struct DayCountOf {
        float value = 0;
        std::string text;
    };
    const DayCountOf& Of(const std::string& days) {
        auto [at, added] = counts_.try_emplace(days);
        if (added) at->second = {DayCount(days), DayCountField(DayCount(days))};
        return at->second;
    }

    std::unordered_map<std::string, DayCountOf> counts_;
    std::unordered_map<std::uint32_t, std::string> fields_;
};

std::string BalanceText(float value) {
    return FormatDecimal(0, 1, value);
}

std::string ColourField(std::int32_t colour) {
    if (colour == 0) return {};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%X", static_cast<std::uint32_t>(colour));
    return buffer;
}

}  // namespace

const std::string& LeaveKindText(LeaveKind kind) {
    return LeaveKindTable()[static_cast<int>(kind)].text;
}
const std::string& LeaveKindCaption(LeaveKind kind) {
    return LeaveKindTable()[static_cast<int>(kind)].caption;
}

std::string NormaliseLeaveDate(std::string_view text) {
    DateParts parts;
    if (ReadStoredDate(text, parts)) return std::string(text);
    if (!SplitLeaveDate(text, parts)) return {};
    return PadNumber(parts.year, 4, '0') + "/" + PadNumber(parts.month, 2, '0') + "/" +
           PadNumber(parts.day, 2, '0');
}

std::string LeaveWeekday(std::string_view date) {
    DateParts parts;
    if (SplitLeaveDate(date, parts) && IsValidDate(parts.year, parts.month, parts.day)) {
        return WeekdayName(DayOfWeek(parts.year, parts.month, parts.day));
    }
    static const std::string unknown = Cp932Literal("？");
    return unknown;
}

LeaveLedger::LeaveLedger() = default;

float LeaveLedger::KindDayValue(LeaveKind kind) const {
    switch (kind) {
        case LeaveKind::Yukyu:
            return -1.0f;
        case LeaveKind::Morning:
            return morningDays_;
        case LeaveKind::Afternoon:
            return afternoonDays_;
        default:
            return 0.0f;
    }
}

void LeaveLedger::SetHalfDayValues(float morning, float afternoon) {
    morningDays_ = morning;
    afternoonDays_ = afternoon;
}

void LeaveLedger::Clear() {
    slots_.fill(LeaveEntry{});
    carried_ = "0.0";
    current_ = "0.0";
    entryCount_ = 0;
}

void LeaveLedger::Recalculate() {
    entryCount_ = 0;
    int lastUsed = 0;
    std::array<bool, kSlotCount> used{};
    DayCountTexts texts;
    for (int i = 0; i < kSlotCount; ++i) {
        LeaveEntry& entry = slots_[i];
        entry.date = NormaliseLeaveDate(entry.date);
        if (entry.date.empty()) continue;
        entry.weekday = LeaveWeekday(entry.date);
        entry.days = texts.Normalised(entry.days);
        used[i] = true;
        lastUsed = i;
        ++entryCount_;
    }

    // Free slots sort after every date, so nothing beyond the last used slot can move forward.
    std::vector<int> order(static_cast<std::size_t>(lastUsed) + 1);
    for (int i = 0; i <= lastUsed; ++i) order[i] = i;
    const bool moved = ExchangeSort(std::span(order), [&](int a, int b) {
        return used[a] && (!used[b] || slots_[a].date < slots_[b].date);
    });
    if (moved) {
        std::vector<LeaveEntry> sorted;
        sorted.reserve(order.size());
        for (const int i : order) sorted.push_back(std::move(slots_[i]));
        std::move(sorted.begin(), sorted.end(), slots_.begin());
    }

    for (int i = entryCount_; i < kSlotCount; ++i) slots_[i] = LeaveEntry{};

    float running = DayCount(carried_);
    carried_ = BalanceText(running);
    for (int i = 0; i < entryCount_; ++i) {
        running += texts.Value(slots_[i].days);
        slots_[i].remaining = texts.Field(running);
    }
    current_ = BalanceText(running);
}

void LeaveLedger::FoldIntoCarried(int slot, float& carried) {
    LeaveEntry& entry = Slot(slot);
    carried += DayCount(entry.days);
    entry.date.clear();
    entry.memoColour = 0;
}

void LeaveLedger::DeleteOldest(int count) {
    Recalculate();
    count = std::min(count, kSlotCount);
    if (count <= 0) return;
    float carried = DayCount(carried_);
    for (int slot = 1; slot <= count; ++slot) {
        if (!Slot(slot).date.empty()) FoldIntoCarried(slot, carried);
    }
    carried_ = BalanceText(carried);
    Recalculate();
}

void LeaveLedger::DeleteThrough(std::string_view date) {
    Recalculate();
    float carried = DayCount(carried_);
    for (int slot = 1; slot <= kSlotCount && !Slot(slot).date.empty() && Slot(slot).date <= date; ++slot) {
        FoldIntoCarried(slot, carried);
    }
    carried_ = BalanceText(carried);
    Recalculate();
}

bool LeaveLedger::IsOlderThanOldest(std::string_view date) const {
    return date < Slot(1).date;
}

void LeaveLedger::Insert(const LeaveEntry& entry) {
    if (!Slot(kSlotCount).date.empty()) DeleteOldest(1);
    Slot(kSlotCount) = entry;
    Recalculate();
}

void LeaveLedger::AddDayEntry(std::string_view date, std::string_view mark, std::int32_t memoColour,
                              std::string_view memo) {
    if (IsOlderThanOldest(date)) return;
    LeaveKind kind;
    if (!LeaveKindOfMark(mark, kind)) return;
    LeaveEntry entry;
    entry.date = NormaliseLeaveDate(date);
    entry.weekday = LeaveWeekday(entry.date);
    entry.kind = LeaveKindText(kind);
    entry.days = DayCountField(KindDayValue(kind));
    entry.memo = std::string(memo);
    entry.memoColour = memoColour;
    Insert(entry);
}

void LeaveLedger::RemoveDayEntry(std::string_view date, std::string_view mark) {
    LeaveKind kind;
    if (!LeaveKindOfMark(mark, kind)) return;
    const std::string normalised = NormaliseLeaveDate(date);
    for (auto& entry : slots_) {
        if (entry.date == normalised && entry.kind == LeaveKindText(kind)) entry.date.clear();
    }
    Recalculate();
}

void LeaveLedger::SetDayMemo(std::string_view date, std::string_view kindText, std::int32_t memoColour,
                             std::string_view memo) {
    if (IsOlderThanOldest(date)) return;
    for (auto& entry : slots_) {
        if (entry.date == date && entry.kind == kindText) {
            entry.memo = std::string(memo);
            entry.memoColour = memoColour;
            return;
        }
    }
}

namespace {
constexpr std::string_view kSystemSection = "System";
constexpr std::string_view kEntrySection = "VacationData";

std::string WithoutLeadingBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}
}  // namespace

void LeaveLedger::ReadFrom(const SectionedFile& file) {
    Clear();
    carried_ = file.Read(kSystemSection, "KuriZan", "0.0");
    current_ = file.Read(kSystemSection, "NowZan", "0.0");
    // A slot without a key stays free, as an empty line reads.
    file.ForEachKey(kEntrySection, [&](std::string_view key, std::string_view line) {
        if (const int slot = NumberedKey(key, kSlotCount)) Slot(slot) = ParseEntryLine(line);
    });
}

void LeaveLedger::WriteTo(SectionedFile& file) const {
    file.Write(kSystemSection, "KuriZan", WithoutLeadingBlanks(carried_));
    file.Write(kSystemSection, "NowZan", WithoutLeadingBlanks(current_));
    // Every slot's old line goes before any is written: deleting slot k only after slot 1 was placed
    // behind it would move the entries again on the next save.
    std::vector<std::string> slots;
    std::vector<std::pair<std::string, std::string>> entries;
    slots.reserve(kSlotCount);
    entries.reserve(kSlotCount);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        slots.push_back(std::to_string(slot));
        if (!TrimBlanks(Slot(slot).date).empty()) entries.emplace_back(slots.back(), EntryLine(Slot(slot)));
    }
    file.Rewrite(kEntrySection, slots, entries);
}

bool LeaveLedger::Load(const std::string& path, std::string* error) {
    Clear();
    SectionedFile file;
    bool present = false;
    const bool ok = LoadDataFile(path, file, &present, error);
    if (ok && present) ReadFrom(file);
    Recalculate();
    TakeSnapshot();
    return ok;
}

namespace {

// What tells one entry from another; the weekday and the running balance follow from the rest.
auto EntryKey(const LeaveEntry& e) {
    return std::tie(e.date, e.kind, e.days, e.memo, e.memoColour);
}

// The used slots' entries, in key order, for the difference of two copies.
std::vector<LeaveEntry> SortedEntries(const std::array<LeaveEntry, LeaveLedger::kSlotCount>& slots) {
    std::vector<LeaveEntry> entries;
    for (const LeaveEntry& e : slots) {
        if (!e.date.empty()) entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(),
              [](const LeaveEntry& a, const LeaveEntry& b) { return EntryKey(a) < EntryKey(b); });
    return entries;
}

// The entries of from that to has not (as many times as from has them more often).
std::vector<LeaveEntry> Missing(const std::vector<LeaveEntry>& from, const std::vector<LeaveEntry>& to) {
    std::vector<LeaveEntry> missing;
    std::set_difference(from.begin(), from.end(), to.begin(), to.end(), std::back_inserter(missing),
                        [](const LeaveEntry& a, const LeaveEntry& b) { return EntryKey(a) < EntryKey(b); });
    return missing;
}

}  // namespace

void LeaveLedger::LayEditsOver(LeaveLedger& other) const {
    // Both copies are recalculated: their dates and day counts are in the stored form.
    const std::vector<LeaveEntry> before = SortedEntries(snapshot_);
    const std::vector<LeaveEntry> now = SortedEntries(slots_);
    for (const LeaveEntry& gone : Missing(before, now)) {
        const auto found = std::find_if(other.slots_.begin(), other.slots_.end(), [&](const LeaveEntry& e) {
            return !e.date.empty() && EntryKey(e) == EntryKey(gone);
        });
        if (found != other.slots_.end()) found->date.clear();
    }
    other.Recalculate();
    for (const LeaveEntry& added : Missing(now, before)) other.Insert(added);
    if (carried_ != snapshotCarried_) other.carried_ = carried_;
    other.Recalculate();
}

bool LeaveLedger::Save(const std::string& path, std::string* error) {
    Recalculate();
    LeaveLedger written;
    if (!UpdateLeaveLedger(
            path, morningDays_, afternoonDays_, [this](LeaveLedger& file) { LayEditsOver(file); }, error,
            &written))
        return false;
    *this = written;
    return true;
}

bool UpdateLeaveLedger(const std::string& path, float morningDays, float afternoonDays,
                       const std::function<void(LeaveLedger&)>& update, std::string* error,
                       LeaveLedger* written) {
    LeaveLedger ledger;
    ledger.SetHalfDayValues(morningDays, afternoonDays);
    const bool ok = UpdateDataFile(path, error, [&](SectionedFile& file) {
        ledger.ReadFrom(file);
        ledger.Recalculate();
        ledger.TakeSnapshot();
        update(ledger);
        ledger.Recalculate();
        ledger.WriteTo(file);
    });
    if (!ok) return false;
    ledger.TakeSnapshot();
    if (written) *written = std::move(ledger);
    return true;
}

std::string LeaveLedger::EntryLine(const LeaveEntry& entry) {
    return JoinStoredFields({entry.date, entry.weekday, entry.kind, entry.days, entry.remaining, entry.memo,
                             ColourField(entry.memoColour)});
}

LeaveEntry LeaveLedger::ParseEntryLine(std::string_view line) {
    auto fields = SplitStoredFields(line, 7);
    LeaveEntry entry{std::move(fields[0]),
                     std::move(fields[1]),
                     std::move(fields[2]),
                     std::move(fields[3]),
                     std::move(fields[4]),
                     std::move(fields[5]),
                     0};
    entry.memoColour = ParseIntDef(fields[6], 0);
    return entry;
}

}  // namespace zazeri
