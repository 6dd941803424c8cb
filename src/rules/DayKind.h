#pragma once
// The eight kinds of a day, held in the day's mark text.

#include <array>
#include <string>
#include <string_view>

namespace zazeri {

enum class DayKind : int {
    Work = 0,      // "  " ordinary working day
    Holiday = 1,   // "○"
    Leave = 2,     // "有" paid leave, whole day
    LeaveAM = 3,   // "前" morning leave, afternoon worked
    LeavePM = 4,   // "後" afternoon leave, morning worked
    Compensatory = 5,  // "代"
    Absence = 6,   // "欠"
    HalfDay = 7,   // "半" shortened standard hours
};

constexpr int kDayKindCount = 8;

struct DayKindInfo {
    std::string mark;         // CP932, compared exactly
    std::string longName;     // CP932, as the CSV and reports write it
    std::string menuCaption;  // CP932
};

// The table of the eight kinds, indexed by DayKind (the menu tag).
const std::array<DayKindInfo, kDayKindCount>& DayKindTable();

const std::string& DayKindMark(DayKind kind);

// The kind whose trimmed mark equals the trimmed text (an empty text is Work); Work when none matches.
DayKind DayKindOfMark(std::string_view mark);

}  // namespace zazeri
