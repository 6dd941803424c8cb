#pragma once
// The settings record seen by the month: the pay settings, the holiday switches, the CSV options and
// what the month operations need (the working rules come from WorkRulesOf).

#include <string>

#include "core/CsvOptions.h"
#include "core/SettingsRecord.h"
#include "core/SettingsStore.h"
#include "register/MonthStore.h"
#include "rules/OvertimeLimits.h"
#include "rules/PayFigures.h"
#include "rules/WorkRules.h"

namespace zazeri {

PaySettings PaySettingsOf(const SettingsRecord& record);
// The least rest between two days' work (IntervalTime) in minutes; 0 checks none.
MinuteCount RestIntervalOf(const SettingsRecord& record);
HolidaySettings HolidaySettingsOf(const SettingsRecord& record);
MonthCsvOptions MonthCsvOptionsOf(const SettingsRecord& record);
// The limits of the overtime agreement; a stored value out of its range (a file edited by hand) counts as
// the key's default.
LimitSettings LimitSettingsOf(const SettingsRecord& record);

// The month context of the store's current user: data folder, cut-off day, half-day values, and the
// holiday table loaded from Holiday.dat (written from the built-in table when it does not exist).
// false and a message (CP932) when the holiday file cannot be read or written.
bool MonthContextOf(const SettingsStore& store, MonthContext* context, std::string* error);

// The holiday table and the leave ledger file of the store's current user.
std::string HolidayFilePathOf(const SettingsStore& store);
std::string LeaveFilePathOf(const SettingsStore& store);
// That ledger as its file holds it now, with the half-day values of the settings (an empty ledger when
// there is no file). false and a message (CP932) when it cannot be read.
bool ReadLeaveLedgerOf(const SettingsStore& store, LeaveLedger* ledger, std::string* error);

}  // namespace zazeri
