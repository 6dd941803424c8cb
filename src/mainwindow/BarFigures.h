#pragma once
// The target bar below the grid: how far the month's overtime has come towards the target, and the
// average overtime still needed on each remaining day.

#include <span>
#include <string>

#include "core/DayRecord.h"

namespace zazeri {

struct BarFigures {
    bool hasPercent = false;  // false when there is no target (T ≤ 0)
    int percent = 0;          // P
    std::string parText;      // "---%" or P + "%"
    bool parRed = false;
    std::string dailyOvertimeNeeded;  // the average daily overtime still needed, or "--:--"
};

// overtimeSumText and toTargetText are the 合計 and 目標 panel texts; targetTime is the first time of Time16.
BarFigures ComputeBarFigures(const std::string& overtimeSumText, const std::string& toTargetText,
                             bool targetIsTime, const std::string& targetTime,
                             std::span<const DayRecord> rows);

// Segment width and count for a paint box of the given width (45 segments stand for the full scale).
int BarSegmentWidth(int boxWidth);
int BarSegmentCount(int boxWidth);
// The number of filled segments for percentage P, capped at the segment count.
int BarFilledSegments(int percent, int segmentCount);

}  // namespace zazeri
