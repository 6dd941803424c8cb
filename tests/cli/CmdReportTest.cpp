/*
 * Tests the report command's monthly, leave and period PDFs by turning each PDF into text with
 * pdftotext and searching that text. SetUp stores an April 2024 month whose holiday on the 6th
 * gets clock times, and Report runs the command with --pdf, expects exit 0 and returns the text
 * page by page. Words collapses blanks first, so expected rows are written with single blanks.
 * Settings changed through Set switch optional header items, the landscape layout and the period
 * chart. Bad months, years and ranges exit 2, and an unwritable PDF path exits 1.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "cli/CliRun.h"
#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/FileBytes.h"
#include "summary/MonthFiles.h"

namespace zazeri::testing {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// The text of a PDF as `pdftotext -layout` lays it out (UTF-8); pages are separated by form feeds.
std::string PdfText(const std::string& pdf) {
    std::string text;
    // If popen fails the text stays empty and the page checks fail; pdftotext's own error output
    // is discarded.
    if (FILE* p = ::popen(("pdftotext -layout -enc UTF-8 '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) text.append(buffer, n);
        ::pclose(p);
    }
    return text;
}

std::vector<std::string> Pages(const std::string& text) {
    std::vector<std::string> pages;
    size_t start = 0;
    // pdftotext ends each page with a form feed, so text after the last one is dropped; "a\fb\f"
    // gives the pages "a" and "b".
    for (size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
        pages.push_back(text.substr(start, ff - start));
    return pages;
}

// Each line by its words: runs of blanks become one blank and a line starts with its first word, as the
// column layout of the PDF text is pdftotext's guess.
std::string Words(const std::string& text) {
    const std::string collapsed = std::regex_replace(text, std::regex("[ \t]+"), " ");
    // The second pass drops the single blank left at the start of every line but the text's first,
    // so "  4/ 1   月" becomes "4/ 1 月".
    return std::regex_replace(collapsed, std::regex("\n "), "\n");
}

class ReportCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = cli.DataHome() + "/Mirevo/Zazeri";
        std::filesystem::create_directories(folder);
        // April 2024 with overtime on the holiday of the 6th.
        std::string month = FileBytes(std::string(ZAZERI_TEST_DATA) + "/202404.dat");
        // The 6th is a 土 row marked ○ with empty clock fields; the replacement writes 900 and 1500
        // into them, which the monthly report shows as 9:00 and 15:00.
        const std::string plain = "6=4/ 6," + J("土,○") + ",,,";
        const size_t at = month.find(plain);
        ASSERT_NE(at, std::string::npos);
        month.replace(at, plain.size(), "6=4/ 6," + J("土,○") + ",900,1500,");
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(folder + "/202404.dat", month, &error)) << error;
        pdf = cli.File("report.pdf");
    }

    void Set(const char* key, const char* value) {
        const CliResult r = cli.Run({"config", "set", key, value});
        ASSERT_EQ(r.status, 0) << r.err;
    }

    std::vector<std::string> Report(const std::vector<std::string>& args) {
        std::vector<std::string> all{"report"};
        all.insert(all.end(), args.begin(), args.end());
        all.insert(all.end(), {"--pdf", pdf});
        const CliResult r = cli.Run(all);
        EXPECT_EQ(r.status, 0) << r.err;
        return Pages(PdfText(pdf));
    }

    CliRun cli;
    std::string folder;
    std::string pdf;
};

TEST_F(ReportCommandTest, MonthlyReportShowsTheTotalsBoxAndEveryDay) {
    const std::vector<std::string> pages = Report({"monthly", "2024", "4"});
    ASSERT_EQ(pages.size(), 1u);
    const std::string page = Words(pages[0]);
    EXPECT_NE(page.find("残業時間一覧表"), std::string::npos) << page;
    EXPECT_NE(page.find("2024年 4月分"), std::string::npos);
    EXPECT_NE(page.find("会社平日 会社休日 平日出勤 休日出勤 出勤合計 有給休暇 代休日 欠勤日 月間日数"),
              std::string::npos);
    EXPECT_NE(page.find("日 付 曜 休日 出勤 退社 普通 深夜 合計 勤務 メ モ"), std::string::npos);
    EXPECT_NE(page.find("4/ 1 月 9:00 19:30 2:30 2:30 9:30"), std::string::npos);
    // The holiday's figures are printed in brackets, here 5:00 each.
    EXPECT_NE(page.find("4/ 6 土 休日 9:00 15:00 [ 5:00] [ 5:00][ 5:00]"), std::string::npos);
    EXPECT_NE(page.find("4/10 水 有給 通院.午前"), std::string::npos);
    EXPECT_NE(page.find("4/30 火"), std::string::npos);
    // Switched off by default: the name line, the page number and the date.
    EXPECT_EQ(page.find("所属"), std::string::npos);
    EXPECT_EQ(page.find("Page"), std::string::npos);
    EXPECT_EQ(page.find("Date"), std::string::npos);
}

TEST_F(ReportCommandTest, MonthlyReportInDecimalHoursWithItsSwitchedItems) {
    // These settings turn on the name line and page number and replace the title, all absent in
    // the previous test; the row below checks the times in decimal hours.
    Set("PrintTime", "1");
    Set("PrintPage", "1");
    Set("PrintName", "1");
    Set("ZazeriTitle", "四月の残業");
    const std::vector<std::string> pages = Report({"monthly", "2024", "4"});
    ASSERT_EQ(pages.size(), 1u);
    const std::string page = Words(pages[0]);
    EXPECT_NE(page.find("四月の残業"), std::string::npos) << page;
    EXPECT_NE(page.find("所属：ＸＸＸＸＸ課 氏名：ＸＸ ＸＸ"), std::string::npos);
    EXPECT_NE(page.find("Page 1"), std::string::npos);
    // 5.00 plus 1.50 gives the 6.50 total, beside 14.50 worked.
    EXPECT_NE(page.find("4/ 2 火 8:00 23:30 5.00 1.50 6.50 14.50"), std::string::npos);
}

TEST_F(ReportCommandTest, LandscapeMonthContinuesUnderARepeatedHeader) {
    Set("ZazeriPrintMuki", "1");
    const std::vector<std::string> pages = Report({"monthly", "2024", "4"});
    // In landscape April spills onto a second page, and the 30th appears only there.
    ASSERT_EQ(pages.size(), 2u);
    const std::string header = "日 付 曜 休日 出勤 退社 普通 深夜 合計 勤務 メ モ";
    for (const std::string& page : pages) EXPECT_NE(Words(page).find(header), std::string::npos);
    // The totals box is on the first page only.
    EXPECT_NE(Words(pages[0]).find("平日普通 平日深夜"), std::string::npos);
    EXPECT_EQ(Words(pages[1]).find("平日普通 平日深夜"), std::string::npos);
    EXPECT_NE(Words(pages[1]).find("4/30 火"), std::string::npos);
    EXPECT_EQ(Words(pages[0]).find("4/30 火"), std::string::npos);
}

TEST_F(ReportCommandTest, LeaveReportListsTheSortedLedger) {
    std::filesystem::copy_file(std::string(ZAZERI_TEST_DATA) + "/Vacation_typed.dat",
                               folder + "/Vacation.dat");
    // Under the usual umask the PDF is readable by others, as from any program; the data files a command
    // makes stay the user's alone.
    const mode_t umask = ::umask(022);
    const std::vector<std::string> pages = Report({"leave"});
    ::umask(umask);
    struct stat pdfStat {};
    struct stat exportStat {};
    ASSERT_EQ(::stat(pdf.c_str(), &pdfStat), 0);
    ASSERT_EQ(::stat((folder + "/Zazeri.SET").c_str(), &exportStat), 0);
    // The PDF follows the 022 umask to 0644, while the Zazeri.SET the same run leaves in the data
    // folder is 0600.
    EXPECT_EQ(pdfStat.st_mode & 0777, 0644u);
    EXPECT_EQ(exportStat.st_mode & 0777, 0600u);
    ASSERT_EQ(pages.size(), 1u);
    const std::string page = Words(pages[0]);
    EXPECT_NE(page.find("有給休暇一覧表"), std::string::npos) << page;
    EXPECT_NE(page.find("No 日 付 曜 区分 日数 残数 メ モ"), std::string::npos);
    // The balance runs in date order from 20.0: 20.0 - 1.0 = 19.0, the 20.0 grant gives 39.0, and
    // the half day of 0.5 leaves 38.5.
    EXPECT_NE(page.find("1 2024/04/01 月 有給 -1.0 19.0 通院"), std::string::npos);
    EXPECT_NE(page.find("2 2024/04/10 水 増加 20.0 39.0 付与"), std::string::npos);
    EXPECT_NE(page.find("3 2024/05/01 水 午前 -0.5 38.5 半日"), std::string::npos);
}

TEST_F(ReportCommandTest, PeriodReportListsTheMonthsAndTheFourSummaryRows) {
    // The row below shows this stored May, its overtime 8:00 + 0:00 = 8:00 and its day 3 marked 代
    // counted as 1.0日 under 代休.
    WriteStoredMonth(folder, {2024, 5, "20.0", "0.0", "8:00", "0:00", "170:00", {{3, "代"}}});
    const std::vector<std::string> pages = Report({"period", "2024/4", "2024/6"});
    ASSERT_EQ(pages.size(), 1u);
    const std::string page = Words(pages[0]);
    EXPECT_NE(page.find("2024年 4月"), std::string::npos) << page;  // ～ comes out as another tilde
    EXPECT_NE(page.find("2024年 6月"), std::string::npos);
    EXPECT_NE(
        page.find("年 月 平日出勤 休日出勤 出勤合計 有給休暇 代休 欠勤 普通残業 深夜残業 残業合計 勤務時間"),
        std::string::npos);
    EXPECT_NE(page.find("\n2024/05 20日 0.0日 20日 0.0日 1.0日 0.0日 8:00 0:00 8:00 170:00"),
              std::string::npos);
    for (const char* row : {"\n合 計", "\n平 均", "\n最 高", "\n最 低"})
        EXPECT_NE(page.find(row), std::string::npos) << row;
    // A range whose end comes before its start is refused with 2.
    EXPECT_EQ(cli.Run({"report", "period", "2024/6", "2024/4", "--pdf", pdf}).status, 2);
}

// The table rows of a report's text, every page's, in order.
std::vector<std::string> TableRows(const std::vector<std::string>& pages) {
    std::vector<std::string> rows;
    // Month rows start with YYYY/MM and the four summary rows with their spaced labels; the
    // chart's text matches neither.
    const std::regex row("^(\\d{4}/\\d{2}|合 計|平 均|最 高|最 低)( .*)?$");
    for (const std::string& page : pages) {
        std::istringstream lines(Words(page));
        for (std::string line; std::getline(lines, line);)
            if (std::regex_match(line, row)) rows.push_back(line);
    }
    return rows;
}

TEST_F(ReportCommandTest, PeriodReportPrintsTheChartOnItsFirstPageOnlyWhenSwitchedOn) {
    // Sixty months from 2020/1 to 2024/12, with a time field cycling from 5:00 to 34:00 by i % 30.
    for (int i = 0; i < 60; ++i) {
        const int year = 2020 + i / 12;
        const int month = i % 12 + 1;
        WriteStoredMonth(folder, {year, month, "20.0", "0.0", std::to_string(5 + i % 30) + ":00", "1:30"});
    }
    const std::vector<std::string> args{"period", "2020/1", "2024/12"};
    const std::vector<std::string> plain = Report(args);
    Set("MokuhyoTime", "1");
    EXPECT_EQ(Report(args), plain);  // the switch is off by default: the target changes nothing printed

    Set("YearPrintGraph", "1");
    const std::vector<std::string> charted = Report(args);
    ASSERT_GE(charted.size(), 2u);
    // Both texts appear only on the charted first page: not without the chart and not on the next
    // page.
    for (const char* text : {"目標 20:00", "7月"}) {
        EXPECT_NE(charted[0].find(text), std::string::npos) << text;
        EXPECT_EQ(plain[0].find(text), std::string::npos) << text;
        EXPECT_EQ(charted[1].find(text), std::string::npos) << text;
    }
    // Every row is still there, once and in order, the table only pushed on.
    const std::vector<std::string> rows = TableRows(plain);
    // 60 months plus the four summary rows gives 64.
    ASSERT_EQ(rows.size(), 64u);
    EXPECT_EQ(TableRows(charted), rows);
}

TEST_F(ReportCommandTest, BadArgumentsAndUnwritableFile) {
    // Without --pdf the command exits 2.
    EXPECT_EQ(cli.Run({"report", "monthly", "2024", "4"}).status, 2);
    // A month or year out of range is refused, never brought into range.
    struct Case {
        std::vector<std::string> months;
        const char* message;
    };
    const Case cases[] = {
        {{"monthly", "2024", "13"}, "MONTH must be 1 … 12"},
        {{"monthly", "2024", "0"}, "MONTH must be 1 … 12"},
        {{"monthly", "2091", "1"}, "YEAR must be 1990 … 2090"},
        {{"period", "2024/01", "2024/13"}, "2024/13: MONTH must be 1 … 12"},
        {{"period", "2024/00", "2024/04"}, "2024/00: MONTH must be 1 … 12"},
        {{"period", "1989/12", "2024/04"}, "1989/12: YEAR must be 1990 … 2090"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"report"};
        args.insert(args.end(), c.months.begin(), c.months.end());
        args.insert(args.end(), {"--pdf", pdf});
        const CliResult r = cli.Run(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(cli.Run({"report", "weekly", "--pdf", pdf}).status, 2);
    EXPECT_EQ(cli.Run({"report", "leave", "x", "--pdf", pdf}).status, 2);
    // A PDF path in a missing folder cannot be written and exits 1; pdf itself must not exist, as
    // no run in this test produced it.
    EXPECT_EQ(cli.Run({"report", "leave", "--pdf", cli.File("missing/report.pdf")}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace zazeri::testing
