/*
 * Keeps the state of the month shown in the register: its record, the identity of its file as last
 * read or written, the month before it, and whether a period view replaces it. Load notes the file
 * identity before reading, so ShownFileChange can later tell when another program wrote the file.
 * ReadChangedFile followed by TakeChangedFile or KeepTypingOver settles such a change. Save takes
 * the folder lock, retries while the file keeps changing, and then Write records the new identity.
 * Edits pass through ChangeDay, which tells the watcher which rows changed.
 */
#include "register/RegisterSession.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "core/Cp932.h"
#include "core/FolderLock.h"
#include "register/DayEntry.h"
#include "register/LeaveLedger.h"
#include "register/PeriodSummary.h"
#include "register/PeriodView.h"
#include "register/SettingsRules.h"
#include "rules/HolidayTable.h"
#include "rules/WorkRules.h"

namespace zazeri {

namespace {

// Saves in a row that each find the file written once more give up.
constexpr int kSaveAttempts = 5;

}  // namespace

bool RegisterSession::ReadContext(const SettingsStore& store, std::string* error) {
    return MonthContextOf(store, &context_, error);
}

bool RegisterSession::Shows(int year, int month) const {
    return loaded_ && month_.year == year && month_.month == month;
}

bool RegisterSession::Load(int year, int month, std::string* error) {
    // Noted before the file is read: a write in between makes the next check read it again, never miss it.
    shownFile_ = FileIdentityOf(MonthFilePath(context_, year, month));
    const bool ok = LoadMonth(month_, year, month, context_, error);
    loaded_ = true;
    // Dropped first, so a missing or unreadable month before leaves none rather than a stale one.
    previousMonth_.reset();
    const YearMonth before = AddMonths({year, month}, -1);
    std::error_code ignored;
    // An error while testing existence reads as absent, and no exception is thrown.
    if (std::filesystem::exists(MonthFilePath(context_, before.year, before.month), ignored)) {
        // A month before that cannot be read only leaves the rest before the first day unchecked; its own
        // load tells the user when it is shown.
        MonthRecord previous;
        std::string unread;
        if (LoadMonth(previous, before.year, before.month, context_, &unread))
            previousMonth_ = std::move(previous);
    }
    return ok;
}

const MonthRecord* RegisterSession::PreviousMonth() const {
    // While a period is shown there is no month before, so WeekBefore starts from an empty week.
    return previousMonth_ && !periodActive_ ? &*previousMonth_ : nullptr;
}

StatutoryWeek RegisterSession::WeekBefore(const WorkRules& rules) const {
    const MonthRecord* previous = PreviousMonth();
    if (!previous) return {};
    // The week left after the previous month's last row carries into the shown month's
    // recalculation.
    return WeekAfter(std::span(previous->rows.data(), std::clamp(previous->dayCount, 0, kMaxMonthDays)),
                     rules);
}

bool RegisterSession::RebuildMonth(YearMonth month, std::string* error) {
    const FolderLock lock = FolderLock::Take(context_.dataFolder, error);
    if (!lock.held()) return false;
    const std::string path = MonthFilePath(context_, month.year, month.month);
    std::error_code failed;
    // Removing a file that is not there is not an error; failed is set only for a real failure.
    std::filesystem::remove(path, failed);
    if (failed) {
        *error = Utf8ToCp932(path + ": " + failed.message());
        return false;
    }
    // The month shown is no longer what its file holds.
    if (Shows(month.year, month.month)) loaded_ = false;
    return true;
}

void RegisterSession::ChangeDay(int row, const DayRecord& day) {
    // row is 1-based: row 1 is rows[0].
    month_.rows[row - 1] = day;
    Changed(row, row);
}

void RegisterSession::TypeCell(int row, int column, std::string text) {
    DayRecord day = month_.rows[row - 1];
    // The copy is edited and passed through ChangeDay, so the watcher hears of the change.
    CellText(day, column) = std::move(text);
    ChangeDay(row, day);
}

void RegisterSession::MarkHolidays() {
    const int days = std::clamp(month_.dayCount, 0, kMaxMonthDays);
    MarkMonthHolidays(std::span<DayRecord>(month_.rows.data(), days), month_.year, month_.month,
                      context_.holidays, context_.holidaySettings, false);
    // With no days, Changed sees first > last and tells nobody.
    Changed(1, days);
}

bool RegisterSession::ReadLeaveBalance(const SettingsRecord& settings, std::string* balance,
                                       std::string* error) const {
    LeaveLedger ledger;
    ledger.SetHalfDayValues(MorningLeaveDaysOf(settings), AfternoonLeaveDaysOf(settings));
    if (!ledger.Load(LeaveFilePath(context_), error)) return false;
    *balance = ledger.CurrentBalance();
    return true;
}

void RegisterSession::Changed(int first, int last) {
    if (watcher_ && first <= last) watcher_->DaysChanged(first, last);
}

RegisterSession::LeaveStep RegisterSession::LeavingMonth(bool autoSave, bool shiftHeld) const {
    if (!month_.IsModified()) return LeaveStep::GoOn;
    // Holding Shift always asks, even with auto-save on.
    if ((autoSave || alwaysSave_) && !shiftHeld) return LeaveStep::Save;
    return LeaveStep::Ask;
}

void RegisterSession::DropTyping() {
    month_.TakeSnapshot();
    // The record no longer holds what its file holds.
    loaded_ = false;
}

const MonthRecalculation& RegisterSession::Recalculate(const SettingsRecord& settings) {
    const WorkRules rules = WorkRulesOf(settings);
    // Built from the week the previous month left, or an empty week when there is none.
    lastRecalculation_ = RecalculateMonth(month_, rules, PaySettingsOf(settings), WeekBefore(rules));
    return *lastRecalculation_;
}

std::string RegisterSession::ShownFilePath() const {
    return MonthFilePath(context_, month_.year, month_.month);
}

std::optional<FileIdentity> RegisterSession::ShownFileChange() const {
    const FileIdentity now = FileIdentityOf(ShownFilePath());
    // Any difference from the identity noted at load or write counts as a change.
    if (now == shownFile_) return std::nullopt;
    return now;
}

std::optional<RegisterSession::ChangedFile> RegisterSession::ReadChangedFile(const FileIdentity& identity,
                                                                             bool unattended) const {
    ChangedFile changed;
    changed.identity = identity;
    std::string error;
    // An unreadable file yields nothing, and its message is discarded.
    if (!LoadMonth(changed.file, month_.year, month_.month, context_, &error)) return std::nullopt;
    if (month_.IsTypedSinceSnapshot()) {
        changed.conflicts = TypingConflicts(month_, changed.file);
        // A file of another length cannot take the typing row by row: only the user can choose then.
        const bool layable = changed.file.dayCount == month_.dayCount;
        // Unattended always keeps the typing; otherwise that needs both no conflicts and equal day
        // counts. Without typing since the snapshot, step stays at its default.
        changed.step = (changed.conflicts.empty() && layable) || unattended ? ChangedFileStep::KeepTyping
                                                                            : ChangedFileStep::Ask;
    }
    return changed;
}

void RegisterSession::TakeChangedFile(ChangedFile changed) {
    // The new record keeps the shown year and month.
    changed.file.year = month_.year;
    changed.file.month = month_.month;
    month_ = std::move(changed.file);
    // With the new identity noted, ShownFileChange stops reporting this change.
    shownFile_ = changed.identity;
}

void RegisterSession::KeepTypingOver(const ChangedFile& changed) {
    LayTypingOver(month_, changed.file);
    shownFile_ = changed.identity;
}

bool RegisterSession::Write(const SettingsRecord& settings, std::string* error) {
    MonthSaveReport report;
    const bool ok =
        SaveMonth(month_, context_, WorkRulesOf(settings), PaySettingsOf(settings), error, &report);
    // The month file is written even when only the ledger failed.
    if (report.monthWritten) shownFile_ = FileIdentityOf(ShownFilePath());
    // Taken from the report whether or not the save succeeded.
    lastRecalculation_ = report.recalculation;
    lastConflicts_ = std::move(report.conflicts);
    return ok;
}

RegisterSession::SaveOutcome RegisterSession::Save(const SettingsRecord& settings,
                                                   ChangedFileMeeting& meeting, std::string* error) {
    FolderLock lock;
    std::optional<FileIdentity> lastSeen;
    // Each round first lets the meeting settle any pending change and then takes the lock. If the
    // file changed again meanwhile, the lock is released and another round begins; the loop ends
    // with the lock held and no change seen.
    for (int attempt = 1; !lock.held(); ++attempt) {
        if (!meeting.MeetChangedFile()) return SaveOutcome::Stopped;
        lock = FolderLock::Take(context_.dataFolder, error);
        // Take fills *error when the lock cannot be had.
        if (!lock.held()) return SaveOutcome::NotWritten;
        if (const std::optional<FileIdentity> seen = ShownFileChange()) {
            lock.Release();
            // The same change once more was not met (its question is still open further up, or the file
            // cannot be read): nobody has written the file again, so it is not said that somebody keeps
            // writing it.
            if (seen == lastSeen) {
                *error =
                    Utf8ToCp932(ShownFilePath()) +
                    Cp932Literal(" はほかのプログラムが書き換えました。変更を確かめてからやり直してください");
                return SaveOutcome::NotWritten;
            }
            lastSeen = seen;
            // Five rounds that each see a new identity give up, with the message that the file
            // keeps being rewritten.
            if (attempt == kSaveAttempts) {
                *error = Utf8ToCp932(ShownFilePath()) +
                         Cp932Literal(
                             " はほかのプログラムが書き換え続けています。しばらくしてからやり直してください");
                return SaveOutcome::NotWritten;
            }
        }
    }
    // The lock is still held while Write saves, and it is released on return.
    return Write(settings, error) ? SaveOutcome::Written : SaveOutcome::WriteFailed;
}

bool RegisterSession::EnterPeriod(YearMonth shownBefore, CalendarDate start, int days, std::string* error) {
    // A second entry keeps the month noted the first time, so leaving returns to the month shown
    // before any period.
    if (!periodActive_) shownBeforePeriod_ = shownBefore;
    periodActive_ = true;
    return LoadPeriod(month_, start, days, context_, error);
}

std::optional<YearMonth> RegisterSession::LeavePeriod() {
    if (!periodActive_) return std::nullopt;
    periodActive_ = false;
    // Returns the month to show again; nothing when no period was active.
    return shownBeforePeriod_;
}

}  // namespace zazeri
