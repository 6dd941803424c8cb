/*
 * Builds the table that ties every stored setting key to a member of SettingsRecord, and the
 * routines that fill a record from it. BuildKeys makes each key once, in the order the store
 * writes them, with a default text and a get/set pair of closures that turn a member into stored
 * text and back. SettingKeys keeps that table for the whole run, and FindSettingKey looks names up
 * in it. A record is built by setting every key from its default and then running
 * ApplyLoadRepairs, which fills values that older or empty data leaves missing and refreshes the
 * preset list from Time18 … Time20. NewUserSettings lays the first-run values over those defaults
 * and runs the repairs again.
 */
#include "core/SettingsRecord.h"

#include <algorithm>
#include <cstdlib>

#include "core/Cp932.h"
#include "core/SectionedFile.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

// The two section names a key can carry; every key below uses one of them.
const char kSystem[] = "System";
const char kSetting[] = "Setting";

// Plain decimal text, the stored form of integer keys and of the first-run amounts.
std::string Number(int value) {
    return std::to_string(value);
}

// The rate at percent of the hourly base, the working-day rate being 125 % of that base; to the yen.
int RateOfPercent(int weekdayRate, int percent) {
    // Scales by percent/125 and rounds to the nearest yen. Example: a weekday rate of 1500 at 150
    // gives 1500 × 150 / 125 = 1800, and at 175 gives 2100.
    return static_cast<int>(RoundHalfAway(static_cast<double>(weekdayRate) * percent / 125.0));
}

// Builders of table rows. Each takes the member (and index for the numbered keys) the row stands for.
template <typename Ref>
SettingKey IntegerKey(const char* section, std::string name, int def, Ref ref, bool writtenBySave = true) {
    // The accessor returns a non-const reference, so get casts const away; it only reads through
    // it. An unreadable stored text sets def rather than leaving the old value.
    return {section,
            std::move(name),
            SettingKind::kInteger,
            Number(def),
            writtenBySave,
            [ref](const SettingsRecord& r) { return Number(ref(const_cast<SettingsRecord&>(r))); },
            [ref, def](SettingsRecord& r, std::string_view text) { ref(r) = ReadSettingInteger(text, def); }};
}

// Written as "1" or "0"; on load any integer other than 0 is true, and unreadable text falls back
// to def.
template <typename Ref>
SettingKey FlagKey(const char* section, std::string name, bool def, Ref ref) {
    return {section,
            std::move(name),
            SettingKind::kFlag,
            def ? "1" : "0",
            true,
            [ref](const SettingsRecord& r) {
                return std::string(ref(const_cast<SettingsRecord&>(r)) ? "1" : "0");
            },
            [ref, def](SettingsRecord& r, std::string_view text) {
                ref(r) = ReadSettingInteger(text, def) != 0;
            }};
}

// The text is stored and restored unchanged. kind only tags the key, so password keys convert
// exactly like plain text.
template <typename Ref>
SettingKey TextKey(const char* section, std::string name, std::string def, Ref ref,
                   SettingKind kind = SettingKind::kText) {
    return {section,
            std::move(name),
            kind,
            std::move(def),
            true,
            [ref](const SettingsRecord& r) { return ref(const_cast<SettingsRecord&>(r)); },
            [ref](SettingsRecord& r, std::string_view text) { ref(r) = std::string(text); }};
}

// Zero-based index to a two-digit key: 0 gives "Time01" and 21 gives "Time22".
std::string TimePairKeyName(int index) {
    return "Time" + PadNumber(index + 1, 2, '0');
}

// The one place a time pair's key meets its member: element i is the pair of key Time(i + 1). The size of
// the list must be the number of keys, or the return does not compile.
template <typename Pair, typename Record>
std::array<Pair*, kTimePairCount> PairsInKeyOrder(Record& r) {
    // Templated on Pair so that the const and non-const TimePairsInKeyOrder share this one list.
    return std::to_array<Pair*>({
        &r.breaks[0],                   // Time01
        &r.breaks[1],                   // Time02
        &r.breaks[2],                   // Time03
        &r.breaks[3],                   // Time04
        &r.breaks[4],                   // Time05
        &r.breaks[5],                   // Time06
        &r.breaks[6],                   // Time07
        &r.breaks[7],                   // Time08
        &r.breaks[8],                   // Time09
        &r.breaks[9],                   // Time10
        &r.standardHours,               // Time11
        &r.lateNightHours,              // Time12
        &r.fullDayStandardWork,         // Time13
        &r.morningLeaveStandardWork,    // Time14
        &r.afternoonLeaveStandardWork,  // Time15
        &r.targetOvertime,              // Time16
        &r.compensatoryDeduction,       // Time17
        &r.presetPairs[0],              // Time18
        &r.presetPairs[1],              // Time19
        &r.presetPairs[2],              // Time20
        &r.halfDayHours,                // Time21
        &r.halfDayStandardWork,         // Time22
    });
}

