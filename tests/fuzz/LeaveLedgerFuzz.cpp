// The leave ledger: any Vacation.dat and any sequence of the register's leave-day calls leave a ledger
// whose entries are sorted and counted, and saving it twice writes the same file as saving it once.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "core/Cp932.h"
#include "core/SectionedFile.h"
#include "register/LeaveLedger.h"

using namespace zazeri;
using namespace zazeri::fuzz;

namespace {

// Returns a date string for the ledger calls. One time in four, when the byte modulo 4 is 0, it
// returns free text of up to 14 bytes. Otherwise it builds year/month/day with no zero padding.
// The month range reaches 0 and 13 and the day range reaches 0 and 32, so texts such as
// "2024/13/0" get past the calendar.
std::string DateText(FuzzInput& in) {
    if (in.Byte() % 4 == 0) return in.Text(14);
    const int year = in.Between(1990, 2091);
    const int month = in.Between(0, 13);
    const int day = in.Between(0, 32);
    return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day);
}

// Picks one of five marks by byte modulo 5. The fifth mark is two blanks. The array is static, so
// the CP932 conversions run once per process.
std::string MarkText(FuzzInput& in) {
    static const std::string kMarks[] = {Cp932Literal("有"), Cp932Literal("前"), Cp932Literal("後"),
                                         Cp932Literal("○"), "  "};
    return kMarks[in.Byte() % 5];
}

// Runs one ledger operation chosen by byte modulo 6. Cases 0 to 4 go through the ledger's own
// calls. The default case, remainder 5, writes a slot's fields directly and then recalculates.
void Apply(FuzzInput& in, LeaveLedger& ledger) {
    switch (in.Byte() % 6) {
        case 0: {
            const std::string date = DateText(in);
            const std::string mark = MarkText(in);
            // The range starts at -1, one below the smallest 24-bit colour.
            const int colour = in.Between(-1, 0xFFFFFF);
            ledger.AddDayEntry(date, mark, colour, in.Text(20));
            break;
        }
        case 1: {
            const std::string date = DateText(in);
            ledger.RemoveDayEntry(date, MarkText(in));
            break;
        }
        case 2: {
            // Unlike AddDayEntry and RemoveDayEntry, SetDayMemo and DeleteThrough receive the date
            // after NormaliseLeaveDate.
            const std::string date = NormaliseLeaveDate(DateText(in));
            // The modulo keeps the cast inside 0 to kLeaveKindCount - 1, so LeaveKindText always
            // gets a declared kind.
            const LeaveKind kind = static_cast<LeaveKind>(in.Byte() % kLeaveKindCount);
            const int colour = in.Between(-1, 0xFFFFFF);
            ledger.SetDayMemo(date, LeaveKindText(kind), colour, in.Text(20));
            break;
        }
        case 3:
            // The range covers negative counts, zero, and counts well beyond a small ledger.
            ledger.DeleteOldest(in.Between(-2, 600));
            break;
        case 4:
            ledger.DeleteThrough(NormaliseLeaveDate(DateText(in)));
            break;
        default: {
            // What the window lets the user type into an entry.
            LeaveEntry& entry = ledger.Slot(in.Between(1, LeaveLedger::kSlotCount));
            entry.date = DateText(in);
            entry.days = in.Text(12);
            entry.memo = in.Text(12);
            if (in.Flag()) ledger.SetCarriedBalance(in.Text(12));
            // The fields above were written without any ledger call, so Recalculate is what must
            // restore the order and balance invariants checked later.
            ledger.Recalculate();
        }
    }
}

}  // namespace

// The first byte gives 0 to 15 operations. Up to 255 bytes form a separate script, and the rest is
// parsed as Vacation.dat. Because the script is separate, operations that read many bytes cannot
// eat into the file bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const int operations = in.Byte() % 16;
    const std::string script = in.Text(255);
    const SectionedFile file = SectionedFile::FromBytes(in.Rest());

    LeaveLedger ledger;
    ledger.ReadFrom(file);
    ledger.Recalculate();
    // The steps reader points into script, which outlives the loop below.
    FuzzInput steps(reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
    for (int i = 0; i < operations; ++i) Apply(steps, ledger);
    ledger.Recalculate();

    // The checks after this line are the invariants. The count lies within the slot range. Slots
    // 1..count have dates and later slots are blank. Dates never decrease as strings. The last
    // entry has a non-blank remaining balance.
    const int count = ledger.EntryCount();
    FUZZ_REQUIRE(count >= 0 && count <= LeaveLedger::kSlotCount);
    for (int slot = 1; slot <= LeaveLedger::kSlotCount; ++slot)
        FUZZ_REQUIRE(ledger.Slot(slot).date.empty() == (slot > count));
    for (int slot = 2; slot <= count; ++slot)
        FUZZ_REQUIRE(ledger.Slot(slot - 1).date <= ledger.Slot(slot).date);
    if (count > 0) FUZZ_REQUIRE(ledger.Slot(count).remaining.find_first_not_of(' ') != std::string::npos);

    // Saved, loaded and saved again: the same bytes.
    const std::string once = SavedBytes(ledger, file);
    LeaveLedger reloaded;
    // The reloaded ledger is recalculated just as the first one was. It must then keep the same
    // count and write back exactly the bytes it was read from.
    reloaded.ReadFrom(SectionedFile::FromBytes(once));
    reloaded.Recalculate();
    FUZZ_REQUIRE(reloaded.EntryCount() == count);
    FUZZ_REQUIRE(SavedBytes(reloaded, SectionedFile::FromBytes(once)) == once);
    return 0;
}
