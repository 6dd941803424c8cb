#pragma once
// MainWindow: the month register window. The grid shows the one working copy of the month; every
// command acts on the cursor cell and writes into that record.

#include <QDateTime>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/AtomicFile.h"
#include "core/CommandLine.h"
#include "core/MonthRecord.h"
#include "core/RegisterMonth.h"
#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "mainwindow/CellStyle.h"
#include "mainwindow/ui/MainWindowLayout.h"
#include "mainwindow/ui/PasswordDialog.h"
#include "register/DayEntry.h"
#include "register/MonthStore.h"
#include "register/RegisterSession.h"
#include "rules/RecalculateMonth.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSessionManager;
class QUrl;

namespace zazeri {

class BarPaintBox;
class SettingsStore;
class DayGrid;
class DayGridCommands;
class DayGridDelegate;
class DayGridModel;
class JumpDialog;
class LimitIndicator;
class PresetMemoDialog;
class PresetTimeDialog;
class ClockTimeDialog;
class PeriodDialog;
class PayWindow;
class HandTimeDialog;
class StartupShutdown;
class TrayControl;
class WindowLinks;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MonthRecord& Month() { return session_.Month(); }
    // The prompts, the clock, process start, URL open and the tray's presence; tests replace them.
    DesktopServices& Services() { return services_; }
    DayGrid* Grid() const { return ui_.grid; }
    DayGridModel* Model() const { return model_; }
    // The dialogs and the pay window, each made at its first use.
    ClockTimeDialog* TimeAdjust();
    HandTimeDialog* TimeSet();
    PayWindow* Total();
    JumpDialog* Jump();
    PresetTimeDialog* UseTimeSetForm();
    PresetMemoDialog* UseMemoSetForm();
    // 金額表示: recalculates and shows the pay window, not modal.
    void ShowTotal();

    // The settings store of the run (loaded). The window reads its record and the user's month context.
    bool AttachStore(SettingsStore* store, std::string* error);
    SettingsStore* Store() const { return store_; }
    // The windows of the other folders (the leave window, the period summary, the settings dialog, the
    // reports), reached only through links; without links their commands do nothing.
    void SetLinks(WindowLinks* links) { links_ = links; }
    WindowLinks* Links() const { return links_; }
    // The start-up height (22 day rows, or down to the Exit button) and the stored placement of the
    // start-up user: the position always, the size when WindowSize is on; the pay window's position. Storing
    // keeps both.
    void RestorePlacement();
    bool SavePlacement(std::string* error);
    // Loads year/month into the grid unless it is the month shown (or force); recalculates while the pay
    // window shows.
    // With error given, a file that cannot be read is reported there instead of in a box.
    bool LoadMonthShown(int year, int month, bool force, std::string* error = nullptr);

    // Commands of the buttons and menus.
    void PreviousMonth(bool wholeYear);
    void NextMonth(bool wholeYear);
    void CurrentMonth();
    // 指定月: the jump dialog, then the chosen month (limited to 1990 … 2090 and 1 … 12).
    void ChosenMonth();
    bool SaveMonthShown();
    void Recalculate(bool leaveTimeColumns);
    void ExportCsv();
    // 印刷: the month shown, recalculated, in the preview window.
    void PrintMonth();
    // "go on" (true) or "stop"; Shift held skips AutoSave.
    bool UnsavedChangesCheck(bool shiftHeld);
    // Another program (zazeri-cli, a script, the systemd unit) may write the shown month's file meanwhile.
    // Before a save and whenever the window is activated the file is compared with what was loaded or saved
    // here: changed with nothing typed, it is shown; changed under typing, the user chooses.
    using FileChoice = zazeri::FileChoice;
    // False when the user cancelled; the month shown is then as it was.
    bool MeetChangedFile();
    const std::optional<MonthRecalculation>& LastRecalculation() const {
        return session_.LastRecalculation();
    }

    // The settings changed: redraw with the new rules.
    void ApplySettings();
    // 環境設定: the amount gate, then the settings dialog; a confirmed cut-off change rebuilds today's
    // register month.
    void ShowSettings();
    // After 登 録 of the settings dialog: the window reads the saved settings and the user's files again.
    void SettingsRegistered();
    // The settings as they are now: when another program (or another window's save) changed them since the
    // window last read them, it reads them again as after 登 録.
    void FollowSettings();
    // The caption names whose register is shown (the current user, or the private name to be shown).
    void SetCaption();
    // 切り替え: switches to the user of item (0 the default user, then the listed users in the menu's order).
    void SwitchUser(int item);
    QMenu* UserMenu() const { return ui_.userMenu; }

