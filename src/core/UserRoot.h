#pragma once
// Where a program user's settings and data live. The default user (empty name) has the settings file of the
// root key and the data root itself; a named user has a settings file of its own and a data folder named
// like the user inside the data root.
//
// User names are CP932 in the engine, like every other text; on disk they are UTF-8 file and folder names.

#include <string>
#include <string_view>
#include <vector>

namespace zazeri {

// The two folders everything else hangs from. Tests and the programs point them where they need.
struct StorePaths {
    std::string configDir;      // the key store: $XDG_CONFIG_HOME/Mirevo/Zazeri
    std::string dataRoot;       // the program's data folder: $XDG_DATA_HOME/Mirevo/Zazeri or --data-dir
    std::string currentFolder;  // the process's working folder (first folder offered for CSV output)
};

// The one place that reads the environment for paths: XDG_CONFIG_HOME, XDG_DATA_HOME, HOME and the working
// folder. A non-empty dataDirOverride replaces the data root.
StorePaths StorePathsFromEnvironment(const std::string& dataDirOverride);
// The user's configuration folder of the desktop: XDG_CONFIG_HOME, else ~/.config. The key store lies in it,
// and so does the desktop's autostart folder.
std::string ConfigHomeFromEnvironment();

// True when the UTF-8 name can be a user name: one folder name (no "/", "\", NUL or control characters, not
// "." or ".."), written entirely in CP932. *cp932Name receives the engine's form. Otherwise *message says
// why, in CP932, for the user.
bool CheckUserName(std::string_view utf8Name, std::string* cp932Name, std::string* message);
// The same test on a name the engine already holds.
bool IsUsableUserName(std::string_view cp932Name);

// The registry-style name of a user's key: "Software\Mirevo\Zazeri" or "Software\Mirevo\Zazeri\User\<name>".
std::string UserRootKey(std::string_view cp932Name);
// The settings file of a user's key.
std::string UserKeyFile(const StorePaths& paths, std::string_view cp932Name);
// The user names that have a key, in byte order.
std::vector<std::string> UserKeyNames(const StorePaths& paths);

// A data file of a user: dataRoot/fileName for the default user, dataRoot/<name>/fileName for a named one.
std::string UserDataPath(const StorePaths& paths, std::string_view cp932Name, std::string_view fileName);
// Creates the user's data folder (the data root for the default user) when it does not exist.
bool EnsureUserDataFolder(const StorePaths& paths, std::string_view cp932Name, std::string* error);

}  // namespace zazeri
