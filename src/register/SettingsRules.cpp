#include "register/SettingsRules.h"

#include <unistd.h>

#include <algorithm>

#include "core/FolderLock.h"
#include "core/UserRoot.h"
#include "register/SettingRanges.h"

namespace zazeri {
namespace {

// A rate that may be empty: nothing then, and nothing for a text that is no number.
std::optional<std::int32_t> RateOrNone(const std::string& text) {
    const int value = ReadSettingInteger(text, 0);
    if (value != ReadSettingInteger(text, 1)) return std::nullopt;
    return value;
}

}  // namespace

PaySettings PaySettingsOf(const SettingsRecord& r) {
    PaySettings p;
    for (size_t i = 0; i < p.kin.size(); ++i) p.kin[i] = r.kin[i];
    p.beyond60Rate = {RateOrNone(r.kin60Zan), RateOrNone(r.kin60SZan)};
    p.targetIsTime = r.mokuhyoTime;
    p.targetTime = r.targetOvertime.first;
    p.halfDayLeaveAsHalf = r.hankyu05;
    p.flexTime = r.flexTime;
    return p;
}

namespace {

// The value of a limit's key held in the range the pages keep it in: one beyond the law's cap counts as the
// cap, one below the least as the least. A text that is no time counts as the key's default.
int InRange(const char* key, int value) {
    const IntRange range = *SettingValueRange(key);
    return std::clamp(value, range.low, range.high);
}

MinuteCount LimitTime(const char* key, const std::string& stored) {
    const bool time = stored.find_first_of("0123456789") != std::string::npos;
    return InRange(key, ParseTimeText(time ? stored : FindSettingKey(key)->defaultText));
}

}  // namespace

LimitSettings LimitSettingsOf(const SettingsRecord& r) {
    LimitSettings l;
    l.enabled = r.kyoteiCheck;
    l.yearStartMonth = InRange("KyoteiStartMonth", r.kyoteiStartMonth);
    l.monthLimit = LimitTime("KyoteiMonthLimit", r.kyoteiMonthLimit);
    l.yearLimit = LimitTime("KyoteiYearLimit", r.kyoteiYearLimit);
    l.specialClause = r.kyoteiTokubetsu;
    l.specialMonthLimit = LimitTime("KyoteiTokuMonth", r.kyoteiTokuMonth);
    l.specialYearLimit = LimitTime("KyoteiTokuYear", r.kyoteiTokuYear);
    l.averageLimit = LimitTime("KyoteiTokuAverage", r.kyoteiTokuAverage);
    l.monthsOverAllowed = InRange("KyoteiTokuCount", r.kyoteiTokuCount);
    l.warnPercent = InRange("KyoteiWarnPercent", r.kyoteiWarnPercent);
    l.workRules = WorkRulesOf(r);
    return l;
}

MinuteCount RestIntervalOf(const SettingsRecord& r) {
    return std::clamp(ParseTimeText(r.intervalTime), 0, kMaxRestInterval);
}

HolidaySettings HolidaySettingsOf(const SettingsRecord& r) {
    HolidaySettings h;
    h.newYearsDay = r.newYearDay;
    h.comingOfAgeDay = r.seijinDay;
    h.foundationDay = r.foundationDay;
    h.emperorsBirthday = r.emperorDay;
    h.vernalEquinoxDay = r.springDay;
    h.showaDay = r.showaDay;
    h.constitutionDay = r.constitutionDay;
    h.greeneryDay = r.greeneryDay;
    h.childrensDay = r.childrenDay;
    h.marineDay = r.oceanDay;
    h.mountainDay = r.mountainDay;
    h.respectForTheAgedDay = r.oldManDay;
    h.autumnalEquinoxDay = r.autumnDay;
    h.sportsDay = r.sportDay;
    h.cultureDay = r.cultureDay;
    h.labourThanksgivingDay = r.laborThanksDay;
    h.imperialCeremonyDay = r.ceremonyDay;
    h.substituteHoliday = r.substituteDay;
    h.citizensHoliday = r.citizensDay;
    h.weeklyDaysOff = r.weekCheck;
    return h;
}

MonthCsvOptions MonthCsvOptionsOf(const SettingsRecord& r) {
    return {r.csvPrivateInfoAdd, r.csvPrivateInfo, r.csvMonthAdd, r.printTime};
}

bool MonthContextOf(const SettingsStore& store, MonthContext* context, std::string* error) {
    const SettingsRecord& r = store.record();
    context->dataFolder = UserDataPath(store.paths(), store.currentUser(), "");
    context->cutOffDay = r.simeDay;
    context->holidaySettings = HolidaySettingsOf(r);
    context->morningLeaveDays = MorningLeaveDaysOf(r);
    context->afternoonLeaveDays = AfternoonLeaveDaysOf(r);
    if (!EnsureUserDataFolder(store.paths(), store.currentUser(), error)) return false;
    const std::string holidayFile = HolidayFilePathOf(store);
    // A missing table is written from the built-in one: under the folder's lock, so that a table another
    // program saves meanwhile is read rather than overwritten.
    FolderLock lock;
    if (::access(holidayFile.c_str(), F_OK) != 0) {
        lock = FolderLock::Take(context->dataFolder, error);
        if (!lock.held()) return false;
    }
    return context->holidays.Load(holidayFile, error);
}

std::string HolidayFilePathOf(const SettingsStore& store) {
    return UserDataPath(store.paths(), store.currentUser(), kHolidayFileName);
}

std::string LeaveFilePathOf(const SettingsStore& store) {
    return UserDataPath(store.paths(), store.currentUser(), kLeaveFileName);
}

bool ReadLeaveLedgerOf(const SettingsStore& store, LeaveLedger* ledger, std::string* error) {
    const SettingsRecord& r = store.record();
    ledger->SetHalfDayValues(MorningLeaveDaysOf(r), AfternoonLeaveDaysOf(r));
    return ledger->Load(LeaveFilePathOf(store), error);
}

}  // namespace zazeri
