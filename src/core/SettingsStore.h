#pragma once
// The settings store: loads the current user's key into the settings record (filling a new key with the
// first-run values and repairing older ones), saves the whole record back with the export file, and keeps
// the start-up user's window placements and copies.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FolderLock.h"
#include "core/KeyStore.h"
#include "core/SettingsRecord.h"
#include "core/UserRoot.h"

namespace zazeri {

// The values of the start-up user that the tray, the Esc key and the window sizes use all run long.
struct StartupCopies {
    std::string pass;  // stored form
    bool reOpenPassIn = false;
    bool escKeyMin = false;
    bool windowSize = true;
};

// A window's stored placement; a value that is missing is empty.
struct StoredPlacement {
    std::optional<int> top, left, height, width;
};

// A window's placement under its class name ("TZazeriMain", "TTotal").
struct NamedPlacement {
    std::string className;
    StoredPlacement placement;
};

class SettingsStore {
  public:
    // Both user names are CP932 and must pass IsUsableUserName (or be empty).
    SettingsStore(StorePaths paths, std::string startupUser);

    const StorePaths& paths() const { return paths_; }
    const std::string& startupUser() const { return startupUser_; }
    const std::string& currentUser() const { return currentUser_; }
    // False (and nothing changes) when the name cannot be a user name.
    bool SetCurrentUser(std::string_view cp932Name);

    SettingsRecord& record() { return record_; }
    const SettingsRecord& record() const { return record_; }
    const StartupCopies& startupCopies() const { return startupCopies_; }

    // Fills the record from the current user's key; a key used for the first time gets the first-run values
    // and is saved whole. False with the platform's message when the key cannot be read or written.
    bool Load(std::string* error);
    // Writes the whole record to the current user's key, then the export file Zazeri.SET. *keyStored (when
    // given) tells a failure of the export file alone from one that left the key as it was.
    bool Save(std::string* error, bool* keyStored = nullptr);
    // The lock every write of a key holds (the saves here take it themselves). A caller that loads, changes
    // and saves holds it across all three, so that another program's change in between is not lost.
    FolderLock LockForWriting(std::string* error) const;

    // Values written outside the whole-record save: the target bar's visibility (start-up user's key, at
    // program end) and the first month of the period summary (current user's key).
    bool SaveMokuhyoBasShow(bool shown, std::string* error);
    bool SaveSyukeiMonth(int month, std::string* error);

    // The Position section of the start-up user's key, by window class name ("TZazeriMain").
    StoredPlacement ReadPlacement(std::string_view className) const;
    bool SavePlacement(std::string_view className, const StoredPlacement& placement, std::string* error);
    // What the main window keeps when it closes: the placements of its windows and, when given, the target
    // bar's visibility, in one write of the start-up user's key.
    bool SaveWindowState(std::optional<bool> barShown, const std::vector<NamedPlacement>& placements,
                         std::string* error);

  private:
    // Opens the current user's key into key and fills the record from it, with the first-run values and
    // the repairs of old keys set in key (not written).
    bool ReadKey(SettingsKey& key, bool* firstRun, std::string* error);
    bool SaveInto(SettingsKey& key, std::string* error, bool* keyStored = nullptr);
    void RefreshStartupCopies();
    bool WriteOneValue(const std::string& user, std::string_view name, const std::string& value,
                       std::string* error);

    StorePaths paths_;
    std::string startupUser_;
    std::string currentUser_;
    SettingsRecord record_;
    StartupCopies startupCopies_;
};

// The bytes of the export file: the scrambled stored Pass, SimeDay, FlexTime, Kin01 … Kin12 and the halves of
// Time01 … Time22, one after the other.
std::string SettingsExportBytes(const SettingsRecord& record);
// Output byte i has the low four bits of input byte n + 1 − i in its high half and those of byte i below.
std::string ScrambleText(std::string_view text);

}  // namespace zazeri
