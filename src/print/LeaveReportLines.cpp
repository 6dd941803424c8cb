/*
 * Builds the CP932 texts of the leave report: a fixed column header followed by extra memo blanks,
 * the job title, and one line per ledger entry assembled from fixed-width fields.
 */
#include "print/LeaveReportLines.h"

#include "core/Cp932.h"
#include "core/TextForms.h"
#include "print/ReportRules.h"
#include "register/LeaveGrid.h"

namespace zazeri {

std::string LeaveColumnHeader(int printMemo) {
    static const std::string kHeader =
        Cp932Literal("  No    日  付    曜  区分   日数   残数        メ    モ        ");
    return kHeader + MemoHeaderBlanks(printMemo);
}

const std::string& LeaveJobTitle() {
    static const std::string kTitle = Cp932Literal("有給休暇一覧");
    return kTitle;
}

std::string LeaveReportLine(int slot, const LeaveEntry& e, std::size_t memoWidth) {
    // The fields before the memo take 4 + 12 + 4 + 6 + 7 + 7 + 2 = 42 bytes; the memo field is
    // padded or cut to memoWidth, with two blanks after it.
    return PadLeftFixed(LeaveRowNumberText(slot), 4) + PadLeftFixed(e.date, 12) + PadLeftFixed(e.weekday, 4) +
           PadLeftFixed(e.kind, 6) + PadLeftFixed(e.days, 7) + PadLeftFixed(e.remaining, 7) + "  " +
           PadRightFixed(e.memo, memoWidth) + "  ";
}

}  // namespace zazeri
