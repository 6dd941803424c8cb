#include "cli/CliOutput.h"

#include <langinfo.h>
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

OutputEncoding ChooseOutputEncoding(EncodingChoice choice, int fd, std::ostream& err) {
    if (choice == EncodingChoice::kUtf8) return OutputEncoding::kUtf8;
    if (choice == EncodingChoice::kCp932 || !::isatty(fd)) return OutputEncoding::kCp932;
    std::setlocale(LC_CTYPE, "");
    const std::string codeset = ::nl_langinfo(CODESET);
    if (const auto encoding = EncodingOfCodeset(codeset)) return *encoding;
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
