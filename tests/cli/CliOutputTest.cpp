// What zazeri-cli writes where: the encoding by where stdout goes (a terminal through a pseudo-terminal),
// the usage of each command, and the read-only commands that leave a user they do not know alone.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "cli/CliRun.h"
#include "core/Cp932.h"

namespace zazeri::testing {
namespace {

std::string J(std::string_view utf8) {
    return Cp932Literal(utf8);
}

// Where a test sends zazeri-cli's stdout besides a regular file.
enum class Reader { kTerminal, kPipe };

// Runs zazeri-cli with stdout on a pseudo-terminal or a pipe under the locale given (LC_ALL); stderr goes to
// *err.
std::string RunInto(Reader reader, const CliRun& cli, const std::vector<std::string>& args,
                    const char* locale, std::string* err) {
    int readEnd = -1, writeEnd = -1;
    if (reader == Reader::kTerminal) {
        if (::openpty(&readEnd, &writeEnd, nullptr, nullptr, nullptr) != 0) return "openpty failed";
    } else {
        int ends[2];
        if (::pipe(ends) != 0) return "pipe failed";
        readEnd = ends[0];
        writeEnd = ends[1];
    }
    const std::string errFile = cli.File("reader-stderr");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(readEnd);
        ::dup2(writeEnd, STDOUT_FILENO);
        if (!::freopen(errFile.c_str(), "w", stderr)) ::_exit(99);
        ::setenv("XDG_CONFIG_HOME", cli.ConfigHome().c_str(), 1);
        ::setenv("XDG_DATA_HOME", cli.DataHome().c_str(), 1);
        ::setenv("LC_ALL", locale, 1);
        std::vector<char*> argv{const_cast<char*>(ZAZERI_CLI)};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(ZAZERI_CLI, argv.data());
        ::_exit(98);
    }
    ::close(writeEnd);
    std::string out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // the end of the pipe, or EIO once the child has closed the terminal
        }
    }
    ::close(readEnd);
    ::waitpid(child, nullptr, 0);
    std::string text;
    if (FILE* f = std::fopen(errFile.c_str(), "rb")) {
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    *err = text;
    return out;
}

std::string RunOnTerminal(const CliRun& cli, const std::vector<std::string>& args, const char* locale,
                          std::string* err) {
    return RunInto(Reader::kTerminal, cli, args, locale, err);
}

// A regular file gets the data files' own CP932, a terminal its locale's character set; --utf8 and
// --cp932 decide wherever the output goes, config included.
TEST(CliOutput, TheEncodingFollowsWhereTheOutputGoes) {
    CliRun cli;
    const std::string holidayUtf8 = "2026/01/01\t○\t元日";
    const std::string holidayCp932 = J(holidayUtf8);
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const Case toFile[] = {
        {{"holidays", "2026"}, holidayCp932},
        {{"--cp932", "holidays", "2026"}, holidayCp932},
        {{"--utf8", "holidays", "2026"}, holidayUtf8},
        {{"config", "get", "ZazeriTitle"}, J("残業時間一覧表\n")},
        {{"config", "list"}, J("ZazeriTitle=残業時間一覧表\n")},
        {{"--utf8", "config", "get", "ZazeriTitle"}, "残業時間一覧表\n"},
    };
    for (const Case& c : toFile) {
        const CliResult r = cli.Run(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.args.back();
        EXPECT_EQ(r.err, "");
    }
    const CliResult both = cli.Run({"--utf8", "--cp932", "holidays", "2026"});
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("--utf8 and --cp932 exclude each other"), std::string::npos) << both.err;

    std::string err;
    std::string out = RunOnTerminal(cli, {"holidays", "2026"}, "C.UTF-8", &err);
    EXPECT_NE(out.find(holidayUtf8), std::string::npos) << out;
    EXPECT_EQ(err, "");
    out = RunOnTerminal(cli, {"--cp932", "holidays", "2026"}, "C.UTF-8", &err);
    EXPECT_NE(out.find(holidayCp932), std::string::npos) << out;
    out = RunOnTerminal(cli, {"config", "get", "ZazeriTitle"}, "C.UTF-8", &err);
    EXPECT_NE(out.find("残業時間一覧表"), std::string::npos) << out;
    // A locale whose character set is neither: UTF-8, and the user is told why and how to choose.
    out = RunOnTerminal(cli, {"holidays", "2026"}, "C", &err);
    EXPECT_NE(out.find(holidayUtf8), std::string::npos) << out;
    EXPECT_NE(err.find("ANSI_X3.4-1968"), std::string::npos) << err;
    EXPECT_NE(err.find("--cp932"), std::string::npos) << err;
}

