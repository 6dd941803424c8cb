#include "core/Cp932.h"

#include <iconv.h>

#include <cerrno>

namespace zazeri {
namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts in, calling onBad(in, out) at every sequence iconv rejects; onBad returns how many input
    // bytes to skip.
    template <typename OnBad>
    std::string Run(std::string_view in, OnBad onBad) {
        std::string out;
        if (!ok()) return out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.reserve(in.size() * 3 / 2 + 4);
        char buffer[1024];
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, dst - buffer);
            if (r != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (truncated sequence at the end): replace and resynchronise.
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            size_t skip = onBad(std::string_view(src, srcLeft), out);
            src += skip;
            srcLeft -= skip;
        }
        return out;
    }

  private:
    iconv_t cd_;
};

Converter& ToUtf8() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

Converter& FromUtf8() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

size_t Utf8SequenceLength(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    return 1;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    return ToUtf8().Run(cp932, [](std::string_view rest, std::string& out) {
        out += "\xEF\xBF\xBD";
        // A lead byte followed by a byte that could be a trail byte forms one undecodable character.
        const auto lead = static_cast<unsigned char>(rest[0]);
        if (IsLeadByte(lead) && rest.size() >= 2 && static_cast<unsigned char>(rest[1]) >= 0x40)
            return size_t{2};
        return size_t{1};
    });
}

std::string Utf8ToCp932(std::string_view utf8) {
    return FromUtf8().Run(utf8, [](std::string_view rest, std::string& out) {
        out += '?';
        size_t n = Utf8SequenceLength(static_cast<unsigned char>(rest[0]));
        // Skip only the bytes that really continue the sequence, so a broken one never eats the next
        // character.
        size_t i = 1;
        while (i < n && i < rest.size() && (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80) ++i;
        return i;
    });
}

bool Cp932CanHold(std::string_view utf8) {
    // Characters with a one-way form count as held: the wave dash U+301C, which input methods here type,
    // becomes CP932's 0x8160 as the Windows program stores it.
    bool held = true;
    FromUtf8().Run(utf8, [&held](std::string_view rest, std::string&) {
        held = false;
        return rest.size();
    });
    return held;
}

}  // namespace zazeri
