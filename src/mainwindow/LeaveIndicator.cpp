/*
 * Subtracts the balance to keep from the current leave balance, reading unreadable texts as 0. For
 * example, 12.5 against 15.0 gives -2.5, shown in red.
 */
#include "mainwindow/LeaveIndicator.h"

#include "core/TextForms.h"

namespace zazeri {

LeaveIndicator LeaveIndicatorOf(std::string_view currentBalance, std::string_view leaveTarget) {
    const double value =
        double(ParseDecimalDef(currentBalance, 1, 0.0f)) - double(ParseDecimalDef(leaveTarget, 1, 0.0f));
    return {FormatDecimal(5, 1, value), value < 0};
}

}  // namespace zazeri
