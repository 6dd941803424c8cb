#pragma once
// Checks that each of several flags reaches its own counterpart: with one source flag on at a time, exactly
// its counterpart is on. A flag wired to its neighbour fails this, which equal values on both never show.
// The other source flags are off, whatever their defaults.

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

namespace zazeri::testing {

template <typename From, typename To, std::size_t N, typename Convert>
void ExpectEachFlagAlone(const std::pair<bool From::*, bool To::*> (&flags)[N], Convert convert) {
    for (std::size_t on = 0; on < N; ++on) {
        From from{};
        for (std::size_t i = 0; i < N; ++i) from.*flags[i].first = i == on;
        const To to = convert(from);
        for (std::size_t i = 0; i < N; ++i)
            EXPECT_EQ(to.*flags[i].second, i == on) << "on " << on << ", flag " << i;
    }
}

}  // namespace zazeri::testing
