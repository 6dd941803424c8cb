#pragma once
// What the settings dialog lets each setting be: the range of a number, the items of a list (an item's
// index is the value stored), the sign of a deduction or a margin, the form of a time pair. The settings
// pages build their lists and their checks on leaving a box from these, and the command line holds a value
// typed for a key against the same, since it has no box that would bring the value into range.

#include <array>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/SettingsRecord.h"
#include "core/SettingsStore.h"
#include "core/TextForms.h"
#include "core/TimePair.h"
#include "register/SettingConflicts.h"
#include "register/SettingWarnings.h"
#include "rules/OvertimeLimits.h"

namespace zazeri {

struct IntRange {
    int low;
    int high;

    constexpr bool Holds(int value) const { return value >= low && value <= high; }
};

// SimeDay (残業締日): from 28 on the register month is the calendar month, and the box shows such a day as
// 31.
constexpr IntRange kCutOffDayRange{1, 31};
constexpr int kCutOffMonthEnd = 28;
// YukyuMonth (有給開始月): the month the leave window draws its separator line above; 0 draws none.
constexpr IntRange kLeaveStartMonthRange{0, 12};
// PrintMemo (ﾒﾓの印刷文字数): the narrowest memo the reports print, in full-width characters.
constexpr int kMinPrintMemo = 10;
constexpr IntRange kPrintMemoRange{kMinPrintMemo, INT_MAX};
// StartTime, EndTime, ZazeriTime: the older five-step unit index, read only to derive its successor.
constexpr IntRange kOlderUnitRange{0, 4};
// SyukeiMonth: the first month of the period summary's year.
constexpr IntRange kMonthRange{1, 12};
// The font style bits: bold 1, italic 2, underline 4, strike-out 8.
constexpr IntRange kFontStyleRange{0, 15};
// IntervalTime (勤務間ｲﾝﾀｰﾊﾞﾙ): a rest of a whole day at most; 0:00 checks none.
constexpr MinuteCount kMaxRestInterval = 24 * 60;
// IntervalTime as stored: "11:00", " 0:00".
std::string RestIntervalText(MinuteCount minutes);

// The standard work times of a day (標準勤務時間 of a full day, a morning leave, an afternoon leave and a
// half day): the first times of Time13, Time14, Time15 and Time22. One longer than a day is no day's work but
// most likely a typo (30:00 for 3:00): the settings dialog asks before it stores one, and the command line,
// which has nobody to ask, refuses it.
constexpr MinuteCount kLongestStandardWork = 24 * 60;
struct StandardWorkSetting {
    TimePairText SettingsRecord::*pair;
    const char* label;  // as the page names the box (UTF-8)
};
inline constexpr StandardWorkSetting kStandardWorkSettings[] = {
    {&SettingsRecord::fullDayStandardWork, "標準勤務時間 (終日)"},
    {&SettingsRecord::morningLeaveStandardWork, "標準勤務時間 (午前半休)"},
    {&SettingsRecord::afternoonLeaveStandardWork, "標準勤務時間 (午後半休)"},
    {&SettingsRecord::halfDayStandardWork, "標準勤務時間 (半ドン)"},
};

// The limits of the overtime agreement: KyoteiStartMonth is a month (kMonthRange), the limit times are
// H:MM from 1:00 up to the law's cap for each (art. 36: 45:00 a month, 360:00 a year; with a special clause
// below 100:00 a month, 720:00 a year, averages of 80:00, 6 months over the monthly limit), KyoteiTokuCount
// counts months and KyoteiWarnPercent is a share of a limit. KyoteiWeekStart is the week's first day of the
// rules of employment, 0 Sunday … 6 Saturday.
constexpr MinuteCount kLeastLimitTime = 60;
constexpr IntRange kMonthLimitRange{kLeastLimitTime, kLawMonthLimit};
constexpr IntRange kYearLimitRange{kLeastLimitTime, kLawYearLimit};
constexpr IntRange kSpecialMonthLimitRange{kLeastLimitTime, kLawSpecialMonthLimit};
constexpr IntRange kSpecialYearLimitRange{kLeastLimitTime, kLawSpecialYearLimit};
constexpr IntRange kAverageLimitRange{kLeastLimitTime, kLawAverageLimit};
constexpr IntRange kLimitCountRange{0, kLawMonthsOverAllowed};
constexpr IntRange kWarnPercentRange{1, 100};
constexpr IntRange kWeekStartRange{0, 6};

// A list of a settings page (UTF-8 items); the index of the item chosen is the value stored.
using ChoiceList = std::span<const char* const>;

// 調整方法 of clock-in, clock-out and overtime (StartAdjustSelect, EndAdjustSelect, ZazeriAdjustSelect).
inline constexpr std::array<const char*, 4> kRoundingModeItems = {"しない", "切り捨て", "四捨五入",
                                                                  "切り上げ"};
// 時刻調整 (StartTime2, EndTime2, ZazeriTime2).
inline constexpr std::array<const char*, 7> kRoundingUnitItems = {
    "5分間隔で調整する。",  "6分間隔で調整する。",  "10分間隔で調整する。", "15分間隔で調整する。",
    "20分間隔で調整する。", "30分間隔で調整する。", "60分間隔で調整する。"};
// 起動時の自動入力 and 終了時の自動入力 (StartAutoIn, EndAutoIn).
inline constexpr std::array<const char*, 3> kAutoEntryItems = {"しない", "完全自動", "ｳｨﾝﾄﾞｳ入力"};
// StartTeijiIn.
inline constexpr std::array<const char*, 3> kStandardStartEntryItems = {
    "定時入力を行わない", "定時より早い場合定時を入力", "常に定時を入力する"};
// EndOverWrite.
inline constexpr std::array<const char*, 3> kEndOverWriteItems = {
    "退社時刻を上書きする", "退社時刻の上書き確認をする", "退社時刻を上書きしない"};
// 表のﾀﾞﾌﾞﾙｸﾘｯｸ動作 (ClickAutoSelect).
inline constexpr std::array<const char*, 2> kDoubleClickItems = {"定時時刻 / +Shiftで現在時刻",
                                                                 "現在時刻 / +Shiftで定時時刻"};
// GridLineSelect.
inline constexpr std::array<const char*, 3> kGridLineItems = {"なし", "日曜日", "月曜日"};
// KyoteiWeekStart: the week's first day the law's count of 40 hours a week starts from.
inline constexpr std::array<const char*, 7> kWeekStartItems = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                               "木曜日", "金曜日", "土曜日"};
// PrintForm.
inline constexpr std::array<const char*, 2> kPrintFormItems = {"中間色を使用したﾌｫｰﾑで印刷",
                                                               "ｼﾝﾌﾟﾙな罫線のみのﾌｫｰﾑで印刷"};
