/*
 * Runs the overtime register's main window: it builds the grid model and layout, then helpers for
 * the tray, entry dialogs, grid commands, month navigation, period view, user switching, size
 * limits and the startup and shutdown sequence, each tied to this window or its session. Until
 * AttachStore gives it a settings store, most commands return at once. A change of the stored
 * settings is found by comparing the store's version with the one last taken; the session's
 * context, grid rules, panels and limits are then refreshed. A recalculation runs through the
 * session and reaches the pay window only once that window exists.
 */
#include "mainwindow/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QShortcut>

#include "core/MonthFile.h"
#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "core/ui/SecondaryWindow.h"
#include "core/ui/WindowParts.h"
#include "mainwindow/UserMenu.h"
#include "mainwindow/ui/BarPaintBox.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridCommands.h"
#include "mainwindow/ui/DayGridDelegate.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/EntryDialogs.h"
#include "mainwindow/ui/HelpAndVersion.h"
#include "mainwindow/ui/LimitIndicator.h"
#include "mainwindow/ui/MonthNavigation.h"
#include "mainwindow/ui/PasswordDialog.h"
#include "mainwindow/ui/PayWindow.h"
#include "mainwindow/ui/PeriodViewCommands.h"
#include "mainwindow/ui/StartupShutdown.h"
#include "mainwindow/ui/TrayControl.h"
#include "mainwindow/ui/UserSwitcher.h"
#include "mainwindow/ui/WindowSizeLimits.h"
#include "register/MonthCsv.h"
#include "register/SettingsRules.h"
#include "register/ui/WindowLinks.h"
#include "rules/WorkRules.h"

namespace zazeri {

// Order matters here: the model comes before the layout that shows it, the tray before the dialogs
// that take it, and every helper before WireLayout connects them.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), helpFolders(HelpFolders()) {
    setObjectName("TZazeriMain");
    SetCaption();
    model_ = new DayGridModel(session_, this);
    model_->SetMemoLimit(int(kMemoByteLimit));
    model_->SetCellRules(&cellRules_);
    ui_ = BuildMainWindowLayout(this, model_, &cellRules_);
    limits_ = std::make_unique<LimitIndicator>(ui_.kyoteiPanel);
    tray_ = new TrayControl(this, *this, commandLine_);
    dialogs_ = new EntryDialogs(this, *tray_);
    commands_ = new DayGridCommands(this, ui_.grid, ui_.delegate, *dialogs_, session_);
    navigation_ = std::make_unique<MonthNavigation>(*this);
    period_ = std::make_unique<PeriodViewCommands>(*this);
    users_ = std::make_unique<UserSwitcher>(*this);
    sizeLimits_ = std::make_unique<WindowSizeLimits>(this, ui_, columnUnits_);
    sequence_ = std::make_unique<StartupShutdown>(session_, *dialogs_, *tray_, *this);
    WireLayout();
    sizeLimits_->Compute(menuBar()->sizeHint().height());
    KeepGridColumnsFitted(ui_.grid, columnUnits_);
    // Hidden until a store says otherwise.
    ShowBar(false, false);
    ui_.barItem->setChecked(false);
    minimizeTimer_.setObjectName("MinimizeTimer");
    minimizeTimer_.setSingleShot(true);
    minimizeTimer_.setInterval(1);
    // On its single timeout the tray minimises the window as at startup; the timer is only
    // prepared here.
    connect(&minimizeTimer_, &QTimer::timeout, this, [this] {
        minimizeTimer_.stop();
        tray_->MinimiseAtStart();
    });
}

