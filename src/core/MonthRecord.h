#pragma once
// The shown register month: its day rows, the side-panel totals as texts, and the snapshot that tells
// whether anything changed since the last load or save.

#include <array>
#include <string>

#include "core/DayRecord.h"

namespace zazeri {

// The seven side-panel texts, as the recalculation writes them and the month file stores them.
struct MonthPanel {
    std::string attendance;   // 出勤 SyukinMemo
    std::string holidayWork;  // 休出 KyujituMemo
    std::string overtime;     // 普通 ZanTMemo
    std::string lateNight;    // 深夜 SZanTMemo
    std::string overtimeSum;  // 合計 KeiTMemo
    std::string target;       // 目標 MokuTMemo
    std::string workTime;     // 勤務 KinmuTMemo

    bool operator==(const MonthPanel&) const = default;
};

constexpr int kMaxMonthDays = 31;

struct MonthRecord {
    int year = 0;
    int month = 0;
    int dayCount = 0;                             // 28 … 31 (0 for a file without LastDay)
    std::array<DayRecord, kMaxMonthDays> rows{};  // rows[0] is row 1
    MonthPanel panel;
    std::array<DayRecord, kMaxMonthDays> snapshot{};

    // True when any row 1 … dayCount differs from the snapshot (every field the file stores).
    bool IsModified() const;
    void TakeSnapshot() { snapshot = rows; }
    // All rows and totals cleared.
    void Clear();
};

}  // namespace zazeri
