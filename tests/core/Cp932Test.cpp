#include <gtest/gtest.h>

#include "core/Cp932.h"

namespace zazeri {
namespace {

TEST(Cp932, RoundTripsJapanese) {
    const std::string utf8 = "有給休暇 ﾎﾟｲﾝﾄ ～ ①";
    const std::string cp932 = Utf8ToCp932(utf8);
    EXPECT_EQ(cp932.substr(0, 2), "\x97\x4C");  // 有
    EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
}

TEST(Cp932, WaveDashIsTheFullWidthTilde) {
    EXPECT_EQ(Cp932ToUtf8("\x81\x60"), "\xEF\xBD\x9E");  // U+FF5E
    EXPECT_EQ(Utf8ToCp932("\xEF\xBD\x9E"), "\x81\x60");
}

TEST(Cp932, UndecodableBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");  // lone lead byte at the end
    EXPECT_EQ(Cp932ToUtf8("\x81\x0A"
                          "b"),
              "\xEF\xBF\xBD\nb");  // lead byte before a control character
    EXPECT_EQ(Cp932ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp932, CharactersWithoutACp932FormBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80"
                          "b"),
              "a?b");  // an emoji
    EXPECT_EQ(Utf8ToCp932("a\xC3"
                          "b"),
              "a?b");                         // broken UTF-8
    EXPECT_EQ(Utf8ToCp932("\xE2\x82"), "?");  // truncated at the end
}

// Exactly the texts that come through without a "?" in their place.
TEST(Cp932, CanHoldTellsWhetherATextComesThroughWhole) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"?", true},
        {"残業時間一覧表 ｱｲｺﾝ ①", true},
        {"〜", true},  // one-way: the wave dash as CP932 stores it
        {"a\xF0\x9F\x98\x80", false},
        {"한", false},
        {"a\xC3"
         "b",
         false},  // broken UTF-8
        {"\xE2\x82", false},
    };
    for (const auto& [text, held] : cases) {
        EXPECT_EQ(Cp932CanHold(text), held) << text;
        EXPECT_EQ(Utf8ToCp932(text).find('?') == std::string::npos ||
                      std::string(text).find('?') != std::string::npos,
                  held)
            << text;
    }
}

}  // namespace
}  // namespace zazeri
