#include "core/TextForms.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/Cp932.h"

namespace zazeri {
namespace {

// Second bytes of the 0x81xx full-width signs that typed input may contain, and their ASCII form.
struct WideSign {
    unsigned char trail;
    char ascii;
};
constexpr WideSign kWideSigns[] = {
    {0x40, ' '}, {0x43, ','}, {0x44, '.'},  {0x46, ':'},  {0x47, ';'},  {0x48, '?'}, {0x49, '!'}, {0x4F, '^'},
    {0x5E, '/'}, {0x60, '~'}, {0x62, '|'},  {0x65, '\''}, {0x66, '\''}, {0x67, '"'}, {0x68, '"'}, {0x69, '('},
    {0x6A, ')'}, {0x6D, '['}, {0x6E, ']'},  {0x6F, '{'},  {0x70, '}'},  {0x7B, '+'}, {0x7C, '-'}, {0x81, '='},
    {0x83, '<'}, {0x84, '>'}, {0x8C, '\''}, {0x8D, '"'},  {0x8F, '\\'}, {0x90, '$'}, {0x93, '%'}, {0x94, '#'},
    {0x95, '&'}, {0x96, '*'}, {0x97, '@'},  {0xAC, '='},
};

// The single byte that the two-byte character lead:trail becomes, or 0 when it stays as it is.
char NarrowForm(unsigned char lead, unsigned char trail) {
    if (lead == 0x81) {
        for (const WideSign& s : kWideSigns) {
            if (s.trail == trail) return s.ascii;
        }
        return 0;
    }
    if (lead == 0x82) {
        if (trail >= 0x4F && trail <= 0x58) return static_cast<char>('0' + (trail - 0x4F));
        if (trail >= 0x60 && trail <= 0x79) return static_cast<char>('A' + (trail - 0x60));
        if (trail >= 0x81 && trail <= 0x9A) return static_cast<char>('A' + (trail - 0x81));
    }
    return 0;
}

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads a whole number; false when the text is not one or does not fit 32 bits. Hexadecimal takes up to
// 32 bits as they are stored (a Windows colour such as $80000005 is negative).
bool ReadInt(std::string_view s, std::int32_t* out) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i < s.size() && s[i] == '$') {
        ++i;
        if (i == s.size() || s.size() - i > 8) return false;
        std::uint32_t v = 0;
        for (; i < s.size(); ++i) {
            int h = HexValue(s[i]);
            if (h < 0) return false;
            v = v * 16 + static_cast<std::uint32_t>(h);
        }
        if (negative) v = 0u - v;
        *out = static_cast<std::int32_t>(v);
        return true;
    }
    if (i == s.size()) return false;
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) return false;
        v = v * 10 + (s[i] - '0');
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max() || v < std::numeric_limits<std::int32_t>::min())
        return false;
    *out = static_cast<std::int32_t>(v);
    return true;
}

std::int64_t AbsInt(std::int32_t v) {
    return v < 0 ? -std::int64_t{v} : std::int64_t{v};
}

std::string_view TrimmedView(std::string_view text) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

bool IsPlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view Before(std::string_view s, size_t pos) {
    return pos == std::string_view::npos ? s : s.substr(0, pos);
}

// |v| rounded to decimals places, halves away from zero, as a fixed-point text without sign. The rounding
// looks at the value's 18 significant decimal digits, so 20.45 rounds to 20.5 as a person expects, not to
// the 20.4 that its binary neighbour 20.4499… would give.
std::string FixedMagnitude(long double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));  // d.ddddddddddddddddde±XX
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 17);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    // |v| = 0.digits × 10^(exponent + 1); keep the digits down to the last decimal place.
    const int keep = exponent + 1 + decimals;
    std::string n;  // round(|v| × 10^decimals) in decimal
    if (keep < 0 || (keep == 0 && digits[0] < '5')) {
        n = "0";
    } else if (keep == 0) {
        n = "1";
    } else {
        n = digits.substr(0, std::min<size_t>(keep, digits.size()));
        if (static_cast<size_t>(keep) < digits.size()) {
            if (digits[keep] >= '5') {
                int i = static_cast<int>(n.size()) - 1;
                while (i >= 0 && n[i] == '9') n[i--] = '0';
                if (i < 0)
                    n.insert(n.begin(), '1');
                else
                    ++n[i];
            }
        } else {
            n.append(keep - digits.size(), '0');
        }
    }
    if (n.size() < static_cast<size_t>(decimals) + 1) n.insert(0, decimals + 1 - n.size(), '0');
    if (decimals == 0) return n;
    return n.substr(0, n.size() - decimals) + "." + n.substr(n.size() - decimals);
}

