#include "core/SettingsStore.h"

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

std::string TimeKey(int number) {
    return "Time" + PadNumber(number, 2, '0');
}

// A settings file used for the first time receives the first-run values; window positions of an
// earlier user of the file go.
void WriteFirstRunValues(SettingsKey& key) {
    for (const FirstRunValue& value : FirstRunValues()) key.Set(value.section, value.name, value.text);
    key.DeleteSection(kPosition);
}

// Time13 … Time17 that read as empty text get their defaults written (keys from before they existed).
void RepairMissingPairs(SettingsKey& key) {
    for (int number = 13; number <= 17; ++number) {
        const SettingKey* entry = FindSettingKey(TimeKey(number));
        if (key.Get(kSetting, entry->name).value_or("").empty())
            key.Set(kSetting, entry->name, entry->defaultText);
    }
}

std::string PositionName(std::string_view className, const char* part) {
    return std::string(className) + "." + part;
}

}  // namespace

SettingsStore::SettingsStore(StorePaths paths, std::string startupUser)
    : paths_(std::move(paths)),
      startupUser_(IsUsableUserName(startupUser) ? std::move(startupUser) : std::string()),
      currentUser_(startupUser_) {}

bool SettingsStore::SetCurrentUser(std::string_view cp932Name) {
    if (!cp932Name.empty() && !IsUsableUserName(cp932Name)) return false;
    currentUser_ = std::string(cp932Name);
    return true;
}

bool SettingsStore::ReadKey(SettingsKey& key, bool* firstRun, std::string* error) {
    key = SettingsKey();
    if (!key.Open(UserKeyFile(paths_, currentUser_), error)) return false;

    *firstRun = ReadSettingInteger(key.Get(kSystem, "SimeDay").value_or(""), -1) == -1;
    if (*firstRun) WriteFirstRunValues(key);
    RepairMissingPairs(key);

    std::string saveInitialDir = Utf8ToCp932(paths_.currentFolder);
    if (!currentUser_.empty()) saveInitialDir += "/" + currentUser_;
    for (const auto& entry : SettingKeys()) {
        const auto stored = key.Get(entry.section, entry.name);
        const std::string& def = entry.name == "SaveInitialDir" ? saveInitialDir : entry.defaultText;
        entry.set(record_, stored ? *stored : def);
    }
    ApplyLoadRepairs(record_);
    return true;
}

bool SettingsStore::Load(std::string* error) {
    SettingsKey key;
    bool firstRun = false;
    if (!ReadKey(key, &firstRun, error)) return false;
    if (firstRun || key.Changed()) {
        // Read again under the lock before writing: another program may have saved the key since, and this
        // copy's first-run values or repairs would drop its change.
        const FolderLock lock = LockForWriting(error);
        if (!lock.held() || !ReadKey(key, &firstRun, error)) return false;
        if ((firstRun || key.Changed()) && !(firstRun ? SaveInto(key, error) : key.Save(error))) return false;
    }
    if (currentUser_ == startupUser_) RefreshStartupCopies();
    return true;
}

FolderLock SettingsStore::LockForWriting(std::string* error) const {
    return FolderLock::Take(paths_.configDir, error);
}

bool SettingsStore::Save(std::string* error, bool* keyStored) {
    if (keyStored) *keyStored = false;
    const FolderLock lock = LockForWriting(error);
    SettingsKey key;
    return lock.held() && key.Open(UserKeyFile(paths_, currentUser_), error) &&
           SaveInto(key, error, keyStored);
}

bool SettingsStore::SaveInto(SettingsKey& key, std::string* error, bool* keyStored) {
    CopyPresetTimesToPairs(record_);
    for (std::string* stored : {&record_.pass, &record_.kinPass}) {
        std::string hashed = HashedPasswordValue(*stored);
        if (hashed.empty() && !stored->empty()) {
            if (error) *error = Cp932Literal("パスワードを保存できませんでした。");
            return false;
        }
        *stored = std::move(hashed);
    }

    for (const auto& entry : SettingKeys()) {
        if (entry.writtenBySave) key.Set(entry.section, entry.name, entry.get(record_));
    }
    if (!key.Save(error)) return false;
    if (keyStored) *keyStored = true;

    if (!EnsureUserDataFolder(paths_, currentUser_, error) ||
        !WriteFileAtomic(UserDataPath(paths_, currentUser_, kExportFile), SettingsExportBytes(record_),
                         error)) {
        return false;
    }
    if (currentUser_ == startupUser_) RefreshStartupCopies();
    return true;
}

void SettingsStore::RefreshStartupCopies() {
    startupCopies_ = {record_.pass, record_.reOpenPassIn, record_.escKeyMin, record_.windowSize};
}

bool SettingsStore::WriteOneValue(const std::string& user, std::string_view name, const std::string& value,
                                  std::string* error) {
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
    record_.syukeiMonth = month;
    return WriteOneValue(currentUser_, "SyukeiMonth", std::to_string(month), error);
}

StoredPlacement SettingsStore::ReadPlacement(std::string_view className) const {
    SettingsKey key;
    StoredPlacement placement;
    if (!key.Open(UserKeyFile(paths_, startupUser_), nullptr)) return placement;
    const auto read = [&](const char* part) -> std::optional<int> {
        const auto stored = key.Get(kPosition, PositionName(className, part));
        if (!stored) return std::nullopt;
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
    if (!lock.held() || !key.Open(UserKeyFile(paths_, startupUser_), error)) return false;
    if (barShown) {
        if (currentUser_ == startupUser_) record_.mokuhyoBasShow = *barShown;
        key.Set(kSystem, "MokuhyoBasShow", *barShown ? "1" : "0");
    }
    for (const auto& [className, placement] : placements) {
        const std::pair<const char*, const std::optional<int>*> parts[] = {{"Top", &placement.top},
                                                                           {"Left", &placement.left},
                                                                           {"Height", &placement.height},
                                                                           {"Width", &placement.width}};
        for (const auto& [part, value] : parts) {
            if (value->has_value())
                key.Set(kPosition, PositionName(className, part), std::to_string(**value));
        }
    }
    return key.Save(error);
}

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
    std::string out = ScrambleText(record.pass);
    out += ScrambleText(std::to_string(record.simeDay));
    out += ScrambleText(record.flexTime ? "1" : "0");
    for (int amount : record.kin) out += ScrambleText(std::to_string(amount));
    for (const auto& pair : record.timePairs) {
        out += ScrambleText(pair.first);
        out += ScrambleText(pair.second);
    }
    return out;
}

}  // namespace zazeri