MainWindow::~MainWindow() {
    // QWidget's destructor closes a window still shown, which takes the focus out of the grid; this window's
    // own part is gone by then, so no automatic recalculation may follow.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void MainWindow::WireLayout() {
    ui_.grid->SetKeyHandler(this);
    // Moving the cursor between cells counts as leaving an entry, so an automatic recalculation
    // follows, except in the period view.
    connect(ui_.grid, &DayGrid::CursorMoved, this, [this] {
        if (!session_.PeriodActive()) AutoRecalculate();
    });
    connect(ui_.grid, &DayGrid::CellDoubleClicked, commands_, &DayGridCommands::DoubleClick);
    connect(ui_.grid, &DayGrid::CellContextMenu, commands_, &DayGridCommands::ContextMenu);
    connect(commands_, &DayGridCommands::kindChanged, this, &MainWindow::AutoRecalculate);
    connect(commands_, &DayGridCommands::failed, this, &MainWindow::ShowError);
    connect(dialogs_, &EntryDialogs::escapePressed, this, &MainWindow::EscAction);
    connect(this, &MainWindow::minimiseRequested, tray_, &TrayControl::MinimiseToTray);
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { ui_.barPaintBox->update(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, &MainWindow::ShowRestIntervalHint);
    connect(model_, &QAbstractItemModel::modelReset, this, &MainWindow::ShowRestIntervalHint);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Editors open as descendants of the grid, so focus moving into a cell editor does not
        // count as leaving the grid.
        const auto inGrid = [this](QWidget* w) { return w && (w == ui_.grid || ui_.grid->isAncestorOf(w)); };
        if (inGrid(old) && !inGrid(now) && !session_.PeriodActive()) AutoRecalculate();
    });
    // Placeholder figures until a month has been recalculated.
    SetBarFigures(std::nullopt, "---%", "--:--", 0);

    // These widgets report their mouse events to eventFilter, which turns double-clicks and some
    // presses into toggling the bar.
    for (QWidget* w : {ui_.topPanel, ui_.topRightPanel, ui_.rightPanel, ui_.leftPanel, ui_.bottomPanel,
                       centralWidget(), static_cast<QWidget*>(ui_.barPaintBox)})
        w->installEventFilter(this);
    connect(ui_.exitButton, &QPushButton::clicked, this, &QWidget::close);

    // Esc reaches the window's action from any of its controls.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setObjectName("EscButton");
    connect(esc, &QShortcut::activated, this, &MainWindow::EscAction);
    connect(ui_.exitItem, &QAction::triggered, this, &QWidget::close);
    connect(ui_.barItem, &QAction::triggered, this, [this] { ShowBar(ui_.barItem->isChecked(), true); });
    connect(ui_.holidayItem, &QAction::triggered, this, &MainWindow::ReadHolidays);
    connect(ui_.helpItem, &QAction::triggered, this, [this] { ShowHelp(this, helpFolders); });
    connect(ui_.versionItem, &QAction::triggered, this, [this] { ShowVersion(this); });

    // Each command of the menus has its button beside the grid.
    const auto both = [this](QAction* item, QPushButton* button, auto command) {
        connect(item, &QAction::triggered, this, command);
        if (button) connect(button, &QPushButton::clicked, this, command);
    };
    MonthNavigation& go = *navigation_;
    both(ui_.saveItem, ui_.saveButton, [this] { SaveMonthShown(); });
    both(ui_.csvItem, nullptr, [this] { ExportCsv(); });
    both(ui_.printItem, nullptr, [this] { PrintMonth(); });
    // Holding Ctrl while choosing is passed on to the navigation.
    both(ui_.preItem, ui_.preButton, [&go] { go.PreviousMonth(Desktop().ControlHeld()); });
    both(ui_.nextItem, ui_.nextButton, [&go] { go.NextMonth(Desktop().ControlHeld()); });
    both(ui_.jumpItem, ui_.jumpButton, [&go] { go.ChosenMonth(); });
    both(ui_.todayItem, ui_.todayButton, [&go] { go.CurrentMonth(); });
    both(ui_.totalItem, ui_.totalButton, [this] { ShowPay(); });
    both(ui_.calcItem, ui_.calcButton, [this] { Recalculate(true); });
    // Without links_ these two commands do nothing.
    both(ui_.yearCalcItem, ui_.yearCalcButton, [this] {
        if (links_) links_->ShowPeriodSummary();
    });
    both(ui_.vacationItem, ui_.vacationButton, [this] {
        if (links_) links_->ShowLeaveWindow();
    });
    both(ui_.settingItem, nullptr, [this] { ShowSettings(); });
    both(ui_.periodItem, nullptr, [this] { period_->Enter(); });
    both(ui_.periodEndItem, nullptr, [this] { period_->Leave(); });
}

