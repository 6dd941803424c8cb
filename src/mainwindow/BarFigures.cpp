/*
 * Works out the figures of the target bar from the panel texts and the month's day rows, and maps
 * a percentage onto the bar's segments. ComputeBarFigures gives the percentage P of the overtime
 * sum against the target, and the average daily overtime still needed over the open days. The
 * three segment functions are used together: the width gives the count, and the count caps the
 * filled segments.
 */
#include "mainwindow/BarFigures.h"

#include <algorithm>
#include <cstdint>

#include "core/TextForms.h"

namespace zazeri {
namespace {

// A row's clock-in counts when it parses to a non-zero time or, once trimmed and width-normalised,
// starts with '0'.
bool ClockInPresent(const std::string& text) {
    // A clock-in of 0:00 was typed on purpose and counts.
    return ParseTimeText(text) != 0 || NormaliseWidth(TrimBlanks(text)).starts_with('0');
}

}  // namespace

BarFigures ComputeBarFigures(const std::string& overtimeSumText, const std::string& toTargetText,
                             bool targetIsTime, const std::string& targetTime,
                             std::span<const DayRecord> rows) {
    BarFigures f;
    const std::int64_t k = ParseTimeText(overtimeSumText);
    // Without a target time, the target is the sum minus the to-target text; a sum of 600 and a
    // to-target of -600 give 1200.
    const std::int64_t target = targetIsTime ? ParseTimeText(targetTime) : k - ParseTimeText(toTargetText);
    f.dailyOvertimeNeeded = "--:--";
    // A target of zero or less means there is no percentage, and the daily figure stays "--:--".
    if (target <= 0) {
        f.parText = "---%";
        return f;
    }
    f.hasPercent = true;
    // With a sum of 600 against a target of 1200, P is 50; a negative sum gives a negative P,
    // which is shown in red.
    f.percent = static_cast<int>(k * 100 / target);
    f.parText = std::to_string(f.percent) + "%";
    f.parRed = f.percent < 0;

    int worked = 0;
    int counted = 0;
    // A day with both clock-in and clock-out counts as worked. An unmarked day without both counts
    // as still open. A marked day without both is left out entirely.
    for (const DayRecord& row : rows) {
        if (ClockInPresent(row.clockIn) && ParseTimeText(row.clockOut) != 0) {
            ++worked;
            ++counted;
        } else if (TrimBlanks(row.mark).empty()) {
            ++counted;
        }
    }
    // The figure is only computed while open days remain and P is under 100, so the divisor is
    // never zero.
    if (worked < counted && f.percent < 100) {
        // The to-target text is negated, so a shortfall gives a positive daily figure: -600 over 4
        // open days gives 150 per day.
        const std::int64_t perDay = -(std::int64_t{ParseTimeText(toTargetText)} / (counted - worked));
        f.dailyOvertimeNeeded = FormatTimeText(static_cast<MinuteCount>(perDay), 2, true);
    }
    return f;
}

int BarSegmentWidth(int boxWidth) {
    // Integer division, so any box narrower than 45 gives a width of 0, and then a segment count
    // of 0.
    return boxWidth / 45;
}

int BarSegmentCount(int boxWidth) {
    const int s = BarSegmentWidth(boxWidth);
    // A box 450 wide has 10-wide segments, and (450 + 11) / 10 gives 46 of them.
    return s > 0 ? (boxWidth + s + 1) / s : 0;
}

int BarFilledSegments(int percent, int segmentCount) {
    const std::int64_t p = percent;
    // A P of 150 fills 45 segments ((151 × 45) / 150), and 100 fills 30. A P of -50 fills 45 on
    // the negative scale. The 64-bit sum keeps a large P from overflowing.
    const std::int64_t filled = p >= 0 ? ((p + 1) * 45) / 150 : ((-p + 1) * 45) / 50;
    return static_cast<int>(std::min<std::int64_t>(filled, segmentCount));
}

}  // namespace zazeri
