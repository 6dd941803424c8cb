#pragma once
// The settings store: loads the current user's key into the settings record (filling a new key with the
// first-run values and repairing older ones), saves the values changed in the record back into the key as it
// is then, with the export file, and keeps the start-up user's window placements and copies.
//
// Other programs (zazeri-cli, another window) change the key while a window holds the record. The store
// therefore keeps, beside the record, the values as last read from or written to the key: a value of the
// record that differs from it is a change of this program's, every other value is the key's. A save writes
// only those changes, over the key as it is at that moment; a refresh takes the key's new values and keeps
// the changes not yet saved.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AtomicFile.h"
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

// A value read from a key that lies outside what the settings let it be, and the value used in its place.
struct OutOfRangeValue {
    std::string name;  // the key
    std::string used;  // the value used instead, as stored (CP932)
    std::string told;  // "SimeDay 45 is out of 1 … 31; 31 is used" (UTF-8)
};

// What the values read from a key may be. The store holds no ranges of its own (the rules of the settings
// pages sit above it); a program gives it theirs, and every read of a key then brings its values into them.
class SettingValueRanges {
  public:
    // Brings every value of record into range: one entry per value changed.
    virtual std::vector<OutOfRangeValue> BringIntoRange(SettingsRecord& record) const = 0;

  protected:
    ~SettingValueRanges() = default;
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

    // From now on every read of a key brings its values into ranges (which must outlive the store): a value
    // out of range is read as the value ranges give for it, and the next save writes that value.
    void HoldValuesIn(const SettingValueRanges& ranges) { ranges_ = &ranges; }
    // The values the last Load found out of range, each told with its file's name ("Zazeri.conf: …").
    const std::vector<OutOfRangeValue>& outOfRange() const { return outOfRange_; }

    // Fills the record from the current user's key, dropping any change not saved; a key used for the first
    // time gets the first-run values and is saved whole. False with the platform's message when the key
    // cannot be read or written.
    bool Load(std::string* error);
    // Writes the values changed in the record into the current user's key as it is now (under the lock of
    // the settings folder, the passwords in their stored form), then the export file Zazeri.SET; the record
    // then holds the key's values, other programs' changes included. *keyStored (when given) tells a failure
    // of the export file alone from one that left the key as it was. On failure the changes stay in the
    // record, to be saved again.
    bool Save(std::string* error, bool* keyStored = nullptr);
    // Reads the current user's key again when its file changed since the last read or write: the record
    // takes the key's values, except the changes of its own not saved yet. False with the platform's message
    // when the key cannot be read (the record stays as it was).
    bool Refresh(std::string* error);
    // Changes each time the record takes other values from the key (a load, or a refresh or save that met
    // another program's change): who shows figures made from the settings makes them again.
    std::uint64_t version() const { return version_; }
    // Puts the values of another user's key into the record as changes of the current user's, not saved
    // (the settings dialog's reading of the default user's settings). Nothing is written.
    bool TakeValuesOf(const std::string& user, std::string* error);
    // The lock every write of a key holds (the saves here take it themselves). A caller that loads, changes
    // and saves holds it across all three, so that another program's change in between is not lost.
    FolderLock LockForWriting(std::string* error) const;

    // Values written outside Save: the target bar's visibility (start-up user's key, at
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
    std::string KeyPath() const;
    // Opens user's key into key and makes *record of it, with the first-run values and the repairs of old
    // keys set in key (not written); *outOfRange (when given) receives the values brought into range.
    bool ReadKey(const std::string& user, SettingsKey& key, bool* firstRun, SettingsRecord* record,
                 std::string* error, std::vector<OutOfRangeValue>* outOfRange = nullptr) const;
    SettingsRecord RecordOf(const std::string& user, const SettingsKey& key,
                            std::vector<OutOfRangeValue>* outOfRange = nullptr) const;
    // Sets in key, read just now under the lock as fresh, the values changed in the record (every value when
    // whole) and those that were out of range in it, writes it, takes what it wrote and writes the export
    // file.
    bool WriteKey(SettingsKey& key, const SettingsRecord& fresh, bool whole, std::string* error,
                  bool* keyStored, const std::vector<OutOfRangeValue>& outOfRange = {});
    // The record's changes (record_ against baseline_) laid over values read from the key; unwrittenOnly
    // keeps only those of the values a save does not write.
    SettingsRecord WithChanges(SettingsRecord fresh, bool unwrittenOnly) const;
    // fresh, read from the key, becomes the baseline and, with the changes laid over it, the record.
    void Take(SettingsRecord fresh, bool unwrittenOnly);
    void RefreshStartupCopies();
    bool WriteOneValue(const std::string& user, std::string_view name, const std::string& value,
                       std::string* error);

    StorePaths paths_;
    std::string startupUser_;
    std::string currentUser_;
    SettingsRecord record_;
    SettingsRecord baseline_;               // the key's values as last read or written
    std::optional<FileIdentity> identity_;  // the key's file at that moment
    std::uint64_t version_ = 0;
    StartupCopies startupCopies_;
    const SettingValueRanges* ranges_ = nullptr;
    std::vector<OutOfRangeValue> outOfRange_;
};

// The bytes of the export file: the scrambled stored Pass, SimeDay, FlexTime, Kin01 … Kin12 and the halves of
// Time01 … Time22, one after the other.
std::string SettingsExportBytes(const SettingsRecord& record);
// Output byte i has the low four bits of input byte n + 1 − i in its high half and those of byte i below.
std::string ScrambleText(std::string_view text);

}  // namespace zazeri
