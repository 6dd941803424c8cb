#include "core/MonthRecord.h"

#include <algorithm>

namespace zazeri {

bool MonthRecord::IsModified() const {
    const int n = std::clamp(dayCount, 0, kMaxMonthDays);
    return !std::equal(rows.begin(), rows.begin() + n, snapshot.begin());
}

void MonthRecord::Clear() {
    dayCount = 0;
    rows = {};
    panel = {};
}

}  // namespace zazeri
