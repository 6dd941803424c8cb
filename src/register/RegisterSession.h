#pragma once
// RegisterSession: the register month a window shows, without the window. It holds the one working copy
// of the month and the user's month context; it loads, recalculates and saves the month, keeps the month
// file as it was loaded or saved here (another program may write it meanwhile), and remembers the month
// shown before a period view. It decides what is to be done; asking the user is the window's part.
// Every change of the month goes through it, and whoever shows the month is told of each.

#include <optional>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/MonthRecord.h"
#include "core/RegisterMonth.h"
#include "core/SettingsRecord.h"
#include "register/MonthStore.h"
#include "rules/RecalculateMonth.h"
#include "rules/StatutoryHours.h"

namespace zazeri {

class SettingsStore;

// Whoever shows the month: told of the days changed through the session.
class MonthWatcher {
  public:
    // Day rows first … last (1-based) hold new texts.
    virtual void DaysChanged(int first, int last) = 0;

  protected:
    ~MonthWatcher() = default;
};

// Whoever answers for the month file when another program changed it before a save: false when the
// user stopped the save.
class ChangedFileMeeting {
  public:
    virtual bool MeetChangedFile() = 0;

  protected:
    ~ChangedFileMeeting() = default;
};

class RegisterSession {
  public:
    const MonthRecord& Month() const { return month_; }
    const MonthContext& Context() const { return context_; }
    void Watch(MonthWatcher* watcher) { watcher_ = watcher; }

    // The changes a person makes to the month shown.
    // Day row (1-based) replaced by day as the user changed it.
    void ChangeDay(int row, const DayRecord& day);
    // One cell of a day row (a column of the grid's layout) as typed.
    void TypeCell(int row, int column, std::string text);
    // The holidays of the calendar into the blank marks and memos of the month's days.
    void MarkHolidays();

    // The leave account's balance as its file holds it now (CP932). False and a message when the file
    // cannot be read.
    bool ReadLeaveBalance(const SettingsRecord& settings, std::string* balance, std::string* error) const;

    // The current user's month context (data folder, cut-off day, holidays), read again after the store
    // was attached or the settings or the user changed.
    bool ReadContext(const SettingsStore& store, std::string* error);

    // True once a month was loaded and the record still holds what its file held.
    bool Loaded() const { return loaded_; }
    // The register month before the one loaded, as its file held it then: the clock-out before the first
    // day lies in it. nullptr without such a file (or one that could not be read) and in a period view.
    const MonthRecord* PreviousMonth() const;
    // The law's week as PreviousMonth left it: none without it.
    StatutoryWeek WeekBefore(const WorkRules& rules) const;
    // The record holds year/month as loaded: a further load is not needed.
    bool Shows(int year, int month) const;
    // Reads year/month (a new month when it has no file).
    // False and a message (CP932) when the file cannot be read; the record then holds a new month.
    bool Load(int year, int month, std::string* error);
    // The month's file is removed under the data folder's lock, so that its next load builds it anew from
    // the current cut-off day; done at once, so that no restart can leave the month on its old range beside
    // a next month already on the new one. False and a message (CP932) when it cannot be removed.
    bool RebuildMonth(YearMonth month, std::string* error);

    // What leaving the month shown takes: nothing, a save, or the user's answer.
    enum class LeaveStep { GoOn, Save, Ask };
    LeaveStep LeavingMonth(bool autoSave, bool shiftHeld) const;
    // The user chose not to save: the typing is dropped from the unsaved state, and the next load of this
    // month reads its file again.
    void DropTyping();
    // Nobody is left to answer (the idle program stands in): leaving a month saves from now on, as AutoSave
    // does.
    void SaveFromNowOn() { alwaysSave_ = true; }

    const MonthRecalculation& Recalculate(const SettingsRecord& settings);
    const std::optional<MonthRecalculation>& LastRecalculation() const { return lastRecalculation_; }
    // The fields of the last save where the typing replaced another program's change to the file.
    const std::vector<TypingConflict>& LastConflicts() const { return lastConflicts_; }

    std::string ShownFilePath() const;
    // The month file's identity now, when it is no longer the one loaded or saved here.
    std::optional<FileIdentity> ShownFileChange() const;
    // What to do with a month file another program changed.
    enum class ChangedFileStep { TakeFile, KeepTyping, Ask };
    struct ChangedFile {
        FileIdentity identity;
        MonthRecord file;
        ChangedFileStep step = ChangedFileStep::TakeFile;
        // The fields changed here and there, each to its own value.
        std::vector<TypingConflict> conflicts;
    };
    // Reads the changed file: nothing typed takes it; typing that no change of the file meets field by field
    // (or with nobody to answer: at a session's end, without a display) keeps the typing over it, the typing
    // winning where both changed one field; otherwise the user is asked. Empty when it cannot be read: that
    // is left to the save, which neither replaces it nor keeps quiet about it.
    std::optional<ChangedFile> ReadChangedFile(const FileIdentity& identity, bool unattended) const;
    void TakeChangedFile(ChangedFile changed);
    // What was typed here, laid over the file's other rows.
    void KeepTypingOver(const ChangedFile& changed);
    // The user cancelled the question about the file as it is now: not asked again on activation until
    // it changes once more.
    void DeclineShownFile() { declinedFile_ = FileIdentityOf(ShownFilePath()); }
    bool ShownFileDeclined() const { return FileIdentityOf(ShownFilePath()) == declinedFile_; }

    // Recalculates and writes the month, the data folder's lock held by the caller.
    bool Write(const SettingsRecord& settings, std::string* error);
    enum class SaveOutcome { Stopped, NotWritten, Written, WriteFailed };
    // Saves under the data folder's lock. meeting shows a file changed by another program; it runs without
    // the lock, so that a question never keeps another writer
    // waiting, and the file is written under the lock unless it changed once more meanwhile. NotWritten and
    // WriteFailed leave a message in error; the lock is let go before returning.
    SaveOutcome Save(const SettingsRecord& settings, ChangedFileMeeting& meeting, std::string* error);

    bool PeriodActive() const { return periodActive_; }
    // A period view of days from start, read from the month files that hold them; shownBefore is kept
    // from the first of several views in a row. False and a message (CP932) when a file cannot be read;
    // the days of the others are shown.
    bool EnterPeriod(YearMonth shownBefore, CalendarDate start, int days, std::string* error);
    // The month to show again when a period view was on.
    std::optional<YearMonth> LeavePeriod();

  private:
    void Changed(int first, int last);

    MonthRecord month_;
    MonthWatcher* watcher_ = nullptr;
    std::optional<MonthRecord> previousMonth_;
    MonthContext context_;
    bool loaded_ = false;
    bool alwaysSave_ = false;
    // The month file as it was loaded or last saved here, and as it was when the user last cancelled the
    // question about it.
    FileIdentity shownFile_;
    FileIdentity declinedFile_;
    std::optional<MonthRecalculation> lastRecalculation_;
    std::vector<TypingConflict> lastConflicts_;
    bool periodActive_ = false;
    YearMonth shownBeforePeriod_;
};

}  // namespace zazeri
