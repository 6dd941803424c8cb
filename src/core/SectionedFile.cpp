/*
 * Reads, edits and writes back "[section]" / "key=value" text files while keeping every other line
 * byte for byte. The lines sit in a std::list, each parsed once into a kind, a trimmed name and
 * the offset of its value; sections_ maps each section name to its header lines, the point where
 * new keys go, and the lines of each key. FromBytes parses the lines and counts faults, and
 * Reindex builds the index from them; Write, DeleteKey and DeleteSection change the lines and the
 * index together, and rebuild the index when a written line would not read back as its key. Copies
 * rebuild the index because its iterators point into the source's list. Serialise writes the lines
 * back unchanged, each ended with CRLF.
 */
#include "core/SectionedFile.h"

#include <algorithm>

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

// At most limit bytes, one fewer when the last byte kept would be the lead byte of a two-byte character.
std::string_view CutValue(std::string_view value, std::size_t limit) {
    // The walk starts at the first byte and steps over whole characters, so a trail byte is never
    // taken for a lead byte. With limit 3 and two two-byte characters, i goes 0 → 2, the next step
    // would reach 4, and 2 bytes are returned.
    if (value.size() <= limit) return value;
    std::size_t i = 0;
    while (i < limit) {
        const std::size_t step = IsLeadByte(static_cast<unsigned char>(value[i])) ? 2 : 1;
        if (i + step > limit) break;
        i += step;
    }
    return value.substr(0, i);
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

// The copied index would still point into other's list, so it is rebuilt over this object's own
// lines.
SectionedFile::SectionedFile(const SectionedFile& other) : lines_(other.lines_), faults_(other.faults_) {
    Reindex();
}

SectionedFile& SectionedFile::operator=(const SectionedFile& other) {
    if (this != &other) {
        lines_ = other.lines_;
        faults_ = other.faults_;
        Reindex();
    }
    return *this;
}

// A section line's name runs from after '[' to the first ']', or to the end when there is none,
// and anything after ']' is ignored. An entry splits at the first '=' of the untrimmed text, so
// valueAt indexes text itself: "  Key = 5 " gives name "Key", valueAt 7 and the value "5". A line
// starting with ';', or with no '=', stays kOther.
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

std::size_t SectionedFile::NameHash::operator()(std::string_view name) const {
    // The name is trimmed and upper-cased exactly as SameName compares it, so any two names it
    // calls equal get the same hash.
    std::size_t hash = 14695981039346656037ull;  // FNV-1a over the upper-case bytes
    for (char c : TrimSpace(name)) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

bool SectionedFile::SameName::operator()(std::string_view a, std::string_view b) const {
    return EqualsIgnoringAsciiCase(TrimSpace(a), TrimSpace(b));
}

// Entries before the first section are left out of the index. Repeated headers of one name join
// one Section; insertAfter moves only while in that name's first occurrence, ending on its last
// entry or its header, and repeated keys go to more in file order.
void SectionedFile::Reindex() {
    sections_.clear();
    Section* current = nullptr;
    bool firstOccurrence = false;
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
        if (it->kind == LineKind::kSection) {
            current = &sections_[it->name];
            current->headers.push_back(it);
            firstOccurrence = current->headers.size() == 1;
            if (firstOccurrence) current->insertAfter = it;
        } else if (it->kind == LineKind::kEntry && current) {
            const auto [at, added] = current->entries.try_emplace(it->name, KeyLines{it, {}});
            if (!added) at->second.more.push_back(it);
            if (firstOccurrence) current->insertAfter = it;
        }
    }
}

bool SectionedFile::IsStray(const Line& line, bool inSection) {
    const std::string_view trimmed = TrimSpace(line.text);
    // A line that is not blank and not a comment is stray. A section line never is, and an entry
    // only before the first section.
    if (line.kind == LineKind::kOther) return !trimmed.empty() && trimmed.front() != ';';
    return line.kind == LineKind::kEntry && !inSection;
}

SectionedFile SectionedFile::FromBytes(std::string_view bytes) {
    SectionedFile file;
    file.faults_.nulBytes = bytes.find('\0') != std::string_view::npos;
    bool inSection = false;
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        std::string_view text = bytes.substr(0, lf);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        // One CR is dropped so CRLF and LF files parse alike; a final line end makes no empty last
        // line, as the loop stops once the bytes run out.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        Line line = ParseLine(std::string(text));
        // Once a section has been seen, every later entry counts as inside one.
        inSection = inSection || line.kind == LineKind::kSection;
        if (IsStray(line, inSection)) ++file.faults_.strayLines;
        file.lines_.push_back(std::move(line));
    }
    file.Reindex();
    return file;
}

void SectionedFile::DropFaults() {
    // The lines with a NUL byte first: a section line among them leaves its entries without a section.
    lines_.remove_if([](const Line& line) { return line.text.find('\0') != std::string::npos; });
    // The stray lines are found again by the same rules as FromBytes, so entries left before any
    // section by a removed header go too.
    bool inSection = false;
    for (auto it = lines_.begin(); it != lines_.end();) {
        inSection = inSection || it->kind == LineKind::kSection;
        it = IsStray(*it, inSection) ? lines_.erase(it) : std::next(it);
    }
    faults_ = {};
    Reindex();
}