// A pipe carries the locale's characters, as a terminal does (less or grep reads it); a regular file keeps
// the data files' CP932 with CR LF; --utf8 and --cp932 still decide. A script reading a pipe under the C
// locale gets UTF-8 without a line on stderr each time.
TEST(CliOutput, APipeCarriesTheLocalesCharactersAndAFileCp932) {
    CliRun cli;
    const struct {
        std::vector<std::string> args;
        const char* locale;
        std::string expected;
        std::string notExpected;
    } throughPipe[] = {
        {{"month", "2026", "11"}, "C.UTF-8", "文化の日", J("文化の日")},
        {{"--cp932", "month", "2026", "11"}, "C.UTF-8", J("文化の日"), "文化の日"},
        {{"config", "get", "ZazeriTitle"}, "C.UTF-8", "残業時間一覧表\n", J("残業時間一覧表")},
        {{"holidays", "2026"}, "C", "2026/01/01\t○\t元日", J("元日")},
    };
    for (const auto& c : throughPipe) {
        std::string err;
        const std::string out = RunInto(Reader::kPipe, cli, c.args, c.locale, &err);
        EXPECT_NE(out.find(c.expected), std::string::npos)
            << c.args.front() << " " << c.locale << ": " << out;
        EXPECT_EQ(out.find(c.notExpected), std::string::npos) << c.args.front() << " " << c.locale;
        EXPECT_EQ(err, "") << c.args.front();
    }

    // The month as a regular file: CP932 with CR LF, as the windows write its CSV.
    const CliResult file = cli.Run({"month", "2026", "11"});
    ASSERT_EQ(file.status, 0) << file.err;
    EXPECT_NE(file.out.find(J("文化の日")), std::string::npos);
    EXPECT_NE(file.out.find("\r\n"), std::string::npos);
    EXPECT_EQ(file.out.find("文化の日"), std::string::npos);
    // Through a pipe the same lines, only in the locale's characters.
    std::string err;
    EXPECT_EQ(RunInto(Reader::kPipe, cli, {"month", "2026", "11"}, "C.UTF-8", &err), Cp932ToUtf8(file.out));
}

// A value the data files cannot hold in CP932 would be stored as "?": it is refused, and nothing changes.
TEST(CliOutput, ConfigSetRefusesAValueCp932CannotHold) {
    CliRun cli;
    // The wave dash that input methods type is held, as CP932's own wave dash.
    ASSERT_EQ(cli.Run({"config", "set", "ZazeriTitle", "残業〜一覧"}).status, 0);
    for (const char* value : {"残業😀", "ﬁ", "한국어"}) {
        const CliResult r = cli.Run({"config", "set", "ZazeriTitle", value});
        EXPECT_EQ(r.status, 2) << value;
        EXPECT_NE(r.err.find("CP932"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(value), std::string::npos) << r.err;
    }
    EXPECT_EQ(cli.Run({"--utf8", "config", "get", "ZazeriTitle"}).out, "残業～一覧\n");
}

// "COMMAND --help" and "help COMMAND" print the same usage of that command on stdout and exit 0.
TEST(CliOutput, EachCommandPrintsItsUsage) {
    CliRun cli;
    const std::pair<const char*, const char*> commands[] = {
        {"config", "config get KEY"},
        {"holidays", "holidays YEAR"},
        {"month", "month YEAR MONTH [--save]"},
        {"pay", "pay YEAR MONTH"},
        {"leave", "leave"},
        {"summary", "summary START END"},
        {"clock-in", "clock-in [--at"},
        {"clock-out", "clock-out [--at"},
        {"report", "report monthly YEAR MONTH --pdf F"},
    };
    for (const auto& [command, synopsis] : commands) {
        const CliResult asked = cli.Run({command, "--help"});
        EXPECT_EQ(asked.status, 0) << command << asked.err;
        EXPECT_NE(asked.out.find(
                      std::string("usage: zazeri-cli [--user NAME] [--data-dir DIR] [--utf8 | --cp932] ") +
                      synopsis),
                  std::string::npos)
            << asked.out;
        EXPECT_NE(asked.out.find("--cp932"), std::string::npos);
        const CliResult help = cli.Run({"help", command});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_EQ(help.out, asked.out);
    }
    EXPECT_EQ(cli.Run({"month", "2024", "-h"}).out, cli.Run({"help", "month"}).out);
    EXPECT_EQ(cli.Run({"help"}).out, cli.Run({"--help"}).out);
    const CliResult unknown = cli.Run({"help", "nosuch"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command nosuch"), std::string::npos);
    // A setting's value may be "--help" and is stored as such.
    EXPECT_EQ(cli.Run({"config", "set", "ZazeriTitle", "--help"}).status, 0);
    EXPECT_EQ(cli.Run({"config", "get", "ZazeriTitle"}).out, "--help\n");
    // None of the usages made a user's settings or data.
    EXPECT_FALSE(std::filesystem::exists(cli.DataHome() + "/Mirevo/Zazeri/Holiday.dat"));
}

// A name that is no program user yet is not made one by a command that only reads: a typing mistake would
// otherwise become a user of its own, offered by the completion from then on.
TEST(CliOutput, ReadOnlyCommandsCreateNoUser) {
    CliRun cli;
    const std::vector<std::vector<std::string>> readers = {
        {"config", "get", "SimeDay"},
        {"config", "list"},
        {"holidays", "2026"},
        {"month", "2024", "5"},
        {"pay", "2024", "5"},
        {"leave"},
        {"summary", "2024/1", "2024/3"},
        {"summary", "--all"},
        {"report", "leave", "--pdf", cli.File("leave.pdf")},
    };
    for (const auto& args : readers) {
        std::vector<std::string> all{"--user", "nigth"};
        all.insert(all.end(), args.begin(), args.end());
        const CliResult r = cli.Run(all);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_NE(r.err.find("there is no program user \"nigth\""), std::string::npos) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(cli.ConfigHome()));
    EXPECT_FALSE(std::filesystem::exists(cli.DataHome()));
    EXPECT_FALSE(std::filesystem::exists(cli.File("leave.pdf")));

    // A command that writes makes the user; then the readers work for it.
    CliResult r = cli.Run({"--user", "night", "month", "2024", "5", "--save"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(cli.ConfigHome() + "/Mirevo/Zazeri/User/night.conf"));
    r = cli.Run({"--user", "night", "pay", "2024", "5"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The default user needs no making.
    EXPECT_EQ(cli.Run({"pay", "2024", "5"}).status, 0);
}

}  // namespace
}  // namespace zazeri::testing
