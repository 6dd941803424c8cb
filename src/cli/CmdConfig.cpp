// zazeri-cli config get KEY | config set KEY VALUE | config list
// Settings values are given in UTF-8 and go out in the output's encoding, as every command's output does;
// a value CP932 cannot hold is refused, since the data files would hold "?" in its place. A value is stored
// only when the settings dialog would store it, in the form the dialog stores it; anything else is refused
// with the range the dialog keeps it in. The passwords are neither shown nor set here: a value typed on a
// command line lands in the shell's history.

#include <string>

#include "cli/CliContext.h"
#include "cli/LoadSettings.h"
#include "core/Cp932.h"
#include "core/FolderLock.h"
#include "core/SettingsStore.h"
#include "register/SettingRanges.h"

namespace zazeri::cli {
namespace {

// The stored value (CP932); of a password whether it is set, never the value itself.
std::string ShownValue(const SettingKey& key, const SettingsRecord& record) {
    const std::string stored = key.get(record);
    if (key.kind == SettingKind::kPassword) return stored.empty() ? "" : "(set)";
    return stored;
}

int Fail(const CliContext& context, int status, const std::string& utf8Message) {
    return context.Fail(status, Utf8ToCp932(utf8Message));
}

int LoadOrFail(const CliContext& context, SettingsStore& store) {
    std::string error;
    if (!LoadSettings(context, store, &error)) return context.Fail(kExitFileError, error);
    return kExitOk;
}

const SettingKey* KeyOrNull(const CliContext& context, const std::string& name) {
    const SettingKey* key = FindSettingKey(name);
    if (!key) Fail(context, kExitBadArguments, "unknown settings key: " + name);
    return key;
}

int Get(const CliContext& context, SettingsStore& store, const std::string& name) {
    const SettingKey* key = KeyOrNull(context, name);
    if (!key) return kExitBadArguments;
    if (const int status = LoadOrFail(context, store)) return status;
    context.WriteCp932(ShownValue(*key, store.record()) + "\n");
    return kExitOk;
}

int List(const CliContext& context, SettingsStore& store) {
    if (const int status = LoadOrFail(context, store)) return status;
    std::string lines;
    for (const auto& key : SettingKeys()) lines += key.name + "=" + ShownValue(key, store.record()) + "\n";
    context.WriteCp932(lines);
    return kExitOk;
}

int Set(const CliContext& context, SettingsStore& store, const std::string& name,
        const std::string& utf8Value) {
    const SettingKey* key = KeyOrNull(context, name);
    if (!key) return kExitBadArguments;
    if (key->kind == SettingKind::kPassword) {
        return Fail(context, kExitBadArguments,
                    key->name +
                        " is not set from the command line (it would stay in the shell history); "
                        "use the settings dialog of zazeri.");
    }
    if (!Cp932CanHold(utf8Value)) {
        // Said in UTF-8 as given: through CP932 the very characters in question would be lost.
        *context.err << "zazeri-cli: " << key->name << " cannot hold \"" << utf8Value
                     << "\": the settings and data files are in CP932 (the Japanese Windows code page), "
                        "which has no form for some of its characters\n";
        return kExitBadArguments;
    }
    std::string value;
    std::string problem;
    if (!CheckSettingValue(*key, Utf8ToCp932(utf8Value), &value, &problem))
        return Fail(context, kExitBadArguments, problem);

    // Held from the load to the save, so that a key another program sets meanwhile is not lost.
    std::string error;
    const FolderLock lock = store.LockForWriting(&error);
    if (!lock.held()) return context.Fail(kExitFileError, error);
    if (const int status = LoadOrFail(context, store)) return status;
    SettingsRecord& record = store.record();
    problem = SettingValueConflict(*key, value, record);
    if (!problem.empty()) return Fail(context, kExitBadArguments, problem);
    const std::string warning = SettingValueWarning(*key, value, record);
    const std::string alsoChanged = SetCheckedValue(*key, value, record);
    CopyPresetTimesFromPairs(record);
    bool keyStored = false;
    bool saved = store.Save(&error, &keyStored);
    // The two values the settings save leaves out are written on their own, even when only the
    // export file failed.
    std::string oneValueError;
    bool oneValueSaved = true;
    if (keyStored && key->name == "MokuhyoBasShow")
        oneValueSaved = store.SaveMokuhyoBasShow(record.mokuhyoBasShow, &oneValueError);
    if (keyStored && key->name == "SyukeiMonth")
        oneValueSaved = store.SaveSyukeiMonth(record.syukeiMonth, &oneValueError);
    if (!oneValueSaved) return context.Fail(kExitFileError, oneValueError);
    if (saved && !alsoChanged.empty())
        *context.err << "zazeri-cli: " << key->name << " " << utf8Value << " also turned off " << alsoChanged
                     << ", as the settings dialog does\n";
    if (saved && !warning.empty()) *context.err << "zazeri-cli: warning: " << warning << "\n";
    if (saved) return kExitOk;
    if (!keyStored) return context.Fail(kExitFileError, error);
    return Fail(context, kExitFileError,
                key->name + " is stored, but the export file Zazeri.SET is not: " + Cp932ToUtf8(error));
}

}  // namespace

int CmdConfig(const CliContext& context, const Args& args) {
    SettingsStore store(context.paths, context.user);
    const std::string verb = args.empty() ? "" : args[0];
    if (verb == "get" && args.size() == 2) return Get(context, store, args[1]);
    if (verb == "set" && args.size() == 3) return Set(context, store, args[1], args[2]);
    if (verb == "list" && args.size() == 1) return List(context, store);
    return context.FailUsage("config");
}

}  // namespace zazeri::cli