PayWindow* MainWindow::Pay() {
    // Made at first use. Its placement is restored here only after RestorePlacement has run;
    // otherwise RestorePlacement does it later. A window made after a recalculation is filled with
    // that result at once.
    if (pay_) return pay_;
    pay_ = new PayWindow(this);
    connect(pay_, &PayWindow::escapePressed, this, &MainWindow::EscAction);
    if (store_ && payPlacementRestored_) RestoreWindowPlacement(pay_, *store_, "TTotal", false);
    if (store_ && session_.LastRecalculation()) Recalculated(*session_.LastRecalculation());
    return pay_;
}

void MainWindow::ShowPay() {
    // The amount password is asked before the window is made or filled.
    if (!AmountGate()) return;
    PayWindow* pay = Pay();
    // Recalculating after Pay() fills the window, because Recalculated skips the fill while no pay
    // window exists.
    Recalculate(true);
    pay->show();
    pay->raise();
}

bool MainWindow::AttachStore(SettingsStore* store, std::string* error) {
    // Set first: ApplySettings, SetCaption and the user menu all read store_.
    store_ = store;
    commands_->SetStore(store);
    tray_->SetStore(store);
    ApplySettings();
    SetCaption();
    users_->BuildMenu();
    ui_.barItem->setChecked(store->record().mokuhyoBasShow);
    ShowBar(store->record().mokuhyoBasShow, false);
    // The jump dialog starts on the register month of the first store's today.
    navigation_->StartJumpOn(navigation_->TodaysRegisterMonth());
    settingsVersion_ = store->version();
    // A failed context read returns false with the error, yet the window stays fully set up with
    // this store.
    const bool ok = session_.ReadContext(*store, error);
    ShowLeaveIndicator();
    return ok;
}

void MainWindow::ApplySettings() {
    if (!store_) return;
    const SettingsRecord& record = store_->record();
    cellRules_ = CellStyleRulesOf(record);
    model_->SetRestInterval(session_.PreviousMonth(), RestIntervalOf(record));
    ui_.delegate->SetImeAutoMode(record.imeAutoMode);
    ui_.yukyuPanel->setVisible(record.yukyuMokuZanDisp);
    ui_.grid->viewport()->update();
}

void MainWindow::SetCaption() {
    const std::string user = store_ ? store_->currentUser() : std::string();
    const bool privateNameDisp = store_ && store_->record().privateNameDisp;
    const std::string privateName = store_ ? store_->record().privateName : std::string();
    setWindowTitle(FromCp932(MainCaption(user, commandLine_.multiUser, privateNameDisp, privateName)));
}

void MainWindow::ShowSettings() {
    if (!store_ || !links_ || !AmountGate()) return;
    if (links_->RunSettingsDialog()) RecreateTodaysMonth();
    // The dialog read the settings as they were when it opened, and its cancel reads them again.
    FollowSettings();
}

void MainWindow::FollowSettings() {
    if (!store_) return;
    // A key that cannot be read now keeps what was read before; the next save of the settings says why.
    store_->Refresh(nullptr);
    // Only a version change counts, so a refresh that finds the same version redraws nothing.
    if (store_->version() != settingsVersion_) SettingsRegistered();
}

void MainWindow::SettingsRegistered() {
    // Taken first, so a later FollowSettings does not register the same change again.
    settingsVersion_ = store_->version();
    std::string error;
    const bool ok = session_.ReadContext(*store_, &error);
    ApplySettings();
    SetCaption();
    ShowLeaveIndicator();
    ShowBarFigures();
    // New limits judge the month's file anew; nothing is told of that.
    ShowLimits();
    limits_->TakeAsFile();
    if (!ok) ShowError(error);
}

