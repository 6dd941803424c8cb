// Values typed or stored far beyond what their fields show: they are held at the field's width, so that
// every text reads back as the value that was summed, and no sum or pay figure overflows.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/MonthFile.h"
#include "rules/RecalculateMonth.h"

namespace zazeri {
namespace {

PaySettings PayAt(std::int32_t weekdayRate) {
    PaySettings pay;
    pay.kin = {200000, 20000, 15000, weekdayRate, 1750, 230000, 80, 1500, 1750, 0, 1750, 2000};
    pay.targetTime = "20:00";
    return pay;
}

MonthRecord PlainMonth() {
    MonthRecord month;
    month.dayCount = 30;
    for (int i = 0; i < 30; ++i) month.rows[i].mark = "  ";
    return month;
}

TEST(AbsurdValues, HandEnteredOvertimeIsHeldAtTheDayField) {
    struct Case {
        const char* typed;
        const char* shown;
        MinuteCount monthTotal;  // two rows
        const char* panel;
        std::int64_t pay;  // weekday overtime at 1,500 yen an hour
    };
    const Case cases[] = {
        {"35791394:00", "99:59", 2 * 5999, "199:58", 299950},
        {"-35791394:07", "-99:59", -2 * 5999, "-199:58", -299950},
        {"123:45", "99:59", 2 * 5999, "199:58", 299950},
        {"99:59", "99:59", 2 * 5999, "199:58", 299950},
        {"12:30", "12:30", 2 * 750, " 25:00", 37500},
    };
    for (const Case& c : cases) {
        MonthRecord month = PlainMonth();
        for (int i : {0, 1}) {
            month.rows[i].clockIn = "9:00";
            month.rows[i].clockOut = "18:00";
            month.rows[i].overtime = c.typed;
            month.rows[i].overtimeHand = "*";
        }
        const MonthRecalculation r = RecalculateMonth(month, WorkRulesOf(NewUserSettings()), PayAt(1500));
        EXPECT_EQ(TrimBlanks(month.rows[0].overtime), c.shown) << c.typed;
        EXPECT_EQ(r.totals.OvertimeTotal(), c.monthTotal) << c.typed;
        EXPECT_EQ(month.panel.overtime, c.panel) << c.typed;
        EXPECT_EQ(r.pay.overtimePay[0], c.pay) << c.typed;
    }
}

// Stored totals are read no larger than their field, so the 合計 derived from them cannot overflow.
TEST(AbsurdValues, StoredMonthTotalsAreHeldAtTheirField) {
    struct Case {
        const char* overtime;
        const char* lateNight;
        const char* sum;
    };
    const Case cases[] = {
        {"35791394:00", "35791394:00", "999:59"},
        {"-35791394:07", "-35791394:07", "-999:59"},
        {"600:00", "399:59", "999:59"},
        {"600:00", "400:00", "999:59"},
        {"12:00", "1:30", " 13:30"},
    };
    for (const Case& c : cases) {
        SectionedFile file;
        file.Write("System", "LastDay", "30");
        file.Write("System", "ZazeriTime", c.overtime);
        file.Write("System", "ShinyaTime", c.lateNight);
        MonthRecord month;
        ReadMonthFile(file, month);
        EXPECT_EQ(month.panel.overtimeSum, c.sum) << c.overtime << " + " << c.lateNight;
    }
}

// Settings times are held at the width of their field: a standard work time of -35791394:07 under flex
// time counts as -99:59, and the month's figures stay what their texts say.
TEST(AbsurdValues, SettingsTimesAreHeldAtTheirField) {
    struct Case {
        const char* standardWork;
        MinuteCount parsed;
        const char* dayOvertime;  // 9:00–16:00 with the 12:00–13:00 break: 6:00 worked
        const char* panelOvertime;
    };
    const Case cases[] = {
        {"-35791394:07", -5999, "99:59", "999:59"},
        {"35791394:07", 5999, "-93:59", "-999:59"},
        {"8:00", 480, "-2:00", "-60:00"},
    };
    for (const Case& c : cases) {
        SettingsRecord texts = NewUserSettings();
        texts.flexTime = true;
        texts.fullDayStandardWork.first = c.standardWork;
        const WorkRules rules = WorkRulesOf(texts);
        EXPECT_EQ(rules.standardWork, c.parsed) << c.standardWork;
        MonthRecord month = PlainMonth();
        for (int i = 0; i < 30; ++i) {
            month.rows[i].clockIn = "9:00";
            month.rows[i].clockOut = "16:00";
        }
        const MonthRecalculation r = RecalculateMonth(month, rules, PayAt(1500));
        EXPECT_EQ(TrimBlanks(month.rows[0].overtime), c.dayOvertime) << c.standardWork;
        EXPECT_EQ(month.panel.overtime, c.panelOvertime) << c.standardWork;
        // The pay follows the shown total: 999:59 at 1,500 yen is 1,499,975 yen either way.
        EXPECT_EQ(r.pay.overtimePay[0], ParseTimeText(month.panel.overtime) * 1500 / 60) << c.standardWork;
    }
}

// Pay amounts beyond 32 bits are shown in full.
TEST(AbsurdValues, PayAmountsAreShownInFull) {
    PaySettings pay = PayAt(2147483647);
    pay.kin[0] = 2147483647;  // base pay
    pay.kin[1] = 2147483647;  // allowance
    pay.kin[6] = 100;         // take-home rate
    MonthRecord month = PlainMonth();
    month.rows[0].clockIn = "9:00";
    month.rows[0].clockOut = "19:00";  // 2:00 of weekday overtime
    const MonthRecalculation r = RecalculateMonth(month, WorkRulesOf(NewUserSettings()), pay);
    EXPECT_EQ(r.pay.overtimePayTotal, 2 * std::int64_t{2147483647});
    EXPECT_EQ(r.pay.gross, 4 * std::int64_t{2147483647} + 15000);
    EXPECT_EQ(r.pay.takeHome, r.pay.gross);
    std::map<std::string, std::string> shown;
    for (const PayField& field : PayFieldTexts(r.totals, r.pay, pay)) shown[field.name] = field.text;
    EXPECT_EQ(shown["ZanKinMemo"], "4,294,967,294");
    EXPECT_EQ(shown["SikyuMemo"], "8,589,949,588");
    EXPECT_EQ(shown["TedoriMemo"], "8,589,949,588");
}

}  // namespace
}  // namespace zazeri
