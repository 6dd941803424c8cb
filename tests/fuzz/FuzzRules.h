#pragma once
// Working rules and day rows made from fuzzer input: mostly values a user could set, sometimes any text
// at all, so that absurd settings (a standard work time of -35791394:07) are tried as well.

#include <array>
#include <string>

#include "FuzzInput.h"
#include "core/DayRecord.h"
#include "rules/DayKind.h"
#include "rules/WorkRules.h"

namespace zazeri::fuzz {

// A time text: a plain clock time, a value around the edges of the two days, or the input's own bytes.
inline std::string TimeText(FuzzInput& in) {
    switch (in.Byte() % 8) {
        case 0:
            return in.Text(12);
        case 1:
            return "";
        case 2: {
            static const std::array<const char*, 12> kEdges = {
                "0:00",  "24:00", "25:00", "0:30",        "47:59",        "48:00",
                "48:01", "99:59", "-8:00", "35791394:00", "-35791394:07", "123:45"};
            return kEdges[in.Byte() % kEdges.size()];
        }
        default: {
            const int minutes = in.Between(0, 2880);
            return std::to_string(minutes / 60) + ":" + std::to_string(minutes % 60 / 10) +
                   std::to_string(minutes % 10);
        }
    }
}

inline SettingsRecord RuleTexts(FuzzInput& in) {
    SettingsRecord texts = NewUserSettings();
    // Most pairs keep their defaults, so the day keeps a shape that reaches every rule.
    for (TimePairText* pair : TimePairsInKeyOrder(texts)) {
        if (in.Byte() % 4 != 0) continue;
        pair->first = TimeText(in);
        pair->second = TimeText(in);
    }
    const std::uint8_t flags = in.Byte();
    texts.flexTime = flags & 1;
    texts.calcTimeAdjust = flags & 2;
    texts.daikyuZanCalc = flags & 4;
    texts.yuukyuKinmu = flags & 8;
    texts.hankyu05 = flags & 16;
    texts.startAdjustSelect = in.Between(-1, 4);
    texts.startTime2 = in.Between(-1, 7);
    texts.endAdjustSelect = in.Between(-1, 4);
    texts.endTime2 = in.Between(-1, 7);
    texts.zazeriAdjustSelect = in.Between(-1, 4);
    texts.zazeriTime2 = in.Between(-1, 7);
    if (flags & 32) texts.hanDayAM = in.Text(8);
    if (flags & 64) texts.hanDayPM = in.Text(8);
    return texts;
}

inline std::string HandMark(FuzzInput& in) {
    return in.Byte() % 3 == 0 ? "*" : "";
}

inline DayRecord DayRow(FuzzInput& in) {
    DayRecord day;
    day.date = " 4/ 1";
    const int kind = in.Byte() % (kDayKindCount + 1);
    day.mark = kind < kDayKindCount ? DayKindMark(static_cast<DayKind>(kind)) : in.Text(4);
    day.clockIn = TimeText(in);
    day.clockOut = TimeText(in);
    day.overtime = TimeText(in);
    day.lateNight = TimeText(in);
    day.workTime = TimeText(in);
    day.overtimeHand = HandMark(in);
    day.lateNightHand = HandMark(in);
    day.workTimeHand = HandMark(in);
    day.legalHoliday = HandMark(in);
    return day;
}

}  // namespace zazeri::fuzz
