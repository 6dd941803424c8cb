/*
 * Turns a month's totals and the pay settings into the pay window's figures and field texts.
 * ComputePayFigures prices each overtime kind at its Kin rate and moves the hours beyond the 60th
 * to their own rate where one is set. It then builds gross and take-home pay, the gap to the
 * target and the averages. PayFieldTexts formats those figures, together with the totals and
 * settings, into CP932 field texts in window order.
 */
#include "rules/PayFigures.h"

#include <algorithm>
#include <cmath>

#include "core/Cp932.h"
#include "core/MonthFile.h"

namespace zazeri {
namespace {

// Whole minutes, halves to the even neighbour (8:00 and 8:01 average to 8:00).
MinuteCount AverageHalfEven(MinuteCount sum, int count) {
    // std::nearbyint rounds in the current floating-point mode, which is to-nearest-even unless
    // something changes it; the one caller keeps count above zero.
    return static_cast<MinuteCount>(std::nearbyint(static_cast<double>(sum) / count));
}

std::string Time(std::int64_t minutes) {
    return MonthTotalText(minutes);
}

// The hours of a total as the pay rates read it: through its time text, so 10:30 is exactly 10.5.
double HoursOf(MinuteCount total) {
    // Example: 630 minutes becomes "10:30" and then 10.5 hours, so at a rate of 1500 that kind
    // pays 15750.
    return TimeTextToHours(Time(total));
}

std::string Amount(std::int64_t yen) {
    return GroupDigits(yen);
}

// A rate that may be left to the ordinary one: then the field is empty.
std::string Rate(const std::optional<std::int32_t>& yen) {
    return yen ? Amount(*yen) : std::string();
}

}  // namespace

PayFigures ComputePayFigures(const MonthTotals& totals, const PaySettings& s) {
    PayFigures f;
    // The arrays follow the order of PayFigures::overtimePay: weekday, holiday and legal-holiday,
    // each normal then late-night. rateKeys holds the Kin numbers of those six rates, the ones
    // labelled 平日普通 … 法定深夜 below.
    const MinuteCount totalsByKind[6] = {totals.overtime[0],  totals.lateNight[0], totals.overtime[1],
                                         totals.lateNight[1], totals.overtime[2],  totals.lateNight[2]};
    const MinuteCount beyond60ByKind[6] = {totals.overtimeBeyond60[0], totals.lateNightBeyond60[0],
                                           totals.overtimeBeyond60[1], totals.lateNightBeyond60[1],
                                           totals.overtimeBeyond60[2], totals.lateNightBeyond60[2]};
    const int rateKeys[6] = {4, 5, 8, 9, 11, 12};
    for (int i = 0; i < 6; ++i) {
        // Hours beyond 60 with a rate of their own leave their kind's ordinary rate.
        const bool apart = s.beyond60Rate[i % 2].has_value();
        // Even i are normal kinds and odd i late-night, hence i % 2. Example: 70:00 of weekday
        // normal with 10:00 beyond 60 and a normal beyond-60 rate leaves 60:00 at Kin(4).
        const MinuteCount minutes = totalsByKind[i] - (apart ? beyond60ByKind[i] : 0);
        f.overtimePay[i] = RoundHalfAwayWide(HoursOf(minutes) * s.Kin(rateKeys[i]));
        f.overtimePayTotal += f.overtimePay[i];
    }
    // The beyond-60 hours are priced from the totals' own sums of each kind; a kind without a rate
    // keeps 0, its hours already paid above.
    const MinuteCount beyond60[2] = {totals.OvertimeBeyond60(), totals.LateNightBeyond60()};
    for (int kind = 0; kind < 2; ++kind) {
        if (!s.beyond60Rate[kind]) continue;
        f.beyond60Pay[kind] = RoundHalfAwayWide(HoursOf(beyond60[kind]) * *s.beyond60Rate[kind]);
        f.overtimePayTotal += f.beyond60Pay[kind];
    }
    // Kin 1 to 3 are widened to 64 bits before adding, so the int32 settings cannot overflow the
    // sum.
    f.gross = std::int64_t{s.Kin(1)} + s.Kin(2) + s.Kin(3) + f.overtimePayTotal;
    // The share is held well inside 64 bits so that taking the deduction off cannot overflow; only absurd
    // rates come near the limit.
    constexpr std::int64_t kShareLimit = std::int64_t{1} << 62;
    // Kin(7) is the percentage of gross that reaches take-home, and Kin(10) comes off after it.
    // Example: gross 300000 at 80 is 240000, less 20000 gives 220000.
    const std::int64_t share = RoundHalfAwayWide(static_cast<double>(f.gross) * s.Kin(7) / 100.0);
    f.takeHome = std::clamp(share, -kShareLimit, kShareLimit) - s.Kin(10);

    std::int64_t remaining = 0;
    // Both branches give done minus target, so a shortfall is negative and its field turns red;
    // 20:00 done against a 30:00 target gives -600.
    if (s.targetIsTime) {
        remaining =
            std::int64_t{totals.OvertimeTotal()} + totals.LateNightTotal() - ParseTimeText(s.targetTime);
    } else if (s.Kin(4) != 0 && s.Kin(7) != 0) {
        // The weekday overtime whose pay would close the gap to the target take-home pay.
        const double gap = static_cast<double>(std::int64_t{s.Kin(6)} - f.takeHome);
        // Yen over the weekday rate Kin(4) gives hours of gross pay, 100 / Kin(7) scales them to
        // reach the take-home gap, and 60 makes minutes. Example: gap 12000, rate 2000, share 80
        // gives -450, that is 7:30 missing. With either setting zero the figure stays 0.
        remaining = RoundHalfAwayWide(-gap * 100 * 60 / s.Kin(4) / s.Kin(7));
    }
    // Held between the floor and the most the three-digit 目標 field shows.
    f.targetRemaining = static_cast<MinuteCount>(
        std::clamp<std::int64_t>(remaining, kTargetRemainingFloor, TimeFieldLimit(3)));

    // Without a normal working day the three averages stay 0.
    if (const int n = totals.normalWorkingDays; n > 0) {
        f.averageClockIn = AverageHalfEven(totals.clockInSum, n);
        f.averageClockOut = AverageHalfEven(totals.clockOutSum, n);
        f.averageOvertime = AverageHalfEven(totals.overtimeSum, n);
    }
    return f;
}

std::vector<PayField> PayFieldTexts(const MonthTotals& t, const PayFigures& f, const PaySettings& s) {
    // The captions are converted to CP932 once and shared by every later call.
    static const std::string kSettingsGroup = Cp932Literal("金額設定");
    static const std::string kWorkGroup = Cp932Literal("勤務状態");
    static const std::string kTotalGroup = Cp932Literal("合計金額");
    // Day counts pass through FormatDayCount with the half-day setting; the leave days below skip
    // it and show the plain decimal.
    const auto days = [&](float value) {
        return FormatDayCount(FormatDecimal(0, 1, value), s.halfDayLeaveAsHalf);
    };

    std::vector<PayField> fields;
    const auto add = [&](const std::string& group, const char* label, const char* name, std::string text,
                         bool enabled = true) {
        fields.push_back({group, Cp932Literal(label), name, std::move(text), enabled, false});
    };
    const auto addTime = [&](const std::string& group, const char* label, const char* name, std::string text,
                             bool enabled = true) {
        // Red is judged by parsing the field's own text back, so the stored target time is judged
        // the same way as the computed times.
        const bool red = ParseTimeText(text) < 0;
        fields.push_back({group, Cp932Literal(label), name, std::move(text), enabled, red});
    };

    add(kSettingsGroup, "基本給", "KihonMemo", Amount(s.Kin(1)));
    add(kSettingsGroup, "手当金額", "TeateMemo", Amount(s.Kin(2)));
    add(kSettingsGroup, "その他", "ElseMemo", Amount(s.Kin(3)));
    add(kSettingsGroup, "平日普通", "ZanMemo", Amount(s.Kin(4)));
    add(kSettingsGroup, "平日深夜", "SZanMemo", Amount(s.Kin(5)));
    add(kSettingsGroup, "休日普通", "KZanMemo", Amount(s.Kin(8)));
    add(kSettingsGroup, "休日深夜", "KSZanMemo", Amount(s.Kin(9)));
    add(kSettingsGroup, "法定普通", "HZanMemo", Amount(s.Kin(11)));
    add(kSettingsGroup, "法定深夜", "HSZanMemo", Amount(s.Kin(12)));
    // The beyond-60 rate fields are empty and disabled without a rate; the two target fields are
    // enabled one at a time by targetIsTime.
    add(kSettingsGroup, "60h超普通", "Zan60Memo", Rate(s.beyond60Rate[0]), s.beyond60Rate[0].has_value());
    add(kSettingsGroup, "60h超深夜", "SZan60Memo", Rate(s.beyond60Rate[1]), s.beyond60Rate[1].has_value());
    add(kSettingsGroup, "天引き", "TenbikiMemo", Amount(s.Kin(10)));
    add(kSettingsGroup, "目標手取", "MokuMemo", Amount(s.Kin(6)), !s.targetIsTime);
    addTime(kSettingsGroup, "目標残業", "MokuTimeMemo", s.targetTime, s.targetIsTime);
    add(kSettingsGroup, "掛け率", "KakeMemo", Amount(s.Kin(7)));

    add(kWorkGroup, "会社平日", "HeijituMemo", days(t.nonHolidayDays));
    add(kWorkGroup, "会社休日", "KyujituMemo", days(t.holidayDays));
    add(kWorkGroup, "平日出勤", "HeiSyukinMemo", days(t.nonHolidayAttendance));
    add(kWorkGroup, "休日出勤", "KyuSyukinMemo", days(t.holidayAttendance));
    add(kWorkGroup, "出勤合計", "SyukinKeiMemo", days(t.totalAttendance));
    add(kWorkGroup, "有給休暇", "YuuKyuMemo", FormatDecimal(0, 1, t.leaveDays));
    add(kWorkGroup, "代休日数", "DaikyuMemo", days(t.compensatoryDays));
    add(kWorkGroup, "欠勤日数", "KeeKinMemo", days(t.absenceDays));
    add(kWorkGroup, "月計日数", "GeeKeiMemo", days(t.days));
    add(kWorkGroup, "遅刻日数", "ChikokuMemo", std::to_string(t.lateArrivals), !s.flexTime);
    add(kWorkGroup, "早退日数", "SoutaiMemo", std::to_string(t.earlyLeaves), !s.flexTime);
    addTime(kWorkGroup, "平日普通", "ZanTMemo", Time(t.overtime[0]));
    addTime(kWorkGroup, "平日深夜", "SZanTMemo", Time(t.lateNight[0]));
    addTime(kWorkGroup, "休日普通", "KZanTMemo", Time(t.overtime[1]));
    addTime(kWorkGroup, "休日深夜", "KSZanTMemo", Time(t.lateNight[1]));
    addTime(kWorkGroup, "法定普通", "HZanTMemo", Time(t.overtime[2]));
    addTime(kWorkGroup, "法定深夜", "HSZanTMemo", Time(t.lateNight[2]));
    addTime(kWorkGroup, "60h超普通", "Zan60TMemo", Time(t.OvertimeBeyond60()));
    addTime(kWorkGroup, "60h超深夜", "SZan60TMemo", Time(t.LateNightBeyond60()));
    addTime(kWorkGroup, "普通合計", "TZanTMemo", Time(t.OvertimeTotal()));
    addTime(kWorkGroup, "深夜合計", "TSZanTMemo", Time(t.LateNightTotal()));
    addTime(kWorkGroup, "残業合計", "TKeiTMemo", Time(t.OvertimeTotal() + t.LateNightTotal()));
    addTime(kWorkGroup, "勤務時間", "KinmuTimeMemo", Time(t.WorkTimeTotal()));
    addTime(kWorkGroup, "平均出社", "SyusyaMemo", Time(f.averageClockIn));
    addTime(kWorkGroup, "平均退社", "TaisyaMemo", Time(f.averageClockOut));
    addTime(kWorkGroup, "平均残業", "ZanheiMemo", Time(f.averageOvertime));
    addTime(kWorkGroup, "目標まで", "MokuTMemo", Time(f.targetRemaining));

    add(kTotalGroup, "残業手当", "ZanKinMemo", Amount(f.overtimePayTotal));
    // This share is part of 残業手当 above, not added to it.
    add(kTotalGroup, "うち60h超", "ZanKin60Memo", Amount(f.beyond60Pay[0] + f.beyond60Pay[1]),
        s.beyond60Rate[0] || s.beyond60Rate[1]);
    add(kTotalGroup, "支給合計", "SikyuMemo", Amount(f.gross));
    add(kTotalGroup, "手取金額", "TedoriMemo", Amount(f.takeHome));
    return fields;
}

}  // namespace zazeri
