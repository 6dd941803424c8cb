#include "core/SectionedFile.h"

#include "core/AtomicFile.h"
#include "core/Cp932.h"

namespace zazeri {
namespace {

// Blanks and tabs around names and values are not significant in these files.
std::string_view TrimSpace(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    return EqualsIgnoringAsciiCase(TrimSpace(a), TrimSpace(b));
}

// At most limit bytes, one fewer when the last byte kept would be the lead byte of a two-byte character.
std::string CutValue(std::string_view value, std::size_t limit) {
    if (value.size() <= limit) return std::string(value);
    std::size_t i = 0;
    while (i < limit) {
        const std::size_t step = IsLeadByte(static_cast<unsigned char>(value[i])) ? 2 : 1;
        if (i + step > limit) break;
        i += step;
    }
    return std::string(value.substr(0, i));
}

std::string WithoutLineBreaks(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

}  // namespace

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

SectionedFile::Line SectionedFile::ParseLine(std::string text) {
    Line line;
    const std::string_view trimmed = TrimSpace(text);
    if (!trimmed.empty() && trimmed.front() == '[') {
        const auto close = trimmed.find(']');
        line.kind = LineKind::kSection;
        line.name = std::string(TrimSpace(
            trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
    } else if (!trimmed.empty() && trimmed.front() != ';') {
        const auto equals = text.find('=');
        if (equals != std::string::npos) {
            line.kind = LineKind::kEntry;
            line.name = std::string(TrimSpace(std::string_view(text).substr(0, equals)));
            line.valueAt = equals + 1;
        }
    }
    line.text = std::move(text);
    return line;
}

SectionedFile SectionedFile::FromBytes(std::string_view bytes) {
    SectionedFile file;
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        std::string_view text = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        file.lines_.push_back(ParseLine(std::string(text)));
    }
    return file;
}

bool SectionedFile::Load(const std::string& path, std::string* error) {
    std::string bytes;
    bool present = false;
    const bool ok = ReadFileIfPresent(path, &bytes, &present, error);
    *this = FromBytes(bytes);
    return ok;
}

bool SectionedFile::Save(const std::string& path, std::string* error) const {
    return WriteFileAtomic(path, Serialise(), error);
}

std::vector<std::pair<std::size_t, std::size_t>> SectionedFile::SectionRanges(
    std::string_view section) const {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != LineKind::kSection || !SameName(lines_[i].name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && lines_[end].kind != LineKind::kSection) ++end;
        ranges.emplace_back(i, end);
        i = end - 1;
    }
    return ranges;
}

std::size_t SectionedFile::FindEntry(std::string_view section, std::string_view key) const {
    for (const auto& [begin, end] : SectionRanges(section)) {
        for (std::size_t i = begin + 1; i < end; ++i) {
            if (lines_[i].kind == LineKind::kEntry && SameName(lines_[i].name, key)) return i;
        }
    }
    return std::string::npos;
}

std::optional<std::string> SectionedFile::Find(std::string_view section, std::string_view key) const {
    const std::size_t i = FindEntry(section, key);
    if (i == std::string::npos) return std::nullopt;
    return std::string(TrimSpace(std::string_view(lines_[i].text).substr(lines_[i].valueAt)));
}

std::string SectionedFile::Read(std::string_view section, std::string_view key, std::string_view def) const {
    const auto value = Find(section, key);
    return CutValue(value ? std::string_view(*value) : def, kValueLimit);
}

bool SectionedFile::HasKey(std::string_view section, std::string_view key) const {
    return FindEntry(section, key) != std::string::npos;
}

bool SectionedFile::HasSection(std::string_view section) const {
    return !SectionRanges(section).empty();
}

void SectionedFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    std::string text = std::string(TrimSpace(key)) + "=" + WithoutLineBreaks(value);
    const std::size_t existing = FindEntry(section, key);
    if (existing != std::string::npos) {
        lines_[existing] = ParseLine(std::move(text));
        return;
    }
    const auto ranges = SectionRanges(section);
    if (ranges.empty()) {
        lines_.push_back(ParseLine("[" + std::string(TrimSpace(section)) + "]"));
        lines_.push_back(ParseLine(std::move(text)));
        return;
    }
    // After the last entry of the section, so that blank lines before the next section stay there.
    auto [begin, end] = ranges.front();
    std::size_t at = begin + 1;
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (lines_[i].kind == LineKind::kEntry) at = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), ParseLine(std::move(text)));
}

void SectionedFile::DeleteKey(std::string_view section, std::string_view key) {
    for (;;) {
        const std::size_t i = FindEntry(section, key);
        if (i == std::string::npos) return;
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SectionedFile::Rewrite(std::string_view section, const std::vector<std::string>& removed,
                            const std::vector<std::pair<std::string, std::string>>& entries) {
    for (const std::string& key : removed) DeleteKey(section, key);
    for (const auto& [key, value] : entries) Write(section, key, value);
}

void SectionedFile::DeleteSection(std::string_view section) {
    const auto ranges = SectionRanges(section);
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(it->first),
                     lines_.begin() + static_cast<std::ptrdiff_t>(it->second));
    }
}

std::vector<std::string> SectionedFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    for (const auto& [begin, end] : SectionRanges(section)) {
        for (std::size_t i = begin + 1; i < end; ++i) {
            if (lines_[i].kind != LineKind::kEntry) continue;
            bool seen = false;
            for (const auto& k : keys) seen = seen || SameName(k, lines_[i].name);
            if (!seen) keys.push_back(lines_[i].name);
        }
    }
    return keys;
}

std::vector<std::string> SectionedFile::Sections() const {
    std::vector<std::string> sections;
    for (const auto& line : lines_) {
        if (line.kind != LineKind::kSection) continue;
        bool seen = false;
        for (const auto& s : sections) seen = seen || SameName(s, line.name);
        if (!seen) sections.push_back(line.name);
    }
    return sections;
}

std::string SectionedFile::Serialise() const {
    std::string out;
    std::size_t size = 0;
    for (const auto& line : lines_) size += line.text.size() + 2;
    out.reserve(size);
    for (const auto& line : lines_) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

}  // namespace zazeri
