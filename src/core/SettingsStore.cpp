/*
 * Keeps one user's settings key in step with an in-memory record while other programs also write
 * the key file. ReadKey opens a key, sets first-run values and pair repairs in it, and builds a
 * record through RecordOf. Load, Refresh, Save and TakeValuesOf are all built on ReadKey. record_
 * holds what the program shows and baseline_ what the key held at the last read or write, so
 * WithChanges can lay this program's edits over freshly read values. Writes run under the settings
 * folder lock: the key is read again, WriteKey sets the changed values and saves, Take adopts the
 * result, and the scrambled export file follows.
 */
#include "core/SettingsStore.h"

#include <algorithm>
#include <utility>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/FolderLock.h"
#include "core/KeyStore.h"
#include "core/PasswordValue.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

const char kSystem[] = "System";
const char kSetting[] = "Setting";
const char kPosition[] = "Position";
const char kExportFile[] = "Zazeri.SET";

// A settings file used for the first time receives the first-run values; window positions of an
// earlier user of the file go.
void WriteFirstRunValues(SettingsKey& key) {
    for (const FirstRunValue& value : FirstRunValues()) key.Set(value.section, value.name, value.text);
    key.DeleteSection(kPosition);
}

// These pairs (Time13 … Time17) came after the first keys: one that reads as empty text gets its default
// written.
void RepairMissingPairs(SettingsKey& key) {
    for (TimePairText SettingsRecord::*pair :
         {&SettingsRecord::fullDayStandardWork, &SettingsRecord::morningLeaveStandardWork,
          &SettingsRecord::afternoonLeaveStandardWork, &SettingsRecord::targetOvertime,
          &SettingsRecord::compensatoryDeduction}) {
        const SettingKey* entry = FindSettingKey(TimePairKeyName(pair));
        // value_or("") treats a missing key and one stored as empty text alike, so both get the
        // default.
        if (key.Get(kSetting, entry->name).value_or("").empty())
            key.Set(kSetting, entry->name, entry->defaultText);
    }
}

// Position keys are the class name and the part joined by a dot: "TZazeriMain" and "Top" give
// "TZazeriMain.Top".
std::string PositionName(std::string_view className, const char* part) {
    return std::string(className) + "." + part;
}

}  // namespace

// A start-up name that fails IsUsableUserName becomes the empty name. currentUser_ copies
// startupUser_ after it is set, which relies on the members being declared in this order.
SettingsStore::SettingsStore(StorePaths paths, std::string startupUser)
    : paths_(std::move(paths)),
      startupUser_(IsUsableUserName(startupUser) ? std::move(startupUser) : std::string()),
      currentUser_(startupUser_) {}

bool SettingsStore::SetCurrentUser(std::string_view cp932Name) {
    // The empty name skips the usability check and is always accepted.
    if (!cp932Name.empty() && !IsUsableUserName(cp932Name)) return false;
    currentUser_ = std::string(cp932Name);
    identity_.reset();  // another key: the next refresh reads it
    return true;
}

std::string SettingsStore::KeyPath() const {
    return UserKeyFile(paths_, currentUser_);
}

SettingsRecord SettingsStore::RecordOf(const std::string& user, const SettingsKey& key,
                                       std::vector<OutOfRangeValue>* outOfRange) const {
    // SaveInitialDir's default depends on the user. It is the current folder in CP932, with
    // "/user" added for a named user: folder D and user ab give D/ab.
    std::string saveInitialDir = Utf8ToCp932(paths_.currentFolder);
    if (!user.empty()) saveInitialDir += "/" + user;
    SettingsRecord record;
    for (const auto& entry : SettingKeys()) {
        const auto stored = key.Get(entry.section, entry.name);
        // Every other entry falls back on its listed default only when the key lacks it; a value
        // stored as empty text stays empty.
        const std::string& def = entry.name == "SaveInitialDir" ? saveInitialDir : entry.defaultText;
        entry.set(record, stored ? *stored : def);
    }
    ApplyLoadRepairs(record);
    if (ranges_) {
        std::vector<OutOfRangeValue> found = ranges_->BringIntoRange(record);
        const std::string path = UserKeyFile(paths_, user);
        for (OutOfRangeValue& value : found)
            value.told = path.substr(path.rfind('/') + 1) + ": " + value.told;
        // Ranges are applied even when outOfRange is null; the record is then corrected without
        // any report.
        if (outOfRange) *outOfRange = std::move(found);
    }
    return record;
}

