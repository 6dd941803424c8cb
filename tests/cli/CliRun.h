#pragma once
// Runs zazeri-cli with its own XDG folders under a temporary folder and collects what it printed.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/TempFolder.h"

namespace zazeri::testing {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

class CliRun {
  public:
    std::string ConfigHome() const { return home_.File("config"); }
    std::string DataHome() const { return home_.File("data"); }
    std::string File(const std::string& name) const { return home_.File(name); }

    CliResult Run(const std::vector<std::string>& args) const {
        const pid_t child = Start(args, "", -1);
        return Finish(child, "");
    }

    // Runs two commands at the same moment: both children wait at a gate that opens once both exist.
    std::pair<CliResult, CliResult> RunTogether(const std::vector<std::string>& first,
                                                const std::vector<std::string>& second) const {
        int gate[2];
        if (::pipe(gate) != 0) return {};
        const pid_t a = Start(first, "1", gate[0], gate[1]);
        const pid_t b = Start(second, "2", gate[0], gate[1]);
        ::close(gate[0]);
        ::close(gate[1]);  // the gate opens: both children read the end of the pipe
        return {Finish(a, "1"), Finish(b, "2")};
    }

  private:
    // Forks the command with its own output files (tagged); with a gate, the child first waits until the
    // gate's write end is closed everywhere.
    pid_t Start(const std::vector<std::string>& args, const std::string& tag, int gateRead,
                int gateWrite = -1) const {
        const std::string outFile = home_.File("stdout" + tag), errFile = home_.File("stderr" + tag);
        std::fflush(nullptr);  // or the child writes the parent's pending output again
        const pid_t child = ::fork();
        if (child == 0) {
            if (gateRead >= 0) {
                ::close(gateWrite);
                char byte;
                while (::read(gateRead, &byte, 1) > 0) {
                }
                ::close(gateRead);
            }
            ::setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
            ::setenv("XDG_DATA_HOME", DataHome().c_str(), 1);
            if (!::freopen(outFile.c_str(), "w", stdout) || !::freopen(errFile.c_str(), "w", stderr))
                ::_exit(99);
            std::vector<char*> argv{const_cast<char*>(ZAZERI_CLI)};
            for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            ::execv(ZAZERI_CLI, argv.data());
            ::_exit(98);
        }
        return child;
    }

    CliResult Finish(pid_t child, const std::string& tag) const {
        CliResult result;
        int status = 0;
        ::waitpid(child, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = Slurp(home_.File("stdout" + tag));
        result.err = Slurp(home_.File("stderr" + tag));
        return result;
    }

    static std::string Slurp(const std::string& path) {
        std::string bytes;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            char buffer[4096];
            std::size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
            std::fclose(f);
        }
        return bytes;
    }

    TempFolder home_;
};

}  // namespace zazeri::testing
