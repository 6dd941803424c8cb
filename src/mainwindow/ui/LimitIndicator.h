#pragma once
// The side panel's box of the overtime agreement (36協定): the shown month's overtime against the monthly
// limit in the colour of the month's level, every check in its tooltip, hidden while the checks are off.
// It remembers the level the month's file held when it was read or last written, so that a save taking
// the month to a worse level is told once: the level before the save against the level after it, both
// from the files, so a restart neither repeats a notice nor loses one.

#include <optional>

#include "mainwindow/MonthLimitCache.h"

class QLabel;

namespace zazeri {

class SettingsStore;

class LimitIndicator {
  public:
    explicit LimitIndicator(QLabel* box) : box_(box) {}

    // Shows the standing of shown (the month on screen); hidden without a store, with the checks off, or
    // with visible false (a period view is no register month).
    void Show(const SettingsStore* store, const MonthOvertime& shown, bool visible);
    // The month on screen is what its file holds (just read): its level is the file's.
    void TakeAsFile() { fileLevel_ = shownLevel_; }
    // The month was written: the other months are read again, and the standing is shown. The row when the
    // month's level got worse than its file had it, for the one notice of that.
    std::optional<LimitRow> Written(const SettingsStore* store, const MonthOvertime& shown);

    const std::optional<LimitRow>& Row() const { return row_; }
    MonthLimitCache& Cache() { return cache_; }

  private:
    QLabel* box_;
    MonthLimitCache cache_;
    std::optional<LimitRow> row_;
    LimitLevel shownLevel_ = LimitLevel::kOk;
    LimitLevel fileLevel_ = LimitLevel::kOk;
};

}  // namespace zazeri
