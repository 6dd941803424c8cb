#pragma once
// The system's login records (/var/log/wtmp, glibc's struct utmp, readable by every user): the machine's
// boots and shutdowns, and one user's sessions with their start and end.

#include <string>
#include <vector>

#include "core/PcEvent.h"

namespace zazeri {

constexpr const char* kSystemLoginRecords = "/var/log/wtmp";

// Appends to *events every boot and shutdown of the file, and the logins and logouts of user (the login
// name). A logout names the session (its terminal line) its login opened; records of other users are
// skipped, and a logout whose login is not in the file is dropped. false and *error (UTF-8) when the file
// cannot be read; a torn last record is ignored.
bool ReadLoginRecords(const std::string& path, const std::string& user, std::vector<PcEvent>* events,
                      std::string* error);

}  // namespace zazeri
