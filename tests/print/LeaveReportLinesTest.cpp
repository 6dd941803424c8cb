/*
 * Checks the leave report's fixed-width lines in Cp932 bytes: an entry line is exactly as long as
 * the column header for the same memo width, and a memo too long for its width is cut on a
 * character boundary.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "print/LeaveReportLines.h"
#include "print/ReportRules.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

LeaveEntry Entry(std::string memo) {
    return {"2024/05/07", J("火"), J("有給"), " -1.0", " 12.0", J(memo), 0};
}

TEST(LeaveReportLines, DefaultLineIsAsLongAsTheHeader) {
    // Trace of the widths: 4+12+4+6+7+7+2, a 20-byte memo and 2 trailing blanks make 64 bytes, the
    // header's length at memo setting 10.
    const std::string line = LeaveReportLine(3, Entry("通院"), 20);
    EXPECT_EQ(line, "   3" + std::string("  2024/05/07") + J("  火") + J("  有給") + "   -1.0" + "   12.0" +
                        "  " + J("通院") + std::string(16, ' ') + "  ");
    EXPECT_EQ(line.size(), 64u);
    EXPECT_EQ(LeaveColumnHeader(10).size(), 64u);
    EXPECT_EQ(LeaveColumnHeader(10), J("  No    日  付    曜  区分   日数   残数        メ    モ        "));
}

TEST(LeaveReportLines, LongMemoCutToTheColumnWithoutSplittingACharacter) {
    // 21 bytes of memo in a 20-byte column: the byte-20 character is replaced by a blank.
    const std::string line = LeaveReportLine(1, Entry("a年年年年年年年年年年"), 20);
    EXPECT_EQ(line.size(), 64u);
    // The memo field starts at byte 42, the sum of the widths before it.
    EXPECT_EQ(line.substr(42, 20), "a" + J("年年年年年年年年年") + " ");
    // A cut that leaves no memo width prints no memo.
    const std::string none = LeaveReportLine(1, Entry("通院"), MemoWidth(10, 22));
    // MemoWidth(10, 22) is 0, so the line is 64 − 20 = 44 bytes and keeps its two trailing blanks.
    EXPECT_EQ(none.size(), 44u);
}

TEST(LeaveReportLines, WiderMemoSettingWidensHeaderAndLinesAlike) {
    // Setting 30 adds 40 blanks to the header, and a 60-byte memo lengthens the line by the same
    // 40, to 104.
    EXPECT_EQ(LeaveColumnHeader(30), LeaveColumnHeader(10) + std::string(40, ' '));
    EXPECT_EQ(LeaveReportLine(12, Entry(""), 60).size(), 104u);
    EXPECT_EQ(LeaveJobTitle(), J("有給休暇一覧"));
}

}  // namespace
}  // namespace zazeri
