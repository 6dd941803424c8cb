/*
 * Builds month records and checks the CSV text made from them. The output has CRLF lines, a header
 * row and one row per day of the register month, with its date, weekday, mark, times and memo.
 * Marks are written out in full and leading and trailing blanks are trimmed. A totals line is
 * taken from the month's panel. Options can put a private-information line and a month line before
 * the header and can print times as decimal hours. The file name takes a name prefix only when
 * asked for and the name is not blank.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "core/RegisterMonth.h"
#include "register/MonthCsv.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// With cut-off day 20, January 2001 runs from 2000/12/21 to 2001/1/20, so the first CSV row is in
// the year before.
TEST(MonthCsv, JanuaryWithCutOff20StartsInTheYearBefore) {
    MonthRecord m;
    FillMonthDates(m, 2001, 1, 20);
    m.rows[0].clockIn = " 9:00";
    m.rows[0].clockOut = "23:00";
    m.rows[0].overtime = " 5:00";
    m.rows[0].lateNight = " 1:00";
    m.rows[0].workTime = "13:00";
    m.rows[0].memo = J(" 残業,多 ");
    m.rows[1].mark = J("有");
    m.rows[2].mark = J("半");
    // Of these panel values, only 5:00, 1:00, 6:00 and 13:00 reach the totals line, trimmed of
    // blanks.
    m.panel = {"     1", "     0", "  5:00", "  1:00", "  6:00", "-10:00", " 13:00"};

    const std::string csv = MonthCsvText(m, 2001, 1, {});
    const std::string expectedStart =
        J("日付,曜日,休日,出勤,退社,普通,深夜,合計,勤務,メモ") + "\r\n" + "2000/12/21," + J("木") +
        ",,9:00,23:00,5:00,1:00,6:00,13:00," + J("残業,多") + "\r\n" + "2000/12/22," + J("金") + "," +
        J("有給") + ",,,,,,,\r\n" + "2000/12/23," + J("土") + "," + J("半ド") + ",,,,,,,\r\n";
    EXPECT_EQ(csv.substr(0, expectedStart.size()), expectedStart);
    // Dates are written without zero padding; the 20th is the last day and the 21st belongs to the
    // next month.
    EXPECT_NE(csv.find("2001/1/20,"), std::string::npos);
    EXPECT_EQ(csv.find("2001/1/21"), std::string::npos);
    const std::string totals = J("合計") + ",,,,,5:00,1:00,6:00,13:00,\r\n";
    EXPECT_EQ(csv.substr(csv.size() - totals.size()), totals);
    // The name is left out when its flag is off (first call) or when it is only blanks (last
    // call).
    EXPECT_EQ(MonthCsvFileName(2001, 1, false, "x"), J("2001年1月.csv"));
    EXPECT_EQ(MonthCsvFileName(2001, 1, true, J("山田")), J("山田 2001年1月.csv"));
    EXPECT_EQ(MonthCsvFileName(2001, 1, true, "  "), J("2001年1月.csv"));
}

TEST(MonthCsv, OptionalLinesAndDecimalHours) {
    MonthRecord m;
    FillMonthDates(m, 2024, 4, 31);
    m.rows[0].overtime = " 1:30";
    m.panel.overtime = "  1:30";
    MonthCsvOptions options;
    options.privateInfoAdd = true;
    options.privateInfo = J("社員番号 123");
    options.monthAdd = true;
    options.printTime = true;
    // With printTime, 1:30 becomes 1.50 in both the day row and the totals line.
    const std::string csv = MonthCsvText(m, 2024, 4, options);
    // The private information and then the month line come before the header row.
    EXPECT_EQ(csv.substr(0, csv.find(J("日付"))), J("社員番号 123") + "\r\n2024/4\r\n");
    EXPECT_NE(csv.find("2024/4/1," + J("月") + ",,,,1.50,,1.50,,\r\n"), std::string::npos);
    // Panel fields left empty give empty cells in the totals line.
    EXPECT_NE(csv.find(J("合計") + ",,,,,1.50,,,,\r\n"), std::string::npos);

    options.privateInfo = "   ";  // blank information adds no line
    EXPECT_EQ(MonthCsvText(m, 2024, 4, options).substr(0, 8), "2024/4\r\n");
}

}  // namespace
}  // namespace zazeri
