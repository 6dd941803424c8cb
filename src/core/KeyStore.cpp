#include "core/KeyStore.h"

#include "core/AtomicFile.h"
#include "core/Cp932.h"

namespace zazeri {
namespace {

// Settings values are any text, blanks at either end included (" 8:00,17:00"); the file's lines trim blanks
// and end at line breaks, so those are written as escapes.
std::string Escape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == ' ' && (i == 0 || i + 1 == value.size())) {
            out += "\\s";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        switch (text[++i]) {
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 's':
                out += ' ';
                break;
            default:
                out += text[i];
                break;
        }
    }
    return out;
}

}  // namespace

bool SettingsKey::Open(const std::string& path, std::string* error) {
    path_ = path;
    changed_ = false;
    std::string bytes;
    const bool ok = ReadFileIfPresent(path, &bytes, &exists_, error);
    file_ = SectionedFile::FromBytes(bytes);
    return ok;
}

bool SettingsKey::Save(std::string* error) const {
    if (!MakeFolders(FolderOfPath(path_), error)) return false;
    // The settings folder is the program's own: what its killed saves left there goes with the next save.
    RemoveAbandonedTemps(FolderOfPath(path_));
    return file_.Save(path_, error);
}

std::optional<std::string> SettingsKey::Get(std::string_view section, std::string_view name) const {
    const auto stored = file_.Find(section, name);
    if (!stored) return std::nullopt;
    return Utf8ToCp932(Unescape(*stored));
}

void SettingsKey::Set(std::string_view section, std::string_view name, std::string_view value) {
    file_.Write(section, name, Escape(Cp932ToUtf8(value)));
    changed_ = true;
}

void SettingsKey::DeleteSection(std::string_view section) {
    file_.DeleteSection(section);
    changed_ = true;
}

}  // namespace zazeri
