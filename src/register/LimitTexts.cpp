/*
 * Builds the CP932 texts shown for the overtime agreement's limits. LimitCheckText renders one
 * check as caption, figure against limit and level; LimitStandingTip puts a heading line first,
 * then one such line per check, the month's holiday work, the register-versus-law counts and a
 * note on unreadable months, and always ends with LawCountNote. LimitYearSummaryText builds the
 * year summary from a LimitSummary in the same manner. OvertimeCountsText returns "" when both
 * counts agree, so callers add its line only when it is non-empty.
 */
#include "register/LimitTexts.h"

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

// Gives " figure / limit" with a leading blank so it can follow a caption directly; the limit
// arrives as text, so each caller formats it itself.
std::string Of(std::int64_t figure, const std::string& limit) {
    return " " + LimitTimeText(figure) + " / " + limit;
}

}  // namespace

std::string LimitCheckText(const LimitCheckResult& c, const LimitSettings& s) {
    std::string line;
    switch (c.check) {
        case LimitCheck::kMonth:
            line = Cp932Literal("今月の時間外労働") + Of(c.figure, LimitTimeText(c.limit));
            break;
        case LimitCheck::kSpecialMonth:
            line = Cp932Literal("今月の時間外＋休日労働") + Of(c.figure, LimitTimeText(c.limit)) +
                   Cp932Literal(" 未満");
            // Without a special clause this limit is the legal one, so the line is marked as such.
            if (!s.specialClause) line += Cp932Literal("（法定）");
            break;
        case LimitCheck::kYear:
        // Both year checks share one line; only the ordinary year check under a special clause
        // gets a label that tells it apart from the special year limit.
        case LimitCheck::kSpecialYear:
            line = Cp932Literal(c.check == LimitCheck::kYear && s.specialClause ? "年度の累計（通常の上限）"
                                                                                : "年度の累計") +
                   Of(c.figure, LimitTimeText(c.limit));
            break;
        case LimitCheck::kMonthsOver:
            // Figure and limit here are counts of months, not times, so they are written with
            // to_string: figure 7 and limit 6 give "... 7 / 6回".
            line = LimitTimeText(s.monthLimit) + Cp932Literal(" を超えた月 ") + std::to_string(c.figure) +
                   " / " + std::to_string(c.limit) + Cp932Literal("回");
            break;
        case LimitCheck::kAverage:
            line = Cp932Literal("2～6か月平均の最高");
            // averageMonths 0 means there is no earlier month to average with, so no figure is
            // shown.
            if (c.averageMonths == 0)
                line += Cp932Literal(" （前の月がまだありません）");
            else
                line += Of(c.figure, LimitTimeText(c.limit)) + Cp932Literal("（") +
                        std::to_string(c.averageMonths) + Cp932Literal("か月）");
            if (!s.specialClause) line += Cp932Literal("（法定）");
            break;
    }
    return line + "  " + LimitLevelCaption(c.level);
}

std::string LimitLevelCaption(LimitLevel level) {
    switch (level) {
        case LimitLevel::kWarn:
            return Cp932Literal("警告");
        case LimitLevel::kOver:
            return Cp932Literal("超過");
        case LimitLevel::kOk:
            // kOk leaves the switch and takes the return below it, as does any value not listed.
            break;
    }
    return Cp932Literal("範囲内");
}

std::string LimitStandingText(const LimitRow& row, const LimitSettings& settings, bool lineBreak) {
    // With lineBreak the text reads "36協定\n38:20/45:00"; without it, "36協定 38:20 / 45:00".
    return Cp932Literal("36協定") + (lineBreak ? "\n" : " ") + LimitTimeText(row.figures.overtime) +
           (lineBreak ? "/" : " / ") + LimitTimeText(settings.monthLimit);
}

