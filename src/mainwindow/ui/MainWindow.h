#pragma once
// MainWindow: the month register window. It builds the layout and connects its parts: the grid and its
// commands, the month navigation, the period view, the user menu, the tray, the start and end of a run.
// The month itself is the session's; the window asks it for every change and shows what it holds.

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "core/MonthRecord.h"
#include "core/RegisterMonth.h"
#include "core/WindowPlacement.h"
#include "mainwindow/CellStyle.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/MainWindowLayout.h"
#include "mainwindow/ui/RegisterWindow.h"
#include "register/DayEntry.h"
#include "register/RegisterSession.h"
#include "rules/RecalculateMonth.h"

class QSessionManager;

namespace zazeri {

class DayGridCommands;
class DayGridModel;
class EntryDialogs;
class LimitIndicator;
class MonthNavigation;
class PayWindow;
class PeriodViewCommands;
class SettingsStore;
class StartupShutdown;
class TrayControl;
class UserSwitcher;
class WindowLinks;
class WindowSizeLimits;

class MainWindow : public QMainWindow,
                   public RegisterWindow,
                   public ChangedFileMeeting,
                   private DayGrid::KeyHandler {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const MonthRecord& Month() const { return session_.Month(); }
    // Where the month is changed: the window's parts, and whoever types into the month shown.
    RegisterSession& Session() { return session_; }
    DayGrid* Grid() const { return ui_.grid; }
    DayGridModel* Model() const { return model_; }
    const MainWindowLayout& Layout() const { return ui_; }

    // The parts of the window.
    EntryDialogs& Dialogs() { return *dialogs_; }
    DayGridCommands& GridCommands() { return *commands_; }
    MonthNavigation& Navigation() { return *navigation_; }
    PeriodViewCommands& Period() { return *period_; }
    UserSwitcher& Users() { return *users_; }
    TrayControl& Tray() { return *tray_; }
    LimitIndicator& Limits() { return *limits_; }
    // The pay window, made at its first use.
    PayWindow* Pay();
    // 金額表示: the amount gate, then the pay window recalculated and shown, not modal.
    void ShowPay();
    // The PC's record beside the register month shown, read again now: marks and tooltips in the grid.
    // Nothing is read while the window is hidden, for a period view, or with PcLog off.
    void ShowPcRecord();

    // The settings store of the run (loaded). The window reads its record and the user's month context.
    bool AttachStore(SettingsStore* store, std::string* error);
    SettingsStore* Store() const override { return store_; }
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
    // window shows. With error given, a file that cannot be read is reported there instead of in a box.
    bool LoadMonthShown(int year, int month, bool force, std::string* error = nullptr);
    bool SaveMonthShown() override;
    void Recalculate(bool leaveTimeColumns);
    // CSVﾌｧｲﾙ出力: the month shown, recalculated, into a file the user names.
    void ExportCsv();
    // 印刷: the month shown, recalculated, in the preview window.
    void PrintMonth();
    // 祝祭日読み込み: the holidays of the calendar into the shown month's blank marks and memos.
    void ReadHolidays();
    // Where ﾍﾙﾌﾟ looks for the help page.
    QStringList helpFolders;
    // "go on" (true) or "stop"; Shift held skips AutoSave.
    bool UnsavedChangesCheck(bool shiftHeld);
    // Another program (zazeri-cli, a script, the systemd unit) may write the shown month's file meanwhile.
    // Before a save and whenever the window is activated the file is compared with what was loaded or saved
    // here: changed with nothing typed, it is shown; changed under typing, the user chooses. False when the
    // user cancelled; the month shown is then as it was.
    bool MeetChangedFile() override;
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

    // The record holds another month (or was rebuilt): boxes, grid, panel and bar follow it.
    void ShowMonthRecord();
    // The side-panel texts of the record into the seven boxes.
    void ShowPanel();
    // The month just read (from its file, or laid over it): grid, panel, bar, leave indicator, pay window.
    void ShowLoadedMonth();
    // YukyuPanel: the leave account's balance against YukyuMokuZan, read from the account's file.
    void ShowLeaveIndicator();
    // KyoteiPanel: the month on screen against the overtime agreement's limits.
    void ShowLimits();
    void SetBarFigures(std::optional<int> percent, const QString& parText, const QString& mokuZanText,
                       int filled);

    // The window is the program's: its first show runs the start-up steps (automatic clock-in, today's
    // month, the minimise timer), and the switches it was started with are kept for the idle hand-off.
    void SetStartup(const CommandLine& line);
    const CommandLine& StartCommandLine() const { return commandLine_; }
    // True once the first show has run (automatic clock-in, today's month, the minimise timer).
    bool FirstShown() const { return firstShown_; }
    QTimer* MinimizeTimer() { return &minimizeTimer_; }

    // The password gates. The start-up gate runs before the window is shown (no parent); the amount gate
    // asks for the current user's KinPass before the pay window and the settings dialog. The restore gate
    // before the way back from the tray is the tray's.
    bool StartupGate(const std::string& storedPassword);
    bool AmountGate();

    // The automatic clock entry (mode: StartAutoIn / EndAutoIn value). Mode 2 confirms in the clock time
    // dialog. When nobody can answer (Desktop().unattended: "/Down" at session end with the display already
    // gone) the entry does not ask: an empty cell takes the proposed time and a filled one is kept, instead
    // of a dialog nobody sees holding the program (and its single-instance lock) for good.
    void AutoEntry(ClockMode kind, int mode);

    // The session is ending (session manager, SIGTERM, SIGHUP). Open boxes are closed with the answers
    // that keep the user's data first. False (refused, the window brought to the front) when the typing
    // cannot be saved; otherwise the clock-out is recorded and the program is to end (Closed is emitted).
    bool ShutdownRequested();
    // The session manager's commit-data request: the shutdown path, refused as above.
    void CommitDataRequest(QSessionManager& manager);

    // Esc in the window or any of its dialogs: with EscKeyMin, the window goes the way of the minimise
    // button (minimiseRequested), its open dialogs cancelled first.
    void EscAction();
    void ToggleBar();
    bool BarShown() const;
    // Window size limits computed from the grid's column widths.
    QSize MinimumWindowSize() const;
    QSize MaximumWindowSize() const;

    // The month window as its parts reach it.
    bool ShowMonthFromFile(YearMonth month, std::string* error) override;
    bool SaveTypingUnasked() override;
    void MonthWritten(bool ok, const std::string& error) override;
    void ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text) override;
    // What the month's reads and saves found in the files (a damaged file, one kept aside), in a message.
    void TellFileNotices();
    void ShowError(const std::string& cp932Message) override;
    bool IsClosed() const override { return closed_; }
    void CloseForShutdown() override;
    void EndWithoutClosing() override;