// Fixed-point text of v with halves away from zero; "-" only when the rounded value is not zero.
std::string FixedHalfAway(long double v, int decimals) {
    std::string text = FixedMagnitude(v, decimals);
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return (v < 0 && !zero) ? "-" + text : text;
}

// A decimal number as written by a person or by printf; nothing else (no "inf", no hexadecimal).
bool ReadDecimal(std::string_view s, long double* out) {
    if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
    std::string copy(s);
    char* end = nullptr;
    errno = 0;
    long double v = std::strtold(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
    return std::string(TrimmedView(text));
}

std::string NormaliseWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsLeadByte(c) && i + 1 < text.size()) {
            const auto trail = static_cast<unsigned char>(text[i + 1]);
            if (char narrow = NarrowForm(c, trail)) {
                out += narrow;
            } else {
                out += text[i];
                out += text[i + 1];
            }
            ++i;
        } else if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
        } else {
            out += text[i];
        }
    }
    return out;
}

std::int32_t ParseIntDef(std::string_view text, std::int32_t def) {
    // Width normalisation only upper-cases ASCII letters, and no letter but a hexadecimal digit (read in
    // either case) can be part of a number: plain ASCII is read as it is, without the copies.
    const std::string_view trimmed = TrimmedView(text);
    std::int32_t v = 0;
    if (IsPlainAscii(trimmed)) return ReadInt(trimmed, &v) ? v : def;
    return ReadInt(NormaliseWidth(trimmed), &v) ? v : def;
}

MinuteCount ParseTimeText(std::string_view text) {
    // The day calculation reads every clock text of a month on each recalculation, so plain ASCII (all
    // stored texts) skips the width normalisation, as ParseIntDef does.
    const std::string_view trimmed = TrimmedView(text);
    const bool ascii = IsPlainAscii(trimmed);
    std::string normalised;
    if (!ascii) normalised = NormaliseWidth(trimmed);
    const std::string_view signCopy = ascii ? trimmed : std::string_view(normalised);
    std::string s;
    for (char c : signCopy) {
        if (c == '-') continue;
        s += c == '.' ? ':' : c;
    }
    std::string_view hours;
    std::string_view minutes;
    const std::string_view sv(s);
    if (size_t colon = sv.find(':'); colon != std::string_view::npos) {
        hours = sv.substr(0, colon);
        minutes = sv.substr(colon + 1, 2);
    } else if (sv.size() < 3) {
        hours = sv;
    } else {
        minutes = sv.substr(sv.size() - 2);
        hours = sv.substr(0, sv.size() - 2);
    }
    const std::int64_t total = AbsInt(ParseIntDef(hours, 0)) * 60 + AbsInt(ParseIntDef(minutes, 0));
    // A value beyond 32 bits is as unreadable as any other garbage.
    if (total > std::numeric_limits<MinuteCount>::max()) return 0;
    const auto result = static_cast<MinuteCount>(total);
    return signCopy.find('-') != std::string_view::npos ? -result : result;
}

std::string FormatTimeText(MinuteCount minutes, int width, bool showZero) {
    const std::int64_t m = minutes < 0 ? -std::int64_t{minutes} : std::int64_t{minutes};
    if (!showZero && m == 0) return "";
    const std::int64_t h = m / 60;
    const auto mm = static_cast<int>(m - 60 * h);
    std::string text = PadNumber(h, width, ' ');
    text += ':';
    text += static_cast<char>('0' + mm / 10);
    text += static_cast<char>('0' + mm % 10);
    if (minutes < 0) {
        // The sign takes the blank nearest the digits; with no blank left it goes in front, so the value
        // still reads back as negative.
        size_t blank = text.rfind(' ');
        if (blank != std::string::npos)
            text[blank] = '-';
        else
            text.insert(text.begin(), '-');
    }
    return text;
}

