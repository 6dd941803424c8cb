/*
 * Tests of the engine's text routines on CP932 strings. They cover width normalising;
 * whole-number, time and decimal parsing; time formatting, clamping and rounding; fixed-width
 * cuts; and money and calendar helpers. Most tests are tables of cases run through one routine,
 * with the input in the failure message. The last test feeds random bytes through every routine
 * and checks that any time read survives a format and a parse.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/Cp932.h"
#include "core/TextForms.h"

namespace zazeri {
namespace {

// Test texts are written in UTF-8 and compared as the engine holds them, in CP932.
std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// Each range is written whole, first and last member included, so that a range cut one short shows; the
// unassigned codes just outside the digit and letter ranges stay as they are.
TEST(NormaliseWidth, FullWidthSignsDigitsAndLettersBecomeSingleBytes) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Full-width and ASCII lower-case letters come out upper case, the yen sign becomes a
    // backslash and the geta mark becomes "=".
    const Case cases[] = {
        {J("０１２３４５６７８９"), "0123456789"},
        {J("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {J("ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"abcdefghijklmnopqrstuvwxyz-1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ-1"},
        {J("　，．：；？！＾／～｜‘’“”（）［］｛｝＋－＝＜＞′″＄％＃＆＊＠"),
         " ,.:;?!^/~|''\"\"()[]{}+-=<>'\"$%#&*@"},
        {J("８：００"), "8:00"},
        {J("￥"), "\\"},
        {J("〓"), "="},      // the geta mark
        {J("〒"), J("〒")},  // 0x81A7 is not in the table
        {J("∥"), J("∥")},    // 0x8161, between ～ and ｜
        {"\x82\x4E\x82\x59\x82\x5F\x82\x7A\x82\x80\x82\x9B",
         "\x82\x4E\x82\x59\x82\x5F\x82\x7A\x82\x80\x82\x9B"},
        {J("有給ａ"), J("有給") + "A"},
        {"8\x81", "8\x81"},  // a lone lead byte at the end is kept
    };
    // Failures print the text in UTF-8 so that it can be read.
    for (const Case& c : cases) EXPECT_EQ(NormaliseWidth(c.text), c.expected) << Cp932ToUtf8(c.text);
}

TEST(ParseIntDef, ReadsWholeNumbersOrGivesTheDefault) {
    struct Case {
        std::string text;
        std::int32_t expected;
    };
    // Spaces around a number are ignored, and full-width digits and minus are read. "$" starts
    // hexadecimal in either case, and 32 hex bits wrap to a negative int32. A decimal past the
    // int32 range, a ninth hex digit or any stray character gives the default, here -1.
    const Case cases[] = {
        {"12", 12},
        {" -3 ", -3},
        {"+7", 7},
        {J("１２"), 12},
        {J("１２３４５６７８９０"), 1234567890},  // every full-width digit, as typed
        {J("－０９"), -9},
        {"$FF", 255},
        {"$ff", 255},
        {"$AbCdEf", 11259375},       // every hexadecimal letter in either case
        {"$90aBcDeF", -1867788817},  // stored as 32 bits
        {"$G", -1},
        {"$g", -1},
        {"$80000005", -2147483643},
        {"", -1},
        {"1.5", -1},
        {"1 2", -1},
        {"abc", -1},
        {"-", -1},
        {"$", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", -1},
        {"99999999999", -1},
        {"$123456789", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseIntDef(c.text, -1), c.expected) << c.text;
}

TEST(ParseTimeText, TypedFormsGiveMinutes) {
    struct Case {
        std::string text;
        MinuteCount expected;
    };
    // Bare digits are split from the right: "1230" is 12*60+30 = 750 and "12345" is 123*60+45 =
    // 7425, but one or two digits are whole hours, so "30" is 1800. Minutes are not checked
    // against 59, so "7:75" gives 495. "8.5" is 8 hours 5 minutes, and a minus anywhere makes the
    // value negative, so "8-30" is -510. Text that does not read gives 0.
    const Case cases[] = {
        {"8:00", 480},
        {"800", 480},
        {"8.00", 480},
        {J("８：００"), 480},
        {"8", 480},
        {"0800", 480},
        {"1230", 750},
        {"12345", 7425},
        {"8.5", 485},
        {"8:", 480},
        {":30", 30},
        {"-1:30", -90},
        {J("－１：３０"), -90},
        {"8-30", -510},
        {"", 0},
        {"ab", 0},
        {"24:00", 1440},
        {"30", 1800},
        {"7:75", 495},
        {" 8:00 ", 480},
        {"25:30", 1530},
        {"99999999999", 0},
        {"-0:45", -45},
        // A clock time typed in full-width digits keeps its value, whichever digits it holds.
        {J("０：０９"), 9},
        {J("１２３４"), 754},
        {J("５６．７８"), 3438},
        {J("９：５９"), 599},
        {J("２３：４５"), 1425},
        {J("８９"), 5340},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTimeText(c.text), c.expected) << c.text;
}

TEST(FormatTimeText, WritesHoursRightAlignedWithTheSignBeforeThem) {
    // The second argument is the number of hour digits, and the sign takes a pad place, so -90 at
    // width 3 is " -1:30". Zero gives empty text unless the third argument asks for " 0:00".
    EXPECT_EQ(FormatTimeText(480, 2, false), " 8:00");
    EXPECT_EQ(FormatTimeText(0, 2, false), "");
    EXPECT_EQ(FormatTimeText(0, 2, true), " 0:00");
    EXPECT_EQ(FormatTimeText(-90, 2, false), "-1:30");
    EXPECT_EQ(FormatTimeText(-90, 3, false), " -1:30");
    EXPECT_EQ(FormatTimeText(1530, 2, false), "25:30");
    EXPECT_EQ(FormatTimeText(-5940, 3, false), "-99:00");
    EXPECT_EQ(FormatTimeText(5730, 3, false), " 95:30");
    // A negative value that fills the hour field stays readable as negative.
    EXPECT_EQ(ParseTimeText(FormatTimeText(-600, 2, false)), -600);
    // INT32_MIN has no positive counterpart, yet its text still starts with the sign.
    EXPECT_EQ(FormatTimeText(INT32_MIN, 3, false).front(), '-');
}

// A value beyond a field is held at the most the field shows, so its text reads back as the value.
TEST(TimeField, ValuesAreHeldAtTheFieldWidth) {
    struct Case {
        std::int64_t minutes;
        int width;
        MinuteCount held;
        std::string text;
    };
    // The held value is the largest the hour digits show, plus 59 minutes: width 2 gives 99*60+59
    // = 5999, width 3 gives 59999 and width 5 gives 5999999, with the same on the negative side.
    // Values in range, such as 1530, are kept.
    const Case cases[] = {
        {2147483640, 2, 5999, "99:59"},
        {-2147483647, 2, -5999, "-99:59"},
        {6000, 2, 5999, "99:59"},
        {5999, 2, 5999, "99:59"},
        {-600, 2, -600, "-10:00"},
        {2147483640, 3, 59999, "999:59"},
        {-2147483647, 3, -59999, "-999:59"},
        {59940, 3, 59940, "999:00"},
        {INT64_MAX, 5, 5999999, "99999:59"},
        {2 * 2147483647LL, 5, 5999999, "99999:59"},
        {1530, 2, 1530, "25:30"},
        {0, 3, 0, "  0:00"},
    };
    // Each case checks the clamp, the text at that width, and that the text parses back to the
    // held value.
    for (const Case& c : cases) {
        EXPECT_EQ(ClampToTimeField(c.minutes, c.width), c.held) << c.minutes << " width " << c.width;
        EXPECT_EQ(FormatTimeText(c.held, c.width, true), c.text) << c.minutes << " width " << c.width;
        EXPECT_EQ(ParseTimeText(c.text), c.held) << c.text;
    }
}

TEST(RoundTimeText, RoundsToTheUnitInEachMode) {
    struct Case {
        std::string text;
        int mode;
        int unit;
        std::string expected;
    };
    // Down goes to the lower value, so -1:15 becomes -1:20, while up gives -1:10. Nearest takes a
    // half away from zero, so " 8:15" gives 8:20 and " 8:03" with unit 6 gives 8:06. A zero result
    // is written as empty text, and an unknown mode such as 9, or a unit of 0, leaves the text as
    // it is.
    const Case cases[] = {
        {" 8:14", kRoundDown, 10, " 8:10"},
        {" 8:14", kRoundNearest, 10, " 8:10"},
        {" 8:14", kRoundUp, 10, " 8:20"},
        {" 8:15", kRoundNearest, 10, " 8:20"},
        {" 8:55", kRoundUp, 10, " 9:00"},
        {"-1:15", kRoundDown, 10, "-1:20"},
        {"-1:15", kRoundUp, 10, "-1:10"},
        {"-1:15", kRoundNearest, 10, "-1:20"},
        {"-0:05", kRoundUp, 10, ""},
        {" 8:03", kRoundNearest, 6, " 8:06"},
        {" 8:02", kRoundNearest, 6, " 8:00"},
        {" 8:14", kRoundNone, 10, " 8:14"},
        {" 0:00", kRoundNone, 10, ""},
        {"", kRoundUp, 15, ""},
        {"23:59", kRoundUp, 60, "24:00"},
        {" 8:14", 9, 10, " 8:14"},
        {" 8:14", kRoundDown, 0, " 8:14"},
        {"25:40", kRoundDown, 15, "25:30"},
        // Rounding up past the two-digit hours stops at the most the field shows.
        {"99:59", kRoundUp, 10, "99:59"},
        {"-99:58", kRoundDown, 10, "-99:59"},
        {"99:40", kRoundNearest, 60, "99:59"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundTimeText(c.text, c.mode, c.unit), c.expected) << c.text << " mode " << c.mode;
}

TEST(RoundTimeText, UnitIndexOutsideTheListMeansNoRounding) {
    // RoundingUnit maps a list index to minutes, 0 to 5 and 6 to 60. Indexes 7 and -1 lie outside
    // the list, and the unit they give leaves the text unrounded.
    EXPECT_EQ(RoundingUnit(0), 5);
    EXPECT_EQ(RoundingUnit(6), 60);
    EXPECT_EQ(RoundTimeText(" 8:14", kRoundUp, RoundingUnit(7)), " 8:14");
    EXPECT_EQ(RoundTimeText(" 8:14", kRoundUp, RoundingUnit(-1)), " 8:14");
}

TEST(TimeTextToDecimal, HoursWithTwoDecimals) {
    // Minutes become hundredths of an hour: 20 minutes is 20/60 = 0.333, written as 1.33.
    EXPECT_EQ(TimeTextToDecimalText(" 1:30"), "1.50");
    EXPECT_EQ(TimeTextToDecimalText(" 1:20"), "1.33");
    EXPECT_EQ(TimeTextToDecimalText("-0:45"), "-0.75");
    EXPECT_EQ(TimeTextToDecimalText(" 95:30"), "95.50");
    EXPECT_DOUBLE_EQ(TimeTextToHours(" 1:30"), 1.5);
    // The part after the point is minutes, so "-2.15" is -(2+15/60) = -2.25 hours.
    EXPECT_DOUBLE_EQ(TimeTextToHours("-2.15"), -2.25);
    EXPECT_DOUBLE_EQ(TimeTextToHours("3"), 3.0);
    EXPECT_EQ(DecimalTimeIfAsked(" 1:30", true), "1.50");
    EXPECT_EQ(DecimalTimeIfAsked(" 1:30", false), " 1:30");
    // Blank text is passed through unchanged even when decimals are asked for.
    EXPECT_EQ(DecimalTimeIfAsked("   ", true), "   ");
}

TEST(Decimals, ParseRoundsHalvesAwayFromZero) {
    // Arguments are the text, the digits to keep and the default. Halves round away from zero, so
    // 0.25 gives 0.3 and -0.25 gives -0.3. Text that is not a plain decimal, "inf" and a comma
    // point included, gives the default of 9.
    EXPECT_FLOAT_EQ(ParseDecimalDef("-0.5", 1, 9), -0.5f);
    EXPECT_FLOAT_EQ(ParseDecimalDef(" 20.0 ", 1, 9), 20.0f);
    EXPECT_FLOAT_EQ(ParseDecimalDef("0.25", 1, 9), 0.3f);
    EXPECT_FLOAT_EQ(ParseDecimalDef("-0.25", 1, 9), -0.3f);
    EXPECT_FLOAT_EQ(ParseDecimalDef("20.45", 1, 9), 20.5f);
    EXPECT_FLOAT_EQ(ParseDecimalDef(J("１．５"), 1, 9), 1.5f);
    EXPECT_FLOAT_EQ(ParseDecimalDef("0.96", 1, 9), 1.0f);
    EXPECT_FLOAT_EQ(ParseDecimalDef("abc", 1, 9), 9.0f);
    EXPECT_FLOAT_EQ(ParseDecimalDef("", 1, 9), 9.0f);
    EXPECT_FLOAT_EQ(ParseDecimalDef("inf", 1, 9), 9.0f);
    EXPECT_FLOAT_EQ(ParseDecimalDef("1,5", 1, 9), 9.0f);
}

TEST(Decimals, FormatRightAlignsAndRoundsHalvesAway) {
    // Arguments are the width, the digits and the value, right-aligned in the width. -0.04 rounds
    // to zero and is written without a sign, and NaN gives empty text.
    EXPECT_EQ(FormatDecimal(0, 2, 1.5), "1.50");
    EXPECT_EQ(FormatDecimal(6, 1, 20.5), "  20.5");
    EXPECT_EQ(FormatDecimal(0, 1, 0.25), "0.3");
    EXPECT_EQ(FormatDecimal(0, 1, -0.25), "-0.3");
    EXPECT_EQ(FormatDecimal(0, 1, -0.04), "0.0");
    EXPECT_EQ(FormatDecimal(0, 0, 99.5), "100");
    EXPECT_EQ(FormatDecimal(0, 1, 19.6f), "19.6");
    EXPECT_EQ(FormatDecimal(0, 1, 1234567.0), "1234567.0");
    EXPECT_EQ(FormatDecimal(0, 1, 0.0), "0.0");
    EXPECT_EQ(FormatDecimal(4, 1, std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(FormatDayCount, OneDecimalOrWholeDaysInTheSameWidth) {
    // With whole days asked for, 20.5 rounds half away to 21 and is padded back to the input's
    // six-character width.
    EXPECT_EQ(FormatDayCount("  20.5", true), "  20.5");
    EXPECT_EQ(FormatDayCount("  20.5", false), "    21");
    EXPECT_EQ(FormatDayCount("  20.4", false), "    20");
    EXPECT_EQ(FormatDayCount("", false), "");
}

TEST(Numbers, RoundingAndPadding) {
    // Values past range saturate, at INT32_MAX for the int result and at INT64_MAX for the wide
    // one.
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    EXPECT_EQ(RoundHalfAway(2.49), 2);
    EXPECT_EQ(RoundHalfAway(1e30), INT32_MAX);
    EXPECT_EQ(RoundHalfAwayWide(4294967294.5), 4294967295LL);
    EXPECT_EQ(RoundHalfAwayWide(-4294967294.5), -4294967295LL);
    EXPECT_EQ(RoundHalfAwayWide(1e30), INT64_MAX);
    // When the number is wider than the field, only its rightmost digits are kept, so 123 in a
    // width of 2 gives "23".
    EXPECT_EQ(PadNumber(123, 2), "23");
    EXPECT_EQ(PadNumber(7, 4, '0'), "0007");
    EXPECT_EQ(PadNumber(5, 3), "  5");
}

TEST(Money, GroupThousandsAndRemoveCommas) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"1234567", "1,234,567"}, {"-123456", "-123,456"}, {"999", "999"},      {"abc", "0"},
        {"-1000", "-1,000"},      {"-100", "-100"},        {" 1000 ", "1,000"}, {"0", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupThousands(c.text), c.expected) << c.text;
    EXPECT_EQ(RemoveCommas(" 1,234,567 "), "1234567");
    // Amounts the register computes may pass 32 bits.
    EXPECT_EQ(GroupDigits(8589949588), "8,589,949,588");
    EXPECT_EQ(GroupDigits(-2147483649), "-2,147,483,649");
    EXPECT_EQ(GroupDigits(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(GroupDigits(-100), "-100");
    EXPECT_EQ(GroupThousands(RemoveCommas("250,750")), "250,750");
}

TEST(FixedWidth, CutsCountBytesAndNeverSplitACharacter) {
    const std::string yu = J("有");  // two bytes
    // Widths count bytes. PadLeftFixed keeps the rightmost bytes and PadRightFixed the leftmost.
    // Where a cut would split a two-byte character, that half is dropped and a space takes its
    // place, as "abc" plus the two-byte character cut to 4 gives "abc ".
    EXPECT_EQ(PadLeftFixed("12", 5), "   12");
    EXPECT_EQ(PadLeftFixed("123456", 3), "456");
    EXPECT_EQ(PadLeftFixed("a" + yu + "b", 3), yu + "b");
    EXPECT_EQ(PadLeftFixed(yu + "bc", 3), " bc");  // the trail byte alone would be garbage
    EXPECT_EQ(PadRightFixed("ab", 4), "ab  ");
    EXPECT_EQ(PadRightFixed("abcdef", 4), "abcd");
    EXPECT_EQ(PadRightFixed("abc" + yu, 4), "abc ");
    EXPECT_EQ(PadRightFixed("ab" + yu + "c", 4), "ab" + yu);
    EXPECT_EQ(PadRightFixed(yu + yu + yu, 5), yu + yu + " ");
    EXPECT_EQ(RightText("abcdef", 2), "ef");
    EXPECT_EQ(RightText("ab", 5), "ab");
    EXPECT_EQ(LeftText("abcdef", 2), "ab");
}

TEST(Texts, ReplaceSplitReverse) {
    EXPECT_EQ(ReplaceAllText("a,b,,c", ",", "."), "a.b..c");
    EXPECT_EQ(ReplaceAllText("abc", "", "x"), "abc");
    // CsvField counts fields from 1, and an index of 0 or past the last field gives empty text.
    EXPECT_EQ(CsvField("a,b,c", 1), "a");
    EXPECT_EQ(CsvField("a,b,c", 3), "c");
    EXPECT_EQ(CsvField("a,b,c", 4), "");
    EXPECT_EQ(CsvField("a,b,", 3), "");
    EXPECT_EQ(CsvField("a,,c", 2), "");
    EXPECT_EQ(CsvField("a", 0), "");
    EXPECT_EQ(ReverseText("abc"), "cba");
}

TEST(Calendar, DaysAndClamps) {
    // Leap years follow the Gregorian rule, so 1900 is not one and 2000 is; month 13 gives 0 days.
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
    // ClampYear keeps years within 1990 to 2090, and text that does not read gives 1990;
    // ClampMonth keeps months within 1 to 12.
    EXPECT_EQ(ClampYear("1989"), 1990);
    EXPECT_EQ(ClampYear("2091"), 2090);
    EXPECT_EQ(ClampYear("abc"), 1990);
    EXPECT_EQ(ClampYear(J("２０２４")), 2024);
    EXPECT_EQ(ClampMonth("0"), 1);
    EXPECT_EQ(ClampMonth("13"), 12);
    EXPECT_EQ(ClampMonth("7"), 7);
}

// Any byte string, broken CP932 included, goes through every routine; the sanitizer build checks it.
TEST(BadInput, RandomBytesNeverBreakAnyRoutine) {
    // A fixed seed makes the 3000 inputs the same on every run, so a failure can be repeated.
    std::mt19937 rng(20240401);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 12);
    const char alphabet[] = {'0', '9', ':', '.', '-', '$', ' ', ',', '\x81', '\x82', '\x4f', '\0', 'a'};
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        int n = length(rng);
        // Even positions take a character from the alphabet of digits, separators, CP932 lead
        // bytes and NUL, and odd positions take any byte, so the strings look like real input yet
        // are often broken.
        for (int k = 0; k < n; ++k)
            s += (k % 2) ? static_cast<char>(byte(rng)) : alphabet[byte(rng) % sizeof alphabet];
        (void)NormaliseWidth(s);
        (void)ParseIntDef(s, 0);
        const MinuteCount m = ParseTimeText(s);
        // Whatever ParseTimeText reads must read back the same after formatting with ten hour
        // digits and zero shown.
        EXPECT_EQ(ParseTimeText(FormatTimeText(m, 10, true)), m) << s;
        for (int mode = 0; mode < 4; ++mode) (void)RoundTimeText(s, mode, 15);
        (void)TimeTextToHours(s);
        (void)TimeTextToDecimalText(s);
        (void)ParseDecimalDef(s, 1, 0);
        (void)FormatDayCount(s, n % 2);
        (void)PadLeftFixed(s, 5);
        (void)PadRightFixed(s, 5);
        (void)CsvField(s, 2);
        (void)GroupThousands(s);
        (void)Cp932ToUtf8(s);
        (void)Utf8ToCp932(s);
    }
}

}  // namespace
}  // namespace zazeri
