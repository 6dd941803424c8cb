/*
 * Checks the CSV text the leave export builds from a recalculated ledger. Rows are in date order
 * with unpadded dates, a weekday, one decimal place for days and balance, and the memo unquoted
 * even when it holds a comma. A name line can be placed before the header, and the file name can
 * take the name as a prefix. Inputs and expected text are converted to CP932 first, so the
 * comparisons are byte for byte.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "leave/LeaveCsv.h"

namespace zazeri::testing {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

TEST(LeaveCsv, EntriesInDateOrderWithPlainNumbers) {
    LeaveLedger ledger;
    ledger.SetCarriedBalance("20");
    // The rows are out of order on purpose. After Recalculate, 2024/4/1 comes first, and the
    // balance runs 20 - 1 = 19.0, then + 20 = 39.0, then - 0.5 = 38.5.
    ledger.Slot(1) = {"2024/05/01", "", J("午前"), "-0.5", "", J("通院, 午後出社"), 0};
    ledger.Slot(2) = {"2024/4/1", "", J("有給"), "-1", "", "", 255};
    // A kind of four blanks is exported as an empty field.
    ledger.Slot(3) = {"2024/04/10", "", "    ", "20", "", "", 0};
    ledger.Recalculate();
    const std::string expected =
        J("No,日付,曜日,区分,日数,残数,メモ\r\n"
          "1,2024/4/1,月,有給,-1.0,19.0,\r\n"
          "2,2024/4/10,水,,20.0,39.0,\r\n"
          "3,2024/5/1,水,午前,-0.5,38.5,通院, 午後出社\r\n");
    EXPECT_EQ(LeaveCsvText(ledger, {}), expected);
    EXPECT_EQ(LeaveCsvText(ledger, {true, J("山田"), true, true}), J("山田\r\n") + expected);
}

TEST(LeaveCsv, AnEmptyLedgerIsTheHeaderAlone) {
    EXPECT_EQ(LeaveCsvText(LeaveLedger(), {true, " ", false, false}),
              J("No,日付,曜日,区分,日数,残数,メモ\r\n"));
}

TEST(LeaveCsv, DatesOutsideTheCalendarKeepTheirNumbers) {
    LeaveLedger ledger;
    ledger.Slot(1) = {"24/13/40", "", J("増加"), "3", "", "", 0};
    ledger.Recalculate();
    // A date off the calendar keeps its text, and its weekday is shown as ？.
    EXPECT_EQ(LeaveCsvText(ledger, {}),
              J("No,日付,曜日,区分,日数,残数,メモ\r\n1,24/13/40,？,増加,3.0,3.0,\r\n"));
}

TEST(LeaveCsv, FileName) {
    EXPECT_EQ(LeaveCsvFileName(false, J("山田")), J("有給休暇.csv"));
    EXPECT_EQ(LeaveCsvFileName(true, J("山田")), J("山田 有給休暇.csv"));
}

}  // namespace
}  // namespace zazeri::testing
