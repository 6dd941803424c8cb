#include <gtest/gtest.h>

#include <vector>

#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

TEST(MonthFile, DayLineMatchesTheStoredForm) {
    DayRecord r;
    r.date = " 3/ 1";
    r.weekday = J("金");
    r.mark = "  ";
    r.clockIn = " 8:00";
    r.clockOut = "19:30";
    r.overtime = " 2:30";
    r.memo = J("残業");
    r.workTime = "10:30";
    r.memoColour = 255;
    EXPECT_EQ(DayLine(r), "3/ 1," + J("金") + ",  , 8:00,19:30, 2:30,," + J("残業") + ",,,,10:30,$FF,,");
    EXPECT_EQ(ParseDayLine(DayLine(r)), r);
}

TEST(MonthFile, CommasColoursAndShortLines) {
    DayRecord r;
    r.date = "12/25";
    r.memo = "a,b";
    r.memoColour = 0x80;
    r.overtimeHand = "*";
    r.legalHoliday = "*";
    const std::string line = DayLine(r);
    EXPECT_EQ(line, "12/25,,,,,,,a.b,*,,,,$80,*,");
    const DayRecord back = ParseDayLine(line);
    EXPECT_EQ(back.memo, "a.b");
    EXPECT_EQ(back.memoColour, 128);
    EXPECT_EQ(back.overtimeHand, "*");

    // A line from another writer: fields it closes are read, the rest stay empty.
    const DayRecord shortRow = ParseDayLine("3/ 1,Mo,  , 9:00,18:00");
    EXPECT_EQ(shortRow.date, " 3/ 1");
    EXPECT_EQ(shortRow.clockIn, " 9:00");
    EXPECT_EQ(shortRow.clockOut, "");
    // A negative system colour survives as its 32-bit hexadecimal form.
    r.memoColour = -2147483643;
    EXPECT_EQ(ParseDayLine(DayLine(r)).memoColour, -2147483643);
}

// Each of the similar fields of a row is stored in its own place and read back into its own member.
TEST(MonthFile, EachValueAndMarkHasItsOwnField) {
    const struct {
        std::string DayRecord::*member;
        size_t field;
        const char* text;
    } cases[] = {
        {&DayRecord::overtime, 5, " 2:30"},  {&DayRecord::lateNight, 6, " 1:15"},
        {&DayRecord::workTime, 11, "10:30"}, {&DayRecord::overtimeHand, 8, "*"},
        {&DayRecord::lateNightHand, 9, "*"}, {&DayRecord::workTimeHand, 10, "*"},
        {&DayRecord::legalHoliday, 13, "*"},
    };
    for (const auto& c : cases) {
        DayRecord r;
        r.date = "12/25";
        r.*c.member = c.text;
        const std::string line = DayLine(r);
        std::vector<std::string> fields(14);
        for (size_t i = 0, start = 0; i < fields.size(); ++i) {
            const size_t comma = line.find(',', start);
            ASSERT_NE(comma, std::string::npos) << line;
            fields[i] = line.substr(start, comma - start);
            start = comma + 1;
        }
        for (size_t i = 1; i < fields.size(); ++i) EXPECT_EQ(fields[i], i == c.field ? c.text : "") << line;
        EXPECT_EQ(ParseDayLine(line), r) << line;
    }
}

