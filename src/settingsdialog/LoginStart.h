#pragma once
// Starting zazeri when the user logs in to the desktop: an entry in the XDG autostart folder, which GNOME,
// KDE, Xfce and most other desktops follow. Whether the program starts at login is whether that entry is
// there (and not switched off by the desktop), not a setting of ours: an entry the user copied in or
// removed by hand counts the same.

#include <string>
#include <vector>

namespace zazeri {

// The entry in configHome's autostart folder, named like the menu entry (zazeri.desktop).
std::string LoginStartEntryPath(const std::string& configHome);

// True when the entry is there and starts the program: not "Hidden=true", nor switched off with
// "X-GNOME-Autostart-enabled=false".
bool LoginStartIsOn(const std::string& entryPath);

// The entry's text (UTF-8): the program at programPath with its arguments, each quoted as the desktop
// entry format asks where it holds a blank or another reserved character.
std::string LoginStartEntryText(const std::string& programPath, const std::vector<std::string>& args);

// Writes the entry with entryText (on) or removes it (off), creating the autostart folder where needed.
// False, with *error (CP932) naming the file and the system's reason, when the folder cannot be written;
// the entry is then as it was.
bool SetLoginStart(const std::string& entryPath, bool on, const std::string& entryText, std::string* error);

}  // namespace zazeri