// Counts distinct keys per section name: repeated keys and entries before the first section are
// not counted.
std::size_t SectionedFile::EntryCount() const {
    std::size_t count = 0;
    for (const auto& [name, section] : sections_) count += section.entries.size();
    return count;
}

bool SectionedFile::Load(const std::string& path, std::string* error) {
    std::string bytes;
    bool present = false;
    // The content is replaced from whatever bytes were read, whatever ok is; present is not looked
    // at.
    const bool ok = ReadFileIfPresent(path, &bytes, &present, error);
    *this = FromBytes(bytes);
    return ok;
}

bool SectionedFile::Save(const std::string& path, std::string* error) const {
    return WriteFileAtomic(path, Serialise(), error);
}

const SectionedFile::Section* SectionedFile::FindSection(std::string_view section) const {
    const auto found = sections_.find(section);
    return found == sections_.end() ? nullptr : &found->second;
}

const SectionedFile::Line* SectionedFile::FindEntry(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    const auto found = s->entries.find(key);
    // The first line of the key in file order, so a later repeat of the key is never what a read
    // sees.
    return found == s->entries.end() ? nullptr : &*found->second.first;
}

SectionedFile::LineAt SectionedFile::EndOfRange(LineAt header) const {
    LineAt it = std::next(header);
    while (it != lines_.end() && it->kind != LineKind::kSection) ++it;
    return it;
}

std::optional<std::string> SectionedFile::Find(std::string_view section, std::string_view key) const {
    const Line* line = FindEntry(section, key);
    if (!line) return std::nullopt;
    // Unlike Read, no cut at kValueLimit.
    return std::string(TrimSpace(std::string_view(line->text).substr(line->valueAt)));
}

std::string SectionedFile::Read(std::string_view section, std::string_view key, std::string_view def) const {
    const Line* line = FindEntry(section, key);
    // The default is cut the same way, so Read never returns more than kValueLimit bytes.
    return std::string(line ? ValueOf(*line) : CutValue(def, kValueLimit));
}

std::string_view SectionedFile::ValueOf(const Line& line) {
    return CutValue(TrimSpace(std::string_view(line.text).substr(line.valueAt)), kValueLimit);
}

bool SectionedFile::HasKey(std::string_view section, std::string_view key) const {
    return FindEntry(section, key) != nullptr;
}

bool SectionedFile::HasSection(std::string_view section) const {
    return FindSection(section) != nullptr;
}

