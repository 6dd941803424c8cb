#pragma once
// The stored time pairs of the settings (Time01 … Time22): two time texts under one key.

#include <string>
#include <string_view>

namespace zazeri {

constexpr int kTimePairCount = 22;
constexpr int kBreakCount = 10;  // the break periods, Time01 … Time10

// One stored time pair (Time01 … Time22): the two halves, each a time text that may be empty.
struct TimePairText {
    std::string first;
    std::string second;

    bool operator==(const TimePairText&) const = default;
};

// The stored form "first,second" split at its first ","; a text without "," is all second half.
TimePairText SplitTimePair(std::string_view stored);
// The stored form: first half, ",", second half.
std::string JoinTimePair(const TimePairText& pair);

}  // namespace zazeri