    // 任意期間一覧: the period dialog, then the chosen days from the month files, recalculated. Nothing typed
    // into the view is kept.
    void EnterPeriod();
    // 任意期間解除 (and the first step of every unsaved-changes check): the month shown before the view.
    void LeavePeriod();
    bool PeriodActive() const { return session_.PeriodActive(); }
    PeriodDialog* TokuSyukeiForm();
    // Shows the period dialog modally; tests answer it.
    std::function<int(PeriodDialog&)> execTokuSyukei;
    // The record holds another month (or was rebuilt): boxes, grid, panel and bar follow it.
    void ShowMonthRecord();
    // The side-panel texts of the record into the seven boxes.
    void ShowPanel();
    // The year and month boxes' hint: the days of the month that start too soon after the last clock-out.
    void ShowRestIntervalHint();
    // YukyuPanel: the leave account's balance against YukyuMokuZan, read from the account's file.
    void ShowLeaveIndicator();
    // KyoteiPanel: the month on screen against the overtime agreement's limits.
    void ShowLimits();
    LimitIndicator& Limits() { return *limits_; }
    void SetBarFigures(std::optional<int> percent, const QString& parText, const QString& mokuZanText,
                       int filled);

    // The day-entry commands on the cursor cell.
    DayGridCommands& GridCommands() { return *commands_; }

    // 祝祭日読み込み: the holidays of the calendar into the shown month's blank marks and memos.
    void ReadHolidays();
    // ﾍﾙﾌﾟ: the bundled help page in the desktop's browser; a message when it is missing.
    void ShowHelp();
    // ﾊﾞｰｼﾞｮﾝ情報: the version box, modal.
    void ShowVersion();
    // The help page Zazeri.html from the first of helpFolders that holds it (empty when none does).
    QString HelpFilePath() const;
    // Next to the program, then the source tree's copy.
    QStringList helpFolders;

    // The window is the program's: its first show runs the start-up steps (automatic clock-in, today's
    // month, the minimise timer), and the switches it was started with are kept for the idle hand-off.
    void SetStartup(const CommandLine& line);
    const CommandLine& StartCommandLine() const { return commandLine_; }

    // The password gates. The start-up gate runs before the window is shown (no parent); the amount gate
    // asks for the current user's KinPass before the pay window and the settings dialog. The restore gate
    // before the way back from the tray is the tray's.
    bool StartupGate(const std::string& storedPassword);
    bool AmountGate();
    PasswordPrompts passwordPrompts;

    // The automatic clock entry (mode: StartAutoIn / EndAutoIn value). Mode 2 confirms in ClockTimeDialog.
    void AutoEntry(ClockMode kind, int mode);
    // Shows the clock time dialog modally; tests answer it. When nobody can answer (Services().unattended:
    // "/Down" at session end with the display already gone) the entry does not ask: an empty cell takes the
    // proposed time and a filled one is kept, instead of a dialog nobody sees holding the program (and its
    // single-instance lock) for good.
    std::function<int(ClockTimeDialog&)> execTimeAdjust;
    // True once the first show has run (automatic clock-in, today's month, the minimise timer).
    bool FirstShown() const { return firstShown_; }

    // The session is ending (session manager, SIGTERM, SIGHUP). False (refused, the window brought to the
    // front) while the clock time dialog is open; otherwise the clock-out is recorded and the program is
    // to end (Closed is emitted).
    bool ShutdownRequested();
    // The session manager's commit-data request: the shutdown path, refused as above.
    void CommitDataRequest(QSessionManager& manager);

    // The tray, the minimise into it or the hand-off to nappo, and the way back behind the restore gate.
    TrayControl& Tray() { return *tray_; }
    QTimer* MinimizeTimer() { return &minimizeTimer_; }

    void EscAction();
    // Minimising by Esc (start-up user's EscKeyMin) goes the way of the minimise button, which the tray
    // provides; while nothing is set here Esc does nothing.
    std::function<void()> escMinimise;
    void ToggleBar();
    bool BarShown() const;

