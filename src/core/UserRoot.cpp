/*
 * Derives every user's settings file, key name and data folder from the StorePaths that
 * StorePathsFromEnvironment builds, and decides which user names are allowed. The engine hands
 * names over in CP932; each path converts them to UTF-8 for the file system, and CheckUserName
 * accepts only names that survive that trip back and forth unchanged. UserKeyNames lists the
 * settings files in the User folder and keeps only the names CheckUserName accepts, so a listed
 * name always maps back to the same file.
 */
#include "core/UserRoot.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "core/AtomicFile.h"
#include "core/Cp932.h"

namespace zazeri {
namespace {

// The one suffix UserKeyFile appends and UserKeyNames strips, so both see the same file names.
const char kKeyFileSuffix[] = ".conf";

// The settings file "<name>.conf" must be one file name (255 bytes on Linux file systems). The limit keeps
// the room that earlier versions' temporaries "<name>.conf.tmp-XXXXXX" needed, so that a name accepted
// once stays accepted; today's temporaries cut the name to fit.
constexpr std::size_t kMaxUserNameBytes = 255 - (sizeof kKeyFileSuffix - 1) - (sizeof ".tmp-XXXXXX" - 1);

// Blanks only: ASCII and ideographic (U+3000) spaces.
bool OnlyBlanks(std::string_view name) {
    // Strips blanks one at a time; an empty name also yields true, but UsableUtf8 rejects it
    // before asking.
    while (!name.empty()) {
        if (name.front() == ' ') {
            name.remove_prefix(1);
        } else if (name.starts_with("\xE3\x80\x80")) {
            name.remove_prefix(3);
        } else {
            return false;
        }
    }
    return true;
}

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // An unset, empty or relative value gives the fallback, so HOME="work" is treated as "/tmp".
    return (value && *value == '/') ? std::string(value) : fallback;
}

bool UsableUtf8(std::string_view name) {
    // kMaxUserNameBytes works out to 255 − 5 − 11 = 239 bytes.
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxUserNameBytes || OnlyBlanks(name))
        return false;
    // Bytes from 0x80 up pass, so multi-byte UTF-8 characters are allowed; bytes below 0x20
    // include NUL.
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
}

}  // namespace

std::string ConfigHomeFromEnvironment() {
    // The fallback is built even when XDG_CONFIG_HOME is set; with neither variable usable the
    // result is "/tmp/.config".
    return EnvOr("XDG_CONFIG_HOME", EnvOr("HOME", "/tmp") + "/.config");
}

StorePaths StorePathsFromEnvironment(const std::string& dataDirOverride) {
    const std::string home = EnvOr("HOME", "/tmp");
    StorePaths paths;
    paths.configDir = ConfigHomeFromEnvironment() + "/Mirevo/Zazeri";
    paths.dataRoot = dataDirOverride.empty()
                         ? EnvOr("XDG_DATA_HOME", home + "/.local/share") + "/Mirevo/Zazeri"
                         : dataDirOverride;
    // getcwd with a null buffer allocates the text, which free releases; if it fails, HOME stands
    // in.
    char* cwd = ::getcwd(nullptr, 0);
    paths.currentFolder = cwd ? cwd : home;
    std::free(cwd);
    return paths;
}

bool CheckUserName(std::string_view utf8Name, std::string* cp932Name, std::string* message) {
    // Converted before the test so the message can show the rejected name.
    const std::string cp932 = Utf8ToCp932(utf8Name);
    // A name that does not survive the trip to CP932 and back would name a different folder.
    if (UsableUtf8(utf8Name) && Cp932ToUtf8(cp932) == utf8Name) {
        *cp932Name = cp932;
        return true;
    }
    // The message is optional; UserKeyNames passes null because it skips bad names silently.
    if (message) {
        *message = Cp932Literal("ユーザー名「") + cp932 +
                   Cp932Literal(
                       "」は使用できません。\"/\" \"\\\" 制御文字を含まない、\".\" \"..\" "
                       "や空白だけでない、UTF-8 で ") +
                   std::to_string(kMaxUserNameBytes) +
                   Cp932Literal(" バイト以内のフォルダー名にしてください。");
    }
    return false;
}

bool IsUsableUserName(std::string_view cp932Name) {
    // Applies only the UTF-8 rules to the converted name, without the round-trip comparison.
    return UsableUtf8(Cp932ToUtf8(cp932Name));
}

std::string UserRootKey(std::string_view cp932Name) {
    std::string key = "Software\\Mirevo\\Zazeri";
    // The empty name is the default user and gets the root key alone.
    if (!cp932Name.empty()) key += "\\User\\" + std::string(cp932Name);
    return key;
}

std::string UserKeyFile(const StorePaths& paths, std::string_view cp932Name) {
    // The default user's file lies directly in configDir, named users' under configDir/User.
    if (cp932Name.empty()) return paths.configDir + "/Zazeri" + kKeyFileSuffix;
    return paths.configDir + "/User/" + Cp932ToUtf8(cp932Name) + kKeyFileSuffix;
}

std::vector<std::string> UserKeyNames(const StorePaths& paths) {
    std::vector<std::string> names;
    DIR* dir = ::opendir((paths.configDir + "/User").c_str());
    if (!dir) return names;
    const std::string_view suffix = kKeyFileSuffix;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view file = entry->d_name;
        // A file named just ".conf" is skipped because its name would be empty, and "." and ".."
        // fail the suffix test.
        if (file.size() <= suffix.size() || !file.ends_with(suffix)) continue;
        const std::string_view utf8 = file.substr(0, file.size() - suffix.size());
        std::string cp932;
        if (CheckUserName(utf8, &cp932, nullptr)) names.push_back(cp932);
    }
    ::closedir(dir);
    // readdir order is unspecified, so the names are sorted by their CP932 bytes.
    std::sort(names.begin(), names.end());
    return names;
}

std::string UserDataPath(const StorePaths& paths, std::string_view cp932Name, std::string_view fileName) {
    std::string path = paths.dataRoot + "/";
    // An empty fileName yields the folder path with a trailing "/", which EnsureUserDataFolder
    // uses.
    if (!cp932Name.empty()) path += Cp932ToUtf8(cp932Name) + "/";
    return path + std::string(fileName);
}

bool EnsureUserDataFolder(const StorePaths& paths, std::string_view cp932Name, std::string* error) {
    return MakeFolders(cp932Name.empty() ? paths.dataRoot : UserDataPath(paths, cp932Name, ""), error);
}

}  // namespace zazeri
