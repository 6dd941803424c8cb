#pragma once
// Runs zazeri-cli with its own XDG folders under a temporary folder and collects what it printed.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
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
        CliResult result;
        const std::string outFile = home_.File("stdout"), errFile = home_.File("stderr");
        std::fflush(nullptr);  // or the child writes the parent's pending output again
        const pid_t child = ::fork();
        if (child == 0) {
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
        int status = 0;
        ::waitpid(child, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = Slurp(outFile);
        result.err = Slurp(errFile);
        return result;
    }

  private:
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