// Only the value's CR and LF become blanks; the key is written as given. Key " Rate " with value
// "a\r\nb" gives "Rate=a  b", which ParseLine then reads for its kind, name and valueAt.
SectionedFile::Line SectionedFile::EntryLine(std::string_view key, std::string_view value) {
    const std::string_view name = TrimSpace(key);
    std::string text;
    text.reserve(name.size() + 1 + value.size());
    text.append(name).append(1, '=').append(value);
    std::replace_if(
        text.begin() + static_cast<std::ptrdiff_t>(name.size()) + 1, text.end(),
        [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return ParseLine(std::move(text));
}

bool SectionedFile::ReadsBack(const Line& line, std::string_view key) {
    // A key "a=b" writes "a=b=v", which reads back as the key "a", so this is false.
    return line.kind == LineKind::kEntry && SameName()(line.name, key);
}

void SectionedFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    Line line = EntryLine(key, value);
    // A key holding "=" or starting with "[" or ";" makes a line that reads back as something else; the
    // index then follows what the lines say, as a reader of the file would.
    const bool readsBack = ReadsBack(line, key);

    const auto found = sections_.find(section);
    // A new section is added at the end of the file, header and entry together, and the index is
    // rebuilt over all lines.
    if (found == sections_.end()) {
        lines_.push_back(ParseLine("[" + std::string(TrimSpace(section)) + "]"));
        lines_.push_back(std::move(line));
        Reindex();
        return;
    }
    Section& s = found->second;
    const auto existing = s.entries.find(key);
    // Only the first line of the key is replaced; repeats keep their old values, and reads take
    // the first. The node stays where it is, so the index's iterator still points at it.
    if (existing != s.entries.end()) {
        *existing->second.first = std::move(line);
    } else {
        // The new line becomes insertAfter, so keys written one after another stay in the order
        // written.
        s.insertAfter = lines_.insert(std::next(s.insertAfter), std::move(line));
        s.entries.try_emplace(s.insertAfter->name, KeyLines{s.insertAfter, {}});
    }
    // The steps above filed the line under the requested key; when it reads as another key or
    // kind, only a full rebuild follows what the file now says.
    if (!readsBack) Reindex();
}

void SectionedFile::DeleteKey(std::string_view section, std::string_view key) {
    const auto found = sections_.find(section);
    if (found == sections_.end()) return;
    Section& s = found->second;
    const auto entries = s.entries.find(key);
    if (entries == s.entries.end()) return;
    // Every line of the key is erased, repeats included; if a line is insertAfter, insertAfter is
    // moved first so it never points at an erased node.
    const auto erase = [&](LineAt line) {
        if (line == s.insertAfter) {
            // The previous entry of the first occurrence takes its place, else the header.
            LineAt before = line;
            // Stepping back stays within the first occurrence, whose lines hold no header, so the
            // walk stops at an earlier entry or at the first header.
            do --before;
            while (before != s.headers.front() && before->kind != LineKind::kEntry);
            s.insertAfter = before;
        }
        lines_.erase(line);
    };
    erase(entries->second.first);
    for (const LineAt line : entries->second.more) erase(line);
    s.entries.erase(entries);
}

void SectionedFile::Rewrite(std::string_view section, const std::vector<std::string>& removed,
                            const std::vector<std::pair<std::string, std::string>>& entries) {
    if (RewriteInPlace(section, removed, entries)) return;
    for (const std::string& key : removed) DeleteKey(section, key);
    for (const auto& [key, value] : entries) Write(section, key, value);
}

bool SectionedFile::RewriteInPlace(std::string_view section, const std::vector<std::string>& removed,
                                   const std::vector<std::pair<std::string, std::string>>& entries) {
    // A file this program wrote holds the section's entries, and nothing between them, in the order they
    // are written again. Deleting them and writing them after the entries that remain (none) puts each
    // new line where its old one was; so the lines are replaced where they stand, when the file is so:
    //  - the first occurrence's entries are the written keys, in order, one line each;
    //  - the written keys come in the removed keys in the same order, and no other removed key is there.
    const auto found = sections_.find(section);
    if (found == sections_.end()) return false;
    const Section& s = found->second;
    std::vector<LineAt> region;
    region.reserve(entries.size());
    // The first occurrence's lines from its header up to insertAfter must all be entries, one per
    // written key; a comment or blank among them, or one line too many, gives up.
    if (s.insertAfter != s.headers.front()) {
        for (LineAt it = std::next(s.headers.front());; ++it) {
            if (it->kind != LineKind::kEntry || region.size() == entries.size()) return false;
            region.push_back(it);
            if (it == s.insertAfter) break;
        }
    }
    // An empty region only fits an empty list of entries.
    if (region.size() != entries.size()) return false;

    std::size_t next = 0;  // the entry the removed keys must come to next
    // Each removed key must be either the next written key, found once and at its place in the
    // region, or a key the section lacks. Region [A, B], entries [A, B] and removed [X, A, B] with
    // X absent passes; removed [B, A] fails at B.
    for (const std::string& key : removed) {
        const auto lines = s.entries.find(key);
        if (next < entries.size() && SameName()(key, entries[next].first)) {
            if (lines == s.entries.end() || lines->second.first != region[next] ||
                !lines->second.more.empty())
                return false;
            ++next;
        } else if (lines != s.entries.end()) {
            return false;
        }
    }
    // Every written key must have appeared among the removed ones.
    if (next != entries.size()) return false;

    std::vector<Line> written;
    written.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        written.push_back(EntryLine(key, value));
        // A key that would not read back leaves the work to the fallback in Rewrite, which
        // rebuilds the index.
        if (!ReadsBack(written.back(), key)) return false;
    }
    // Lines are assigned into the existing nodes, so the index's iterators stay valid and each
    // points at the line of the same key.
    for (std::size_t i = 0; i < region.size(); ++i) *region[i] = std::move(written[i]);
    return true;
}

void SectionedFile::DeleteSection(std::string_view section) {
    // Every occurrence of the section goes, with the comments and blank lines that follow each up
    // to the next header.
    const auto found = sections_.find(section);
    if (found == sections_.end()) return;
    // Other sections' lines stay where they are, so only this section leaves the index.
    for (const LineAt header : found->second.headers) lines_.erase(header, EndOfRange(header));
    sections_.erase(found);
}

// Walks the lines of each occurrence in file order, so unlike ForEachKey the keys come in file
// order, each once, spelled as first written.
std::vector<std::string> SectionedFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    const Section* s = FindSection(section);
    if (!s) return keys;
    ByName<bool> seen;
    for (const LineAt header : s->headers) {
        const LineAt end = EndOfRange(header);
        for (LineAt it = std::next(header); it != end; ++it) {
            if (it->kind == LineKind::kEntry && seen.try_emplace(it->name, true).second)
                keys.push_back(it->name);
        }
    }
    return keys;
}

// Section names in file order, each once, spelled as at its first header.
std::vector<std::string> SectionedFile::Sections() const {
    std::vector<std::string> sections;
    ByName<bool> seen;
    for (const auto& line : lines_) {
        if (line.kind == LineKind::kSection && seen.try_emplace(line.name, true).second)
            sections.push_back(line.name);
    }
    return sections;
}

std::string SectionedFile::Serialise() const {
    std::string out;
    std::size_t size = 0;
    // Two bytes per line for CRLF, so out is allocated once.
    for (const auto& line : lines_) size += line.text.size() + 2;
    out.reserve(size);
    for (const auto& line : lines_) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

}  // namespace zazeri
