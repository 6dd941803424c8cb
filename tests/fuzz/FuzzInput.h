#pragma once
// A small reader over a fuzzer's input bytes: numbers and texts taken from the front, so that one input
// always drives a harness the same way. Running out of bytes gives zeros and empty texts. Every read is a
// statement of its own: the order in which a call's arguments are read is up to the compiler, and one
// input must mean the same with clang and gcc.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/SectionedFile.h"

namespace zazeri::fuzz {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    bool Empty() const { return rest_.empty(); }
    std::size_t Size() const { return rest_.size(); }

    std::uint8_t Byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }

    bool Flag() { return Byte() & 1; }

    // A whole number in low … high (both included).
    int Between(int low, int high) {
        const std::int64_t span = std::int64_t{high} - low + 1;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
        return static_cast<int>(low + static_cast<std::int64_t>(v % static_cast<std::uint64_t>(span)));
    }

    // A text of the length the next byte gives (at most maxLength), or what is left.
    std::string Text(std::size_t maxLength = 255) {
        const std::size_t wanted = Byte() % (maxLength + 1);
        const std::size_t length = std::min(wanted, rest_.size());
        std::string text(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return text;
    }

    // Up to the next "\n" (not included), or everything left.
    std::string Line() {
        const std::size_t lf = rest_.find('\n');
        std::string text(rest_.substr(0, lf));
        rest_.remove_prefix(lf == std::string_view::npos ? rest_.size() : lf + 1);
        return text;
    }

    std::string Rest() {
        std::string text(rest_);
        rest_ = {};
        return text;
    }

  private:
    std::string_view rest_;
};

// Stops the run with the property that broke; the fuzzer keeps the input that did it.
[[noreturn]] inline void Broken(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    std::abort();
}

// The bytes of file after data (a leave ledger, a holiday table) wrote itself into it, as a save does.
template <class Data>
std::string SavedBytes(const Data& data, SectionedFile file) {
    data.WriteTo(file);
    return file.Serialise();
}

}  // namespace zazeri::fuzz

#define FUZZ_REQUIRE(condition) \
    ((condition) ? static_cast<void>(0) : ::zazeri::fuzz::Broken(#condition, __FILE__, __LINE__))
