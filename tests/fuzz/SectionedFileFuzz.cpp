// The sectioned-file reader and writer: any bytes parse; a value written is read back as written (blanks
// around it and line breaks aside, cut at the reader's limit) and survives a save and load, and writing
// one key changes no other key.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "core/Cp932.h"
#include "core/SectionedFile.h"

using namespace zazeri;
using namespace zazeri::fuzz;

namespace {

constexpr std::string_view kSections[] = {"System", "DayData", "VacationData", "Holiday"};
constexpr std::string_view kKeys[] = {"LastDay", "1", "31", "KuriZan", "ZazeriTime"};

// What a reader must return for a value written: line breaks as blanks, blanks and tabs around it gone,
// at most the reader's limit without splitting a two-byte character.
std::string Expected(std::string_view value) {
    std::string text(value);
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) text.erase(text.begin());
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t step = IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (i + step > SectionedFile::kValueLimit) break;
        i += step;
    }
    return text.substr(0, i);
}

void RequireSameReads(const SectionedFile& a, const SectionedFile& b) {
    for (std::string_view section : kSections)
        for (std::string_view key : kKeys)
            FUZZ_REQUIRE(a.Read(section, key, "?") == b.Read(section, key, "?"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::string_view section = kSections[in.Byte() % std::size(kSections)];
    const std::string_view key = kKeys[in.Byte() % std::size(kKeys)];
    const bool remove = in.Byte() % 4 == 0;
    std::string value = in.Text(255);
    if (in.Byte() % 4 == 0) value += std::string(1100, 'x');  // past the reader's limit
    const std::string bytes = in.Rest();

    const SectionedFile file = SectionedFile::FromBytes(bytes);
    const SectionedFile reloaded = SectionedFile::FromBytes(file.Serialise());
    FUZZ_REQUIRE(reloaded.Serialise() == file.Serialise());
    RequireSameReads(file, reloaded);
    for (const std::string& name : file.Sections()) {
        for (const std::string& k : file.Keys(name)) {
            const std::string read = file.Read(name, k, "");
            FUZZ_REQUIRE(read.size() <= SectionedFile::kValueLimit);
            FUZZ_REQUIRE(read == file.Find(name, k)->substr(0, read.size()));
        }
    }

    SectionedFile changed = file;
    if (remove) {
        changed.DeleteKey(section, key);
        FUZZ_REQUIRE(!changed.HasKey(section, key));
    } else {
        changed.Write(section, key, value);
        FUZZ_REQUIRE(changed.Read(section, key, "") == Expected(value));
    }
    const SectionedFile saved = SectionedFile::FromBytes(changed.Serialise());
    RequireSameReads(changed, saved);
    // Every other key keeps its value.
    for (std::string_view s : kSections) {
        for (std::string_view k : kKeys) {
            if (EqualsIgnoringAsciiCase(s, section) && EqualsIgnoringAsciiCase(k, key)) continue;
            FUZZ_REQUIRE(saved.Read(s, k, "?") == file.Read(s, k, "?"));
        }
    }
    return 0;
}
