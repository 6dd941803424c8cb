#pragma once
// The sectioned text files of the register (month files, Holiday.dat, Vacation.dat) and the settings files:
// "[section]" lines followed by "key=value" lines. Section and key names are compared without the blanks
// around them and without regard to ASCII case; values are read without their surrounding blanks and cut at
// 1023 bytes, as the files written by the Windows program expect. Writing changes only the lines it must:
// comments, blank lines, unknown keys and the order of everything else are kept. The file is written with
// CRLF line ends and read with CRLF or LF.
//
// The Holiday.dat and Vacation.dat files hold hundreds of keys that are read and written one by one, so
// every section is indexed once when the file is parsed and the index follows each change: a lookup, a
// write and a delete cost the same whatever the size of the file.

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zazeri {

// Byte-wise equality with ASCII letters compared without regard to case, as names are compared here.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

class SectionedFile {
  public:
    // The longest value a read returns, in bytes (a two-byte character is never split).
    static constexpr std::size_t kValueLimit = 1023;

    SectionedFile() = default;
    SectionedFile(const SectionedFile& other);
    SectionedFile& operator=(const SectionedFile& other);
    SectionedFile(SectionedFile&&) = default;
    SectionedFile& operator=(SectionedFile&&) = default;

    static SectionedFile FromBytes(std::string_view bytes);

    // What a parse met that no writer of these files writes: lines that are neither a section, an entry, a
    // comment nor blank (binary junk, a file cut or pasted into), entries before the first section, NUL
    // bytes. Such a file is read for what it yields, but it is not what was written.
    struct Faults {
        std::size_t strayLines = 0;
        bool nulBytes = false;

        bool Any() const { return strayLines > 0 || nulBytes; }
    };
    const Faults& faults() const { return faults_; }
    // The entries read, over all sections.
    std::size_t EntryCount() const;
    // Removes what faults() counted, and every line holding a NUL byte: what is left writes a clean file.
    void DropFaults();

    // Replaces the content with the file's. A missing file is an empty one; false only when it exists and
    // cannot be read (the content is then empty).
    bool Load(const std::string& path, std::string* error);
    // Writes the whole content atomically (WriteFileAtomic).
    bool Save(const std::string& path, std::string* error) const;

    // The value of key in section, blanks around it removed and cut at kValueLimit bytes; def when missing.
    std::string Read(std::string_view section, std::string_view key, std::string_view def) const;
    // Calls visit(key, value) once for every key of the section, spelled as its first line and with the
    // value Read gives for it, in no particular order: a table of many numbered keys is read in one pass
    // instead of a lookup per key.
    template <typename Visit>
    void ForEachKey(std::string_view section, Visit visit) const {
        const Section* s = FindSection(section);
        if (!s) return;
        for (const auto& entry : s->entries)
            visit(std::string_view(entry.second.first->name), ValueOf(*entry.second.first));
    }
    // The whole value (blanks around it removed, not cut), or nothing when the key is missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    bool HasKey(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;

    // Replaces the value of an existing key, else appends the key at the end of the section, creating the
    // section at the end of the file. The key is written without surrounding blanks. A line break inside
    // the value would split the entry in two, so CR and LF are written as blanks.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    void DeleteKey(std::string_view section, std::string_view key);
    // Deletes every key of `removed`, then writes the entries in order: where they land depends only on the
    // lines that are not rewritten, so writing the same entries into the written file gives its bytes again.
    void Rewrite(std::string_view section, const std::vector<std::string>& removed,
                 const std::vector<std::pair<std::string, std::string>>& entries);
    // Removes the section line and every line up to the next section.
    void DeleteSection(std::string_view section);

    // Key names of a section (trimmed, as written in the file, first occurrence of each).
    std::vector<std::string> Keys(std::string_view section) const;
    std::vector<std::string> Sections() const;

    // The file's bytes: every line followed by CRLF.
    std::string Serialise() const;

  private:
    enum class LineKind { kOther, kSection, kEntry };
    struct Line {
        std::string text;  // the line without its line end
        LineKind kind = LineKind::kOther;
        std::string name;         // section or key name, trimmed
        std::size_t valueAt = 0;  // entries: where the value starts in text
    };
    // A list, so that the index's positions stay valid while lines are inserted and erased around them.
    using Lines = std::list<Line>;
    using LineAt = Lines::iterator;

    // Names as the files compare them: without the blanks around them, ASCII letters in either case.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    template <typename Value>
    using ByName = std::unordered_map<std::string, Value, NameHash, SameName>;

    // The entry lines of one key in file order; a lookup takes the first. A key written twice is rare.
    struct KeyLines {
        LineAt first;
        std::vector<LineAt> more;
    };
    // Every occurrence of one section name in the file.
    struct Section {
        std::vector<LineAt> headers;  // the "[name]" lines, in file order
        // Where a new key goes: the last entry of the first occurrence, else its header line. Blank lines
        // and comments before the next section stay after the new key.
        LineAt insertAfter;
        ByName<KeyLines> entries;
    };

    static Line ParseLine(std::string text);
    // A line no writer writes: neither a section, an entry in one, a comment nor blank.
    static bool IsStray(const Line& line, bool inSection);
    // The line key=value, blanks around the key removed and line breaks in the value written as blanks.
    static Line EntryLine(std::string_view key, std::string_view value);
    // False when a written line reads as something else than the key: a key holding "=", or starting with
    // "[" or ";".
    static bool ReadsBack(const Line& line, std::string_view key);
    // Rewrite done by replacing lines where they stand, when that gives the same bytes; false otherwise.
    bool RewriteInPlace(std::string_view section, const std::vector<std::string>& removed,
                        const std::vector<std::pair<std::string, std::string>>& entries);
    void Reindex();
    const Section* FindSection(std::string_view section) const;
    const Line* FindEntry(std::string_view section, std::string_view key) const;
    // The value of an entry line as Read gives it: blanks around it removed, cut at kValueLimit.
    static std::string_view ValueOf(const Line& line);
    // The lines of one occurrence of a section: its header up to the next section line.
    LineAt EndOfRange(LineAt header) const;

    Lines lines_;
    ByName<Section> sections_;
    Faults faults_;
};

}  // namespace zazeri
