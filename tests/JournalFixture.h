#pragma once
// Journal files made by systemd-journal-remote from journal export text, read back through sd-journal.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace zazeri::testing {

constexpr const char* kJournalRemote = "/lib/systemd/systemd-journal-remote";

inline bool HaveJournalRemote() {
    return std::ifstream(kJournalRemote).good();
}

// Journal export text of one entry at second `at`: MESSAGE_ID (may be empty) and further fields. All entries
// are of one boot, their monotonic clock keeping step with the wall clock (the journal orders a boot's
// entries by it).
inline std::string JournalEntry(std::int64_t at, const std::string& messageId,
                                const std::string& fields = "") {
    constexpr std::int64_t kBootedAt = 1700000000;
    std::string text = "__REALTIME_TIMESTAMP=" + std::to_string(at * 1000000) +
                       "\n__MONOTONIC_TIMESTAMP=" + std::to_string((at - kBootedAt) * 1000000) +
                       "\n_BOOT_ID=0123456789abcdef0123456789abcdef\n_HOSTNAME=pc\n";
    if (!messageId.empty()) text += "MESSAGE_ID=" + messageId + "\n";
    return text + fields + "\n";
}

// Writes exported entries into folder/name.journal; false when the tool failed.
inline bool MakeJournal(const std::string& folder, const std::string& name, const std::string& exported) {
    const std::string input = folder + "/" + name + ".export";
    std::ofstream(input, std::ios::binary) << exported;
    const std::string command = std::string(kJournalRemote) + " -o '" + folder + "/" + name + ".journal' '" +
                                input + "' >/dev/null 2>&1";
    const bool ok = std::system(command.c_str()) == 0;
    std::remove(input.c_str());
    return ok;
}

constexpr const char* kSessionStart = "8d45620c1a4348dbb17410da57c60c66";
constexpr const char* kSessionStop = "3354939424b4456d9802ca8333ed424a";
constexpr const char* kSleepStart = "6bbd95ee977941e497c48be27c254128";
constexpr const char* kSleepStop = "8811e6df2a8e40f58a94cea26f8ebf14";
constexpr const char* kShutdown = "98268866d1d54a499c4e98921d93bc40";

}  // namespace zazeri::testing
