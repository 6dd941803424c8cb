#pragma once
// The leave indicator of the main window's bar: the leave account's balance against the balance the user
// wants to keep (YukyuMokuZan).

#include <string>
#include <string_view>

namespace zazeri {

struct LeaveIndicator {
    std::string text;  // right-aligned in 5 characters with one decimal
    bool red = false;  // below the balance to keep
};

// currentBalance is the ledger's balance after its recalculation; both are decimal day counts (an unreadable
// text counts as 0).
LeaveIndicator LeaveIndicatorOf(std::string_view currentBalance, std::string_view leaveTarget);

}  // namespace zazeri