  signals:
    // The window closed for good (closing sequence or shutdown path): the program ends.
    void Closed();
    // Esc asks for the window to go the way of the minimise button (the tray does it).
    void minimiseRequested();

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
    // The window's keys in the grid: Esc, the Tab order out of the grid, and the commands' Ctrl keys.
    bool GridKey(QKeyEvent* event) override;
    void ShowBar(bool show, bool resize);
    // Recalculation after an edit when AutoCalc is on (the cursor stays).
    void AutoRecalculate();
    void ShowRestIntervalHint();
    void ShowBarFigures();
    void RecreateTodaysMonth();
    void FirstShow();
    // Runs the close check of every open secondary window (the leave window, the period summary) and
    // closes it; false when one stays open (the user cancelled, or its save failed).
    bool CloseSecondaryWindows();
    // Nobody answers a question: the display is gone, or the session is ending and the session manager
    // will not wait for an answer.
    // The end of a session's end: the windows left modal are closed, or, when the end was refused, boxes
    // are shown again.
    void SessionEndDone(bool ended);
    bool NobodyToAsk() const;
    void Recalculated(const MonthRecalculation& recalculation);
    // The month just written (or not): grid, panel, bar, leave indicator, pay window.
    void ShowWrittenMonth();
    // The month was written: its standing against the limits, and the one notice when it got worse.
    void LimitsWritten();
    // Whether leaving the month saves without asking (AutoSave; Shift held skips it).
    bool AutoSaveOn() const;
    // The window came to the front: the shown month's file may have changed behind it.
    void MeetChangedFileOnActivation();

    RegisterSession session_;
    SettingsStore* store_ = nullptr;
    bool meetingFile_ = false;
    // The fields where the user chose to keep the typing over another program's value: their save does not
    // name them again.
    std::vector<TypingConflict> settledConflicts_;
    std::uint64_t settingsVersion_ = 0;  // of the store's record the window's figures were made from
    CellStyleRules cellRules_;
    std::vector<int> columnUnits_{5, 2, 2, 5, 5, 5, 5, 5, 10};

    MainWindowLayout ui_;
    DayGridModel* model_ = nullptr;
    TrayControl* tray_ = nullptr;
    EntryDialogs* dialogs_ = nullptr;
    DayGridCommands* commands_ = nullptr;
    std::unique_ptr<MonthNavigation> navigation_;
    std::unique_ptr<PeriodViewCommands> period_;
    std::unique_ptr<UserSwitcher> users_;
    std::unique_ptr<WindowSizeLimits> sizeLimits_;
    std::unique_ptr<LimitIndicator> limits_;
    std::unique_ptr<StartupShutdown> sequence_;
    PayWindow* pay_ = nullptr;
    WindowLinks* links_ = nullptr;
    // Whether the pay window's stored position is to be restored when it is made.
    bool payPlacementRestored_ = false;
    bool closing_ = false;  // the closing's clock-out: nobody is left to read a notice

    CommandLine commandLine_;
    bool startupRun_ = false;
    bool firstShowQueued_ = false;
    bool firstShown_ = false;
    bool shutdownClosing_ = false;
    bool sessionEnding_ = false;
    bool closed_ = false;
    QTimer minimizeTimer_;
};

}  // namespace zazeri