bool SettingsStore::ReadKey(const std::string& user, SettingsKey& key, bool* firstRun, SettingsRecord* record,
                            std::string* error, std::vector<OutOfRangeValue>* outOfRange) const {
    // key is reset first, so nothing from an earlier open survives a failed Open.
    key = SettingsKey();
    if (!key.Open(UserKeyFile(paths_, user), error)) return false;
    *firstRun = ReadSettingInteger(key.Get(kSystem, "SimeDay").value_or(""), -1) == -1;
    if (*firstRun) WriteFirstRunValues(key);
    RepairMissingPairs(key);
    *record = RecordOf(user, key, outOfRange);
    return true;
}

bool SettingsStore::Load(std::string* error) {
    SettingsKey key;
    bool firstRun = false;
    SettingsRecord fresh;
    // Noted before the file is read: a write in between makes the next refresh read it again.
    FileIdentity identity = FileIdentityOf(KeyPath());
    std::vector<OutOfRangeValue> outOfRange;
    if (!ReadKey(currentUser_, key, &firstRun, &fresh, error, &outOfRange)) return false;
    FolderLock lock;
    if (firstRun || key.Changed()) {
        // Read again under the lock before writing: another program may have saved the key since, and this
        // copy's first-run values or repairs would drop its change.
        lock = LockForWriting(error);
        if (!lock.held()) return false;
        // The identity is noted again under the lock, before the second read, for the same reason
        // as the first.
        identity = FileIdentityOf(KeyPath());
        if (!ReadKey(currentUser_, key, &firstRun, &fresh, error, &outOfRange)) return false;
    }
    // Members change only after a successful read, so a failure leaves the record, baseline and
    // identity as they were.
    outOfRange_ = std::move(outOfRange);
    record_ = fresh;
    // record_ equal to baseline_ means every unsaved change is dropped.
    baseline_ = std::move(fresh);
    identity_ = identity;
    ++version_;
    if (currentUser_ == startupUser_) RefreshStartupCopies();
    // With record_ equal to baseline_, WithChanges adds nothing and the first-run values are
    // written whole. The lock taken above is still held across this write.
    if (firstRun) return WriteKey(key, SettingsRecord(baseline_), true, error, nullptr);
    if (!key.Changed()) return true;
    // Repairs without a first run are saved as the key stands, without WriteKey, so no export file
    // is written.
    if (!key.Save(error)) return false;
    // The identity is taken after the save, so this program's own write does not make the next
    // Refresh read again.
    identity_ = FileIdentityOf(KeyPath());
    return true;
}

FolderLock SettingsStore::LockForWriting(std::string* error) const {
    return FolderLock::Take(paths_.configDir, error);
}

bool SettingsStore::Save(std::string* error, bool* keyStored) {
    // keyStored starts false, so any failure before the key is saved reports it as unwritten.
    if (keyStored) *keyStored = false;
    const FolderLock lock = LockForWriting(error);
    if (!lock.held()) return false;
    CopyPresetTimesToPairs(record_);
    SettingsKey key;
    bool firstRun = false;
    SettingsRecord fresh;
    std::vector<OutOfRangeValue> outOfRange;
    // A key gone since (its file deleted) starts again from the first-run values, as at a first load, with
    // this program's changes over them, and is written whole.
    return ReadKey(currentUser_, key, &firstRun, &fresh, error, &outOfRange) &&
           WriteKey(key, fresh, firstRun, error, keyStored, outOfRange);
}

bool SettingsStore::Refresh(std::string* error) {
    const FileIdentity identity = FileIdentityOf(KeyPath());
    // An identity_ cleared by SetCurrentUser never equals the file's identity, so the new user's
    // key is always read.
    if (identity_ == identity) return true;
    CopyPresetTimesToPairs(record_);
    SettingsKey key;
    bool firstRun = false;
    SettingsRecord fresh;
    if (!ReadKey(currentUser_, key, &firstRun, &fresh, error)) return false;
    identity_ = identity;
    // unwrittenOnly false keeps every unsaved change over the key's new values, whether Save
    // writes that value or not.
    Take(std::move(fresh), false);
    return true;
}