// index is captured rather than a pointer, so get and set look the pair up in whichever record
// they are given through TimePairsInKeyOrder.
SettingKey TimePairKey(int index, std::string def) {
    return {kSetting,
            TimePairKeyName(index),
            SettingKind::kTimePair,
            std::move(def),
            true,
            [index](const SettingsRecord& r) { return JoinTimePair(*TimePairsInKeyOrder(r)[index]); },
            [index](SettingsRecord& r, std::string_view text) {
                *TimePairsInKeyOrder(r)[index] = SplitTimePair(text);
            }};
}

// Expands to an accessor lambda returning a reference to one member; both macros are undefined
// again after BuildKeys.
#define FIELD(member)                 \
    [](SettingsRecord & r) -> auto& { \
        return r.member;              \
    }
// Like FIELD, but for element i of an array member. The index is captured by value, so each loop
// pass gets its own accessor.
#define ELEMENT(member, i)             \
    [i](SettingsRecord & r) -> auto& { \
        return r.member[i];            \
    }

// Index i names fonts[i], so this order must match the font order the header gives.
const char* const kFontKeys[kReportFontCount] = {"Title", "Name", "Month", "List", "Page", "Date"};
// Default point sizes, index for index with kFontKeys.
const int kFontSizes[kReportFontCount] = {12, 10, 10, 9, 7, 7};
// Used only for the six rule-based holiday flags, in this order.
const char* const kRuleHolidays[] = {"SeijinDay", "SpringDay", "AutumnDay",
                                     "SportDay",  "OceanDay",  "OldManDay"};
constexpr int kWindowColour = -2147483643;  // the platform's window background colour

