#pragma once
// The program's links between its windows: the one place that knows every window folder. The main
// window and the windows it opens reach each other only through it.

#include <QObject>
#include <QPointer>
#include <memory>

#include "register/ui/WindowLinks.h"

namespace zazeri {

class MainWindow;
class SettingsDialog;

class ProgramWindows : public QObject, public WindowLinks {
    Q_OBJECT

  public:
    // Lives as long as the main window (its child), which it links to itself.
    explicit ProgramWindows(MainWindow* main);

    void EscAction() override;
    bool SaveMonthShown() override;
    bool UnsavedChangesCheck(bool shiftHeld) override;
    bool LoadMonthShown(int year, int month, bool force) override;

    void ShowLeaveWindow() override;
    void ShowPeriodSummary() override;
    bool RunSettingsDialog() override;
    void RefillSettingsDialog() override;

    void PreviewMonthReport(QWidget* callingWindow, MonthReportSource source) override;
    void PreviewLeaveReport(QWidget* callingWindow, const LeaveLedger& ledger,
                            std::function<void()> recalculate) override;
    void PreviewPeriodReport(QWidget* callingWindow, std::function<PeriodSummary()> calculate) override;

    // The settings dialog, made at its first use (null without a settings store).
    SettingsDialog* Settings();

  private:
    MainWindow* main_;
    QPointer<SettingsDialog> settings_;
};

// The main window with its links, as the program and the tests start it.
std::unique_ptr<MainWindow> MakeMainWindow();

}  // namespace zazeri
