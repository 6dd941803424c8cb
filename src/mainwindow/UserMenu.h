#pragma once
// The users of one installation as the main window offers them: the caption that says whose register is
// shown, and the entries of the user menu of multi-user mode.

#include <string>
#include <string_view>
#include <vector>

#include "core/UserRoot.h"

namespace zazeri {

// The caption of the main window: the program name, then " - " and whom it shows: the private name when
// it is to be shown and not blank, else the user's name, else "(ｶﾚﾝﾄ)" in multi-user mode.
std::string MainCaption(std::string_view currentUser, bool multiUser, bool privateNameDisp,
                        std::string_view privateName);

// The users listed after the default user: the entries of the data root that are folders and whose
// settings key exists, in case-insensitive order.
std::vector<std::string> UserMenuNames(const StorePaths& paths);
// Case-insensitive order of user names (ASCII letters folded, two-byte characters kept whole); names that
// differ only in case keep byte order among themselves.
void SortUserNames(std::vector<std::string>& names);

// The accelerator prefix of item k: "&0 " … "&9 ", "&A " … "&Z ", then none.
std::string UserMenuPrefix(int item);
// The caption of item k: the prefix and the user's name, "(ｶﾚﾝﾄ)" for item 0.
std::string UserMenuCaption(int item, std::string_view name);

}  // namespace zazeri