void MainWindow::RecreateTodaysMonth() {
    const YearMonth ym = navigation_->TodaysRegisterMonth();
    // Today's month is rebuilt for the new cut-off day at once, whatever happens next. Another month shown
    // with unsaved typing keeps it when the user cancels (or its save fails); today's month then shows the
    // rebuild at its next visit.
    std::string error;
    if (!session_.RebuildMonth(ym, &error)) {
        ShowError(error);
        return;
    }
    const MonthRecord& shown = session_.Month();
    // With today's month on screen, its rebuild replaces it without a question. With another month
    // shown, that month's unsaved changes must be settled first, and a cancel leaves it shown.
    if ((ym.year != shown.year || ym.month != shown.month) && !UnsavedChangesCheck(false)) return;
    LoadMonthShown(ym.year, ym.month, true);
}

void MainWindow::RestorePlacement() {
    // The window starts at its minimum size. The stored size replaces it only when the startup
    // copies ask for it, while the stored position is always applied.
    resize(MinimumWindowSize());
    if (!store_) return;
    const StoredPlacement stored = store_->ReadPlacement(objectName().toStdString());
    if (store_->startupCopies().windowSize) {
        const WindowExtent size = RestoredSize({height(), width()}, stored);
        resize(size.width, size.height);
    }
    MoveToStoredPosition(this, stored);
    // From here on, Pay() restores the pay window's placement itself.
    payPlacementRestored_ = true;
    if (pay_) RestoreWindowPlacement(pay_, *store_, "TTotal", false);
}

bool MainWindow::SavePlacement(std::string* error) {
    // Without a store there is nothing to save, and that counts as success.
    return !store_ || store_->SaveWindowState(std::nullopt, PlacementsToStore(), error);
}

std::vector<NamedPlacement> MainWindow::PlacementsToStore() const {
    // While the window is maximised or minimised, its normal geometry is stored, so the stored
    // size is the one it restores to.
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
    std::vector<NamedPlacement> placements;
    // A pay window never opened has not moved from where it was stored.
    if (pay_) placements.push_back({"TTotal", PlacementToStore(pay_, *store_, "TTotal", false)});
    placements.push_back(
        {objectName().toStdString(), PlacementToStore({}, ReportedPosition(normal.topLeft()),
                                                      WindowExtent{normal.height(), normal.width()})});
    return placements;
}

void MainWindow::ShowError(const std::string& cp932Message) {
    ShowMessage(QMessageBox::Critical, windowTitle(), FromCp932(cp932Message));
}

void MainWindow::ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // Without a display nobody could close a message box, and the session's end would wait for it.
    Desktop().Tell(this, icon, caption, text, sessionEnding_);
}

bool MainWindow::NobodyToAsk() const {
    // True when no user can answer a question: an unattended run or an ending session.
    return Desktop().unattended || sessionEnding_;
}

void MainWindow::AutoRecalculate() {
    if (store_ && store_->record().autoCalc) Recalculate(false);
}

void MainWindow::Recalculate(bool leaveTimeColumns) {
    if (!store_) return;
    // The cell being typed is committed first, so the recalculation includes it.
    ui_.grid->CommitEditor();
    Recalculated(session_.Recalculate(store_->record()));
    // With leaveTimeColumns, a cursor anywhere from the clock-in column through the work-time
    // column moves to the memo column of the same row.
    if (leaveTimeColumns && ui_.grid->CursorCol() >= kColClockIn && ui_.grid->CursorCol() <= kColWorkTime)
        ui_.grid->SetCursor(ui_.grid->CursorRow(), kColMemo);
    model_->AllChanged();
    ShowPanel();
    ShowBarFigures();
}

void MainWindow::Recalculated(const MonthRecalculation& recalculation) {
    if (!pay_) return;  // filled when it is made
    pay_->Fill(PayFieldTexts(recalculation.totals, recalculation.pay, PaySettingsOf(store_->record())));
}