bool SettingsStore::TakeValuesOf(const std::string& user, std::string* error) {
    SettingsKey key;
    bool firstRun = false;
    // Reads straight into record_ and leaves baseline_ as the current user's, so every value that
    // differs counts as an unsaved change. First-run values and repairs reach only the key in
    // memory.
    return ReadKey(user, key, &firstRun, &record_, error);
}

bool SettingsStore::WriteKey(SettingsKey& key, const SettingsRecord& fresh, bool whole, std::string* error,
                             bool* keyStored, const std::vector<OutOfRangeValue>& outOfRange) {
    // wanted is the key's values as just read, with this program's changes laid over them.
    const SettingsRecord wanted = WithChanges(fresh, false);
    // Values brought into range on this read are written even when unchanged, so the key gets the
    // corrected value.
    const auto wasOutOfRange = [&outOfRange](const SettingKey& entry) {
        return std::any_of(outOfRange.begin(), outOfRange.end(),
                           [&entry](const OutOfRangeValue& value) { return value.name == entry.name; });
    };
    for (const auto& entry : SettingKeys()) {
        if (!entry.writtenBySave) continue;
        std::string text = entry.get(wanted);
        if (entry.kind == SettingKind::kPassword) {
            // An earlier version's form, the key's or this program's, becomes a hash here.
            std::string hashed = HashedPasswordValue(text);
            // An empty hash of non-empty text means hashing failed. The save stops before the key
            // is written, with a CP932 message.
            if (hashed.empty() && !text.empty()) {
                if (error) *error = Cp932Literal("パスワードを保存できませんでした。");
                return false;
            }
            text = std::move(hashed);
        }
        // Otherwise only text that differs from the key's is set, so another program's change to a
        // value this program left alone survives. Passwords compare in their hashed form.
        if (whole || text != entry.get(fresh) || wasOutOfRange(entry))
            key.Set(entry.section, entry.name, text);
    }
    if (!key.Save(error)) return false;
    if (keyStored) *keyStored = true;
    // The lock is held: the file is the one just written, and its values are those of key.
    identity_ = FileIdentityOf(KeyPath());
    // The written values come back from key, and only changes that Save does not write are laid
    // over them.
    Take(RecordOf(currentUser_, key), true);

    // The export file is made from the record after Take; its failure leaves *keyStored true.
    return EnsureUserDataFolder(paths_, currentUser_, error) &&
           WriteFileAtomic(UserDataPath(paths_, currentUser_, kExportFile), SettingsExportBytes(record_),
                           error);
}

// A value counts as changed when record_ and baseline_ differ as text. If the baseline SimeDay is
// 20 and the record's is 25, fresh gets 25 whatever the key now holds.
SettingsRecord SettingsStore::WithChanges(SettingsRecord fresh, bool unwrittenOnly) const {
    for (const auto& entry : SettingKeys()) {
        if (unwrittenOnly && entry.writtenBySave) continue;
        const std::string mine = entry.get(record_);
        if (mine != entry.get(baseline_)) entry.set(fresh, mine);
    }
    CopyPresetTimesFromPairs(fresh);
    return fresh;
}

void SettingsStore::Take(SettingsRecord fresh, bool unwrittenOnly) {
    SettingsRecord record = WithChanges(fresh, unwrittenOnly);
    // version_ rises only when the new record differs from the current one, so a read that met no
    // other change makes no one recompute.
    const bool differs =
        std::any_of(SettingKeys().begin(), SettingKeys().end(),
                    [&](const SettingKey& entry) { return entry.get(record) != entry.get(record_); });
    if (differs) ++version_;
    record_ = std::move(record);
    baseline_ = std::move(fresh);
    if (currentUser_ == startupUser_) RefreshStartupCopies();
}

void SettingsStore::RefreshStartupCopies() {
    // The key's values: a change not saved yet is no password, and no switch, of the program.
    startupCopies_ = {baseline_.pass, baseline_.reOpenPassIn, baseline_.escKeyMin, baseline_.windowSize};
}

