/*
 * Converts between a stored time pair "first,second" and its two halves, which split back as
 * written when the first half holds no comma.
 */
#include "core/TimePair.h"

namespace zazeri {

TimePairText SplitTimePair(std::string_view stored) {
    const auto comma = stored.find(',');
    // With no comma the whole text is the second half, so "8:00" becomes {"", "8:00"}.
    if (comma == std::string_view::npos) return {"", std::string(stored)};
    return {std::string(stored.substr(0, comma)), std::string(stored.substr(comma + 1))};
}

std::string JoinTimePair(const TimePairText& pair) {
    return pair.first + "," + pair.second;
}

}  // namespace zazeri
