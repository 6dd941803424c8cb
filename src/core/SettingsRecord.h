#pragma once
// The settings record: every setting of a program user, as the settings store loads and saves it, and the
// table of its keys (section, name, kind, default) in the order the store writes them.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TimePair.h"

namespace zazeri {

// The report fonts, in the order of their keys: Title, Name, Month, List, Page, Date.
constexpr int kReportFontCount = 6;
struct ReportFont {
    std::string name;  // CP932, e.g. "ＭＳ ゴシック"
    int size = 0;      // points
    int style = 0;     // bold 1, italic 2, underline 4, strike-out 8
};

struct SettingsRecord {
    SettingsRecord();  // every value at its default

    // Section System.
    int simeDay = 0;
    std::string pass;     // stored form (PasswordValue.h)
    std::string kinPass;  // stored form
    bool flexTime = false;
    int clickAutoSelect = 0;
    int startAdjustSelect = 0;
    int startTime = 0;
    int startTime2 = 0;
    int startAutoIn = 0;
    int startTeijiIn = 0;
    bool startPassSkip = false;
    bool startAutoMinimize = false;
    bool calcTimeAdjust = false;
    bool noAutoInAdjust = false;
    int endAdjustSelect = 0;
    int endTime = 0;
    int endTime2 = 0;
    int endAutoIn = 0;
    int endOverWrite = 0;
    int zazeriAdjustSelect = 0;
    int zazeriTime = 0;
    int zazeriTime2 = 0;
    int printForm = 0;
    bool reOpenPassIn = false;
    int printMemo = 0;
    bool printTime = false;
    bool printDate = false;
    bool printPage = false;
    bool printGary = false;
    bool printName = false;
    bool yearPrintGraph = false;  // the period report prints the chart of the months on its first page
    std::string zazeriTitle;
    std::string yearTitle;
    std::string yukyuTitle;
    std::string nameTitle;
    int zazeriPrintMuki = 0;
    int yearPrintMuki = 0;
    int yukyuPrintMuki = 0;
    int titlePosition = 0;
    int namePosition = 0;
    int monthPosition = 0;
    int pagePosition = 0;
    int datePosition = 0;
    std::array<ReportFont, kReportFontCount> fonts;
    bool privateNameDisp = false;
    std::string privateName;
    bool csvNameAdd = false;
    std::string csvFileName;
    bool csvPrivateInfoAdd = false;
    std::string csvPrivateInfo;
    bool csvMonthAdd = false;
    bool escKeyMin = false;
    bool windowSize = false;
    bool autoSave = false;
    bool autoCalc = false;
    bool imeAutoMode = false;
    bool idleProcess = false;
    std::string hanDayAM;
    std::string hanDayPM;
    std::string pageTopMargin;
    std::string pageBottomMargin;
    std::string pageLeftMargin;
    std::string pageRightMargin;
    std::string saveInitialDir;
    std::array<bool, 7> weekCheck{};  // Week1Check (Sunday) … Week7Check (Saturday)
    bool seijinDay = false;
    bool springDay = false;
    bool autumnDay = false;
    bool sportDay = false;
    bool oceanDay = false;
    bool oldManDay = false;
    // The switches of the other national holidays, the substitute days (振替休日) and the days between two
    // holidays (国民の休日); like the six above, each only decides whether its days are marked.
    bool newYearDay = false;
    bool foundationDay = false;
    bool emperorDay = false;
    bool showaDay = false;
    bool constitutionDay = false;
    bool greeneryDay = false;
    bool childrenDay = false;
    bool mountainDay = false;
    bool cultureDay = false;
    bool laborThanksDay = false;
    bool ceremonyDay = false;  // the days of imperial ceremonies that the law made holidays once
    bool substituteDay = false;
    bool citizensDay = false;
    bool yukyuMokuZanDisp = false;
    std::string yukyuMokuZan;
    bool mokuhyoBasShow = false;  // written only by SettingsStore::SaveMokuhyoBasShow
    bool mokuhyoTime = false;
    bool daikyuZanCalc = false;
    bool yuukyuKinmu = false;
    bool hankyu05 = false;
    std::array<bool, 9> cellColorCheck{};
    std::array<int, 9> cellColor{};
    int gridLineSelect = 0;
    int yukyuMonth = 0;
    bool chikokuRedDisp = false;
    int iconSelect = 0;
    bool satHandon = false;
    int syukeiMonth = 0;  // written only by SettingsStore::SaveSyukeiMonth
    // The limits of the overtime agreement (36協定), checked for display only: times as "H:MM".
    bool kyoteiCheck = false;       // the checks on
    int kyoteiStartMonth = 0;       // the agreement year's first month
    std::string kyoteiMonthLimit;   // overtime a month
    std::string kyoteiYearLimit;    // overtime an agreement year
    bool kyoteiTokubetsu = false;   // the agreement has a special clause
    std::string kyoteiTokuMonth;    // overtime plus legal-holiday work a month stays below it
    std::string kyoteiTokuYear;     // overtime an agreement year under the special clause
    std::string kyoteiTokuAverage;  // the 2 … 6-month averages of overtime plus legal-holiday work
    int kyoteiTokuCount = 0;        // months over the monthly limit allowed in an agreement year
    int kyoteiWarnPercent = 0;      // a figure at or past this percentage of its limit warns
    int kyoteiWeekStart = 0;        // the first day of the week of the rules of employment, 0 Sunday … 6

