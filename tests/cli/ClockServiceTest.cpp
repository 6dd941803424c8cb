// The systemd user unit's commands, run against the real zazeri-cli (systemd itself is not involved).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/CliRun.h"
#include "core/FileBytes.h"

namespace zazeri::testing {
namespace {

// The arguments of a "Key=program arg …" line of the unit, the program left out.
std::vector<std::string> UnitCommand(const std::string& unit, const std::string& key, std::string* program) {
    std::istringstream lines(unit);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with(key + "=")) continue;
        std::istringstream words(line.substr(key.size() + 1));
        std::vector<std::string> args;
        words >> *program;
        for (std::string word; words >> word;) args.push_back(word);
        return args;
    }
    return {};
}

TEST(ClockService, StartRecordsTheClockInAndStopTheClockOut) {
    const std::string unit = FileBytes(std::string(ZAZERI_TEST_DATA) + "/../../dist/zazeri-clock.service");
    std::string startProgram, stopProgram;
    const std::vector<std::string> start = UnitCommand(unit, "ExecStart", &startProgram);
    const std::vector<std::string> stop = UnitCommand(unit, "ExecStop", &stopProgram);
    // A failed clock-in (the folder lock busy) must not fail the unit: systemd would never run its stop,
    // and the day's clock-out would be lost too. A clock-out refused at log-out (the day keeps its time)
    // leaves its message in the journal, not a failed unit.
    EXPECT_EQ(startProgram, "-zazeri-cli");
    EXPECT_EQ(stopProgram, "-zazeri-cli");
    EXPECT_NE(unit.find("\nDocumentation=man:zazeri-cli(1)\n"), std::string::npos);
    ASSERT_EQ(start, std::vector<std::string>{"clock-in"});
    ASSERT_EQ(stop, std::vector<std::string>{"clock-out"});
    // Stopping must run the clock-out after the start has finished: a one-shot unit that stays active.
    EXPECT_NE(unit.find("\nType=oneshot\n"), std::string::npos);
    EXPECT_NE(unit.find("\nRemainAfterExit=yes\n"), std::string::npos);

    CliRun cli;
    CliResult r = cli.Run(start);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("clock-in "), std::string::npos);
    // A second start the same day (another login) keeps the clock-in and exits 3, which the unit counts as
    // success: it stays active, so that its stop still records the clock-out.
    EXPECT_NE(unit.find("\nSuccessExitStatus=3\n"), std::string::npos);
    r = cli.Run(start);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("a clock-in is never overwritten"), std::string::npos) << r.err;
    // Within the minute of the clock-in the clock-out is not after it and waits for the next one.
    r = cli.Run(stop);
    if (r.status == 3)
        EXPECT_NE(r.err.find("is not after the clock-in"), std::string::npos) << r.err;
    else
        EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE((r.out + r.err).find("clock-out "), std::string::npos);
    // Both entries landed in a month file of the default user.
    const std::string folder = cli.DataHome() + "/Mirevo/Zazeri";
    int monthFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        monthFiles += entry.path().extension() == ".dat" && entry.path().filename() != "Holiday.dat";
    EXPECT_GE(monthFiles, 1);
}

}  // namespace
}  // namespace zazeri::testing
