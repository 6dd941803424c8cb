#pragma once
// Rules that rewrite an entry box's text when the focus enters or leaves it (the rules take and give CP932
// text). A context menu of the box or another window taking the focus is not leaving the box.

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;

namespace zazeri {

using BoxRule = std::function<std::string(std::string_view)>;

void RuleOnEntry(QLineEdit* box, BoxRule rule);
void RuleOnLeave(QLineEdit* box, BoxRule rule);

}  // namespace zazeri
