/*
 * Checks and normalises the text values of settings keys: a table of rules by key name, with a
 * fallback by the key's kind, says how each value is read and what it may be. CheckSettingValue
 * reads a value in its key's form and gives back the stored text, or a refusal that says what the
 * key takes and quotes what was given. PageRanges walks every stored key and pulls values the
 * pages would not keep back to the nearest value they would keep, telling each change. The rule
 * table is built once, on first use, and shared by all of these.
 */
#include "register/SettingRanges.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/Cp932.h"
#include "register/AutoClockEntry.h"
#include "rules/OvertimeLimits.h"
#include "rules/StatutoryHours.h"
#include "rules/WorkRules.h"

namespace zazeri {
namespace {

// Minutes in one day; LateNightEndValue takes away whole days of this length from an end past
// midnight.
constexpr MinuteCount kDayMinutes = 1440;

// How a key's value is read and what it may be.
enum class Form {
    // An integer within range, written in decimal when stored.
    kWhole,
    // An index into items; List sets the range to 0 … items.size() - 1.
    kList,
    kFontSize,
    // A whole amount whose commas are removed before it is read.
    kMoney,
    // Like kMoney but never negative, and empty stands for the ordinary rate.
    kMoneyOrEmpty,
    kColour,
    kFlag,
    // A number with one decimal at most, held to the rule's sign.
    kDays,
    // Two times joined by a comma, each within the field's ±99:59.
    kTimes,
    // One time, counted in minutes and held to range.
    kTime,
    // The rest interval: a time from 0:00 up to kMaxRestInterval.
    kRest,
    // Any text, so long as it holds no control character.
    kLine
};
// Only kDays rules read the sign.
enum class Sign { kAny, kNotPositive, kNotNegative };

// A default rule is kLine with an unbounded range, so a key without a named rule is read by its
// kind in RuleOf.
struct ValueRule {
    Form form = Form::kLine;
    const char* label = "";  // the page's caption (UTF-8), "" when the list's items say enough
    // For kTime rules the bounds are minutes; for the integer forms they are the value itself.
    IntRange range{INT_MIN, INT_MAX};
    ChoiceList items{};
    Sign sign = Sign::kAny;
    const char* cap = "";  // the law's cap the range ends at, as a refusal names it; "" for none
};

ValueRule Whole(const char* label, IntRange range) {
    return {Form::kWhole, label, range};
}

ValueRule List(const char* label, ChoiceList items) {
    return {Form::kList, label, {0, static_cast<int>(items.size()) - 1}, items};
}

ValueRule Days(const char* label, Sign sign) {
    return {Form::kDays, label, {}, {}, sign};
}

ValueRule Time(const char* label, IntRange range) {
    return {Form::kTime, label, range};
}

// A limit of the overtime agreement, which the law allows up to its cap.
ValueRule LawTime(const char* label, IntRange range, const char* cap) {
    return {Form::kTime, label, range, {}, Sign::kAny, cap};
}

struct NamedRule {
    std::string name;
    ValueRule rule;
};

// The keys whose values the pages hold in more than what their kind says.
const std::vector<NamedRule>& NamedRules() {
    // Built once on first call; RuleOf searches it in order and takes the first name that matches.
    static const std::vector<NamedRule> rules = [] {
        std::vector<NamedRule> r = {
            {"SimeDay", Whole("残業締日", kCutOffDayRange)},
            {"ClickAutoSelect", List("表のﾀﾞﾌﾞﾙｸﾘｯｸ動作", kDoubleClickItems)},
            {"StartAdjustSelect", List("出社時刻調整 調整方法", kRoundingModeItems)},
            {"EndAdjustSelect", List("退社時刻調整 調整方法", kRoundingModeItems)},
            {"ZazeriAdjustSelect", List("残業時間調整 調整方法", kRoundingModeItems)},
            {"StartTime2", List("出社時刻調整 時刻調整", kRoundingUnitItems)},
            {"EndTime2", List("退社時刻調整 時刻調整", kRoundingUnitItems)},
            {"ZazeriTime2", List("残業時間調整 時刻調整", kRoundingUnitItems)},
            {"StartTime", Whole("the older unit index", kOlderUnitRange)},
            {"EndTime", Whole("the older unit index", kOlderUnitRange)},
            {"ZazeriTime", Whole("the older unit index", kOlderUnitRange)},
            {"StartAutoIn", List("起動時の自動入力", kAutoEntryItems)},
            {"EndAutoIn", List("終了時の自動入力", kAutoEntryItems)},
            {"StartTeijiIn", List("", kStandardStartEntryItems)},
            {"EndOverWrite", List("", kEndOverWriteItems)},
            {"PrintForm", List("", kPrintFormItems)},
            {"PrintMemo", Whole("ﾒﾓの印刷文字数", kPrintMemoRange)},
            {"GridLineSelect", List("区切り線", kGridLineItems)},
            {"YukyuMonth", Whole("有給開始月", kLeaveStartMonthRange)},
            {"IconSelect", List("", kTrayIconItems)},
            {"SyukeiMonth", Whole("the first month of 期間集計", kMonthRange)},
            {"Kin07", Whole("手取り掛け率", {INT_MIN, INT_MAX})},
            {"HanDayAM", Days("午前半休", Sign::kNotPositive)},
            {"HanDayPM", Days("午後半休", Sign::kNotPositive)},
            {"YukyuMokuZan", Days("目標残日数", Sign::kAny)},
            {"PageTopMargin", Days("ﾏｰｼﾞﾝ 上", Sign::kNotNegative)},
            {"PageBottomMargin", Days("ﾏｰｼﾞﾝ 下", Sign::kNotNegative)},
            {"PageLeftMargin", Days("ﾏｰｼﾞﾝ 左", Sign::kNotNegative)},
            {"PageRightMargin", Days("ﾏｰｼﾞﾝ 右", Sign::kNotNegative)},
            {"KyoteiStartMonth", Whole("36協定 起算月", kMonthRange)},
            {"KyoteiMonthLimit", LawTime("36協定 月の上限", kMonthLimitRange,
                                         "the law allows at most 45:00 a month (art. 36(4))")},
            {"KyoteiYearLimit", LawTime("36協定 年の上限", kYearLimitRange,
                                        "the law allows at most 360:00 a year (art. 36(4))")},
            {"KyoteiTokuMonth", LawTime("特別条項 月の上限 (未満)", kSpecialMonthLimitRange,
                                        "the law's cap is under 100:00 a month, overtime plus legal-holiday "
                                        "work (art. 36(5), 36(6) ii)")},
            {"KyoteiTokuYear", LawTime("特別条項 年の上限", kSpecialYearLimitRange,
                                       "the law allows at most 720:00 a year (art. 36(5))")},
            {"KyoteiTokuAverage", LawTime("特別条項 2～6か月平均の上限", kAverageLimitRange,
                                          "the law's cap is an average of 80:00 (art. 36(6) iii)")},
            {"KyoteiTokuCount",
             {Form::kWhole,
              "特別条項 月の上限を超える回数",
              kLimitCountRange,
              {},
              Sign::kAny,
              "the law allows at most 6 months a year (art. 36(5))"}},
            {"KyoteiWarnPercent", Whole("警告する割合 (%)", kWarnPercentRange)},
            {"KyoteiWeekStart", List("週の起算日", kWeekStartItems)},
        };
        // Adds ZazeriPrintMuki, YearPrintMuki and YukyuPrintMuki, the same list rule for each
        // report.
        for (const char* report : {"Zazeri", "Year", "Yukyu"})
            r.push_back({std::string(report) + "PrintMuki", List("用紙の向き", kPaperOrientationItems)});
        for (const char* text : {"Title", "Name", "Month", "Page", "Date"})
            r.push_back({std::string(text) + "Position", List("印刷位置", kPrintPositionItems)});
        // Each of the six texts gets a size key checked against the offered sizes and a style key
        // holding the sum of its style bits, e.g. bold and underline stored as 5.
        for (const char* font : {"Title", "Name", "Month", "List", "Page", "Date"}) {
            r.push_back({std::string(font) + "FontSize", {Form::kFontSize, "ｻｲｽﾞ"}});
            r.push_back({std::string(font) + "FontStyle",
                         Whole("bold 1, italic 2, underline 4, strike-out 8", kFontStyleRange)});
        }
        // Kin01 … Kin12 become money amounts, the number padded to two digits; Kin07 is skipped
        // because its own rule above keeps it an unbounded whole number.
        for (int i = 1; i <= 12; ++i)
            if (i != 7) r.push_back({"Kin" + PadNumber(i, 2, '0'), {Form::kMoney}});
        // CellColor0 … CellColor8.
        for (int i = 0; i < 9; ++i) r.push_back({"CellColor" + std::to_string(i), {Form::kColour, "背景色"}});
        r.push_back({"Kin60Zan", {Form::kMoneyOrEmpty, "60h超普通単価"}});
        r.push_back({"Kin60SZan", {Form::kMoneyOrEmpty, "60h超深夜単価"}});
        r.push_back({"IntervalTime", {Form::kRest, "勤務間ｲﾝﾀｰﾊﾞﾙ"}});
        r.push_back({"PcLogGap", Time("PCの記録との差", {0, 1439})});
        return r;
    }();
    return rules;
}

// A named rule wins over the kind; otherwise flags take 0 or 1, integers any whole number, time
// pairs kTimes, and every other kind a single line.
ValueRule RuleOf(const SettingKey& key) {
    for (const NamedRule& named : NamedRules())
        if (named.name == key.name) return named.rule;
    switch (key.kind) {
        case SettingKind::kFlag:
            return {Form::kFlag, "", {0, 1}};
        case SettingKind::kInteger:
            return {Form::kWhole};
        case SettingKind::kTimePair:
            return {Form::kTimes};
        default:
            return {Form::kLine};
    }
}

// A stored integer: decimal, or hexadecimal after "0x"; nothing when unreadable.
std::optional<int> ReadInteger(std::string_view text) {
    // ReadSettingInteger returns its fallback when the text does not read, so reading with two
    // different fallbacks tells an unreadable text apart from a real value: "abc" gives 0 and then
    // 1 and is refused, while "0" gives 0 both times.
    const int value = ReadSettingInteger(text, 0);
    if (value != ReadSettingInteger(text, 1)) return std::nullopt;
    return value;
}

// A day count or a margin: a sign, digits and at most one decimal.
std::optional<float> ReadOneDecimal(std::string_view typed) {
    // Full-width digits and signs are normalised and blanks trimmed before the shape is checked,
    // e.g. "1.5" and "-0.5" pass, "1.25" (two decimals), "." and "-" (no digits) are refused.
    const std::string text = TrimBlanks(NormaliseWidth(typed));
    std::string_view rest(text);
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : rest.substr(point + 1);
    if (point != std::string_view::npos && fraction.size() != 1) return std::nullopt;
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (const std::string_view part : {whole, fraction})
        if (part.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const float value = ParseDecimalDef(text, 1, 0);
    // Even a well-shaped number is refused when FormatDecimal gives no text for it, since the
    // value is stored in that text.
    if (FormatDecimal(0, 1, value).empty()) return std::nullopt;
    return value;
}

// A time as the boxes take it: empty, or [-]H:MM (also H.MM, or the digits HMM, or hours alone) with
// minutes 00 … 59, within ±most; nothing otherwise.
std::optional<MinuteCount> ReadTimeText(std::string_view typed, MinuteCount most) {
    const std::string text = TrimBlanks(NormaliseWidth(typed));
    // An empty box counts as no time, 0 minutes.
    if (text.empty()) return 0;
    std::string_view rest(text);
    const bool negative = rest.front() == '-';
    if (negative) rest.remove_prefix(1);
    std::string_view hours = rest;
    std::string_view minutes;
    // A colon or point splits hours from minutes, which must be two digits: "7:30" and "7.30" give
    // 450, "7:5" is refused.
    if (const std::size_t mark = rest.find_first_of(":."); mark != std::string_view::npos) {
        hours = rest.substr(0, mark);
        minutes = rest.substr(mark + 1);
        if (minutes.size() != 2) return std::nullopt;
    } else if (rest.size() >= 3) {
        hours = rest.substr(0, rest.size() - 2);
        minutes = rest.substr(rest.size() - 2);
    }
    // A lone "-" is refused, and at most four hour digits keep stoi and the sum within int.
    if (rest.empty() || hours.size() > 4) return std::nullopt;
    for (const std::string_view part : {hours, minutes})
        if (part.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const int m = minutes.empty() ? 0 : std::stoi(std::string(minutes));
    const int total = (hours.empty() ? 0 : std::stoi(std::string(hours))) * 60 + m;
    // The limit applies to the magnitude before the sign is put back, so a value is held within
    // -most … most.
    if (m > 59 || total > most) return std::nullopt;
    return negative ? -total : total;
}

// A half of a time pair: within what the field shows (±99:59).
std::optional<MinuteCount> ReadTimeHalf(std::string_view typed) {
    return ReadTimeText(typed, TimeFieldLimit(2));
}

// The most a time field of the settings shows, "99:59".
std::string FieldLimitText() {
    return TrimBlanks(FormatTimeText(TimeFieldLimit(2), 2, true));
}

// The value as given, its control characters written as \xNN so that the message shows them.
std::string Quoted(std::string_view cp932) {
    std::string shown;
    // Bytes of 0x80 and above are the UTF-8 of the converted text and pass unchanged; only bytes
    // below 0x20 and 0x7F are escaped, e.g. a tab shows as \x09.
    for (const char c : Cp932ToUtf8(cp932)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        const char* digits = "0123456789abcdef";
        shown += std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
    }
    return "\"" + shown + "\"";
}

std::string Captioned(const ValueRule& rule) {
    // An empty label adds nothing, e.g. for list keys whose items name themselves.
    return *rule.label ? std::string(" (") + rule.label + ")" : std::string();
}

std::string TimeRangeText(IntRange range) {
    return LimitTimeText(range.low) + " … " + LimitTimeText(range.high);
}

// An unbounded range reads "a whole number", one open above reads "10 or more", and any other
// reads like "0 … 5".
std::string RangeText(IntRange range) {
    if (range.low == INT_MIN && range.high == INT_MAX) return "a whole number";
    if (range.high == INT_MAX) return std::to_string(range.low) + " or more";
    return std::to_string(range.low) + " … " + std::to_string(range.high);
}

// Each item is numbered by the index it is stored as, e.g. items A and B give "0 A, 1 B".
std::string ItemsText(ChoiceList items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + std::to_string(i) + " " + items[i];
    return text;
}

std::string SizesText() {
    std::string text;
    for (const int size : kFontSizeItems) text += (text.empty() ? "" : ", ") + std::to_string(size);
    return text;
}

// What the key takes, as the refusal says it.
std::string TakesText(const ValueRule& rule) {
    switch (rule.form) {
        case Form::kWhole:
            return RangeText(rule.range) + Captioned(rule);
        case Form::kList:
            return RangeText(rule.range) + Captioned(rule) + ": " + ItemsText(rule.items);
        case Form::kFontSize:
            return "a size in points " + std::to_string(kFontSizeItems.front()) + " … " +
                   std::to_string(kFontSizeItems.back()) + Captioned(rule) + ", as the font dialog offers " +
                   SizesText();
        case Form::kMoney:
            return "a whole amount of yen (commas allowed), -2147483648 … 2147483647";
        case Form::kMoneyOrEmpty:
            return "a whole amount of yen (commas allowed), 0 … 2147483647, or nothing for the ordinary "
                   "rate" +
                   Captioned(rule);
        case Form::kRest:
            return "a time H:MM within 0:00 … " + TrimBlanks(FormatTimeText(kMaxRestInterval, 2, true)) +
                   Captioned(rule) + "; 0:00 checks no rest";
        case Form::kColour:
            return "a colour 0 … 16777215 (0x00BBGGRR) or a system colour 0x80000000 … 0x800000FF" +
                   Captioned(rule);
        case Form::kFlag:
            return "0 or 1 (a check box)";
        case Form::kDays: {
            const char* sign = rule.sign == Sign::kNotPositive   ? "0.0 or less"
                               : rule.sign == Sign::kNotNegative ? "0.0 or more"
                                                                 : "any sign";
            return std::string("a number with one decimal at most, ") + sign + Captioned(rule);
        }
        case Form::kTimes:
            return "two times FIRST,SECOND, each empty or [-]H:MM within -" + FieldLimitText() + " … " +
                   FieldLimitText();
        case Form::kTime:
            return "a time H:MM, " + TimeRangeText(rule.range) + Captioned(rule);
        case Form::kLine:
            break;
    }
    return "one line of text";
}

bool IsStoredColour(int colour) {
    // Besides 0 … 0xFFFFFF, a negative value is kept only when no bits other than the top one and
    // the lowest byte are set, which is 0x80000000 … 0x800000FF as the message says.
    return (colour >= 0 && colour <= 0xFFFFFF) || (colour < 0 && (unsigned(colour) & 0x7FFFFF00u) == 0);
}

bool HasControlCharacter(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

bool FontSizeOffered(int size) {
    // Any size between the smallest and largest offered is kept, not only the listed ones.
    return size >= kFontSizeItems.front() && size <= kFontSizeItems.back();
}

// The checked value of an integer form in decimal, or nothing when the page would not keep it.
std::optional<std::string> CheckedInteger(const ValueRule& rule, std::string_view value) {
    // The money boxes take the number with its commas, as they show it.
    const std::string text = rule.form == Form::kMoney ? RemoveCommas(value) : std::string(value);
    // A hexadecimal value is accepted but stored in decimal, so "0x10" becomes "16".
    const std::optional<int> number = ReadInteger(text);
    if (!number) return std::nullopt;
    // Colour and font size rules have the unbounded default range, so their own checks are the
    // ones that bind.
    if (rule.form == Form::kColour && !IsStoredColour(*number)) return std::nullopt;
    if (rule.form == Form::kFontSize && !FontSizeOffered(*number)) return std::nullopt;
    if (!rule.range.Holds(*number)) return std::nullopt;
    return std::to_string(*number);
}

std::optional<std::string> CheckedDays(const ValueRule& rule, std::string_view value) {
    const std::optional<float> days = ReadOneDecimal(value);
    if (!days) return std::nullopt;
    // A half-day deduction is refused when positive, since AsHalfDayDeduction changes only
    // positive values: "0.5" is refused, "-0.5" kept; a margin is refused when negative, since
    // fabs changes only those.
    if (rule.sign == Sign::kNotPositive && AsHalfDayDeduction(*days) != *days) return std::nullopt;
    if (rule.sign == Sign::kNotNegative && AsMargin(*days) != *days) return std::nullopt;
    return FormatDecimal(0, 1, *days);
}

// A rate of the overtime beyond 60 hours: nothing, or a whole amount that is not negative.
std::optional<std::string> CheckedRate(std::string_view value) {
    // Empty stores as empty, the ordinary rate; otherwise commas are removed, so "1,250" is stored
    // as "1250", and a negative amount is refused.
    if (TrimBlanks(NormaliseWidth(value)).empty()) return std::string();
    const std::optional<int> rate = ReadInteger(RemoveCommas(value));
    if (!rate || *rate < 0) return std::nullopt;
    return std::to_string(*rate);
}

std::optional<std::string> CheckedRestInterval(std::string_view value) {
    // An empty rest interval is refused here, though NearestInRange leaves an empty stored one as
    // it is.
    if (TrimBlanks(NormaliseWidth(value)).empty()) return std::nullopt;
    const std::optional<MinuteCount> rest = ReadTimeHalf(value);
    if (!rest || *rest < 0 || *rest > kMaxRestInterval) return std::nullopt;
    return RestIntervalText(*rest);
}

// A time pair in its normal form; the late-night end taken back into its day, the deduction not positive.
std::optional<std::string> CheckedTimes(const SettingKey& key, std::string_view value, std::string* problem) {
    // Without a comma there is no pair to split.
    if (value.find(',') == std::string_view::npos) return std::nullopt;
    TimePairText pair = SplitTimePair(value);
    const std::optional<MinuteCount> first = ReadTimeHalf(pair.first);
    if (!first || !ReadTimeHalf(pair.second)) return std::nullopt;
    const auto isKeyOf = [&key](TimePairText SettingsRecord::*pair) {
        return key.name == TimePairKeyName(pair);
    };
    // The compensatory day's first time is a deduction and may not be positive; "0:30" is refused
    // rather than flipped, and problem says why.
    if (isKeyOf(&SettingsRecord::compensatoryDeduction) && AsDeduction(*first) != *first) {
        *problem =
            "its first time is the overtime a compensatory day off deducts (代休減算残業時間): "
            "-99:59 … 0:00";
        return std::nullopt;
    }
    for (const StandardWorkSetting& standard : kStandardWorkSettings) {
        // A standard day's work longer than kLongestStandardWork is refused here, since the
        // settings dialog keeps one only after asking.
        if (isKeyOf(standard.pair) && *first > kLongestStandardWork) {
            *problem = std::string("its first time is the ") + standard.label +
                       ", a day's work: up to 24:00 (the settings dialog stores a longer one after asking)";
            return std::nullopt;
        }
    }
    // The late-night end is taken back into its day before the pair is normalised, e.g. a second
    // time of 29:00 becomes 300 minutes.
    if (isKeyOf(&SettingsRecord::lateNightHours)) pair.second = LateNightEndValue(pair.second);
    return JoinTimePair(NormalTimePair(pair));
}

// A single time in its stored form "H:MM".
std::optional<std::string> CheckedTime(const ValueRule& rule, std::string_view value) {
    // Empty is refused because a single time has no empty meaning.
    if (TrimBlanks(value).empty()) return std::nullopt;
    // Reading up to range.high keeps the upper bound; Holds then also checks the lower one, e.g.
    // with range 0 … 1439 "24:00" gives 1440 and is refused.
    const std::optional<MinuteCount> minutes = ReadTimeText(value, rule.range.high);
    if (!minutes || !rule.range.Holds(*minutes)) return std::nullopt;
    return LimitTimeText(*minutes);
}

// A value read from a key in place of one out of range, and what the pages keep the value in (UTF-8).
struct Nearest {
    std::string value;
    std::string within;
    bool between = true;  // within reads "L … H", not "10 or more" or "a colour …"
};

std::optional<Nearest> NearestWhole(std::string_view value, IntRange range) {
    // Unreadable text and values already in range give nothing; others are clamped, e.g. 9 in 0 …
    // 5 reads as "5".
    const std::optional<int> number = ReadInteger(value);
    if (!number || range.Holds(*number)) return std::nullopt;
    // A range open above is told as "N or more", so the message says "not" rather than "out of".
    return Nearest{std::to_string(std::clamp(*number, range.low, range.high)), RangeText(range),
                   range.high != INT_MAX};
}

// A time of a limit or the rest interval; a text that reads as no time has no nearest one.
std::optional<Nearest> NearestTime(const SettingKey& key, std::string_view value, IntRange range,
                                   std::string (*text)(MinuteCount), std::string within) {
    const std::optional<MinuteCount> minutes = ReadTimeText(value, INT_MAX);
    // An empty or unreadable time falls back to the key's default text, since no nearest time
    // exists for it.
    if (!minutes || TrimBlanks(NormaliseWidth(value)).empty()) return Nearest{key.defaultText, within};
    if (range.Holds(*minutes)) return std::nullopt;
    // E.g. "30:00" with range 0 … 1439 reads 1800 minutes and is clamped to 1439, written by the
    // given text function.
    return Nearest{text(std::clamp(*minutes, range.low, range.high)), within};
}

std::string LimitText(MinuteCount minutes) {
    return LimitTimeText(minutes);
}

// The value a stored value of key is read as when the pages would not keep it; nothing when they would, or
// when the key's form has no range to hold it in (a text, a time pair, an amount).
std::optional<Nearest> NearestInRange(const SettingKey& key, const std::string& value) {
    const ValueRule rule = RuleOf(key);
    switch (rule.form) {
        case Form::kWhole:
        case Form::kList:
            return NearestWhole(value, rule.range);
        case Form::kFontSize:
            return NearestWhole(value, {kFontSizeItems.front(), kFontSizeItems.back()});
        case Form::kMoneyOrEmpty:
            // Commas are removed first, and a negative rate is raised to 0.
            return NearestWhole(RemoveCommas(value), {0, INT_MAX});
        case Form::kColour: {
            const std::optional<int> colour = ReadInteger(value);
            // Any readable stored colour is kept; anything else goes back to the key's default.
            if (colour && IsStoredColour(*colour)) return std::nullopt;
            return Nearest{key.defaultText,
                           "a colour 0 … 16777215 or a system colour 0x80000000 … 0x800000FF", false};
        }
        case Form::kTime:
            return NearestTime(key, value, rule.range, LimitText, TimeRangeText(rule.range));
        case Form::kRest:
            // Empty reads as 0:00, no check, as the page has it.
            if (TrimBlanks(NormaliseWidth(value)).empty()) return std::nullopt;
            return NearestTime(key, value, {0, kMaxRestInterval}, RestIntervalText,
                               TimeRangeText({0, kMaxRestInterval}));
        case Form::kDays:
            // Only rules with a sign pull a value back; unreadable numbers and accepted ones are
            // left alone, and a signed value on the wrong side, e.g. a half-day of "0.5", reads as
            // "0.0".
            if (rule.sign == Sign::kAny || !ReadOneDecimal(value) || CheckedDays(rule, value))
                return std::nullopt;
            return Nearest{FormatDecimal(0, 1, 0.0f),
                           rule.sign == Sign::kNotPositive ? "0.0 or less" : "0.0 or more", false};
        default:
            return std::nullopt;
    }
}

class PageRanges final : public SettingValueRanges {
  public:
    std::vector<OutOfRangeValue> BringIntoRange(SettingsRecord& record) const override {
        std::vector<OutOfRangeValue> found;
        for (const SettingKey& key : SettingKeys()) {
            const std::string read = key.get(record);
            const std::optional<Nearest> nearest = NearestInRange(key, read);
            // A nearest value equal to what was read, e.g. a default that is already stored, is
            // neither written nor told.
            if (!nearest || nearest->value == read) continue;
            key.set(record, nearest->value);
            // Each change is told as the key, the value read, what the pages keep it within, and
            // the value now used, e.g. "X 9 is out of 0 … 5; 5 is used".
            found.push_back({key.name, nearest->value,
                             key.name + " " + Cp932ToUtf8(read) + " is " +
                                 (nearest->between ? "out of " : "not ") + nearest->within + "; " +
                                 Cp932ToUtf8(nearest->value) + " is used"});
        }
        return found;
    }
};

}  // namespace

const SettingValueRanges& SettingsPageRanges() {
    // One shared instance; PageRanges holds no state of its own.
    static const PageRanges ranges;
    return ranges;
}

// Rest intervals are stored in the same two-digit-hour text as other times.
std::string RestIntervalText(MinuteCount minutes) {
    return FormatTimeText(minutes, 2, true);
}

// A positive value is flipped, so 30 becomes -30, and zero or negative values stay; CheckedTimes
// refuses a value this would change.
MinuteCount AsDeduction(MinuteCount minutes) {
    return minutes > 0 ? -minutes : minutes;
}

// Days are flipped like AsDeduction, 0.5 becoming -0.5.
float AsHalfDayDeduction(float days) {
    return days > 0 ? -days : days;
}

// A margin keeps its size and drops its sign.
float AsMargin(float millimetres) {
    return std::fabs(millimetres);
}

std::string LateNightEndValue(std::string_view text) {
    MinuteCount minutes = ParseTimeText(text);
    // An end up to 24:00 keeps its text unchanged; only a later one is rewritten.
    if (minutes <= kDayMinutes) return std::string(text);
    while (minutes > kDayMinutes) minutes -= kDayMinutes;
    return FormatTimeText(minutes, 2, true);
}

TimePairText NormalTimePair(const TimePairText& pair) {
    // Held at the field's width, as the working rules read them.
    const MinuteCount a = ClampToTimeField(ParseTimeText(pair.first), 2);
    const MinuteCount b = ClampToTimeField(ParseTimeText(pair.second), 2);
    // When both halves are zero the pair is formatted as not set, so an all-zero pair keeps one
    // stored form.
    const bool set = a != 0 || b != 0;
    return {FormatTimeText(a, 2, set), FormatTimeText(b, 2, set)};
}

bool CheckSettingValue(const SettingKey& key, std::string_view value, std::string* stored,
                       std::string* problem) {
    const ValueRule rule = RuleOf(key);
    std::string why;
    std::optional<std::string> checked;
    // No box of the pages takes one, and the readers of numbers would trim it away unseen.
    if (HasControlCharacter(value)) {
        *problem = key.name + " takes " + TakesText(rule) +
                   "; a control character is part of no value; not " + Quoted(value);
        return false;
    }
    switch (rule.form) {
        case Form::kDays:
            checked = CheckedDays(rule, value);
            break;
        case Form::kTimes:
            checked = CheckedTimes(key, value, &why);
            break;
        case Form::kTime:
            checked = CheckedTime(rule, value);
            break;
        case Form::kLine:
            // Any text without control characters is kept as given.
            checked = std::string(value);
            break;
        case Form::kMoneyOrEmpty:
            checked = CheckedRate(value);
            break;
        case Form::kRest:
            checked = CheckedRestInterval(value);
            break;
        // The integer forms: whole, list, font size, money, colour and flag.
        default:
            checked = CheckedInteger(rule, value);
            break;
    }
    if (checked) {
        *stored = *checked;
        return true;
    }
    // A law's cap is added to the refusal after any reason CheckedTimes gave, separated by "; ".
    if (*rule.cap) why += (why.empty() ? "" : "; ") + std::string(rule.cap);
    *problem =
        key.name + " takes " + TakesText(rule) + (why.empty() ? "" : "; " + why) + "; not " + Quoted(value);
    return false;
}

std::optional<IntRange> SettingValueRange(std::string_view keyName) {
    const SettingKey* key = FindSettingKey(keyName);
    if (!key) return std::nullopt;
    const ValueRule rule = RuleOf(*key);
    // Only whole, list and time rules have a range to give; a time range is in minutes, and an
    // unknown key gives nothing.
    if (rule.form != Form::kWhole && rule.form != Form::kList && rule.form != Form::kTime)
        return std::nullopt;
    return rule.range;
}

std::string SetCheckedValue(const SettingKey& key, const std::string& stored, SettingsRecord& record) {
    key.set(record, stored);
    std::string others;
    // Turning the automatic clock-in off also turns off StartPassSkip and StartAutoMinimize, which
    // SettingValueConflict allows only with it on.
    if (key.name == "StartAutoIn" && record.startAutoIn == kAutoEntryNone) {
        if (record.startPassSkip) others += "StartPassSkip";
        // The names of the switches that were on come back separated by a space, e.g.
        // "StartPassSkip StartAutoMinimize"; empty when none changed.
        if (record.startAutoMinimize) others += std::string(others.empty() ? "" : " ") + "StartAutoMinimize";
        record.startPassSkip = false;
        record.startAutoMinimize = false;
    }
    return others;
}

}  // namespace zazeri