// The push order is the save order. Moving a key changes where the store writes it, and BuildKeys
// runs once per process through SettingKeys.
std::vector<SettingKey> BuildKeys() {
    // Shared as the default of both ZazeriTitle and YearTitle.
    const std::string overtimeTitle = Cp932Literal("残業時間一覧表");
    std::vector<SettingKey> k;
    k.push_back(TextKey(kSystem, "Pass", "", FIELD(pass), SettingKind::kPassword));
    k.push_back(TextKey(kSystem, "KinPass", "", FIELD(kinPass), SettingKind::kPassword));
    k.push_back(IntegerKey(kSystem, "SimeDay", 31, FIELD(simeDay)));
    k.push_back(FlagKey(kSystem, "FlexTime", false, FIELD(flexTime)));
    k.push_back(IntegerKey(kSystem, "ClickAutoSelect", 0, FIELD(clickAutoSelect)));
    k.push_back(IntegerKey(kSystem, "StartAdjustSelect", 0, FIELD(startAdjustSelect)));
    // StartTime keeps the older five-step index; ApplyLoadRepairs maps it when StartTime2 is still
    // -1.
    k.push_back(IntegerKey(kSystem, "StartTime", 0, FIELD(startTime)));
    // The default -1 marks a key from before the seven-step unit list; the load derives it.
    k.push_back(IntegerKey(kSystem, "StartTime2", -1, FIELD(startTime2)));
    k.push_back(IntegerKey(kSystem, "StartAutoIn", 0, FIELD(startAutoIn)));
    k.push_back(IntegerKey(kSystem, "StartTeijiIn", 0, FIELD(startTeijiIn)));
    k.push_back(FlagKey(kSystem, "StartPassSkip", false, FIELD(startPassSkip)));
    k.push_back(FlagKey(kSystem, "StartAutoMinimize", false, FIELD(startAutoMinimize)));
    k.push_back(FlagKey(kSystem, "CalcTimeAdjust", false, FIELD(calcTimeAdjust)));
    k.push_back(FlagKey(kSystem, "NoAutoInAdjust", false, FIELD(noAutoInAdjust)));
    k.push_back(IntegerKey(kSystem, "EndAdjustSelect", 0, FIELD(endAdjustSelect)));
    k.push_back(IntegerKey(kSystem, "EndTime", 0, FIELD(endTime)));
    // Same -1 marker as StartTime2, repaired from EndTime.
    k.push_back(IntegerKey(kSystem, "EndTime2", -1, FIELD(endTime2)));
    k.push_back(IntegerKey(kSystem, "EndAutoIn", 0, FIELD(endAutoIn)));
    k.push_back(IntegerKey(kSystem, "EndOverWrite", 0, FIELD(endOverWrite)));
    k.push_back(IntegerKey(kSystem, "ZazeriAdjustSelect", 0, FIELD(zazeriAdjustSelect)));
    k.push_back(IntegerKey(kSystem, "ZazeriTime", 0, FIELD(zazeriTime)));
    // Same -1 marker, repaired from ZazeriTime.
    k.push_back(IntegerKey(kSystem, "ZazeriTime2", -1, FIELD(zazeriTime2)));
    k.push_back(IntegerKey(kSystem, "PrintForm", 0, FIELD(printForm)));
    k.push_back(FlagKey(kSystem, "ReOpenPassIn", false, FIELD(reOpenPassIn)));
    k.push_back(IntegerKey(kSystem, "PrintMemo", 10, FIELD(printMemo)));
    k.push_back(FlagKey(kSystem, "PrintTime", false, FIELD(printTime)));
    k.push_back(FlagKey(kSystem, "PrintDate", false, FIELD(printDate)));
    k.push_back(FlagKey(kSystem, "PrintPage", false, FIELD(printPage)));
    k.push_back(FlagKey(kSystem, "PrintGary", false, FIELD(printGary)));
    k.push_back(FlagKey(kSystem, "PrintName", false, FIELD(printName)));
    k.push_back(FlagKey(kSystem, "YearPrintGraph", false, FIELD(yearPrintGraph)));
    k.push_back(TextKey(kSystem, "ZazeriTitle", overtimeTitle, FIELD(zazeriTitle)));
    k.push_back(TextKey(kSystem, "YearTitle", overtimeTitle, FIELD(yearTitle)));
    k.push_back(TextKey(kSystem, "YukyuTitle", Cp932Literal("有給休暇一覧表"), FIELD(yukyuTitle)));
    k.push_back(
        TextKey(kSystem, "NameTitle", Cp932Literal("所属：ＸＸＸＸＸ課  氏名：ＸＸ ＸＸ"), FIELD(nameTitle)));
    k.push_back(IntegerKey(kSystem, "ZazeriPrintMuki", 0, FIELD(zazeriPrintMuki)));
    k.push_back(IntegerKey(kSystem, "YearPrintMuki", 0, FIELD(yearPrintMuki)));
    k.push_back(IntegerKey(kSystem, "YukyuPrintMuki", 0, FIELD(yukyuPrintMuki)));
    k.push_back(IntegerKey(kSystem, "TitlePosition", 1, FIELD(titlePosition)));
    k.push_back(IntegerKey(kSystem, "NamePosition", 0, FIELD(namePosition)));
    k.push_back(IntegerKey(kSystem, "MonthPosition", 2, FIELD(monthPosition)));
    k.push_back(IntegerKey(kSystem, "PagePosition", 1, FIELD(pagePosition)));
    k.push_back(IntegerKey(kSystem, "DatePosition", 2, FIELD(datePosition)));
    // The font keys are grouped by attribute: all six FontName keys first, then all FontSize keys,
    // then all FontStyle keys, not one font at a time.
    for (int i = 0; i < kReportFontCount; ++i) {
        k.push_back(TextKey(
            kSystem, std::string(kFontKeys[i]) + "FontName",
            Cp932Literal("ＭＳ ゴシック"), [i](SettingsRecord & r) -> auto& { return r.fonts[i].name; }));
    }
    for (int i = 0; i < kReportFontCount; ++i) {
        k.push_back(IntegerKey(
            kSystem, std::string(kFontKeys[i]) + "FontSize",
            kFontSizes[i], [i](SettingsRecord & r) -> auto& { return r.fonts[i].size; }));
    }
    for (int i = 0; i < kReportFontCount; ++i) {
        k.push_back(IntegerKey(
            kSystem, std::string(kFontKeys[i]) + "FontStyle",
            0, [i](SettingsRecord & r) -> auto& { return r.fonts[i].style; }));
    }
    k.push_back(FlagKey(kSystem, "PrivateNameDisp", false, FIELD(privateNameDisp)));
    k.push_back(TextKey(kSystem, "PrivateName", "", FIELD(privateName)));
    k.push_back(FlagKey(kSystem, "CSVNameAdd", false, FIELD(csvNameAdd)));
    k.push_back(TextKey(kSystem, "CSVFileName", "", FIELD(csvFileName)));
    k.push_back(FlagKey(kSystem, "CSVPrivateInfoAdd", false, FIELD(csvPrivateInfoAdd)));
    k.push_back(TextKey(kSystem, "CSVPrivateInfo", "", FIELD(csvPrivateInfo)));
    k.push_back(FlagKey(kSystem, "CSVMonthAdd", false, FIELD(csvMonthAdd)));
    k.push_back(FlagKey(kSystem, "EscKeyMin", false, FIELD(escKeyMin)));
    k.push_back(FlagKey(kSystem, "WindowSize", true, FIELD(windowSize)));
    k.push_back(FlagKey(kSystem, "AutoSave", false, FIELD(autoSave)));
    k.push_back(FlagKey(kSystem, "AutoCalc", false, FIELD(autoCalc)));
    k.push_back(FlagKey(kSystem, "IMEAutoMode", false, FIELD(imeAutoMode)));
    k.push_back(FlagKey(kSystem, "IdleProcess", false, FIELD(idleProcess)));
    k.push_back(TextKey(kSystem, "HanDayAM", "-0.5", FIELD(hanDayAM)));
    k.push_back(TextKey(kSystem, "HanDayPM", "-0.5", FIELD(hanDayPM)));
    k.push_back(TextKey(kSystem, "PageTopMargin", "20.0", FIELD(pageTopMargin)));
    k.push_back(TextKey(kSystem, "PageBottomMargin", "20.0", FIELD(pageBottomMargin)));
    k.push_back(TextKey(kSystem, "PageLeftMargin", "25.0", FIELD(pageLeftMargin)));
    k.push_back(TextKey(kSystem, "PageRightMargin", "15.0", FIELD(pageRightMargin)));
    // Its default depends on the working folder and the user; the store supplies it.
    k.push_back(TextKey(kSystem, "SaveInitialDir", "", FIELD(saveInitialDir)));
    k.push_back(FlagKey(kSystem, "MokuhyoTime", false, FIELD(mokuhyoTime)));
    k.push_back(FlagKey(kSystem, "DaikyuZanCalc", false, FIELD(daikyuZanCalc)));
    // Week1Check … Week7Check; only the first and the seventh default to checked.
    for (int i = 0; i < 7; ++i) {
        k.push_back(
            FlagKey(kSystem, "Week" + Number(i + 1) + "Check", i == 0 || i == 6, ELEMENT(weekCheck, i)));
    }
    k.push_back(FlagKey(kSystem, kRuleHolidays[0], true, FIELD(seijinDay)));
    k.push_back(FlagKey(kSystem, kRuleHolidays[1], true, FIELD(springDay)));
    k.push_back(FlagKey(kSystem, kRuleHolidays[2], true, FIELD(autumnDay)));
    k.push_back(FlagKey(kSystem, kRuleHolidays[3], true, FIELD(sportDay)));
    k.push_back(FlagKey(kSystem, kRuleHolidays[4], true, FIELD(oceanDay)));
    k.push_back(FlagKey(kSystem, kRuleHolidays[5], true, FIELD(oldManDay)));
    k.push_back(FlagKey(kSystem, "NewYearDay", true, FIELD(newYearDay)));
    k.push_back(FlagKey(kSystem, "FoundationDay", true, FIELD(foundationDay)));
    k.push_back(FlagKey(kSystem, "EmperorDay", true, FIELD(emperorDay)));
    k.push_back(FlagKey(kSystem, "ShowaDay", true, FIELD(showaDay)));
    k.push_back(FlagKey(kSystem, "ConstitutionDay", true, FIELD(constitutionDay)));
    k.push_back(FlagKey(kSystem, "GreeneryDay", true, FIELD(greeneryDay)));
    k.push_back(FlagKey(kSystem, "ChildrenDay", true, FIELD(childrenDay)));
    k.push_back(FlagKey(kSystem, "MountainDay", true, FIELD(mountainDay)));
    k.push_back(FlagKey(kSystem, "CultureDay", true, FIELD(cultureDay)));
    k.push_back(FlagKey(kSystem, "LaborThanksDay", true, FIELD(laborThanksDay)));
    k.push_back(FlagKey(kSystem, "CeremonyDay", true, FIELD(ceremonyDay)));
    k.push_back(FlagKey(kSystem, "SubstituteDay", true, FIELD(substituteDay)));
    k.push_back(FlagKey(kSystem, "CitizensDay", true, FIELD(citizensDay)));
    k.push_back(FlagKey(kSystem, "YukyuMokuZanDisp", false, FIELD(yukyuMokuZanDisp)));
    k.push_back(TextKey(kSystem, "YukyuMokuZan", "0.0", FIELD(yukyuMokuZan)));
    k.push_back(FlagKey(kSystem, "YuukyuKinmu", false, FIELD(yuukyuKinmu)));
    k.push_back(FlagKey(kSystem, "Hankyu05", false, FIELD(hankyu05)));
    // Kin01 … Kin12, the first keys of section Setting, each defaulting to 0.
    for (int i = 0; i < 12; ++i) {
        k.push_back(IntegerKey(kSetting, "Kin" + PadNumber(i + 1, 2, '0'), 0, ELEMENT(kin, i)));
    }
    k.push_back(TextKey(kSetting, "Kin60Zan", "", FIELD(kin60Zan)));
    k.push_back(TextKey(kSetting, "Kin60SZan", "", FIELD(kin60SZan)));
    k.push_back(TextKey(kSetting, "IntervalTime", "11:00", FIELD(intervalTime)));
    k.push_back(FlagKey(kSystem, "PcLog", true, FIELD(pcLog)));
    k.push_back(TextKey(kSystem, "PcLogGap", "0:30", FIELD(pcLogGap)));
    k.push_back(FlagKey(kSystem, "PcLogPrint", false, FIELD(pcLogPrint)));
    // Defaults are "," for every pair except i = 12 … 16 (Time13 … Time17), which take
    // kRepairDefaults[0 … 4]; for example, Time13 starts as " 8:00, 0:00".
    for (int i = 0; i < kTimePairCount; ++i) {
        static const std::string kRepairDefaults[] = {" 8:00, 0:00", " 4:00,", " 4:00,", "20:00,", "-8:00,"};
        k.push_back(TimePairKey(i, (i >= 12 && i <= 16) ? kRepairDefaults[i - 12] : ","));
    }
    // CellColorCheck and CellColor alternate per index (Check0, Color0, Check1, …), and that
    // alternation is the save order.
    for (int i = 0; i < 9; ++i) {
        k.push_back(FlagKey(kSystem, "CellColorCheck" + Number(i), false, ELEMENT(cellColorCheck, i)));
        k.push_back(IntegerKey(kSystem, "CellColor" + Number(i), kWindowColour, ELEMENT(cellColor, i)));
    }
    k.push_back(IntegerKey(kSystem, "GridLineSelect", 2, FIELD(gridLineSelect)));
    k.push_back(IntegerKey(kSystem, "YukyuMonth", 4, FIELD(yukyuMonth)));
    k.push_back(FlagKey(kSystem, "ChikokuRedDisp", true, FIELD(chikokuRedDisp)));
    k.push_back(IntegerKey(kSystem, "IconSelect", 0, FIELD(iconSelect)));
    k.push_back(FlagKey(kSystem, "SatHandon", false, FIELD(satHandon)));
    k.push_back(FlagKey(kSystem, "KyoteiCheck", true, FIELD(kyoteiCheck)));
    k.push_back(IntegerKey(kSystem, "KyoteiStartMonth", 4, FIELD(kyoteiStartMonth)));
    k.push_back(TextKey(kSystem, "KyoteiMonthLimit", "45:00", FIELD(kyoteiMonthLimit)));
    k.push_back(TextKey(kSystem, "KyoteiYearLimit", "360:00", FIELD(kyoteiYearLimit)));
    k.push_back(FlagKey(kSystem, "KyoteiTokubetsu", true, FIELD(kyoteiTokubetsu)));
    k.push_back(TextKey(kSystem, "KyoteiTokuMonth", "100:00", FIELD(kyoteiTokuMonth)));
    k.push_back(TextKey(kSystem, "KyoteiTokuYear", "720:00", FIELD(kyoteiTokuYear)));
    k.push_back(TextKey(kSystem, "KyoteiTokuAverage", "80:00", FIELD(kyoteiTokuAverage)));
    k.push_back(IntegerKey(kSystem, "KyoteiTokuCount", 6, FIELD(kyoteiTokuCount)));
    k.push_back(IntegerKey(kSystem, "KyoteiWarnPercent", 80, FIELD(kyoteiWarnPercent)));
    k.push_back(IntegerKey(kSystem, "KyoteiWeekStart", 0, FIELD(kyoteiWeekStart)));
    // UseMemo01 … UseMemo10 in section Setting, empty by default.
    for (int i = 0; i < 10; ++i) {
        k.push_back(TextKey(kSetting, "UseMemo" + PadNumber(i + 1, 2, '0'), "", ELEMENT(useMemo, i)));
    }
    k.push_back(FlagKey(kSystem, "MokuhyoBasShow", false, FIELD(mokuhyoBasShow)));
    // FlagKey has no writtenBySave parameter, so MokuhyoBasShow clears it after the push;
    // SyukeiMonth below passes false directly.
    k.back().writtenBySave = false;
    k.push_back(IntegerKey(kSystem, "SyukeiMonth", 1, FIELD(syukeiMonth), false));
    return k;
}