MinuteCount TimeFieldLimit(int width) {
    std::int64_t hours = 1;
    for (int i = 0; i < std::clamp(width, 1, 7); ++i) hours *= 10;
    return static_cast<MinuteCount>((hours - 1) * 60 + 59);
}

MinuteCount ClampToTimeField(std::int64_t minutes, int width) {
    const std::int64_t limit = TimeFieldLimit(width);
    return static_cast<MinuteCount>(std::clamp(minutes, -limit, limit));
}

int RoundingUnit(int index) {
    static constexpr std::array<int, 7> kUnits = {5, 6, 10, 15, 20, 30, 60};
    return (index >= 0 && index < static_cast<int>(kUnits.size())) ? kUnits[index] : 1;
}

std::string RoundTimeText(std::string_view text, int mode, int unit) {
    const MinuteCount v = ParseTimeText(text);
    int sign = 1;
    if (v < 0) {
        // "Down" always moves towards the smaller value, so on a negative value it grows the magnitude.
        sign = -1;
        if (mode == kRoundDown)
            mode = kRoundUp;
        else if (mode == kRoundUp)
            mode = kRoundDown;
    }
    if (mode < kRoundNone || mode > kRoundUp || unit < 1) mode = kRoundNone;
    if (mode == kRoundNone) unit = 1;

    const size_t colon = text.find(':');
    const std::int64_t hours =
        colon == std::string_view::npos ? 0 : AbsInt(ParseIntDef(text.substr(0, colon), 0));
    const std::int64_t minutes =
        AbsInt(ParseIntDef(colon == std::string_view::npos ? text : text.substr(colon + 1), 0));

    const std::int64_t remainder = minutes % unit;
    const std::int64_t down = minutes - remainder;
    const std::int64_t up = remainder == 0 ? minutes : down + unit;
    std::int64_t c = minutes;
    switch (mode) {
        case kRoundDown:
            c = down;
            break;
        case kRoundUp:
            c = up;
            break;
        case kRoundNearest:
            c = 2 * remainder >= unit ? up : down;
            break;  // an exact half goes up
        default:
            break;
    }
    // Rounding up past 99:59 would lose the hundreds in the two-digit hours: the field's most is kept.
    return FormatTimeText(sign * ClampToTimeField(hours * 60 + c, 2), 2, false);
}

double TimeTextToHours(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c == '.') c = ':';
    }
    const size_t colon = s.find(':');
    const std::string_view sv(s);
    const std::int64_t hours = AbsInt(ParseIntDef(Before(sv, colon), 0));
    const std::int64_t minutes =
        colon == std::string::npos ? 0 : AbsInt(ParseIntDef(sv.substr(colon + 1, 2), 0));
    const double value = static_cast<double>(hours) + static_cast<double>(minutes) / 60.0;
    return s.find('-') != std::string::npos ? -value : value;
}

std::string TimeTextToDecimalText(std::string_view text) {
    const size_t colon = text.find(':');
    const std::int64_t hours = AbsInt(ParseIntDef(Before(text, colon), 0));
    const std::int64_t minutes =
        colon == std::string_view::npos ? 0 : AbsInt(ParseIntDef(text.substr(colon + 1), 0));
    float value = static_cast<float>(hours) + static_cast<float>(minutes) / 60.0f;
    if (text.find('-') != std::string_view::npos) value = -value;
    return FormatDecimal(0, 2, value);
}

std::string DecimalTimeIfAsked(std::string_view text, bool asked) {
    if (asked && !TrimBlanks(text).empty()) return TimeTextToDecimalText(text);
    return std::string(text);
}

