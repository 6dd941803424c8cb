#pragma once
// How a window reaches a window of another folder. No window folder includes another: each knows only
// this interface, which the program implements once (ProgramWindows) over the main window and the
// windows it opens.

#include <functional>

#include "register/LeaveLedger.h"
#include "register/PeriodSummary.h"
#include "rules/RecalculateMonth.h"

class QWidget;

namespace zazeri {

struct MonthRecord;

// The month a monthly report prints: the register month shown, its rows, and how to recalculate them
// just before printing.
struct MonthReportSource {
    int year = 0;
    int month = 0;
    const MonthRecord* record = nullptr;
    std::function<MonthRecalculation()> recalculate;
};

class WindowLinks {
  public:
    virtual ~WindowLinks() = default;

    // The main window, as the windows it opens see it.
    // What Esc does in every window (minimise to the tray, or close, as set).
    virtual void EscAction() = 0;
    // Saves the typing of the month shown; false (the message shown) when it could not be written.
    virtual bool SaveMonthShown() = 0;
    // The unsaved-changes question before the month shown is left; false when the user stays.
    virtual bool UnsavedChangesCheck(bool shiftHeld) = 0;
    // Shows another register month (force: read even when it is the month shown).
    virtual bool LoadMonthShown(int year, int month, bool force) = 0;

    // The windows the main window opens.
    virtual void ShowLeaveWindow() = 0;
    virtual void ShowPeriodSummary() = 0;
    // The settings dialog, run modally; true when today's month is to be made again from the new rules.
    virtual bool RunSettingsDialog() = 0;
    // An open settings dialog shows the settings of a user just switched to.
    virtual void RefillSettingsDialog() = 0;

    // The reports, each in the preview window with callingWindow taking no input meanwhile.
    virtual void PreviewMonthReport(QWidget* callingWindow, MonthReportSource source) = 0;
    virtual void PreviewLeaveReport(QWidget* callingWindow, const LeaveLedger& ledger,
                                    std::function<void()> recalculate) = 0;
    virtual void PreviewPeriodReport(QWidget* callingWindow, std::function<PeriodSummary()> calculate) = 0;
};

}  // namespace zazeri
