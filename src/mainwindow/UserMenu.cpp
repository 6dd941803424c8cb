/*
 * Builds the main window's caption and the user menu of multi-user mode. User names come from the
 * settings keys and are kept only when a data folder of that name exists. They are then sorted
 * with ASCII letters folded, while CP932 two-byte characters are stepped over so that their trail
 * bytes stay unchanged. Each menu caption pairs an accelerator prefix with a name, and item 0
 * always shows the default user's caption.
 */
#include "mainwindow/UserMenu.h"

#include <sys/stat.h>

#include <algorithm>

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

const std::string& ProgramName() {
    // The static local converts the text to CP932 once, on first use, and later calls return the
    // same string.
    static const std::string name = Cp932Literal("ネビラ");
    return name;
}

const std::string& DefaultUserCaption() {
    static const std::string caption = Cp932Literal("(ｶﾚﾝﾄ)");
    return caption;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    // A missing path and a failed stat both count as no folder.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One byte of a name for comparison: ASCII letters in lower case, the trail byte of a two-byte character as
// it is (it may lie in the ASCII letter range).
std::string FoldedName(std::string_view name) {
    std::string folded(name);
    for (size_t i = 0; i < folded.size(); ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        if (IsLeadByte(c)) {
            // Skips the trail byte, so a trail byte that lies in 'A'..'Z' is not lowered; a lead
            // byte at the very end simply ends the loop.
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            folded[i] = char(c - 'A' + 'a');
        }
    }
    return folded;
}

}  // namespace

std::string MainCaption(std::string_view currentUser, bool multiUser, bool privateNameDisp,
                        std::string_view privateName) {
    const std::string separator = " - ";
    if (privateNameDisp && !TrimBlanks(privateName).empty())
        return ProgramName() + separator + std::string(privateName);
    if (!currentUser.empty()) return ProgramName() + separator + std::string(currentUser);
    if (multiUser) return ProgramName() + separator + DefaultUserCaption();
    return ProgramName();
}

void SortUserNames(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string fa = FoldedName(a);
        const std::string fb = FoldedName(b);
        // Ties on the folded form fall back to byte order, so "Abc" sorts before "abc" and the
        // comparison stays a strict order.
        return fa != fb ? fa < fb : a < b;
    });
}

std::vector<std::string> UserMenuNames(const StorePaths& paths) {
    std::vector<std::string> names;
    for (const std::string& name : UserKeyNames(paths)) {
        // A name is listed only when a folder, and not a file, exists at its data path.
        if (IsFolder(UserDataPath(paths, name, ""))) names.push_back(name);
    }
    SortUserNames(names);
    return names;
}

std::string UserMenuPrefix(int item) {
    // Example: item 3 gives "&3 ", item 12 gives "&C " ('A' + 2), and item 36 or -1 gives an empty
    // prefix.
    if (item >= 0 && item < 10) return std::string{'&', char('0' + item), ' '};
    if (item >= 10 && item < 36) return std::string{'&', char('A' + item - 10), ' '};
    return {};
}

std::string UserMenuCaption(int item, std::string_view name) {
    // For item 0 the default caption is used, whatever name is passed.
    return UserMenuPrefix(item) + (item == 0 ? DefaultUserCaption() : std::string(name));
}

}  // namespace zazeri
