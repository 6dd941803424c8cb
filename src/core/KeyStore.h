#pragma once
// The key store: the per-account settings, one file per key (the root key of the default user and one key
// per named user, see UserRoot.h). A key has the sections System, Setting and Position with named text
// values, held in the engine as CP932 and kept in the file as UTF-8. A key exists exactly when its file does.
//
// A SettingsKey is opened for one load or save: read the file, change values in memory, write it back whole
// and atomically.

#include <optional>
#include <string>
#include <string_view>

#include "core/SectionedFile.h"

namespace zazeri {

class SettingsKey {
  public:
    // Reads the key's file; a missing file is an empty key. False when the file exists but cannot be read.
    bool Open(const std::string& path, std::string* error);
    // Writes the key's file (creating its folder); false with the platform's message when it cannot.
    bool Save(std::string* error) const;

    bool Exists() const { return exists_; }
    // The stored value exactly as written, or nothing when the value is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view name) const;
    void Set(std::string_view section, std::string_view name, std::string_view value);
    void DeleteSection(std::string_view section);
    // True once anything has been set or deleted since Open.
    bool Changed() const { return changed_; }

  private:
    std::string path_;
    SectionedFile file_;
    bool exists_ = false;
    bool changed_ = false;
};

}  // namespace zazeri