#undef FIELD
#undef ELEMENT

}  // namespace

// Every member that has a key gets its default text through the key's own set, so the defaults
// live only in the table. The repairs then fill the -1 unit indexes and the preset list.
SettingsRecord::SettingsRecord() {
    for (const auto& key : SettingKeys()) key.set(*this, key.defaultText);
    ApplyLoadRepairs(*this);
}

namespace {

// An index of the older five-step unit list on the seven-step one.
int UnitIndexFromOlder(int older) {
    // Example: older index 1 maps to 4 and 3 maps to 5; anything outside 0 … 4 gives 0.
    static const int kMap[] = {0, 4, 2, 5, 3};
    return (older >= 0 && older <= 4) ? kMap[older] : 0;
}

}  // namespace

// Element i is the pair of key Time(i + 1); the time-pair keys and TimePairKeyName both index
// through this.
std::array<TimePairText*, kTimePairCount> TimePairsInKeyOrder(SettingsRecord& record) {
    return PairsInKeyOrder<TimePairText>(record);
}

std::array<const TimePairText*, kTimePairCount> TimePairsInKeyOrder(const SettingsRecord& record) {
    return PairsInKeyOrder<const TimePairText>(record);
}

// Compares the address of the member in one static default record with the key-ordered pointers.
// Example: &SettingsRecord::lateNightHours is element 11, which gives "Time12".
std::string TimePairKeyName(TimePairText SettingsRecord::*pair) {
    static const SettingsRecord probe;
    const auto pairs = TimePairsInKeyOrder(probe);
    const auto found = std::find(pairs.begin(), pairs.end(), &(probe.*pair));
    return TimePairKeyName(static_cast<int>(found - pairs.begin()));
}

