#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/SectionedFile.h"
#include "core/TempFolder.h"

namespace zazeri {
namespace {

// The entries have blanks around the key or the value, a blank line ends System, and a comment
// line sits at the end of DayData.
const char kMonthFile[] =
    "[System]\r\n"
    "LastDay=30\r\n"
    "ZazeriTime=12:30\r\n"
    "\r\n"
    "[DayData]\r\n"
    " 1=3/ 1,Fri,  , 8:00,19:30, 2:30,,memo,,,,10:30,$FF,,\r\n"
    "2  =  padded value  \r\n"
    "; a comment line\r\n";

TEST(SectionedFile, ReadsKeysWithoutBlanksOrCase) {
    const auto file = SectionedFile::FromBytes(kMonthFile);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // A lookup trims blanks and ignores case on both section and key. A key that exists only in
    // another section gives the default.
    const Case cases[] = {
        {"System", "LastDay", "30"},
        {"system", "LASTDAY", "30"},
        {" System ", " LastDay ", "30"},
        {"DayData", "1", "3/ 1,Fri,  , 8:00,19:30, 2:30,,memo,,,,10:30,$FF,,"},
        {"DayData", "  1", "3/ 1,Fri,  , 8:00,19:30, 2:30,,memo,,,,10:30,$FF,,"},
        {"DayData", "2", "padded value"},
        {"DayData", "3", "default"},
        {"DayData", "LastDay", "default"},
        {"Missing", "LastDay", "default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(file.Read(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
    }
}

TEST(SectionedFile, ReadsLfAndCrlfAlike) {
    const auto crlf = SectionedFile::FromBytes("[A]\r\nx=1\r\ny=2\r\n");
    const auto lf = SectionedFile::FromBytes("[A]\nx=1\ny=2");
    EXPECT_EQ(lf.Read("A", "y", ""), "2");
    // LF input is written back out as CRLF, and a last line with no line end is still read.
    EXPECT_EQ(lf.Serialise(), crlf.Serialise());
}

TEST(SectionedFile, CutsValuesAt1023BytesWithoutSplittingACharacter) {
    const std::string ascii(1100, 'a');
    // The 1100 ASCII bytes are cut to 1023.
    EXPECT_EQ(SectionedFile::FromBytes("[A]\nk=" + ascii).Read("A", "k", "").size(), 1023u);

    // 1022 single bytes and then a two-byte character: byte 1023 would be its lead byte.
    const std::string kanji = Cp932Literal("有");
    const std::string value = std::string(1022, 'a') + kanji + "tail";
    const std::string read = SectionedFile::FromBytes("[A]\nk=" + value).Read("A", "k", "");
    // Cutting at 1023 would keep only the lead byte of the two-byte character, so the cut falls
    // back to 1022.
    EXPECT_EQ(read, std::string(1022, 'a'));

    const std::string even = std::string(1021, 'a') + kanji + "tail";
    // 1021 + 2 = 1023 bytes, so the whole character fits.
    EXPECT_EQ(SectionedFile::FromBytes("[A]\nk=" + even).Read("A", "k", ""), std::string(1021, 'a') + kanji);
    // The whole value stays available to readers that need it.
    EXPECT_EQ(SectionedFile::FromBytes("[A]\nk=" + value).Find("A", "k").value(), value);
}

TEST(SectionedFile, WriteReplacesTheKeyAndKeepsTheRest) {
    auto file = SectionedFile::FromBytes(kMonthFile);
    // A replaced entry keeps its place but takes the key as spelled in the call ("lastday"). A new
    // key in an existing section goes after the section's last entry and before the comment line.
    // A new section is appended at the end.
    file.Write("system", "lastday", "31");
    file.Write("DayData", " 3", "new");
    file.Write("Extra", "Key", "v");
    EXPECT_EQ(file.Serialise(),
              "[System]\r\n"
              "lastday=31\r\n"
              "ZazeriTime=12:30\r\n"
              "\r\n"
              "[DayData]\r\n"
              " 1=3/ 1,Fri,  , 8:00,19:30, 2:30,,memo,,,,10:30,$FF,,\r\n"
              "2  =  padded value  \r\n"
              "3=new\r\n"
              "; a comment line\r\n"
              "[Extra]\r\n"
              "Key=v\r\n");
}

TEST(SectionedFile, NewKeyGoesBeforeTheBlankLinesThatEndItsSection) {
    auto file = SectionedFile::FromBytes(kMonthFile);
    file.Write("System", "KinmuTime", "160:00");
    EXPECT_EQ(SectionedFile::FromBytes(file.Serialise()).Keys("System"),
              (std::vector<std::string>{"LastDay", "ZazeriTime", "KinmuTime"}));
    // The blank line stays between the new entry and the next section header.
    EXPECT_NE(file.Serialise().find("KinmuTime=160:00\r\n\r\n[DayData]"), std::string::npos);
}

TEST(SectionedFile, ALineBreakInAValueCannotAddEntries) {
    SectionedFile file;
    file.Write("A", "memo", "one\r\n[B]\nx=2");
    const auto reread = SectionedFile::FromBytes(file.Serialise());
    EXPECT_EQ(reread.Sections(), std::vector<std::string>{"A"});
    // Each CR and each LF becomes one blank, so the value stays on one line and no "[B]" section
    // appears.
    EXPECT_EQ(reread.Read("A", "memo", ""), "one  [B] x=2");
}

TEST(SectionedFile, DeletesKeysAndSections) {
    auto file = SectionedFile::FromBytes(kMonthFile);
    file.DeleteKey("DAYDATA", "1");
    // Deleting a key that is not there does nothing.
    file.DeleteKey("DayData", "99");
    EXPECT_FALSE(file.HasKey("DayData", "1"));
    EXPECT_EQ(file.Keys("DayData"), std::vector<std::string>{"2"});
    file.DeleteSection("system");
    EXPECT_EQ(file.Sections(), std::vector<std::string>{"DayData"});
    // Dropping System also takes its trailing blank line. The comment line belongs to DayData and
    // stays.
    EXPECT_EQ(file.Serialise(), "[DayData]\r\n2  =  padded value  \r\n; a comment line\r\n");
}

TEST(SectionedFile, LoadOfAMissingFileIsEmptyAndSaveRoundTrips) {
    testing::TempFolder folder;
    SectionedFile file;
    std::string error;
    // A missing file loads as empty and succeeds.
    ASSERT_TRUE(file.Load(folder.File("Holiday.dat"), &error)) << error;
    EXPECT_TRUE(file.Sections().empty());
    file.Write("HolidayData", "1", " 1/ 1, ○ ,New Year");
    ASSERT_TRUE(file.Save(folder.File("Holiday.dat"), &error)) << error;

    SectionedFile reread;
    ASSERT_TRUE(reread.Load(folder.File("Holiday.dat"), &error)) << error;
    EXPECT_EQ(reread.Serialise(), file.Serialise());
}

TEST(SectionedFile, LoadOfAnUnreadableFileFails) {
    testing::TempFolder folder;
    SectionedFile file;
    std::string error;
    // A folder cannot be read as a file, so Load fails and sets the error.
    EXPECT_FALSE(file.Load(folder.path(), &error));  // a folder cannot be read as a file
    EXPECT_FALSE(error.empty());
}

// Whatever bytes a file holds, reading, changing and writing it back must stay consistent.
TEST(SectionedFile, SurvivesRandomBytes) {
    // A fixed seed makes every run see the same bytes.
    std::mt19937 random(20240401);
    // The parser's special characters, NUL, and two high bytes that can begin a two-byte
    // character.
    const char alphabet[] = {'[', ']', '=', '\r', '\n', ' ', '\t', ';', 'a', 'A', '1', '\0', '\x81', '\xFC'};
    for (int round = 0; round < 300; ++round) {
        std::string bytes(random() % 400, '\0');
        for (char& c : bytes) {
            // One byte in three is fully random; the rest come from the alphabet.
            c = (random() % 3 == 0) ? static_cast<char>(random()) : alphabet[random() % sizeof alphabet];
        }
        auto file = SectionedFile::FromBytes(bytes);
        for (const auto& section : file.Sections()) {
            for (const auto& key : file.Keys(section)) {
                EXPECT_LE(file.Read(section, key, "").size(), SectionedFile::kValueLimit);
            }
        }
        file.Write("a", "1", "x");
        // "A " matches section "a" once blanks and case are ignored. The entry just written is
        // dropped, so the next Write must create it again.
        file.DeleteSection("A ");
        file.Write("a", "1", "y");
        const auto reread = SectionedFile::FromBytes(file.Serialise());
        // Reading back what was written must give the same bytes.
        EXPECT_EQ(reread.Serialise(), file.Serialise());
        EXPECT_EQ(reread.Read("A", "1", ""), "y");
    }
}

// The file as plain lines, every lookup a scan from the top: how the indexed file must behave.
class LineModel {
  public:
    // Splits on LF and drops one trailing CR per line. A final line with no LF is kept, and a
    // trailing LF adds no empty line.
    explicit LineModel(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto lf = bytes.find('\n');
            std::string_view text = bytes.substr(0, lf);
            bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            lines_.emplace_back(text);
        }
    }
    std::optional<std::string> Find(std::string_view section, std::string_view key) const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            // The first matching entry from the top wins, even if the key appears again later.
            if (InSection(i, section) && Kind(i) == '=' && Same(Name(i), key)) return Value(i);
        }
        return std::nullopt;
    }
    void Write(std::string_view section, std::string_view key, std::string_view value) {
        // Only the key is trimmed; the value is stored as given.
        std::string line = Trim(key) + "=" + std::string(value);
        for (char& c : line) c = (c == '\r' || c == '\n') ? ' ' : c;
        // An existing entry is replaced where it stands, and only its first occurrence is touched.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (InSection(i, section) && Kind(i) == '=' && Same(Name(i), key)) {
                lines_[i] = line;
                return;
            }
        }
        std::size_t at = lines_.size();
        // Otherwise the line goes after the last entry of the first header with that name, or
        // right after the header if it has none. Blank and comment lines after the entries stay
        // below it.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (Kind(i) != '[' || !Same(Name(i), section)) continue;
            at = i + 1;
            for (std::size_t j = i + 1; j < lines_.size() && Kind(j) != '['; ++j) {
                if (Kind(j) == '=') at = j + 1;
            }
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
            return;
        }
        // No such section: a header and the entry are appended at the end.
        lines_.push_back("[" + Trim(section) + "]");
        lines_.push_back(line);
    }
    void DeleteKey(std::string_view section, std::string_view key) {
        // Walking backwards keeps indices not yet visited valid after an erase. Every copy of the
        // key goes, in every occurrence of the section.
        for (std::size_t i = lines_.size(); i-- > 0;) {
            if (InSection(i, section) && Kind(i) == '=' && Same(Name(i), key))
                lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    void DeleteSection(std::string_view section) {
        for (std::size_t i = lines_.size(); i-- > 0;) {
            // Removes each header with that name and every line under it, blanks and comments
            // included.
            if (InSection(i, section) || (Kind(i) == '[' && Same(Name(i), section)))
                lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    std::string Serialise() const {
        std::string out;
        for (const auto& line : lines_) out += line + "\r\n";
        return out;
    }

  private:
    static std::string Trim(std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        return std::string(text);
    }
    static bool Same(std::string_view a, std::string_view b) {
        return EqualsIgnoringAsciiCase(Trim(a), Trim(b));
    }
    // '[' for a section line, '=' for an entry, ' ' for anything else.
    char Kind(std::size_t i) const {
        const std::string t = Trim(lines_[i]);
        if (!t.empty() && t[0] == '[') return '[';
        // The section check comes first, so "[s=1" counts as a section line. A ';' line is a
        // comment even if it holds '='.
        return !t.empty() && t[0] != ';' && t.find('=') != std::string::npos ? '=' : ' ';
    }
    std::string Name(std::size_t i) const {
        const std::string t = Trim(lines_[i]);
        if (Kind(i) == '[')
            return Trim(t.substr(1, t.find(']') == std::string::npos ? std::string::npos : t.find(']') - 1));
        // The key is the text before the first '='. For "x=y=z" the key is "x" and the value is
        // "y=z".
        return Trim(lines_[i].substr(0, lines_[i].find('=')));
    }
    std::string Value(std::size_t i) const { return Trim(lines_[i].substr(lines_[i].find('=') + 1)); }
    bool InSection(std::size_t i, std::string_view section) const {
        // Lines before any header belong to no section, and a header line belongs to none.
        if (Kind(i) == '[') return false;
        for (std::size_t j = i; j-- > 0;) {
            if (Kind(j) == '[') return Same(Name(j), section);
        }
        return false;
    }

    std::vector<std::string> lines_;
};

// Rewrite must leave the same bytes as deleting each listed key and then writing each entry in
// turn with the plain line model.
TEST(SectionedFile, RewritesGiveTheBytesOfDeletingAndWritingKeyByKey) {
    // Files as this program writes them, and the ways a hand or another program can make them differ.
    const char* const files[] = {
        "[A]\r\n1=x\r\n2=y\r\n\r\n[B]\r\n",              // as written
        "[A]\r\n1=x\r\n;note\r\n2=y\r\n[B]\r\n",         // a comment between the entries
        "[A]\r\n1=x\r\n[B]\r\n[A]\r\n2=y\r\n",           // the section twice
        "[A]\r\n2=y\r\n1=x\r\n",                         // the entries in another order
        "[A]\r\n1=x\r\n1=z\r\n2=y\r\n",                  // a key twice
        "[A]\r\n1=x\r\n2=y\r\nk=v\r\n",                  // a key of another kind
        "[A]\r\n1=x\r\n\r\n2=y\r\n",                     // a blank line between the entries
        "[A]\r\n1=x\r\n2=y\r\n[B]\r\n[a]\r\n1=z\r\n",    // a key again in the later occurrence
        "[A]\r\n1=x\r\n2=y\r\n[ a ]\r\n2=z\r\n3=w\r\n",  // the later one straight after the first
    };
    // Both keys, each alone, or none (only the deletions).
    const std::vector<std::pair<std::string, std::string>> writes[] = {
        {{"1", "new1"}, {"2", "new2"}}, {{"1", "new1"}}, {{"2", "new2"}}, {}};
    for (const char* bytes : files) {
        for (const auto& entries : writes) {
            SectionedFile file = SectionedFile::FromBytes(bytes);
            LineModel model(bytes);
            // Keys "1", "2" and "3" are removed; the entries are then written in their order.
            file.Rewrite("a", {"1", "2", "3"}, entries);
            for (const char* key : {"1", "2", "3"}) model.DeleteKey("a", key);
            for (const auto& [key, value] : entries) model.Write("a", key, value);
            EXPECT_EQ(file.Serialise(), model.Serialise()) << bytes << " with " << entries.size();
        }
    }
}

// A table as this program writes it (section "A", its keys in the order they are written), changed the
// ways a hand-edited or old file can be: two entries swapped, a blank or comment line between entries, the
// section again further down with keys of its own or repeated from the first, another section before it.
std::string ShapedTable(std::mt19937& random, const std::vector<std::string>& tableKeys) {
    std::vector<std::string> lines;
    if (random() % 3 == 0) lines.insert(lines.end(), {"[b]", "k=other"});
    lines.emplace_back("[A]");
    const std::size_t header = lines.size() - 1;
    std::vector<std::string> later;
    for (const std::string& key : tableKeys) {
        // In the first occurrence, the later one, both or neither.
        const unsigned where = random() % 8;
        if (where < 5) lines.push_back(key + "=" + key);
        if (where >= 3 && where < 7) later.push_back(key + "=again");
    }
    const std::size_t entries = lines.size() - header - 1;
    if (entries >= 2 && random() % 3 == 0) {
        // at runs from the first entry to the second-to-last entry, so at + 1 is still an entry.
        const std::size_t at = header + 1 + random() % (entries - 1);
        std::swap(lines[at], lines[at + 1]);
    }
    if (random() % 3 == 0) {
        // Anywhere from just after the header to just after the last entry.
        const auto at = static_cast<std::ptrdiff_t>(header + 1 + random() % (entries + 1));
        lines.insert(lines.begin() + at, random() % 2 == 0 ? "" : "; note");
    }
    if (!later.empty()) {
        // Half the time another section separates the two occurrences; otherwise the later one
        // follows straight on.
        if (random() % 2 == 0) lines.emplace_back("[b]");
        lines.emplace_back("[ a ]");
        lines.insert(lines.end(), later.begin(), later.end());
    }
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

TEST(SectionedFile, ChangesGiveTheBytesOfAFileScannedLineByLine) {
    // Few names in several spellings, sections that occur twice, entries before any section, comments,
    // blank lines and keys that read back as something else.
    const std::vector<std::string> sections = {"A", "a ", " B", "b", "[C"};
    // Some keys read back as something else: "x=y" splits at '=', "[s" starts a section line, ";c"
    // a comment, and "" an entry with an empty key.
    const std::vector<std::string> keys = {"1", " 1", "k", "K ", "2", "x=y", "[s", ";c", ""};
    const std::vector<std::string> lines = {"[A]",      "[b]", "[ a ]",  "1=one", "K=v",
                                            "2 = two ", "",    "; note", "junk",  "x=y=z"};
    // The keys of a table as the program names them, in the order it writes them.
    const std::vector<std::string> tableKeys = {"1", "k", "2"};
    std::mt19937 random(20241217);
    const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        if (round % 2 == 0) {
            bytes = ShapedTable(random, tableKeys);
        } else {
            // Odd rounds: 0 to 11 random lines, taken from the list.
            for (int n = static_cast<int>(random() % 12); n > 0; --n) bytes += pick(lines) + "\r\n";
        }
        SectionedFile file = SectionedFile::FromBytes(bytes);
        LineModel model(bytes);
        std::string done;
        for (int step = 0; step < 25; ++step) {
            const std::string section = pick(sections);
            const std::string key = pick(keys);
            const std::string value = "v" + std::to_string(step);
            // A shaped table meets a rewrite first, before other changes take its shape away.
            const bool shaped = round % 2 == 0;
            // Step 0 of a shaped round is forced to a rewrite, so it meets the table before other
            // changes reshape it.
            switch (shaped && step == 0 ? 5 : random() % 8) {
                case 0:
                case 1:
                    file.Write(section, key, value);
                    model.Write(section, key, value);
                    done += " write " + section + "/" + key;
                    break;
                case 2:
                    file.DeleteKey(section, key);
                    model.DeleteKey(section, key);
                    done += " delete " + section + "/" + key;
                    break;
                case 3:
                    file.DeleteSection(section);
                    model.DeleteSection(section);
                    done += " drop " + section;
                    break;
                case 4: {
                    // A copy carries its own index.
                    const SectionedFile copy = file;
                    // Assigning the copy back checks that copying and assigning keep the lookup
                    // index in step with the lines.
                    file = copy;
                    break;
                }
                case 5:
                case 6: {
                    // A table rewritten as the ledger and the holiday table are: every key of a list
                    // removed, then some of them written in the list's order; sometimes the same again,
                    // which finds the file as the first rewrite left it.
                    std::vector<std::string> removed;
                    std::vector<std::pair<std::string, std::string>> entries;
                    // Half the time the table's own keys, otherwise every key spelling. About a
                    // quarter are skipped; of those kept, two in three are also written back.
                    for (const std::string& k : random() % 2 == 0 ? tableKeys : keys) {
                        if (random() % 4 == 0) continue;
                        removed.push_back(k);
                        if (random() % 3 != 0) entries.emplace_back(k, value);
                    }
                    // One time in five the entries are out of the list's order.
                    if (random() % 5 == 0 && !entries.empty()) std::swap(entries.front(), entries.back());
                    // The second pass starts from the file the first pass left.
                    for (int again = 0; again < 2; ++again) {
                        file.Rewrite(section, removed, entries);
                        for (const auto& k : removed) model.DeleteKey(section, k);
                        for (const auto& [k, v] : entries) model.Write(section, k, v);
                        done += " rewrite " + section;
                        ASSERT_EQ(file.Serialise(), model.Serialise()) << bytes << done;
                    }
                    break;
                }
                default:
                    // Cases 7 and up only look a key up and compare the result with the model.
                    EXPECT_EQ(file.Find(section, key), model.Find(section, key)) << bytes << done;
            }
            // Checked after every step, so the first step that differs is the one reported in
            // done.
            ASSERT_EQ(file.Serialise(), model.Serialise()) << bytes << done;
        }
    }
}

}  // namespace
}  // namespace zazeri