std::string LimitStandingTip(const LimitRow& row, const LimitSettings& settings, const std::string& error) {
    // First month of the agreement year that holds the row's month, given the configured start
    // month.
    const YearMonth start = AgreementYearStart(row.month(), settings.yearStartMonth);
    std::string tip = Cp932Literal("36協定 ") + YearMonthLabel(row.month()) + "  " +
                      LimitLevelCaption(row.level) + Cp932Literal("（年度 ") + YearMonthLabel(start) +
                      Cp932Literal("～、特別条項") +
                      Cp932Literal(settings.specialClause ? "あり）" : "なし）");
    for (const LimitCheckResult& c : row.checks) tip += "\n" + LimitCheckText(c, settings);
    if (row.figures.legalHolidayWork > 0)
        tip += "\n" + Cp932Literal("（今月の休日労働 ") + LimitTimeText(row.figures.legalHolidayWork) +
               Cp932Literal("）");
    if (const std::string counts = OvertimeCountsText(row.figures.registerOvertime, row.figures.overtime);
        !counts.empty())
        tip += "\n" + counts;
    // The unreadable-month note appears when an error text is given or the row is incomplete; the
    // error text itself follows only when present.
    if (!error.empty() || !row.complete) {
        tip += "\n" + Cp932Literal("読めない月は0時間として数えています:");
        if (!error.empty()) tip += "\n" + error;
    }
    return tip + "\n" + LawCountNote();
}

std::string LimitYearSummaryText(const Period& year, const LimitSummary& summary,
                                 const LimitSettings& settings) {
    std::string text = Cp932Literal("36協定 ") + YearMonthLabel(year.start) + Cp932Literal("～") +
                       YearMonthLabel(year.end) + "  " + LimitLevelCaption(summary.level);
    if (!summary.complete) text += Cp932Literal("（読めない月あり）");
    text += "\n" + Cp932Literal("時間外 ") + LimitTimeText(summary.overtime) + " / " +
            LimitTimeText(settings.specialClause ? settings.specialYearLimit : settings.yearLimit);
    if (summary.legalHolidayWork > 0)
        text += Cp932Literal("、休日労働 ") + LimitTimeText(summary.legalHolidayWork);
    text += "\n" + LimitTimeText(settings.monthLimit) + Cp932Literal(" 超 ") +
            std::to_string(summary.monthsOver) + Cp932Literal("か月");
    if (settings.specialClause) text += " / " + std::to_string(settings.monthsOverAllowed);
    if (summary.highestAverageMonths > 0) {
        text += Cp932Literal("、最高平均 ") + LimitTimeText(summary.highestAverage);
        // Without a special clause the highest average is compared against the legal average
        // limit.
        text += " / " + LimitTimeText(settings.specialClause ? settings.averageLimit : kLawAverageLimit);
        text += Cp932Literal("（") + std::to_string(summary.highestAverageMonths) + Cp932Literal("か月 ") +
                YearMonthLabel(summary.highestAverageEnd) + Cp932Literal("まで）");
    }
    if (const std::string counts = OvertimeCountsText(summary.registerOvertime, summary.overtime);
        !counts.empty())
        text += "\n" + counts;
    return text;
}

std::string OvertimeCountsText(std::int64_t registerOvertime, std::int64_t statutoryOvertime) {
    if (registerOvertime == statutoryOvertime) return "";
    return Cp932Literal("所定外 ") + LimitTimeText(registerOvertime) + Cp932Literal(" / 法定外 ") +
           LimitTimeText(statutoryOvertime) + "\n" +
           Cp932Literal(
               "所定外は定時を超えた時間（代休の減算を含む）、法定外は1日8時間・週40時間を超えて働いた時間で"
               "す。");
}

std::string LawCountNote() {
    return Cp932Literal(
        "判定は法定外（1日8時間・週40時間を超えた実労働時間、法定休日は別）で行います。\n"
        "100時間未満と2～6か月平均80時間以下は法定の上限で、特別条項がなくても判定します。");
}

}  // namespace zazeri