    // Window size limits computed from the grid's column widths.
    QSize MinimumWindowSize() const;
    QSize MaximumWindowSize() const;

  signals:
    // The window closed for good (closing sequence or shutdown path): the program ends.
    void Closed();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // The pay window's position and the main window's placement, as they are now.
    std::vector<NamedPlacement> PlacementsToStore() const;
    // Connects the buttons, menus and grid of the layout to the window's commands.
    void WireLayout();
    void BuildUserMenu();
    void CheckCurrentUserItem();
    void SetPeriodCommands(bool active);
    bool GridKey(QKeyEvent* event);
    void GridCursorMoved();
    void ComputeSizeLimits();
    void ApplySizeLimits();
    void ShowBar(bool show, bool resize);
    // Recalculation after an edit when AutoCalc is on (the cursor stays).
    void AutoRecalculate();
    void SetTimeBox(QLineEdit* box, const std::string& text, bool redWhenNegative);
    YearMonth TodaysRegisterMonth() const;

    void ShowBarFigures();
    void RecreateTodaysMonth();
    void FirstShow();
    void GoToToday();
    QDate Today() const;
    int ExecTimeAdjust();
    // Leaves a period view and saves the typing without a question; false when the save failed.
    bool SaveTypingUnasked();
    // Runs the close check of every open secondary window (the leave window, the period summary) and
    // closes it; false when one stays open (the user cancelled, or its save failed).
    bool CloseSecondaryWindows();
    // Nobody answers a question: the display is gone, or the session is ending and the session manager
    // will not wait for an answer.
    bool NobodyToAsk() const { return services_.unattended || sessionEnding_; }
    void ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text);
    void Recalculated(const MonthRecalculation& recalculation);
    void ShowError(const std::string& cp932Message);
    // The month just written (or not): grid, panel, bar, leave indicator, pay window.
    void ShowWrittenMonth();
    // The month was written: its standing against the limits, and the one notice when it got worse.
    void LimitsWritten();
    // The month just read (from its file, or laid over it): grid, panel, bar, leave indicator, pay window.
    void ShowLoadedMonth();
    FileChoice AskFileChanged(const RegisterSession::ChangedFile& changed);
    // Whether leaving the month saves without asking (AutoSave; Shift held skips it).
    bool AutoSaveOn() const;
    // The window came to the front: the shown month's file may have changed behind it.
    void MeetChangedFileOnActivation();

    DesktopServices services_{this};
    RegisterSession session_;
    SettingsStore* store_ = nullptr;
    bool meetingFile_ = false;
    std::uint64_t settingsVersion_ = 0;  // of the store's record the window's figures were made from
    CellStyleRules cellRules_;
    std::vector<int> columnUnits_{5, 2, 2, 5, 5, 5, 5, 5, 10};

    DayGridModel* model_ = nullptr;
    ClockTimeDialog* timeAdjust_ = nullptr;
    HandTimeDialog* timeSet_ = nullptr;
    PayWindow* total_ = nullptr;
    JumpDialog* jump_ = nullptr;
    PresetTimeDialog* useTimeSetForm_ = nullptr;
    PresetMemoDialog* useMemoSetForm_ = nullptr;
    DayGridCommands* commands_ = nullptr;
    WindowLinks* links_ = nullptr;
    // What the jump dialog and the pay window take when they are made: the month the jump dialog starts
    // on, and whether the pay window's stored position is to be restored.
    std::optional<YearMonth> jumpStart_;
    bool payPlacementRestored_ = false;

    MainWindowLayout ui_;
    std::unique_ptr<LimitIndicator> limits_;
    bool closing_ = false;  // the closing's clock-out: nobody is left to read a notice

    PeriodDialog* tokuSyukeiForm_ = nullptr;
    QActionGroup* userGroup_ = nullptr;
    std::vector<std::string> userNames_;  // of the user menu's items, "" for the default user

    CommandLine commandLine_;
    bool startupRun_ = false;
    bool firstShowQueued_ = false;
    bool firstShown_ = false;
    bool shutdownClosing_ = false;
    bool sessionEnding_ = false;
    bool closed_ = false;
    QTimer minimizeTimer_;
    std::unique_ptr<StartupShutdown> sequence_;
    TrayControl* tray_ = nullptr;

    QSize minSize_;
    QSize maxSize_;
    bool limitsReady_ = false;
};

}  // namespace zazeri
