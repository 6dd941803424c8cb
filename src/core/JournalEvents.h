#pragma once
// The systemd journal's record of a user's sessions, of sleep and of shutdowns, read through libsystemd's
// sd-journal where the user may read it: their own journal always, the system's when they are in the
// systemd-journal or adm group. Only the entries of the few kinds wanted are visited (matched on their
// MESSAGE_ID field), from the first second wanted on (seeking by time): never the whole journal.
//
// libsystemd is loaded when the journal is first read, so that a program that never reads it does not
// load it at start.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/PcEvent.h"

namespace zazeri {

// Appends to *events the entries from second from to to (both included): sleep and wake, shutdown, and the
// logins and logouts of user id uid. folder: read the journal files of that folder (as journalctl -D does)
// in place of the system's. false and *error (UTF-8) when no journal can be opened.
bool ReadJournalEvents(const std::optional<std::string>& folder, unsigned uid, std::int64_t from,
                       std::int64_t to, std::vector<PcEvent>* events, std::string* error);

}  // namespace zazeri
