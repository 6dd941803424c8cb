/*
 * Checks the period CSV text and its file name. Each fixture writes April and May 2024 month files
 * into a temporary folder, leaves June absent, and renders a summary over April to June.
 */
#include <gtest/gtest.h>

#include "core/Cp932.h"
#include "core/TempFolder.h"
#include "summary/MonthFiles.h"
#include "summary/PeriodCsv.h"

namespace zazeri::testing {
namespace {

// Converts a UTF-8 literal to the CP932 bytes the CSV is compared in.
std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

class PeriodCsvTest : public ::testing::Test {
  protected:
    PeriodCsvTest() {
        source.dataFolder = folder.path();
        // April has two marked days and May one. The marks, not the stored attendance figures
        // alone, decide the leave columns.
        WriteStoredMonth(folder.path(),
                         {2024, 4, "19.5", "1.0", "12:30", "1:00", "160:00", {{1, "有"}, {2, "前"}}});
        WriteStoredMonth(folder.path(), {2024, 5, "20.0", "0.0", "8:00", "0:00", "170:00", {{3, "代"}}});
    }
    std::string Csv(const MonthCsvOptions& options) {
        return PeriodCsvText(BuildPeriodSummary(source, {{2024, 4}, {2024, 6}}), options,
                             source.halfDayLeaveAsHalf);
    }

    TempFolder folder;
    PeriodSource source;
};

TEST_F(PeriodCsvTest, LinesOfMonthsAndSummaryRows) {
    // June appears with empty fields, and the sums cover only the two stored months. Overtime
    // 12:30 + 8:00 = 20:30, and work time 160:00 + 170:00 = 330:00, averaged as 165:00.
    const std::string expected =
        J("山田 太郎\r\n"
          "2024/4,2024/6\r\n"
          "年月,平日出勤,休日出勤,出勤合計,有給休暇,代休,欠勤,普通残業,深夜残業,残業合計,勤務時間\r\n"
          "2024/4,19,1.0,20,1.5,0.0,0.0,12:30,1:00,13:30,160:00\r\n"
          "2024/5,20,0.0,20,0.0,1.0,0.0,8:00,0:00,8:00,170:00\r\n"
          "2024/6,,,,,,,,,,\r\n"
          "合計,39,1.0,40,1.5,1.0,0.0,20:30,1:00,21:30,330:00\r\n"
          "平均,19.3,0.5,  20,0.8,0.5,0.0,10:15,0:30,10:45,165:00\r\n"
          "最高,19,1.0,  20,1.5,1.0,0.0,12:30,1:00,13:30,170:00\r\n"
          "最低,20,0.0,  20,0.0,0.0,0.0,8:00,0:00,8:00,160:00\r\n");
    EXPECT_EQ(Csv({true, J("山田 太郎"), true, false}), expected);
}

TEST_F(PeriodCsvTest, HalfDaysAndDecimalHours) {
    source.halfDayLeaveAsHalf = true;
    // The blank name produces no name line, so the header is the first line.
    const std::string csv = Csv({true, "   ", false, true});
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              J("年月,平日出勤,休日出勤,出勤合計,有給休暇,代休,欠勤,普通残業,深夜残業,残業合計,勤務時間"));
    // With half-day counting, April's weekday attendance is 18.5 and its total 19.5. In decimal
    // hours, 12:30 becomes 12.50.
    EXPECT_NE(csv.find("2024/4,18.5,1.0,19.5,1.5,0.0,0.0,12.50,1.00,13.50,160.00\r\n"), std::string::npos)
        << csv;
    EXPECT_NE(csv.find(J("平均,19.3,0.5,19.8,0.8,0.5,0.0,10.25,0.50,10.75,165.00\r\n")), std::string::npos)
        << csv;
}

// A prefix appears only when its flag is set and the name is not blank: "x" is ignored with the
// flag off, and "  " adds nothing with it on.
TEST(PeriodCsvFileName, PatternAndPrefix) {
    EXPECT_EQ(PeriodCsvFileName({{2024, 4}, {2025, 3}}, false, "x"), J("2024年4月～2025年3月.csv"));
    EXPECT_EQ(PeriodCsvFileName({{2024, 4}, {2025, 3}}, true, J("山田")), J("山田 2024年4月～2025年3月.csv"));
    EXPECT_EQ(PeriodCsvFileName({{2024, 4}, {2025, 3}}, true, "  "), J("2024年4月～2025年3月.csv"));
}

}  // namespace
}  // namespace zazeri::testing
