/*
 * Builds the table of the eight day kinds once and translates between a kind and its mark text. A
 * kind picks its row directly by its enum value, and a mark text is resolved by comparing
 * blank-trimmed marks in table order.
 */
#include "rules/DayKind.h"

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {

const std::array<DayKindInfo, kDayKindCount>& DayKindTable() {
    // Built on the first call. The rows must stay in DayKind order, because both lookups turn a
    // kind and a row index into each other with plain casts.
    static const std::array<DayKindInfo, kDayKindCount> table = {{
        {"  ", "    ", Cp932Literal("(なし)")},
        {Cp932Literal("○"), Cp932Literal("休日"), Cp932Literal("休日")},
        {Cp932Literal("有"), Cp932Literal("有給"), Cp932Literal("有給")},
        {Cp932Literal("前"), Cp932Literal("午前"), Cp932Literal("午前")},
        {Cp932Literal("後"), Cp932Literal("午後"), Cp932Literal("午後")},
        {Cp932Literal("代"), Cp932Literal("代休"), Cp932Literal("代休")},
        {Cp932Literal("欠"), Cp932Literal("欠勤"), Cp932Literal("欠勤")},
        {Cp932Literal("半"), Cp932Literal("半ド"), Cp932Literal("半ドン")},
    }};
    return table;
}

const std::string& DayKindMark(DayKind kind) { return DayKindTable()[static_cast<int>(kind)].mark; }

DayKind DayKindOfMark(std::string_view mark) {
    const std::string trimmed = TrimBlanks(mark);
    const auto& table = DayKindTable();
    for (int i = 0; i < kDayKindCount; ++i) {
        // Work's mark is all blanks, so a blank text meets row 0 before any other row and gives
        // Work.
        if (TrimBlanks(table[i].mark) == trimmed) return static_cast<DayKind>(i);
    }
    return DayKind::Work;
}

}  // namespace zazeri