void MainWindow::ExportCsv() {
    if (!store_) return;
    // The settings are followed first, so the CSV's file name and options are current.
    FollowSettings();
    Recalculate(true);
    // The year and month come from the window's boxes, and the CSV text is built only when
    // ExportCsvFile calls for it.
    const YearMonth boxes = ui_.BoxMonth();
    const SettingsRecord& record = store_->record();
    ExportCsvFile(
        this, *store_, MonthCsvFileName(boxes.year, boxes.month, record.csvNameAdd, record.csvFileName),
        [&] { return MonthCsvText(session_.Month(), boxes.year, boxes.month, MonthCsvOptionsOf(record)); });
}

void MainWindow::PrintMonth() {
    if (!store_) return;
    // Committed before the links check, so typing is kept in the month even when no preview can be
    // shown.
    ui_.grid->CommitEditor();
    if (!links_) return;
    const YearMonth boxes = ui_.BoxMonth();
    // The preview gets a callback that recalculates without moving the cursor and returns that
    // fresh result.
    links_->PreviewMonthReport(this, {boxes.year, boxes.month, &session_.Month(), [this] {
                                          Recalculate(false);
                                          return *session_.LastRecalculation();
                                      }});
}

void MainWindow::ReadHolidays() {
    ui_.grid->CommitEditor();
    session_.MarkHolidays();
    ui_.grid->viewport()->update();
}

void MainWindow::EscAction() {
    // Does nothing unless the startup copies enable minimising on Esc.
    if (!store_ || !store_->startupCopies().escKeyMin) return;
    // Esc in an open modal dialog: a minimised program takes its dialogs along. They are cancelled, and the
    // minimise waits for their loops to return, so that nothing (the hand-off's close) runs under them.
    bool cancelled = false;
    // Each pass handles the topmost modal dialog, so nested dialogs are cancelled from the top
    // down.
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        // A secondary window holds work of its own: it runs its close check, and when it stays (the user
        // cancelled, or its save failed) nothing is minimised.
        if (auto* secondary = qobject_cast<SecondaryWindow*>(dialog)) {
            if (!secondary->CloseChecked(false)) return;
        } else {
            dialog->reject();
        }
        cancelled = true;
        // If the same dialog is still the active modal one after being handled, the loop stops
        // rather than handle it again and again.
        if (QApplication::activeModalWidget() == dialog) break;
    }
    if (!cancelled) {
        emit minimiseRequested();
        return;
    }
    // Deferred so the cancelled dialogs' loops return first; a window closed in the meantime is
    // not minimised.
    QTimer::singleShot(0, this, [this] {
        if (!closed_) emit minimiseRequested();
    });
}

bool MainWindow::GridKey(QKeyEvent* event) {
    const int key = event->key();
    const auto mods = event->modifiers();
    const int row = ui_.grid->CursorRow();
    const int column = ui_.grid->CursorCol();
    // The period view leaves Esc and Tab to the grid.
    if (session_.PeriodActive() && (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab))
        return false;
    if (key == Qt::Key_Escape) {
        EscAction();
        return true;
    }
    // Ctrl+Tab leaves the grid for the previous-month button from any cell.
    if (key == Qt::Key_Tab && (mods & Qt::ControlModifier)) {
        ui_.preButton->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (mods & Qt::ShiftModifier))) {
        // Shift+Tab from clock-in goes back to the previous row's memo: from row 5 it goes to the
        // memo of row 4. On row 1 or less it leaves the grid for the exit button.
        if (column == kColClockIn) {
            ui_.grid->CommitEditor();
            if (row <= 1) {
                ui_.exitButton->setFocus(Qt::BacktabFocusReason);
            } else {
                ui_.grid->SetCursor(row - 1, kColMemo);
            }
            return true;
        }
        // Shift+Tab from the memo jumps back to clock-out, skipping the columns between them.
        if (column == kColMemo) {
            ui_.grid->CommitEditor();
            ui_.grid->SetCursor(row, kColClockOut);
            return true;
        }
        return false;
    }
    // Tab from the memo of the last day leaves the grid for the previous-month button instead of
    // wrapping.
    if (key == Qt::Key_Tab && column == kColMemo && row == model_->DayCount()) {
        ui_.grid->CommitEditor();
        ui_.preButton->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Every other key goes to the grid commands, whose result tells whether the key was handled.
    return commands_->CommandKey(key, mods);
}