// IconSelect.
inline constexpr std::array<const char*, 2> kTrayIconItems = {"残業ｱｲｺﾝ（従来版）",
                                                              "ﾊﾟｿｺﾝｱｲｺﾝ（目立たない）"};
// The paper orientation of each report (ZazeriPrintMuki, YearPrintMuki, YukyuPrintMuki).
inline constexpr std::array<const char*, 2> kPaperOrientationItems = {"縦", "横"};
// The place of a header or footer text (TitlePosition … DatePosition).
inline constexpr std::array<const char*, 3> kPrintPositionItems = {"左寄せ", "中央", "右寄せ"};
// The point sizes the font dialog offers (…FontSize); a stored size it lacks joins the list when shown.
inline constexpr std::array<int, 18> kFontSizeItems = {6,  7,  8,  9,  10, 11, 12, 14, 16,
                                                       18, 20, 22, 24, 26, 28, 36, 48, 72};

// The sign a box gives its value when it is left.
// DaikyuMemo (the compensatory deduction): the overtime a compensatory day off deducts, so a positive time
// turns negative.
MinuteCount AsDeduction(MinuteCount minutes);
// HanDayAM, HanDayPM: the leave days a half-day leave takes, so a positive count turns negative.
float AsHalfDayDeduction(float days);
// The page margins: millimetres, a negative value turned positive.
float AsMargin(float millimetres);

// The late-night end at 登 録: an end past the next midnight is taken back by whole days (29:30 → " 5:30",
// 48:00 → "24:00"); an end within the day keeps its text.
std::string LateNightEndValue(std::string_view text);
// A stored time pair in its normal form: a pair that is zero or empty on both sides becomes two empty texts;
// otherwise both sides are written at width 2 (held within ±99:59) and a zero side shows " 0:00".
TimePairText NormalTimePair(const TimePairText& pair);

// The ranges of the settings pages for the values read from a key (SettingsStore::HoldValuesIn): a number
// or a time out of its range is read as the nearest one in it, a value that has no nearest one (a colour
// that is none, a limit that reads as no time) as the key's default.
const SettingValueRanges& SettingsPageRanges();

// A value typed for key (CP932) against what the settings pages would store: true with the stored text in
// the pages' form (a number in decimal, a day count with one decimal, a time pair in its normal form), false
// with a message (UTF-8) that names the range the page keeps the value in.
bool CheckSettingValue(const SettingKey& key, std::string_view value, std::string* stored,
                       std::string* problem);
// The range the pages hold a whole number or a single time of key in (minutes for a time); nothing for a key
// of another form. What is read from disk is held in it too.
std::optional<IntRange> SettingValueRange(std::string_view keyName);

// Sets the checked value, and what the page changes with it (StartAutoIn 0 turns StartPassSkip and
// StartAutoMinimize off); returns the names of the other keys it changed, separated by blanks.
std::string SetCheckedValue(const SettingKey& key, const std::string& stored, SettingsRecord& record);

}  // namespace zazeri