// Runs in the constructor and again after each load. The half-day start is copied from
// standardHours, so that pair must already hold its loaded value when this runs.
void ApplyLoadRepairs(SettingsRecord& r) {
    auto& lateNight = r.lateNightHours;
    if (ParseTimeText(lateNight.second) == 0) lateNight.second = " 5:00";
    // -1 is the default for a missing StartTime2 key, so only files without that key are mapped
    // from StartTime.
    if (r.startTime2 == -1) r.startTime2 = UnitIndexFromOlder(r.startTime);
    if (r.endTime2 == -1) r.endTime2 = UnitIndexFromOlder(r.endTime);
    if (r.zazeriTime2 == -1) r.zazeriTime2 = UnitIndexFromOlder(r.zazeriTime);
    auto& minimumOvertime = r.fullDayStandardWork.second;
    if (minimumOvertime.empty()) minimumOvertime = " 0:00";
    // SatHandon is forced off on every load, whatever the file holds.
    r.satHandon = false;
    auto& halfDay = r.halfDayHours;
    // Only an empty Time21 start triggers this, and then all three values are set together.
    if (halfDay.first.empty()) {
        halfDay.first = r.standardHours.first;
        halfDay.second = "12:00";
        r.halfDayStandardWork.first = " 4:00";
    }
    // Runs last, so presetTimes reflect Time18 … Time20 after the other repairs.
    CopyPresetTimesFromPairs(r);
}