TEST(MonthFile, RoundTripThroughTheFile) {
    MonthRecord m;
    m.dayCount = 29;
    for (int i = 0; i < m.dayCount; ++i) {
        m.rows[i].date = " 2/" + PadNumber(i + 1, 2);
        m.rows[i].weekday = J("月");
        m.rows[i].mark = "  ";
    }
    m.rows[3].clockIn = " 9:00";
    m.rows[3].clockOut = "18:00";
    m.rows[3].overtime = " 1:00";
    m.rows[3].workTime = " 8:00";
    m.panel = {"    21", "     1", "  1:00", "  0:30", "  1:30", "-18:30", "164:00"};
    SectionedFile file;
    WriteMonthFile(m, file);
    EXPECT_EQ(file.Read("System", "SyukinDay", ""), "21.0");
    EXPECT_EQ(file.Read("System", "ZazeriTime", ""), "1:00");
    EXPECT_EQ(file.Read("System", "MokuhyoTime", ""), "-18:30");
    EXPECT_EQ(file.Read("System", "KyujituDay", ""), "1.0");
    EXPECT_EQ(file.Read("System", "ShinyaTime", ""), "0:30");
    EXPECT_EQ(file.Read("System", "KinmuTime", ""), "164:00");

    MonthRecord back;
    ReadMonthFile(SectionedFile::FromBytes(file.Serialise()), back);
    EXPECT_EQ(back.dayCount, 29);
    for (int i = 0; i < 29; ++i) EXPECT_EQ(back.rows[i], m.rows[i]) << i;
    EXPECT_EQ(back.panel, (MonthPanel{"21.0", "1.0", "1:00", "0:30", "  1:30", "-18:30", "164:00"}));

    // A save rewrites the totals at the end of System (their old keys are deleted first), so a second
    // save of the same month gives the same bytes.
    SectionedFile again = SectionedFile::FromBytes(file.Serialise());
    WriteMonthFile(back, again);
    EXPECT_EQ(again.Serialise(), file.Serialise());
    EXPECT_NE(file.Serialise().find("MokuhyoTime=-18:30\r\nKinmuTime=164:00\r\n[DayData]"),
              std::string::npos);
}

TEST(MonthFile, OldKeysGoAndAMissingDayCountGivesNoRows) {
    SectionedFile file = SectionedFile::FromBytes(
        "[System]\r\nKZazeriTime=1:00\r\nKShinyaTime=2:00\r\n[DayData]\r\n1=3/ 1,x,,\r\n");
    MonthRecord m;
    ReadMonthFile(file, m);
    EXPECT_EQ(m.dayCount, 0);
    EXPECT_EQ(m.panel.overtimeSum, "  0:00");
    WriteMonthFile(m, file);
    EXPECT_FALSE(file.HasKey("System", "KZazeriTime"));
    EXPECT_FALSE(file.HasKey("System", "KShinyaTime"));
}

TEST(MonthFile, AnOverlongMemoIsCutSoTheLineStaysReadable) {
    MonthRecord m;
    m.dayCount = 1;
    m.rows[0].date = " 1/ 1";
    for (int i = 0; i < 700; ++i) m.rows[0].memo += J("あ");
    SectionedFile file;
    WriteMonthFile(m, file);
    const std::string stored = *file.Find("DayData", "1");
    EXPECT_LE(stored.size(), SectionedFile::kValueLimit);
    MonthRecord back;
    ReadMonthFile(SectionedFile::FromBytes(file.Serialise()), back);
    EXPECT_EQ(back.rows[0].date, " 1/ 1");
    EXPECT_EQ(back.rows[0].memo.substr(0, 20), m.rows[0].memo.substr(0, 20));
    EXPECT_EQ(Cp932ToUtf8(back.rows[0].memo).find("\xEF\xBF\xBD"), std::string::npos);
}

// A line break inside a field cannot be stored: it is written as a blank, and the line is written as it
// will read back, so the next save leaves it alone.
TEST(MonthFile, ALineBreakInAFieldIsStoredAsTheBlankItReadsBackAs) {
    const std::pair<const char*, const char*> cases[] = {
        {"\r4/ 6", "4/ 6,x,,"},  // first in the line: the blank goes with the leading blanks
        {" 4/ 6", "4/ 6,x,,"},
        {"4/ 6\n", "4/ 6 ,x,,"},
        {"\t\t 8", "8,x,,"},  // the reader drops leading tabs as well
    };
    for (const auto& [date, stored] : cases) {
        DayRecord row;
        row.date = date;
        row.weekday = "x";
        const std::string line = DayLine(row);
        EXPECT_EQ(line.substr(0, std::string(stored).size()), stored) << date;
        EXPECT_EQ(DayLine(ParseDayLine(line)), line) << date;
    }
}

TEST(MonthFile, FileName) {
    EXPECT_EQ(MonthFileName(2002, 3), "200203.dat");
    EXPECT_EQ(MonthFileName(2024, 12), "202412.dat");
}

}  // namespace
}  // namespace zazeri