float ParseDecimalDef(std::string_view text, int decimals, float def) {
    long double v = 0;
    if (!ReadDecimal(TrimBlanks(NormaliseWidth(text)), &v)) return def;
    return std::strtof(FixedHalfAway(v, std::clamp(decimals, 0, 18)).c_str(), nullptr);
}

std::string FormatDecimal(int width, int decimals, double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e18) return "";
    std::string text = FixedHalfAway(value, std::clamp(decimals, 0, 18));
    if (width > 0 && text.size() < static_cast<size_t>(width)) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string FormatDayCount(std::string_view text, bool halfDays) {
    if (text.empty()) return "";
    const float value = ParseDecimalDef(text, 1, 0);
    const int width = static_cast<int>(text.size());
    return halfDays ? FormatDecimal(width, 1, value) : PadNumber(RoundHalfAway(value), width, ' ');
}

std::int64_t RoundHalfAwayWide(double x) {
    if (!(x == x)) return 0;
    const double r = x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
    // 2^63 is exact in a double; anything from it on does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (r >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (r < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

std::int32_t RoundHalfAway(double x) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(RoundHalfAwayWide(x),
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::string PadNumber(std::int64_t value, int width, char pad) {
    if (width <= 0) return "";
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<size_t>(end - digits);
    const auto w = static_cast<size_t>(width);
    if (length >= w) return std::string(end - w, w);
    std::string text(w - length, pad);
    text.append(digits, length);
    return text;
}

std::string RightText(std::string_view text, std::size_t n) {
    return std::string(n >= text.size() ? text : text.substr(text.size() - n));
}

std::string LeftText(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, n));
}

std::string PadLeftFixed(std::string_view text, std::size_t n) {
    if (text.size() <= n) return std::string(n - text.size(), ' ') + std::string(text);
    // Cut on the left; a trail byte left without its lead becomes a blank so no character is split.
    const size_t cut = text.size() - n;
    size_t i = 0;
    while (i < cut) i += (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    std::string out(text.substr(cut));
    if (i > cut) out[0] = ' ';
    return out;
}

std::string PadRightFixed(std::string_view text, std::size_t n) {
    if (text.size() <= n) return std::string(text) + std::string(n - text.size(), ' ');
    // Find where the character that holds byte n starts; if it is a two-byte character starting at byte n,
    // it does not fit.
    size_t i = 0;
    while (i < n) {
        const bool wide = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
        if (wide && i + 1 == n) return std::string(text.substr(0, n - 1)) + " ";
        i += wide ? 2 : 1;
    }
    return std::string(text.substr(0, n));
}

std::string ReplaceAllText(std::string_view text, std::string_view sought, std::string_view replacement) {
    if (sought.empty()) return std::string(text);
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(sought, pos)) != std::string_view::npos; pos = hit + sought.size()) {
        out.append(text.substr(pos, hit - pos));
        out.append(replacement);
    }
    out.append(text.substr(pos));
    return out;
}

std::string CsvField(std::string_view text, int n) {
    if (n < 1) return "";
    size_t start = 0;
    for (int field = 1; field < n; ++field) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) return "";
        start = comma + 1;
    }
    return std::string(Before(text.substr(start), text.substr(start).find(',')));
}

std::string ReverseText(std::string_view text) {
    return std::string(text.rbegin(), text.rend());
}

std::string RemoveCommas(std::string_view text) {
    return ReplaceAllText(TrimBlanks(text), ",", "");
}

std::string GroupThousands(std::string_view text) {
    return GroupDigits(ParseIntDef(TrimBlanks(text), 0));
}

std::string GroupDigits(std::int64_t amount) {
    std::string rest = std::to_string(amount);
    std::string result;
    while (rest.size() > 3) {
        result = rest.substr(rest.size() - 3) + result;
        rest.resize(rest.size() - 3);
        if (IsDigit(rest.back())) result = "," + result;
    }
    return rest + result;
}

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int ClampYear(std::string_view text) {
    return std::clamp(ParseIntDef(text, 0), 1990, 2090);
}

int ClampMonth(std::string_view text) {
    return std::clamp(ParseIntDef(text, 0), 1, 12);
}

}  // namespace zazeri