bool MainWindow::BarShown() const {
    // The window itself may be hidden in the tray when it closes.
    return ui_.barPanel->isVisibleTo(this);
}

void MainWindow::ToggleBar() {
    ui_.barItem->setChecked(!ui_.barItem->isChecked());
    ShowBar(ui_.barItem->isChecked(), true);
}

void MainWindow::ShowBar(bool show, bool resize) {
    const int barHeight = ui_.BarHeight();
    // Nothing changes when the bar already has the requested visibility and height, so repeated
    // calls do not resize the window.
    if (show == ui_.barPanel->isVisibleTo(this) && ui_.barPanel->height() == (show ? barHeight : 0)) return;
    ui_.bottomPanel->hide();
    if (show) {
        ui_.barPanel->setFixedHeight(barHeight);
        ui_.barPanel->show();
    } else {
        ui_.barPanel->hide();
        ui_.barPanel->setFixedHeight(0);
    }
    ui_.bottomPanel->show();
    // Taken before the limits change: at the minimum height the new limit alone already moves the window.
    const int heightBefore = height();
    sizeLimits_->Apply();
    // When resizing, the window grows or shrinks by the bar's height: a window 600 high with a bar
    // 40 high becomes 640 when the bar is shown.
    if (resize) this->resize(width(), heightBefore + (show ? barHeight : -barHeight));
}

QSize MainWindow::MinimumWindowSize() const {
    return sizeLimits_->Minimum();
}

QSize MainWindow::MaximumWindowSize() const {
    return sizeLimits_->Maximum();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A 2-pixel line across the top, stretched to the new width on every resize.
    ui_.lineBevel->setGeometry(0, 0, width(), 2);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // firstShowQueued_ keeps FirstShow to one call, however often the window is shown.
    if (startupRun_ && !firstShowQueued_) {
        firstShowQueued_ = true;
        // Once the event loop runs, so that its dialogs (the clock time dialog) are not opened mid-show.
        QTimer::singleShot(0, this, &MainWindow::FirstShow);
    }
    // The tray hears of every showing.
    tray_->WindowShown();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Queued each time the window becomes active, not only the first time.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // After the activation has settled, so that a question opens over a window that is really in front.
        QTimer::singleShot(0, this, &MainWindow::MeetChangedFileOnActivation);
        return;
    }
    if (event->type() == QEvent::WindowStateChange)
        tray_->WindowStateChanged(*static_cast<QWindowStateChangeEvent*>(event));
}

bool MainWindow::eventFilter(QObject* object, QEvent* event) {
    const bool dblClick = event->type() == QEvent::MouseButtonDblClick;
    const bool press = event->type() == QEvent::MouseButtonPress;
    // A double-click on these panels or the central area toggles the bar and is consumed.
    if (dblClick && (object == ui_.topPanel || object == ui_.topRightPanel || object == ui_.rightPanel ||
                     object == ui_.leftPanel || object == centralWidget())) {
        ToggleBar();
        return true;
    }
    // A left press on the left or bottom panel also toggles the bar.
    if (press && (object == ui_.leftPanel || object == ui_.bottomPanel) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ToggleBar();
        return true;
    }
    return QMainWindow::eventFilter(object, event);
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double-click on the window itself toggles the bar as well.
    ToggleBar();
    event->accept();
}

bool MainWindow::StartupGate(const std::string& storedPassword) {
    // The password is asked with no parent window.
    return PasswordGate(storedPassword, nullptr);
}

bool MainWindow::AmountGate() {
    // Without a store, no amount password is asked; with one, the password is checked against
    // kinPass.
    if (!store_) return true;
    return PasswordGate(store_->record().kinPass, this);
}

}  // namespace zazeri
