#include "cli/CliOutput.h"

#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <string>

#include "cli/CommandHelp.h"
#include "core/Cp932.h"
#include "core/SectionedFile.h"

namespace zazeri::cli {

std::optional<OutputEncoding> EncodingOfCodeset(std::string_view codeset) {
    static constexpr std::string_view kUtf8Names[] = {"UTF-8", "UTF8"};
    static constexpr std::string_view kCp932Names[] = {"CP932",     "WINDOWS-31J", "SHIFT_JIS",
                                                       "SHIFT-JIS", "SJIS",        "MS_KANJI"};
    for (const std::string_view name : kUtf8Names)
        if (EqualsIgnoringAsciiCase(codeset, name)) return OutputEncoding::kUtf8;
    for (const std::string_view name : kCp932Names)
        if (EqualsIgnoringAsciiCase(codeset, name)) return OutputEncoding::kCp932;
    return std::nullopt;
}

namespace {

// A regular file is data for a spreadsheet; whatever else stdout is (a terminal, a pipe, a socket) has a
// person or a text tool at its other end. Output that cannot be looked at is taken for a file.
bool GoesToRegularFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) != 0 || S_ISREG(status.st_mode);
}

}  // namespace

OutputEncoding ChooseOutputEncoding(EncodingChoice choice, int fd, std::ostream& err) {
    if (choice == EncodingChoice::kUtf8) return OutputEncoding::kUtf8;
    if (choice == EncodingChoice::kCp932 || GoesToRegularFile(fd)) return OutputEncoding::kCp932;
    std::setlocale(LC_CTYPE, "");
    const std::string codeset = ::nl_langinfo(CODESET);
    if (const auto encoding = EncodingOfCodeset(codeset)) return *encoding;
    // Said where a person reads the output; a script reading a pipe under the C locale is not told each time.
    if (::isatty(fd))
        err << "zazeri-cli: the terminal's locale has the character set " << codeset
            << ", which zazeri-cli does not write; writing UTF-8 (--utf8 or --cp932 chooses, "
               "a UTF-8 locale in LANG such as C.UTF-8 or ja_JP.UTF-8 matches)\n";
    return OutputEncoding::kUtf8;
}

void CliContext::WriteCp932(std::string_view bytes) const {
    if (encoding == OutputEncoding::kUtf8) {
        *out << Cp932ToUtf8(bytes);
    } else {
        out->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

void CliContext::WriteUtf8(std::string_view text) const {
    if (encoding == OutputEncoding::kCp932) {
        WriteCp932(Utf8ToCp932(text));
    } else {
        out->write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}

int CliContext::Fail(int status, std::string_view cp932Message) const {
    *err << "zazeri-cli: " << Cp932ToUtf8(cp932Message) << "\n";
    return status;
}

int CliContext::FailUsage(std::string_view command) const {
    const CommandHelp* help = FindCommandHelp(command);
    *err << "zazeri-cli: usage: " << (help ? help->synopsis : command) << "\n";
    return kExitBadArguments;
}

}  // namespace zazeri::cli