bool SettingsStore::WriteOneValue(const std::string& user, std::string_view name, const std::string& value,
                                  std::string* error) {
    // One System value is opened, set and saved under the lock, bypassing the record, first-run
    // values and repairs.
    const FolderLock lock = LockForWriting(error);
    SettingsKey key;
    if (!lock.held() || !key.Open(UserKeyFile(paths_, user), error)) return false;
    key.Set(kSystem, name, value);
    return key.Save(error);
}

bool SettingsStore::SaveMokuhyoBasShow(bool shown, std::string* error) {
    return SaveWindowState(shown, {}, error);
}

bool SettingsStore::SaveSyukeiMonth(int month, std::string* error) {
    // The record takes the month before the write and the baseline only after it succeeds. On
    // failure the new month stays in the record as an unsaved change.
    record_.syukeiMonth = month;
    if (!WriteOneValue(currentUser_, "SyukeiMonth", std::to_string(month), error)) return false;
    baseline_.syukeiMonth = month;
    return true;
}

StoredPlacement SettingsStore::ReadPlacement(std::string_view className) const {
    SettingsKey key;
    StoredPlacement placement;
    // An unreadable key gives a placement with every part empty, as a missing part does.
    if (!key.Open(UserKeyFile(paths_, startupUser_), nullptr)) return placement;
    const auto read = [&](const char* part) -> std::optional<int> {
        const auto stored = key.Get(kPosition, PositionName(className, part));
        if (!stored) return std::nullopt;
        // A stored part is read with 0 as its default.
        return ReadSettingInteger(*stored, 0);
    };
    placement.top = read("Top");
    placement.left = read("Left");
    placement.height = read("Height");
    placement.width = read("Width");
    return placement;
}

bool SettingsStore::SavePlacement(std::string_view className, const StoredPlacement& placement,
                                  std::string* error) {
    return SaveWindowState(std::nullopt, {{std::string(className), placement}}, error);
}

bool SettingsStore::SaveWindowState(std::optional<bool> barShown,
                                    const std::vector<NamedPlacement>& placements, std::string* error) {
    const FolderLock lock = LockForWriting(error);
    SettingsKey key;
    // Always the start-up user's key, whoever the current user is.
    if (!lock.held() || !key.Open(UserKeyFile(paths_, startupUser_), error)) return false;
    if (barShown) {
        // The record takes the bar state only for the start-up user; the baseline follows only
        // once the save succeeds.
        if (currentUser_ == startupUser_) record_.mokuhyoBasShow = *barShown;
        key.Set(kSystem, "MokuhyoBasShow", *barShown ? "1" : "0");
    }
    for (const auto& [className, placement] : placements) {
        const std::pair<const char*, const std::optional<int>*> parts[] = {{"Top", &placement.top},
                                                                           {"Left", &placement.left},
                                                                           {"Height", &placement.height},
                                                                           {"Width", &placement.width}};
        for (const auto& [part, value] : parts) {
            // Only parts that hold a value are written; an empty part leaves the key's old text.
            if (value->has_value())
                key.Set(kPosition, PositionName(className, part), std::to_string(**value));
        }
    }
    if (!key.Save(error)) return false;
    if (barShown && currentUser_ == startupUser_) baseline_.mokuhyoBasShow = *barShown;
    return true;
}

// Output byte i takes the low four bits of input byte n − 1 − i as its high half and those of byte
// i as its low half. "12" (0x31, 0x32) gives 0x21, 0x12. Empty text gives empty output.
std::string ScrambleText(std::string_view text) {
    const std::size_t n = text.size();
    std::string out(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        const auto high = static_cast<unsigned char>(text[n - 1 - i]) & 0x0F;
        const auto low = static_cast<unsigned char>(text[i]) & 0x0F;
        out[i] = static_cast<char>((high << 4) | low);
    }
    return out;
}

std::string SettingsExportBytes(const SettingsRecord& record) {
    // The scrambled fields are joined with no separator or lengths between them.
    std::string out = ScrambleText(record.pass);
    out += ScrambleText(std::to_string(record.simeDay));
    out += ScrambleText(record.flexTime ? "1" : "0");
    for (int amount : record.kin) out += ScrambleText(std::to_string(amount));
    for (const TimePairText* pair : TimePairsInKeyOrder(record)) {
        out += ScrambleText(pair->first);
        out += ScrambleText(pair->second);
    }
    return out;
}

}  // namespace zazeri