const std::vector<FirstRunValue>& FirstRunValues() {
    // Built once on first call; the order of v is the order the header describes as the store's
    // write order.
    static const std::vector<FirstRunValue> values = [] {
        static const char* const kAmounts[12] = {"200000", "20000", "15000", "1500", "1750", "230000",
                                                 "80",     "1500",  "1750",  "0",    "1750", "2000"};
        // The time pairs a new user starts with; every other pair is empty.
        static const std::pair<int, const char*> kPairs[] = {
            {1, "12:00,13:00"}, {11, " 8:00,17:00"}, {12, "22:00,"}, {13, " 8:00, 0:00"},
            {14, " 4:00,"},     {15, " 4:00,"},      {16, "20:00,"}};
        // The amounts for Kin01 … Kin12 follow, in order.
        std::vector<FirstRunValue> v = {{kSystem, "Pass", ""}, {kSystem, "SimeDay", "31"}};
        for (int i = 0; i < 12; ++i) v.push_back({kSetting, "Kin" + PadNumber(i + 1, 2, '0'), kAmounts[i]});
        // The working-day rate read as 125 % of the hourly base: beyond 60 hours 150 %, late-night 175 %.
        const int weekdayRate = ParseIntDef(kAmounts[3], 0);
        v.push_back({kSetting, "Kin60Zan", Number(RateOfPercent(weekdayRate, 150))});
        v.push_back({kSetting, "Kin60SZan", Number(RateOfPercent(weekdayRate, 175))});
        // Loops over key numbers 1 … 22: a pair listed in kPairs under that number gives its text,
        // and every other pair is written as ",", which clears any default such as Time17's
        // "-8:00,".
        for (int i = 1; i <= kTimePairCount; ++i) {
            std::string text = ",";
            for (const auto& [number, pair] : kPairs)
                if (number == i) text = pair;
            v.push_back({kSetting, TimePairKeyName(i - 1), text});
        }
        v.push_back({kSystem, "SyukeiMonth", "1"});
        v.push_back({kSystem, "FlexTime", "0"});
        v.push_back({kSystem, "MokuhyoTime", "0"});
        return v;
    }();
    return values;
}

