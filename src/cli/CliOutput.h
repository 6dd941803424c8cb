#pragma once
// Which character set zazeri-cli writes. The data files are CP932, and so is what goes to a regular file: a
// month CSV made for Excel stays byte for byte what the windows write, CR LF included. A terminal or a pipe
// gets the character set of its locale instead, so that a Japanese text reads as one there and in whatever
// reads the pipe (less, grep). --utf8 and --cp932 decide either way.

#include <optional>
#include <ostream>
#include <string_view>

#include "cli/CliContext.h"

namespace zazeri::cli {

// What the command line asked for.
enum class EncodingChoice {
    kByOutput,  // neither option: by where stdout goes
    kUtf8,      // --utf8
    kCp932,     // --cp932
};

// The encoding of a locale's character set (as nl_langinfo(CODESET) names it, in any case): UTF-8, or CP932
// for the Shift_JIS family; nothing for any other.
std::optional<OutputEncoding> EncodingOfCodeset(std::string_view codeset);

// The encoding of the output on file descriptor fd. With kByOutput a regular file gets CP932; a terminal or a
// pipe gets its locale's character set (setlocale from the environment), and one neither UTF-8 nor
// Shift_JIS gets UTF-8, on a terminal with a line on err that says so and how to choose.
OutputEncoding ChooseOutputEncoding(EncodingChoice choice, int fd, std::ostream& err);

}  // namespace zazeri::cli
