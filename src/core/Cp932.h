#pragma once
// The Japanese Windows code page. Every text the engine holds is CP932 bytes in a std::string;
// conversion to and from UTF-8 happens only at the edges (UI, command line, source literals).

#include <string>
#include <string_view>

namespace zazeri {

// CP932 bytes to UTF-8. Bytes that do not decode (a lone lead byte, an unassigned code) become U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 to CP932. A character with no CP932 form, or a broken UTF-8 sequence, becomes "?".
std::string Utf8ToCp932(std::string_view utf8);

// True when the UTF-8 text is well formed and every character of it has a CP932 form (Utf8ToCp932 puts no
// "?" in its place).
bool Cp932CanHold(std::string_view utf8);

// Japanese literals in engine code are written in UTF-8 and converted once through this helper:
//   static const std::string kMark = Cp932Literal("有");
inline std::string Cp932Literal(std::string_view utf8) {
    return Utf8ToCp932(utf8);
}

// True when byte c starts a two-byte CP932 character.
constexpr bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace zazeri
