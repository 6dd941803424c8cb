// A month's PC times from a 200 MB journal and a year of login records: the journal is entered by time and
// only the entries of the wanted kinds are visited, so the month costs the same in a small journal as in a
// large one. The fixture is made once (systemd-journal-remote from export text) and kept in
// $ZAZERI_BENCH_CACHE (default: the temporary folder) for the next run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <utmp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/RegisterMonth.h"
#include "register/PcLog.h"

namespace {

using namespace zazeri;

constexpr std::int64_t kYearStart = 1735657200;  // 2025-01-01 0:00 in Japan
constexpr int kDays = 365;
constexpr int kNoisePerDay = 1400;  // ordinary entries of other services: about 200 MB in all
constexpr unsigned kUid = 1000;
const char* const kUser = "worker";

std::string CacheFolder() {
    const char* cache = std::getenv("ZAZERI_BENCH_CACHE");
    return std::string(cache ? cache : std::filesystem::temp_directory_path().c_str()) +
           "/zazeri-pclog-bench";
}

void AddUtmp(std::vector<utmp>& records, short type, const char* line, const char* user, std::int64_t at) {
    utmp record{};
    record.ut_type = type;
    std::strncpy(record.ut_line, line, sizeof record.ut_line - 1);
    std::strncpy(record.ut_user, user, sizeof record.ut_user - 1);
    record.ut_tv.tv_sec = static_cast<std::int32_t>(at);
    records.push_back(record);
}

void Entry(std::ofstream& out, std::int64_t usec, const std::string& fields) {
    out << "__REALTIME_TIMESTAMP=" << usec << "\n__MONOTONIC_TIMESTAMP=" << usec - kYearStart * 1000000
        << "\n_BOOT_ID=0123456789abcdef0123456789abcdef\n_HOSTNAME=pc\n"
        << fields << "\n";
}

// A year of working days: boot 7:55, a session 8:10 to 12:00 and 13:00 to 19:30 with a sleep over lunch,
// shutdown 19:35; other users' ssh sessions in between. The journal holds the same sessions and sleeps among
// the ordinary messages of many services, a file per quarter.
bool MakeFixture(const std::string& folder) {
    std::filesystem::create_directories(folder + "/journal");
    std::vector<utmp> records;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const std::string exported = folder + "/q.export";
        std::ofstream out(exported, std::ios::binary);
        for (int day = quarter * kDays / 4; day < (quarter + 1) * kDays / 4; ++day) {
            const std::int64_t midnight = kYearStart + std::int64_t{day} * 86400;
            auto at = [midnight](int h, int m) { return midnight + h * 3600 + m * 60; };
            const bool workday = day % 7 < 5;
            if (workday) {
                AddUtmp(records, BOOT_TIME, "~", "reboot", at(7, 55));
                AddUtmp(records, USER_PROCESS, "tty2", kUser, at(8, 10));
                AddUtmp(records, USER_PROCESS, "pts/3", "backup", at(10, 0));
                AddUtmp(records, DEAD_PROCESS, "pts/3", "", at(10, 20));
                AddUtmp(records, DEAD_PROCESS, "tty2", "", at(19, 30));
                AddUtmp(records, RUN_LVL, "~~", "shutdown", at(19, 35));
            }
            for (int i = 0; i < kNoisePerDay; ++i) {
                const std::int64_t usec = (midnight + i * 86400LL / kNoisePerDay) * 1000000 + i;
                Entry(out, usec,
                      "_SYSTEMD_UNIT=service" + std::to_string(i % 40) +
                          ".service\nSYSLOG_IDENTIFIER=service" + std::to_string(i % 40) +
                          "\n_PID=" + std::to_string(1000 + i) + "\nPRIORITY=6\nMESSAGE=ordinary message " +
                          std::to_string(day * kNoisePerDay + i) +
                          " about nothing in particular, padded to a usual length\n");
            }
            if (!workday) continue;
            const std::string session =
                "SESSION_ID=" + std::to_string(day) + "\nUSER_ID=" + std::to_string(kUid) + "\n";
            Entry(out, at(8, 10) * 1000000 + 1, "MESSAGE_ID=8d45620c1a4348dbb17410da57c60c66\n" + session);
            Entry(out, at(12, 0) * 1000000 + 1, "MESSAGE_ID=6bbd95ee977941e497c48be27c254128\n");
            Entry(out, at(13, 0) * 1000000 + 1, "MESSAGE_ID=8811e6df2a8e40f58a94cea26f8ebf14\n");
            Entry(out, at(19, 30) * 1000000 + 1, "MESSAGE_ID=3354939424b4456d9802ca8333ed424a\n" + session);
        }
        out.close();
        const std::string command = "/lib/systemd/systemd-journal-remote -o '" + folder + "/journal/q" +
                                    std::to_string(quarter) + ".journal' '" + exported + "' >/dev/null 2>&1";
        const bool made = std::system(command.c_str()) == 0;
        std::filesystem::remove(exported);
        if (!made) return false;
    }
    // The export is sorted by time within a day only; the login records need no more than that.
    const int fd = ::open((folder + "/wtmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::size_t size = records.size() * sizeof(utmp);
    const bool written = fd >= 0 && ::write(fd, records.data(), size) == static_cast<ssize_t>(size);
    if (fd >= 0) ::close(fd);
    return written && std::ofstream(folder + "/complete").good();
}

void BM_MonthOfPcTimes(benchmark::State& state) {
    ::setenv("TZ", "JST-9", 1);
    ::tzset();
    const std::string folder = CacheFolder();
    if (!std::filesystem::exists(folder + "/complete") && !MakeFixture(folder)) {
        state.SkipWithError("the journal fixture cannot be made (systemd-journal-remote)");
        return;
    }
    std::uintmax_t journalBytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder + "/journal"))
        journalBytes += file.file_size();
    PcSources sources;
    sources.user = kUser;
    sources.uid = kUid;
    sources.loginRecords = folder + "/wtmp";
    sources.journal = true;
    sources.journalFolder = folder + "/journal";
    MonthRecord june;
    FillMonthDates(june, 2025, 6, 31);
    std::size_t flagged = 0;
    for (auto _ : state) {
        const PcSourceEvents read = ReadPcSources(sources, {2025, 6, 1}, {2025, 6, 30});
        const std::vector<PcLogRow> rows =
            PcLogRowsOf(june, {2025, 6, 1}, read, kYearStart + 366LL * 86400, 30);
        flagged = 0;
        for (const PcLogRow& row : rows) flagged += row.check.flag == PcFlag::kNoClock;
        benchmark::DoNotOptimize(rows.data());
        if (!read.failures.empty()) state.SkipWithError(read.failures.front().c_str());
    }
    state.counters["journal_MB"] = static_cast<double>(journalBytes) / 1e6;
    state.counters["no_clock_days"] = static_cast<double>(flagged);  // June's days of use, nothing typed
}
BENCHMARK(BM_MonthOfPcTimes)->Unit(benchmark::kMillisecond);

}  // namespace
