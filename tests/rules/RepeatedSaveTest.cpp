// Saving a month is recalculating it and writing its file; the file a second save writes must be the one
// the first wrote, whatever the month holds. These tests save random months, odd times included, twice.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/Cp932.h"
#include "fuzz/MonthSave.h"
#include "rules/DayKind.h"

namespace zazeri {
namespace {

std::string SaveOnce(const std::string& bytes, const WorkRules& rules, const PaySettings& pay) {
    return testing::SaveMonthFile(bytes, rules, pay).bytes;
}

class RandomMonths {
  public:
    explicit RandomMonths(unsigned seed) : rng_(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    // Plain clock times most of the time; otherwise the times that sit on the edges of the register's
    // two days, typed forms, garbage and absurd durations.
    std::string Time() {
        static const char* const kOdd[] = {"",      "0:00",   "0",     "24:00", "25:00",       "0:30",
                                           "47:59", "48:00",  "48:01", "99:59", "35791394:00", "-35791394:07",
                                           "-1:30", "123:45", "ab",    "8.5",   "1230",        " 9:00 "};
        if (Chance(70)) return FormatTimeText(Between(0, 48 * 12) * 5, 2, Chance(20));
        return kOdd[Between(0, std::size(kOdd) - 1)];
    }

    std::string Mark() {
        if (Chance(10)) return Cp932Literal("休");
        return DayKindMark(static_cast<DayKind>(Between(0, kDayKindCount - 1)));
    }

    std::string Hand() { return Chance(15) ? "*" : ""; }

    std::string MonthFile() {
        const int days = Between(28, 31);
        SectionedFile file;
        file.Write("System", "LastDay", std::to_string(days));
        file.Write("System", "SyukinDay", "0.0");
        file.Write("System", "ZazeriTime", Time());
        file.Write("System", "ShinyaTime", Time());
        for (int day = 1; day <= days; ++day) {
            DayRecord row;
            row.date = "4/" + PadNumber(day, 2, ' ');
            row.mark = Mark();
            row.clockIn = Time();
            row.clockOut = Time();
            row.overtime = Time();
            row.lateNight = Time();
            row.workTime = Time();
            row.overtimeHand = Hand();
            row.lateNightHand = Hand();
            row.workTimeHand = Hand();
            row.legalHoliday = Hand();
            row.memo = Chance(10) ? Cp932Literal("会議,出張") : "";
            file.Write("DayData", std::to_string(day), DayLine(row));
        }
        return file.Serialise();
    }

    WorkRules Rules() {
        SettingsRecord texts = NewUserSettings();
        if (Chance(30)) texts.fullDayStandardWork.first = Time();  // standard work, as flex time measures it
        if (Chance(20)) texts.compensatoryDeduction.first = Time();
        if (Chance(20)) texts.morningLeaveStandardWork.first = Time();
        texts.flexTime = Chance(40);
        texts.calcTimeAdjust = Chance(30);
        texts.startAdjustSelect = Between(0, 3);
        texts.startTime2 = Between(0, 6);
        texts.endAdjustSelect = Between(0, 3);
        texts.endTime2 = Between(0, 6);
        texts.zazeriAdjustSelect = Between(0, 3);
        texts.zazeriTime2 = Between(0, 6);
        texts.daikyuZanCalc = Chance(50);
        texts.yuukyuKinmu = Chance(50);
        texts.hankyu05 = Chance(50);
        return WorkRulesOf(texts);
    }

  private:
    std::mt19937 rng_;
};

PaySettings SomePay() {
    PaySettings pay;
    pay.kin = {200000, 20000, 15000, 1500, 1750, 230000, 80, 1500, 1750, 0, 1750, 2000};
    pay.targetTime = "20:00";
    return pay;
}

TEST(RepeatedSave, SavingTwiceWritesWhatSavingOnceWrote) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        RandomMonths random(seed);
        const std::string typed = random.MonthFile();
        const WorkRules rules = random.Rules();
        const std::string once = SaveOnce(typed, rules, SomePay());
        const std::string twice = SaveOnce(once, rules, SomePay());
        ASSERT_EQ(once, twice) << "seed " << seed << "\n" << typed;
    }
}

// A clock-out that already lies on the next day stays there: only a typed clock-out before the clock-in
// is moved by 24 hours, once.
TEST(RepeatedSave, ClockOutOnTheNextDayMovesOnce) {
    struct Case {
        const char* in;
        const char* out;
        const char* saved;
    };
    const Case cases[] = {
        {"25:00", "0:30", "24:30"},                              // before the clock-in: the next day
        {"25:00", "24:30", "24:30"},                             // already past midnight: as it is
        {"22:00", "1:30", "25:30"},  {"9:00", "9:00", "33:00"},  // a whole day
        {"30:00", "24:00", "24:00"}, {"23:59", "23:58", "47:58"},
    };
    for (const Case& c : cases) {
        MonthRecord month;
        month.dayCount = 28;
        for (int i = 0; i < 28; ++i) month.rows[i].mark = "  ";
        month.rows[0].clockIn = c.in;
        month.rows[0].clockOut = c.out;
        for (int save = 1; save <= 3; ++save) {
            RecalculateMonth(month, WorkRulesOf(NewUserSettings()), SomePay());
            EXPECT_EQ(TrimBlanks(month.rows[0].clockOut), c.saved)
                << c.in << " " << c.out << " save " << save;
        }
    }
}

}  // namespace
}  // namespace zazeri
