#include "settingsdialog/LoginStart.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/SectionedFile.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

// One argument of an Exec line: in double quotes where it holds a reserved character, with '"', '`', '$'
// and '\' escaped inside them; then every '\' doubled again and '%' written "%%", as a string value of a
// desktop entry and a field code need.
std::string ExecArgument(const std::string& arg) {
    static constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string quoted = arg;
    if (arg.empty() || arg.find_first_of(kReserved) != std::string::npos) {
        quoted = "\"";
        for (const char c : arg) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
            quoted += c;
        }
        quoted += '"';
    }
    std::string value;
    for (const char c : quoted) {
        if (c == '\\') value += '\\';
        if (c == '%') value += '%';
        value += c;
    }
    return value;
}

// The value of key in the lines of an entry, blanks around the key and the value allowed.
bool HasValue(const std::string& text, std::string_view key, std::string_view value) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (TrimBlanks(line.substr(0, equals)) != key) continue;
        std::string found = TrimBlanks(line.substr(equals + 1));
        if (!found.empty() && found.back() == '\r') found = TrimBlanks(found.substr(0, found.size() - 1));
        if (EqualsIgnoringAsciiCase(found, value)) return true;
    }
    return false;
}

}  // namespace

std::string LoginStartEntryPath(const std::string& configHome) {
    return configHome + "/autostart/zazeri.desktop";
}

bool LoginStartIsOn(const std::string& entryPath) {
    std::string text;
    bool present = false;
    if (!ReadFileIfPresent(entryPath, &text, &present, nullptr) || !present) return false;
    return !HasValue(text, "Hidden", "true") && !HasValue(text, "X-GNOME-Autostart-enabled", "false");
}

std::string LoginStartEntryText(const std::string& programPath, const std::vector<std::string>& args) {
    std::string exec = ExecArgument(programPath);
    for (const std::string& arg : args) exec += " " + ExecArgument(arg);
    // The menu entry's names, so that the desktop's list of programs started at login shows the same. The
    // entry only starts the register: whether the start records the clock-in is StartAutoIn's to say, which
    // is off for a new user and may change after the entry is written.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Zazeri\n"
           "Name[ja]=ネビラ\n"
           "Comment=Opens the working-hours register at login; it records the clock-in only when the "
           "automatic entry at start-up is set\n"
           "Comment[ja]=ログイン時に勤務時間の記録を開きます"
           "（起動時の自動入力を設定していれば出社時刻も記録します）\n"
           "Icon=zazeri\n"
           "Exec=" +
           exec +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool SetLoginStart(const std::string& entryPath, bool on, const std::string& entryText, std::string* error) {
    if (on) {
        return MakeFolders(FolderOfPath(entryPath), error) &&
               WriteFileAtomic(entryPath, entryText, error, NewFileAccess::kByUmask);
    }
    if (::unlink(entryPath.c_str()) == 0 || errno == ENOENT) return true;
    if (error) *error = Utf8ToCp932(entryPath + ": " + std::strerror(errno));
    return false;
}

}  // namespace zazeri
