#pragma once
// The program's own record of what logind told it (sleep, shutdown, lock, idle): one append-only text file
// per month in the user's data folder, so that the PC's record exists where the journal cannot be read.
// A line: the seconds since the epoch, the local time, the kind's word, separated by tabs:
//   1748905925<TAB>2025-06-03 08:12:05 +0900<TAB>lock
// Lines are only ever added; nothing here rewrites or removes one.

#include <cstdint>
#include <string>
#include <vector>

#include "core/PcEvent.h"

namespace zazeri {

// The file of the month of a local date: "PcRecord-2025-06.txt".
std::string PcRecordFileName(int year, int month);

// The event's line added to its month's file in folder under the folder's lock, written with one write
// and flushed to the disk before this returns; the file is made with mode 0600. false and *error (UTF-8)
// when it cannot be.
bool AppendPcRecord(const std::string& folder, const PcEvent& event, std::string* error);

// Appends to *events the events of the files of folder from second from to to (both included, by each
// file's month). A missing file is no error; an unreadable one gives false and *error, and the others are
// still read. Lines that do not read are skipped.
bool ReadPcRecords(const std::string& folder, std::int64_t from, std::int64_t to,
                   std::vector<PcEvent>* events, std::string* error);

}  // namespace zazeri
