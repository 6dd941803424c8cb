/*
 * Reads login, logout, suspend, resume and shutdown events from the systemd journal, using
 * sd-journal functions looked up in libsystemd at run time. Library resolves those calls once per
 * process into a JournalLibrary. ReadJournalEvents then opens either the local journal or a given
 * folder, adds one MESSAGE_ID match per kMessages entry, seeks to the first wanted second and
 * walks forward until an entry lies past the last one. Each matching entry becomes a PcEvent
 * holding its second, its kind and, for session messages, a session name. JournalCloser closes the
 * journal on every return after a successful open.
 */
#include "core/JournalEvents.h"

#include <dlfcn.h>
#include <systemd/sd-journal.h>

#include <cstring>
#include <string_view>

namespace zazeri {
namespace {

// The sd-journal calls this reader makes, from libsystemd loaded on first use.
struct JournalLibrary {
    decltype(&sd_journal_open) open = nullptr;
    decltype(&sd_journal_open_directory) openDirectory = nullptr;
    decltype(&sd_journal_close) close = nullptr;
    decltype(&sd_journal_add_match) addMatch = nullptr;
    decltype(&sd_journal_seek_realtime_usec) seekRealtime = nullptr;
    decltype(&sd_journal_next) next = nullptr;
    decltype(&sd_journal_get_realtime_usec) getRealtime = nullptr;
    decltype(&sd_journal_get_data) getData = nullptr;
    bool loaded = false;
};

// Looks name up in the loaded library and stores it cast to the member's function pointer type;
// false when the symbol is absent.
template <typename Function>
bool Find(void* library, const char* name, Function* function) {
    *function = reinterpret_cast<Function>(::dlsym(library, name));
    return *function != nullptr;
}

const JournalLibrary& Library() {
    // A function-local static is initialised once, on the first call; later calls return the same
    // result, so a failed load is not tried again.
    static const JournalLibrary library = [] {
        JournalLibrary l;
        void* handle = ::dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return l;
        // The && chain stops at the first missing symbol, so loaded is true only when all eight
        // calls were found.
        l.loaded = Find(handle, "sd_journal_open", &l.open) &&
                   Find(handle, "sd_journal_open_directory", &l.openDirectory) &&
                   Find(handle, "sd_journal_close", &l.close) &&
                   Find(handle, "sd_journal_add_match", &l.addMatch) &&
                   Find(handle, "sd_journal_seek_realtime_usec", &l.seekRealtime) &&
                   Find(handle, "sd_journal_next", &l.next) &&
                   Find(handle, "sd_journal_get_realtime_usec", &l.getRealtime) &&
                   Find(handle, "sd_journal_get_data", &l.getData);
        return l;
    }();
    return library;
}

// The MESSAGE_IDs of logind's and the sleep service's catalogued messages, and what each tells.
struct MessageKind {
    const char* match;
    PcEventKind kind;
    bool session;  // a session's message: counts only for the user's sessions
};

constexpr MessageKind kMessages[] = {
    {"MESSAGE_ID=8d45620c1a4348dbb17410da57c60c66", PcEventKind::kLogin, true},
    {"MESSAGE_ID=3354939424b4456d9802ca8333ed424a", PcEventKind::kLogout, true},
    {"MESSAGE_ID=6bbd95ee977941e497c48be27c254128", PcEventKind::kSuspend, false},
    {"MESSAGE_ID=8811e6df2a8e40f58a94cea26f8ebf14", PcEventKind::kResume, false},
    {"MESSAGE_ID=98268866d1d54a499c4e98921d93bc40", PcEventKind::kShutdown, false},
};

// The value of field in the current entry, "" when it has none.
std::string_view FieldOf(const JournalLibrary& l, sd_journal* journal, const char* field) {
    const void* data = nullptr;
    std::size_t length = 0;
    if (l.getData(journal, field, &data, &length) < 0) return {};
    const std::string_view entry(static_cast<const char*>(data), length);
    // sd_journal_get_data gives the field as "NAME=value": for "MESSAGE_ID" the prefix is 10
    // characters plus the "=", so the value starts at offset 11.
    const std::size_t prefix = std::strlen(field) + 1;
    return entry.size() >= prefix ? entry.substr(prefix) : std::string_view();
}

class JournalCloser {
  public:
    JournalCloser(const JournalLibrary& l, sd_journal* journal) : l_(l), journal_(journal) {}
    ~JournalCloser() { l_.close(journal_); }
    JournalCloser(const JournalCloser&) = delete;
    JournalCloser& operator=(const JournalCloser&) = delete;

  private:
    const JournalLibrary& l_;
    sd_journal* journal_;
};

}  // namespace

bool ReadJournalEvents(const std::optional<std::string>& folder, unsigned uid, std::int64_t from,
                       std::int64_t to, std::vector<PcEvent>* events, std::string* error) {
    const JournalLibrary& l = Library();
    if (!l.loaded) {
        *error = "libsystemd.so.0 cannot be loaded";
        return false;
    }
    sd_journal* journal = nullptr;
    // Both open calls return a negative errno on failure, hence strerror(-opened) below.
    const int opened =
        folder ? l.openDirectory(&journal, folder->c_str(), 0) : l.open(&journal, SD_JOURNAL_LOCAL_ONLY);
    if (opened < 0) {
        *error = (folder ? *folder + ": " : std::string()) + std::strerror(-opened);
        return false;
    }
    JournalCloser closer(l, journal);
    // sd-journal ORs matches on the same field, so the walk below visits only entries whose
    // MESSAGE_ID is one of these kinds.
    for (const MessageKind& message : kMessages) l.addMatch(journal, message.match, 0);
    // A negative from is clamped to 0 before seconds become microseconds: from 90 seeks to
    // 90000000.
    if (const int sought =
            l.seekRealtime(journal, static_cast<std::uint64_t>(std::max<std::int64_t>(from, 0)) * 1000000);
        sought < 0) {
        *error = std::strerror(-sought);
        return false;
    }
    const std::string user = std::to_string(uid);
    while (l.next(journal) > 0) {
        std::uint64_t usec = 0;
        if (l.getRealtime(journal, &usec) < 0) continue;
        // Entries come in time order after the seek, so the first one past to ends the walk.
        const auto seconds = static_cast<std::int64_t>(usec / 1000000);
        if (seconds > to) break;
        const std::string_view id = FieldOf(l, journal, "MESSAGE_ID");
        for (const MessageKind& message : kMessages) {
            // substr(11) drops the "MESSAGE_ID=" prefix, so the match compares with the bare value
            // FieldOf returns.
            if (std::string_view(message.match).substr(11) != id) continue;
            // USER_ID is compared as decimal text, uid 1000 against "1000"; another user's session
            // message is skipped by leaving the inner loop.
            if (message.session && FieldOf(l, journal, "USER_ID") != user) break;
            std::string session;
            // SESSION_ID "3" becomes "journal:3"; an entry without that field gives just
            // "journal:".
            if (message.session) session = "journal:" + std::string(FieldOf(l, journal, "SESSION_ID"));
            events->push_back({seconds, message.kind, session});
            break;
        }
    }
    return true;
}

}  // namespace zazeri