SettingsRecord NewUserSettings() {
    SettingsRecord record;
    // Every name in FirstRunValues is in the key table, so the lookup does not return nullptr
    // here. The lookup ignores sections and matches by name alone.
    for (const FirstRunValue& value : FirstRunValues()) FindSettingKey(value.name)->set(record, value.text);
    // Runs the repairs a second time, so that values derived from pairs (the half day and the
    // preset list) follow the first-run pairs. Example: the Time21 start becomes Time12's " 8:00".
    ApplyLoadRepairs(record);
    return record;
}

void CopyPresetTimesFromPairs(SettingsRecord& r) {
    // i / 2 picks the pair and i % 2 the half. Example: i = 3 reads presetPairs[1].second, the
    // second half of Time19.
    for (int i = 0; i < 6; ++i) {
        const auto& pair = r.presetPairs[i / 2];
        r.presetTimes[i] = (i % 2 == 0) ? pair.first : pair.second;
    }
}

void CopyPresetTimesToPairs(SettingsRecord& r) {
    // The inverse of CopyPresetTimesFromPairs, with the same index mapping.
    for (int i = 0; i < 6; ++i) {
        auto& pair = r.presetPairs[i / 2];
        (i % 2 == 0 ? pair.first : pair.second) = r.presetTimes[i];
    }
}

const std::vector<SettingKey>& SettingKeys() {
    // Built on first use and kept for the whole run, so pointers returned by FindSettingKey stay
    // valid.
    static const std::vector<SettingKey> keys = BuildKeys();
    return keys;
}

// A linear scan that returns the first match; the section is not compared.
const SettingKey* FindSettingKey(std::string_view name) {
    for (const auto& key : SettingKeys()) {
        if (EqualsIgnoringAsciiCase(key.name, name)) return &key;
    }
    return nullptr;
}

int ReadSettingInteger(std::string_view text, int def) {
    // Blanks are trimmed first, so " 0x1F " is read as hexadecimal too.
    const std::string trimmed = TrimBlanks(text);
    // Needs at least one digit after the prefix; a bare "0x" goes to the decimal parse. The hex
    // digits are passed to ParseIntDef behind "$", and def comes back when either parse fails.
    if (trimmed.size() > 2 && trimmed[0] == '0' && (trimmed[1] == 'x' || trimmed[1] == 'X')) {
        return ParseIntDef("$" + trimmed.substr(2), def);
    }
    return ParseIntDef(trimmed, def);
}

}  // namespace zazeri
