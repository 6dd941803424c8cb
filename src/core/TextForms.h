#pragma once
// The text forms of every value the register holds: clock times and durations, rounding to a minute grid,
// day counts, money, normalisation of typed input and fixed-width alignment. All texts are CP932 bytes;
// lengths and positions count bytes. None of these routines fails: unreadable input gives the default.

#include <cstdint>
#include <string>
#include <string_view>

namespace zazeri {

// Signed minutes. Clock times count from 0:00 of their day (up to 2880 for a clock-out next morning).
using MinuteCount = std::int32_t;

// Rounding modes of RoundTimeText, as the settings store them.
enum RoundMode : int { kRoundNone = 0, kRoundDown = 1, kRoundNearest = 2, kRoundUp = 3 };

// Full-width ASCII-like characters to single bytes, letters to upper case.
std::string NormaliseWidth(std::string_view text);

// A whole number as typed ("12", "-3", "$FF", full-width digits), or def.
std::int32_t ParseIntDef(std::string_view text, std::int32_t def);

// A time text as typed or stored ("8:00", "800", "8.00", "-1:30") in minutes; unreadable text is 0.
MinuteCount ParseTimeText(std::string_view text);

// Minutes as a time text with the hours right-aligned in width; zero is "" unless showZero.
std::string FormatTimeText(MinuteCount minutes, int width, bool showZero);

// The largest magnitude a time field of that hour width shows in full: 99:59 at width 2, 999:59 at 3.
MinuteCount TimeFieldLimit(int width);
// Minutes held within what a time field of that hour width shows, so that the text written reads back as
// the same value (FormatTimeText would otherwise keep only the last hour digits).
MinuteCount ClampToTimeField(std::int64_t minutes, int width);

// The unit in minutes of rounding-unit index 0 … 6 (5, 6, 10, 15, 20, 30, 60); 1 (no rounding) otherwise.
int RoundingUnit(int index);

// A time text rounded to unit minutes by mode; the result is written at width 2, zero as "".
std::string RoundTimeText(std::string_view text, int mode, int unit);

// "1:30" → 1.5 hours.
double TimeTextToHours(std::string_view text);
// "1:30" → "1.50".
std::string TimeTextToDecimalText(std::string_view text);
// TimeTextToDecimalText(text) when asked and text is not blank, else text.
std::string DecimalTimeIfAsked(std::string_view text, bool asked);

// A decimal number rounded to decimals places, or def when the text is not a number.
float ParseDecimalDef(std::string_view text, int decimals, float def);
// printf "%.*f" (width 0) or "%*.*f".
std::string FormatDecimal(int width, int decimals, double value);
// A day count text with one decimal (halfDays) or rounded to whole days, in the same width.
std::string FormatDayCount(std::string_view text, bool halfDays);

// x ≥ 0: whole part of x + 0.5; x < 0: whole part of x − 0.5; held within 32 bits.
std::int32_t RoundHalfAway(double x);
// The same in 64 bits, for money: a month's pay can pass what 32 bits hold.
std::int64_t RoundHalfAwayWide(double x);

// Decimal digits left-padded to width with pad; a longer text keeps its last width characters.
std::string PadNumber(std::int64_t value, int width, char pad = ' ');

std::string RightText(std::string_view text, std::size_t n);
std::string LeftText(std::string_view text, std::size_t n);
// Right-aligned in n bytes, cut on the left.
std::string PadLeftFixed(std::string_view text, std::size_t n);
// Left-aligned in n bytes, never splitting a two-byte character.
std::string PadRightFixed(std::string_view text, std::size_t n);
std::string ReplaceAllText(std::string_view text, std::string_view sought, std::string_view replacement);
// The n-th comma-separated field (n from 1); the last field runs to the end of the text.
std::string CsvField(std::string_view text, int n);
std::string ReverseText(std::string_view text);
// Blanks trimmed, every "," deleted.
std::string RemoveCommas(std::string_view text);
// Money with "," every three digits.
std::string GroupThousands(std::string_view text);
// A computed amount written the same way, however large.
std::string GroupDigits(std::int64_t amount);

int DaysInMonth(int year, int month);
// ParseIntDef(text, 0) limited to 1990 … 2090.
int ClampYear(std::string_view text);
// ParseIntDef(text, 0) limited to 1 … 12.
int ClampMonth(std::string_view text);

// Leading and trailing blanks removed (ASCII blanks only, as the stored texts use them).
std::string TrimBlanks(std::string_view text);

}  // namespace zazeri
