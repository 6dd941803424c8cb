#pragma once
// What the register's save does to a month file, in memory: read it, recalculate the month, write it back
// over the same file. Saving must be idempotent: a second save writes the bytes the first wrote.

#include <string>

#include "core/MonthFile.h"
#include "rules/RecalculateMonth.h"

namespace zazeri::testing {

struct SavedMonth {
    std::string bytes;
    MonthRecalculation recalculation;
};

inline SavedMonth SaveMonthFile(const std::string& bytes, const WorkRules& rules, const PaySettings& pay) {
    SectionedFile file = SectionedFile::FromBytes(bytes);
    MonthRecord month;
    ReadMonthFile(file, month);
    SavedMonth saved;
    saved.recalculation = RecalculateMonth(month, rules, pay);
    WriteMonthFile(month, file);
    saved.bytes = file.Serialise();
    return saved;
}

}  // namespace zazeri::testing
