// The text forms: every reader takes any bytes without fault, and what the writers produce reads back as
// the value written.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "core/Cp932.h"
#include "core/TextForms.h"
#include "register/DayEntry.h"

using namespace zazeri;
using namespace zazeri::fuzz;

namespace {

// True when the first k bytes of text end between two characters (a lead byte at the very end of the text
// stands alone).
bool CutOnCharacter(const std::string& text, std::size_t k) {
    std::size_t i = 0;
    while (i < k) i += IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    return i == k;
}

// PadRightFixed keeps the text whole when it fits, else cuts it at n bytes, or at n - 1 and a blank when
// byte n would start the second half of a two-byte character.
void RequireLeftAligned(const std::string& text, std::size_t n, const std::string& right) {
    FUZZ_REQUIRE(right.size() == n);
    if (text.size() <= n) {
        FUZZ_REQUIRE(right == text + std::string(n - text.size(), ' '));
    } else if (right == text.substr(0, n)) {
        FUZZ_REQUIRE(CutOnCharacter(text, n));
    } else {
        FUZZ_REQUIRE(n > 0 && right == text.substr(0, n - 1) + " ");
        FUZZ_REQUIRE(CutOnCharacter(text, n - 1) && !CutOnCharacter(text, n));
    }
}

void TimeTexts(FuzzInput& in) {
    const std::string text = in.Text(40);
    const MinuteCount value = ParseTimeText(text);
    for (int width : {2, 3, 5}) {
        const MinuteCount limit = TimeFieldLimit(width);
        const MinuteCount held = ClampToTimeField(value, width);
        FUZZ_REQUIRE(held >= -limit && held <= limit);
        FUZZ_REQUIRE(ParseTimeText(FormatTimeText(held, width, true)) == held);
    }
    TimeTextToHours(text);
    TimeTextToDecimalText(text);
    FUZZ_REQUIRE(ParseTimeText(StepTimeText(text, in.Between(-100, 100))) >= 0);

    // Rounding a time of the two-digit field lands on the grid of its unit, no further than one unit away,
    // on the side the mode says.
    const MinuteCount within = value % (99 * 60);
    const int mode = in.Between(0, 3);
    const int unit = RoundingUnit(in.Between(0, 6));
    const MinuteCount rounded = ParseTimeText(RoundTimeText(FormatTimeText(within, 2, false), mode, unit));
    if (mode != kRoundNone) FUZZ_REQUIRE(rounded % unit == 0);
    FUZZ_REQUIRE(std::abs(rounded - within) < (mode == kRoundNone ? 1 : unit));
    if (mode == kRoundDown) FUZZ_REQUIRE(rounded <= within);
    if (mode == kRoundUp) FUZZ_REQUIRE(rounded >= within);
}

void Numbers(FuzzInput& in) {
    const std::int32_t n = in.Between(-2147483647 - 1, 2147483647);
    FUZZ_REQUIRE(ParseIntDef(std::to_string(n), 0) == n);
    FUZZ_REQUIRE(RemoveCommas(GroupThousands(std::to_string(n))) == std::to_string(n));
    const std::string text = in.Text(40);
    ParseIntDef(text, 7);
    GroupThousands(text);
    PadNumber(n, in.Between(-2, 20), ' ');

    const int decimals = in.Between(0, 3);
    const float value = ParseDecimalDef(text, decimals, 0);
    const std::string written = FormatDecimal(0, decimals, value);
    if (std::fabs(value) < 1e17f) FUZZ_REQUIRE(ParseDecimalDef(written, decimals, 12345.0f) == value);
    FormatDayCount(text, in.Flag());
    FormatDayCount(FormatDecimal(6, 1, value), in.Flag());
    RoundHalfAway(static_cast<double>(value) * 1e10);
}

void Texts(FuzzInput& in) {
    const std::string text = in.Text(80);
    const std::size_t n = in.Byte() % 40;
    RequireLeftAligned(text, n, PadRightFixed(text, n));
    FUZZ_REQUIRE(PadLeftFixed(text, n).size() == n);
    FUZZ_REQUIRE(NormaliseWidth(text).size() <= text.size());
    FUZZ_REQUIRE(CsvField(text, in.Between(-1, 8)).find(',') == std::string::npos);
    FUZZ_REQUIRE(RemoveCommas(text).find(',') == std::string::npos);
    FUZZ_REQUIRE(ReverseText(ReverseText(text)) == text);
    const std::string sought = in.Text(3);
    ReplaceAllText(text, sought, in.Text(3));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    while (!in.Empty()) {
        switch (in.Byte() % 3) {
            case 0:
                TimeTexts(in);
                break;
            case 1:
                Numbers(in);
                break;
            default:
                Texts(in);
        }
    }
    return 0;
}