    // Section Setting.
    std::array<int, 12> kin{};  // Kin01 … Kin12
    // The time pairs, declared in the order of their keys Time01 … Time22 (TimePairsInKeyOrder pairs each
    // key with its member). Where a comment names one half only, the other half means nothing.
    std::array<TimePairText, kBreakCount> breaks;  // start, end of each break period
    TimePairText standardHours;                    // start, end of the regular working hours (定時)
    TimePairText lateNightHours;                   // start, end of the late-night period (深夜)
    TimePairText fullDayStandardWork;              // standard work time of a full day; minimum overtime
    TimePairText morningLeaveStandardWork;         // standard work time of a morning-leave (前) day
    TimePairText afternoonLeaveStandardWork;       // standard work time of an afternoon-leave (後) day
    TimePairText targetOvertime;                   // the month's target overtime (目標残業時間)
    TimePairText compensatoryDeduction;            // the overtime a compensatory day off (代) counts
    std::array<TimePairText, 3> presetPairs;       // presetTimes as stored, two to a pair
    TimePairText halfDayHours;                     // start, end of a half working day (半ドン)
    TimePairText halfDayStandardWork;              // standard work time of a half working day
    std::array<std::string, 10> useMemo;           // UseMemo01 … UseMemo10
    // The rates of overtime beyond the month's 60th hour (yen per hour, decimal); empty prices those hours
    // as every other hour of their kind, as before such rates existed.
    std::string kin60Zan;   // Kin60Zan: normal overtime
    std::string kin60SZan;  // Kin60SZan: late-night overtime
    // The least rest between one day's clock-out and the next day's clock-in (a time text); 0:00 checks none.
    std::string intervalTime;  // IntervalTime
    // The PC's own record beside the typed times (login records, journal, logind's signals).
    bool pcLog = true;        // PcLog: read and keep it at all
    std::string pcLogGap;     // PcLogGap: a gap between the two records at or past this flags the day
    bool pcLogPrint = false;  // PcLogPrint: the monthly report carries PC first and PC last

    // The six preset times the preset dialog edits; Time18 … Time20 on disk.
    std::array<std::string, 6> presetTimes;
};

enum class SettingKind { kInteger, kFlag, kText, kTimePair, kPassword };

// The time pairs in the order of their keys: element i is the pair of key "Time" i + 1 (Time01 … Time22).
// For the code that takes all of them alike: the store, the export file, the normal form.
std::array<TimePairText*, kTimePairCount> TimePairsInKeyOrder(SettingsRecord& record);
std::array<const TimePairText*, kTimePairCount> TimePairsInKeyOrder(const SettingsRecord& record);
// The key of a named pair, e.g. "Time12" for &SettingsRecord::lateNightHours.
std::string TimePairKeyName(TimePairText SettingsRecord::*pair);

// One key of the record.
struct SettingKey {
    const char* section;  // "System" or "Setting"
    std::string name;
    SettingKind kind;
    std::string defaultText;  // the stored text of the default
    bool writtenBySave;       // false for MokuhyoBasShow and SyukeiMonth
    // The value as stored text, and the value set from a stored text (unreadable integers give the default).
    std::function<std::string(const SettingsRecord&)> get;
    std::function<void(SettingsRecord&, std::string_view)> set;
};

// Every key, in the order SettingsStore::Save writes them.
const std::vector<SettingKey>& SettingKeys();
// The key of that name (ASCII case ignored), or nullptr.
const SettingKey* FindSettingKey(std::string_view name);

// The repairs of a load (older keys, empty halves); a default record has them applied too:
// Time12's end that reads as 0 becomes " 5:00"; StartTime2, EndTime2 and ZazeriTime2 that read -1 come from
// the older unit indexes; an empty Time13 second half becomes " 0:00"; SatHandon is false; an empty Time21
// start takes the standard start, "12:00" and a Time22 of " 4:00"; the preset list comes from Time18 …
// Time20.
void ApplyLoadRepairs(SettingsRecord& record);

// The values a user's settings receive when they are loaded for the first time, in the order the store
// writes them (Kin01 … Kin12 the first-run amounts, Kin60Zan and Kin60SZan the rates beyond 60 hours made
// from Kin04, the time pairs a working day of 8:00 to 17:00).
struct FirstRunValue {
    const char* section;
    std::string name;
    std::string text;
};
const std::vector<FirstRunValue>& FirstRunValues();
// The settings of a user just set up, as the first load leaves them: the defaults of the keys, the
// first-run values and the load repairs.
SettingsRecord NewUserSettings();

// The preset list and Time18 … Time20 (first and second halves in turn).
void CopyPresetTimesFromPairs(SettingsRecord& record);
void CopyPresetTimesToPairs(SettingsRecord& record);

// An integer setting as stored: decimal, or hexadecimal after "0x"; def when unreadable.
int ReadSettingInteger(std::string_view text, int def);

}  // namespace zazeri
