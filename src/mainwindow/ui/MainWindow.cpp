#include "mainwindow/ui/MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSessionManager>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/RegisterMonth.h"
#include "core/SettingsStore.h"
#include "core/WindowPlacement.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "core/ui/SecondaryWindow.h"
#include "core/ui/WindowParts.h"
#include "mainwindow/BarFigures.h"
#include "mainwindow/LeaveIndicator.h"
#include "mainwindow/MonthCsv.h"
#include "mainwindow/PeriodView.h"
#include "mainwindow/UserMenu.h"
#include "mainwindow/ui/BarPaintBox.h"
#include "mainwindow/ui/ClockTimeDialog.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridCommands.h"
#include "mainwindow/ui/DayGridDelegate.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/HandTimeDialog.h"
#include "mainwindow/ui/JumpDialog.h"
#include "mainwindow/ui/LimitIndicator.h"
#include "mainwindow/ui/MainWindowLayout.h"
#include "mainwindow/ui/MenuItems.h"
#include "mainwindow/ui/PasswordDialog.h"
#include "mainwindow/ui/PayWindow.h"
#include "mainwindow/ui/PeriodDialog.h"
#include "mainwindow/ui/PresetMemoDialog.h"
#include "mainwindow/ui/PresetTimeDialog.h"
#include "mainwindow/ui/StartupShutdown.h"
#include "mainwindow/ui/TrayControl.h"
#include "register/AutoClockEntry.h"
#include "register/DayEntry.h"
#include "register/LimitTexts.h"
#include "register/SettingsRules.h"
#include "register/ui/WindowLinks.h"
#include "rules/DayKind.h"
#include "rules/WorkRules.h"
#include "shared/ProgramIcon.h"

namespace zazeri {

namespace {

// Rows kept above today's row when the grid scrolls to it at start.
constexpr int kRowsAboveToday = 10;

// Negative figures are shown in red, everything else in the window's normal colour for that role.
void PaintRed(QWidget* widget, QPalette::ColorRole role, bool red, const QPalette& normal) {
    SetReadableColour(widget, role, red ? QColor(255, 0, 0) : normal.color(role));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("TZazeriMain");
    SetCaption();
    const QString programFolder = QApplication::applicationDirPath();
    helpFolders = {programFolder, programFolder + QStringLiteral("/../" ZAZERI_HELP_INSTALL_DIR),
                   QStringLiteral(ZAZERI_HELP_SOURCE_DIR)};
    model_ = new DayGridModel(session_.Month(), this);
    model_->SetMemoLimit(int(kMemoByteLimit));
    ui_ = BuildMainWindowLayout(this, model_, &cellRules_);
    limits_ = std::make_unique<LimitIndicator>(ui_.kyoteiPanel);
    WireLayout();
    commands_ = new DayGridCommands(
        {this, ui_.grid, model_, ui_.delegate, [this] { return TimeAdjust(); }, [this] { return TimeSet(); },
         [this] { return UseTimeSetForm(); }, [this] { return UseMemoSetForm(); }},
        session_, services_);
    commands_->kindChanged = [this] { AutoRecalculate(); };
    commands_->showError = [this](const std::string& message) { ShowError(message); };
    connect(ui_.grid, &DayGrid::CellDoubleClicked, commands_, &DayGridCommands::DoubleClick);
    connect(ui_.grid, &DayGrid::CellContextMenu, commands_, &DayGridCommands::ContextMenu);
    ComputeSizeLimits();
    KeepGridColumnsFitted(ui_.grid, columnUnits_);
    // Hidden until a store says otherwise.
    ShowBar(false, false);
    ui_.barItem->setChecked(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inGrid = [this](QWidget* w) { return w && (w == ui_.grid || ui_.grid->isAncestorOf(w)); };
        if (inGrid(old) && !inGrid(now) && !session_.PeriodActive()) AutoRecalculate();
    });
    tray_ = new TrayControl(this, services_, commandLine_, passwordPrompts);
    tray_->saveTyping = [this] { return SaveTypingUnasked(); };
    tray_->windowClosed = [this] { return closed_; };
    tray_->message = [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
        ShowMessage(icon, caption, text);
    };
    sequence_ = std::make_unique<StartupShutdown>(
        session_, services_, [this] { return TimeAdjust(); }, *tray_,
        StartupShutdown::Window{
            [this] { return store_; },
            [this](YearMonth month, std::string* error) {
                ui_.yearMemo->setText(QString::number(month.year));
                ui_.monthMemo->setText(QString::number(month.month));
                return LoadMonthShown(month.year, month.month, true, error);
            },
            [this] { return ExecTimeAdjust(); },
            [this](int row, ClockMode kind, const std::string& time) {
                CellText(model_->Day(row), kind == ClockMode::In ? kColClockIn : kColClockOut) = time;
                commands_->RowEdited(row);
            },
            [this] { return SaveMonthShown(); },
            [this](const std::string& error) { ShowError(error); },
            [this](bool ok, const std::string& error) {
                ShowWrittenMonth();
                if (ok) LimitsWritten();
                if (!ok) ShowError(error);
            },
            [this] { return SaveTypingUnasked(); },
            [this] { return closed_; },
            [this] {
                shutdownClosing_ = true;
                close();
            },
            [this] {
                closed_ = true;
                tray_->WindowClosed();
                emit Closed();
            },
        });
    minimizeTimer_.setObjectName("MinimizeTimer");
    minimizeTimer_.setSingleShot(true);
    minimizeTimer_.setInterval(1);
    connect(&minimizeTimer_, &QTimer::timeout, this, [this] {
        minimizeTimer_.stop();
        tray_->MinimiseAtStart();
    });
    escMinimise = [this] { tray_->MinimiseToTray(); };
}

MainWindow::~MainWindow() = default;

namespace {

// The dialog, made on the first call: the window's child, its Esc the window's Esc action.
template <typename Dialog>
Dialog* MadeOnce(Dialog*& dialog, MainWindow* window) {
    if (!dialog) {
        dialog = new Dialog(window);
        dialog->escAction = [window] { window->EscAction(); };
    }
    return dialog;
}

}  // namespace

ClockTimeDialog* MainWindow::TimeAdjust() {
    // The tray offers no way out while the clock time dialog waits for its answer.
    if (!timeAdjust_) tray_->WatchClockDialog(MadeOnce(timeAdjust_, this));
    return timeAdjust_;
}

HandTimeDialog* MainWindow::TimeSet() {
    return MadeOnce(timeSet_, this);
}

PayWindow* MainWindow::Total() {
    if (total_) return total_;
    MadeOnce(total_, this);
    if (store_ && payPlacementRestored_) RestoreWindowPlacement(total_, *store_, "TTotal", false);
    if (store_ && session_.LastRecalculation()) Recalculated(*session_.LastRecalculation());
    return total_;
}

JumpDialog* MainWindow::Jump() {
    if (jump_) return jump_;
    MadeOnce(jump_, this);
    if (jumpStart_) jump_->SetMonth(jumpStart_->year, jumpStart_->month);
    return jump_;
}

PresetTimeDialog* MainWindow::UseTimeSetForm() {
    return MadeOnce(useTimeSetForm_, this);
}

PresetMemoDialog* MainWindow::UseMemoSetForm() {
    return MadeOnce(useMemoSetForm_, this);
}

PeriodDialog* MainWindow::TokuSyukeiForm() {
    return MadeOnce(tokuSyukeiForm_, this);
}

void MainWindow::WireLayout() {
    ui_.grid->keyHandler = [this](QKeyEvent* event) { return GridKey(event); };
    connect(ui_.grid, &DayGrid::CursorMoved, this, &MainWindow::GridCursorMoved);
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { ui_.barPaintBox->update(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, &MainWindow::ShowRestIntervalHint);
    connect(model_, &QAbstractItemModel::modelReset, this, &MainWindow::ShowRestIntervalHint);
    SetBarFigures(std::nullopt, "---%", "--:--", 0);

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
    connect(ui_.helpItem, &QAction::triggered, this, &MainWindow::ShowHelp);
    connect(ui_.versionItem, &QAction::triggered, this, &MainWindow::ShowVersion);

    const auto ctrl = [] { return bool(QApplication::keyboardModifiers() & Qt::ControlModifier); };
    connect(ui_.saveItem, &QAction::triggered, this, &MainWindow::SaveMonthShown);
    connect(ui_.saveButton, &QPushButton::clicked, this, &MainWindow::SaveMonthShown);
    connect(ui_.csvItem, &QAction::triggered, this, &MainWindow::ExportCsv);
    connect(ui_.printItem, &QAction::triggered, this, &MainWindow::PrintMonth);
    connect(ui_.preItem, &QAction::triggered, this, [this, ctrl] { PreviousMonth(ctrl()); });
    connect(ui_.preButton, &QPushButton::clicked, this, [this, ctrl] { PreviousMonth(ctrl()); });
    connect(ui_.nextItem, &QAction::triggered, this, [this, ctrl] { NextMonth(ctrl()); });
    connect(ui_.nextButton, &QPushButton::clicked, this, [this, ctrl] { NextMonth(ctrl()); });
    connect(ui_.jumpItem, &QAction::triggered, this, &MainWindow::ChosenMonth);
    connect(ui_.jumpButton, &QPushButton::clicked, this, &MainWindow::ChosenMonth);
    connect(ui_.todayItem, &QAction::triggered, this, &MainWindow::CurrentMonth);
    connect(ui_.todayButton, &QPushButton::clicked, this, &MainWindow::CurrentMonth);
    connect(ui_.totalItem, &QAction::triggered, this, &MainWindow::ShowTotal);
    connect(ui_.totalButton, &QPushButton::clicked, this, &MainWindow::ShowTotal);
    connect(ui_.calcItem, &QAction::triggered, this, [this] { Recalculate(true); });
    connect(ui_.calcButton, &QPushButton::clicked, this, [this] { Recalculate(true); });
    const auto showPeriodSummary = [this] {
        if (links_) links_->ShowPeriodSummary();
    };
    const auto showLeaveWindow = [this] {
        if (links_) links_->ShowLeaveWindow();
    };
    connect(ui_.yearCalcItem, &QAction::triggered, this, showPeriodSummary);
    connect(ui_.yearCalcButton, &QPushButton::clicked, this, showPeriodSummary);
    connect(ui_.vacationItem, &QAction::triggered, this, showLeaveWindow);
    connect(ui_.vacationButton, &QPushButton::clicked, this, showLeaveWindow);

    connect(ui_.settingItem, &QAction::triggered, this, &MainWindow::ShowSettings);

    connect(ui_.periodItem, &QAction::triggered, this, &MainWindow::EnterPeriod);
    connect(ui_.periodEndItem, &QAction::triggered, this, &MainWindow::LeavePeriod);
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

void MainWindow::BuildUserMenu() {
    // Once, as soon as both the switches and the store are known; users added later appear at the next start.
    if (userGroup_ || !store_ || !commandLine_.multiUser) return;
    userNames_ = UserMenuNames(store_->paths());
    userNames_.insert(userNames_.begin(), std::string());
    userGroup_ = new QActionGroup(this);
    userGroup_->setExclusive(true);
    for (int item = 0; item < int(userNames_.size()); ++item) {
        // The prefix carries the accelerator; an "&" in a name is shown as it is.
        const QString prefix = FromCp932(UserMenuPrefix(item));
        const QString caption = FromCp932(UserMenuCaption(item, userNames_[item]));
        QAction* action = ui_.userMenu->addAction(prefix + caption.mid(prefix.size()).replace('&', "&&"));
        action->setCheckable(true);
        action->setChecked(item == 0);
        userGroup_->addAction(action);
        connect(action, &QAction::triggered, this, [this, item] { SwitchUser(item); });
    }
    ui_.userMenu->menuAction()->setVisible(true);
}

void MainWindow::CheckCurrentUserItem() {
    if (!userGroup_) return;
    const auto found = std::find(userNames_.begin(), userNames_.end(), store_->currentUser());
    if (found != userNames_.end()) userGroup_->actions()[int(found - userNames_.begin())]->setChecked(true);
}

void MainWindow::SwitchUser(int item) {
    if (!store_ || item < 0 || item >= int(userNames_.size())) return;
    const std::string& name = userNames_[item];
    if (name == store_->currentUser()) return;
    // A stopped switch leaves the menu on the user still shown.
    if (!UnsavedChangesCheck(services_.shiftHeld()) || !store_->SetCurrentUser(name)) {
        CheckCurrentUserItem();
        return;
    }
    CheckCurrentUserItem();
    std::string error;
    if (!store_->Load(&error)) ShowError(error);
    // The new user's rules, holiday table and caption (its private name).
    SettingsRegistered();
    if (links_) links_->RefillSettingsDialog();
    LoadMonthShown(ParseIntDef(ToCp932(ui_.yearMemo->text()), 0),
                   ParseIntDef(ToCp932(ui_.monthMemo->text()), 0), true);
}

void MainWindow::EnterPeriod() {
    // The menu item toggles its own check before this runs: it is checked exactly while the view is on.
    const auto checkFollowsView =
        qScopeGuard([this] { findChild<QAction*>("PeriodItem")->setChecked(session_.PeriodActive()); });
    if (!store_) return;
    TokuSyukeiForm()->DateOnce(Today());
    const int answer = execTokuSyukei ? execTokuSyukei(*tokuSyukeiForm_) : tokuSyukeiForm_->exec();
    if (answer != QDialog::Accepted) return;
    // A new period while the view is on keeps the month shown before the first one.
    if (!session_.PeriodActive() && !UnsavedChangesCheck(services_.shiftHeld())) return;
    session_.EnterPeriod(
        {ParseIntDef(ToCp932(ui_.yearMemo->text()), 0), ParseIntDef(ToCp932(ui_.monthMemo->text()), 0)});
    SetPeriodCommands(true);
    ui_.grid->CommitEditor();
    const QDate start = tokuSyukeiForm_->StartDate();
    std::string error;
    const bool ok = LoadPeriod(session_.Month(), {start.year(), start.month(), start.day()},
                               int(start.daysTo(tokuSyukeiForm_->EndDate())) + 1, session_.Context(), &error);
    ShowMonthRecord();
    Recalculate(true);
    ShowLeaveIndicator();
    if (!ok) ShowError(error);
}

void MainWindow::LeavePeriod() {
    if (const std::optional<YearMonth> before = session_.LeavePeriod()) {
        ui_.yearMemo->setText(QString::number(before->year));
        ui_.monthMemo->setText(QString::number(before->month));
        LoadMonthShown(before->year, before->month, true);
    }
    SetPeriodCommands(false);
}

void MainWindow::SetPeriodCommands(bool active) {
    static const char* const kMonthCommands[] = {
        "PreButton",      "TodayButton",  "NextButton",     "JumpButton",  "CalcButton", "SaveButton",
        "YearCalcButton", "SaveItem",     "PreItem",        "TodayItem",   "NextItem",   "JumpItem",
        "CalcItem",       "YearCalcItem", "MokuhyoBarItem", "SettingItem", "HolidayItem"};
    for (const char* name : kMonthCommands) {
        if (auto* button = findChild<QPushButton*>(name)) button->setEnabled(!active);
        if (auto* action = findChild<QAction*>(name)) action->setEnabled(!active);
    }
    ui_.userMenu->menuAction()->setEnabled(!active);
    findChild<QAction*>("PeriodItem")->setChecked(active);
    findChild<QAction*>("PeriodEndItem")->setEnabled(active);
    ui_.delegate->SetImeAutoMode(store_ && store_->record().imeAutoMode && !active);
}

void MainWindow::ShowMonthRecord() {
    ui_.yearMemo->setText(QString::number(session_.Month().year));
    ui_.monthMemo->setText(QString::number(session_.Month().month));
    const int row = std::max(ui_.grid->CursorRow(), 1);
    const int column = ui_.grid->CursorCol();
    model_->Reset();
    model_->SetRestInterval(session_.PreviousMonth(), store_ ? RestIntervalOf(store_->record()) : 0);
    ui_.grid->SetCursor(std::min(row, model_->DayCount()), column);
    ShowPanel();
    FitGridColumns(ui_.grid, columnUnits_);
}

void MainWindow::ShowRestIntervalHint() {
    const QString hint =
        FromCp932(RestIntervalMonthHint(model_->RestCheck().shortDays, model_->RestInterval()));
    ui_.yearMemo->setToolTip(hint);
    ui_.monthMemo->setToolTip(hint);
}

void MainWindow::SetTimeBox(QLineEdit* box, const std::string& text, bool redWhenNegative) {
    box->setText(FromCp932(text));
    PaintRed(box, QPalette::Text, redWhenNegative && ParseTimeText(text) < 0, palette());
}

void MainWindow::ShowPanel() {
    const MonthPanel& p = session_.Month().panel;
    const std::array<const std::string*, 7> texts = {
        &p.attendance, &p.holidayWork, &p.overtime, &p.lateNight, &p.overtimeSum, &p.target, &p.workTime};
    for (int i = 0; i < 7; ++i) SetTimeBox(ui_.panelBoxes[i], *texts[i], kPanelBoxes[i].redWhenNegative);
    ShowLimits();
}

namespace {

MonthOvertime ShownOvertime(const MonthRecord& shown, int dayCount) {
    return MonthOvertimeOf({shown.year, shown.month},
                           std::span<const DayRecord>(shown.rows.data(), dayCount));
}

}  // namespace

void MainWindow::ShowLimits() {
    limits_->Show(store_, ShownOvertime(session_.Month(), model_->DayCount()), !session_.PeriodActive());
}

void MainWindow::LimitsWritten() {
    const std::optional<LimitRow> crossed =
        limits_->Written(store_, ShownOvertime(session_.Month(), model_->DayCount()));
    if (!crossed || !store_) return;
    const QString caption = U("36協定");
    const QString text = FromCp932(LimitCrossingNotice(*crossed, LimitSettingsOf(store_->record())));
    const auto icon = crossed->level == LimitLevel::kOver ? QMessageBox::Warning : QMessageBox::Information;
    // In the tray the tray says it; a window being closed or a session ending leaves it to the standard
    // error (no box that would hold the end up); otherwise a notice that waits for nobody.
    if (tray_->TrayIcon()->isVisible()) {
        tray_->TrayIcon()->showMessage(
            caption, text,
            icon == QMessageBox::Warning ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information);
        return;
    }
    if (closing_ || NobodyToAsk() || closed_) {
        std::fprintf(stderr, "zazeri: %s\n", text.toUtf8().constData());
        return;
    }
    services_.notice(icon, caption, text);
}

void MainWindow::SetBarFigures(std::optional<int> percent, const QString& parText, const QString& mokuZanText,
                               int filled) {
    ui_.parPanel->setText(parText);
    PaintRed(ui_.parPanel, QPalette::WindowText, percent && *percent < 0, palette());
    ui_.mokuZanPanel->setText(mokuZanText);
    ui_.barPaintBox->SetFigures(percent, filled);
}

void MainWindow::ShowLeaveIndicator() {
    if (!store_ || !store_->record().yukyuMokuZanDisp) return;
    LeaveLedger ledger;
    std::string error;
    if (!ReadLeaveLedgerOf(*store_, &ledger, &error)) {
        ui_.yukyuPanel->clear();  // an unreadable account shows no figure rather than a wrong one
        return;
    }
    const LeaveIndicator indicator = LeaveIndicatorOf(ledger.CurrentBalance(), store_->record().yukyuMokuZan);
    ui_.yukyuPanel->setText(FromCp932(indicator.text));
    PaintRed(ui_.yukyuPanel, QPalette::WindowText, indicator.red, palette());
}

void MainWindow::AutoRecalculate() {
    if (store_ && store_->record().autoCalc) Recalculate(false);
}

bool MainWindow::AttachStore(SettingsStore* store, std::string* error) {
    store_ = store;
    commands_->SetStore(store);
    tray_->SetStore(store);
    ApplySettings();
    SetCaption();
    BuildUserMenu();
    ui_.barItem->setChecked(store->record().mokuhyoBasShow);
    ShowBar(store->record().mokuhyoBasShow, false);
    // The jump dialog starts on the register month of the first store's today.
    if (jump_ ? jump_->YearText().isEmpty() : !jumpStart_) {
        jumpStart_ = TodaysRegisterMonth();
        if (jump_) jump_->SetMonth(jumpStart_->year, jumpStart_->month);
    }
    settingsVersion_ = store->version();
    const bool ok = session_.ReadContext(*store, error);
    ShowLeaveIndicator();
    return ok;
}

void MainWindow::RestorePlacement() {
    resize(MinimumWindowSize());
    if (!store_) return;
    const StoredPlacement stored = store_->ReadPlacement(objectName().toStdString());
    if (store_->startupCopies().windowSize) {
        const WindowExtent size = RestoredSize({height(), width()}, stored);
        resize(size.width, size.height);
    }
    MoveToStoredPosition(this, stored);
    payPlacementRestored_ = true;
    if (total_) RestoreWindowPlacement(total_, *store_, "TTotal", false);
}

bool MainWindow::SavePlacement(std::string* error) {
    return !store_ || store_->SaveWindowState(std::nullopt, PlacementsToStore(), error);
}

std::vector<NamedPlacement> MainWindow::PlacementsToStore() const {
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
    std::vector<NamedPlacement> placements;
    // A pay window never opened has not moved from where it was stored.
    if (total_) placements.push_back({"TTotal", PlacementToStore(total_, *store_, "TTotal", false)});
    placements.push_back(
        {objectName().toStdString(), PlacementToStore({}, ReportedPosition(normal.topLeft()),
                                                      WindowExtent{normal.height(), normal.width()})});
    return placements;
}

void MainWindow::ShowError(const std::string& cp932Message) {
    ShowMessage(QMessageBox::Critical, windowTitle(), FromCp932(cp932Message));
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
    if (store_->version() != settingsVersion_) SettingsRegistered();
}

void MainWindow::SettingsRegistered() {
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
    const YearMonth ym = TodaysRegisterMonth();
    // Today's month is rebuilt for the new cut-off day at once, whatever happens next. Another month shown
    // with unsaved typing keeps it when the user cancels (or its save fails); today's month then shows the
    // rebuild at its next visit.
    std::string error;
    if (!session_.RebuildMonth(ym, &error)) {
        ShowError(error);
        return;
    }
    const MonthRecord& shown = session_.Month();
    if ((ym.year != shown.year || ym.month != shown.month) && !UnsavedChangesCheck(false)) return;
    ui_.yearMemo->setText(QString::number(ym.year));
    ui_.monthMemo->setText(QString::number(ym.month));
    LoadMonthShown(ym.year, ym.month, true);
}

bool MainWindow::LoadMonthShown(int year, int month, bool force, std::string* error) {
    if (!store_) return false;
    if (!force && session_.Shows(year, month)) return true;
    ui_.grid->CommitEditor();
    std::string loadError;
    const bool ok = session_.Load(year, month, &loadError);
    ShowLoadedMonth();
    if (error) {
        *error = loadError;
    } else if (!ok) {
        ShowError(loadError);
    }
    return ok;
}

void MainWindow::ShowLoadedMonth() {
    // A month read (again) reads the months its limits are judged with again too.
    limits_->Cache().Forget();
    ShowMonthRecord();
    // Typing kept over a file another program wrote is not the file: its level stays the one last known.
    if (!session_.Month().IsModified()) limits_->TakeAsFile();
    ShowBarFigures();
    ShowLeaveIndicator();
    if (total_ && total_->isVisible()) Recalculate(false);
}

bool MainWindow::AutoSaveOn() const {
    return store_ && store_->record().autoSave;
}

bool MainWindow::UnsavedChangesCheck(bool shiftHeld) {
    if (session_.PeriodActive()) LeavePeriod();
    ui_.grid->CommitEditor();
    switch (session_.LeavingMonth(AutoSaveOn(), shiftHeld)) {
        case RegisterSession::LeaveStep::GoOn:
            return true;
        case RegisterSession::LeaveStep::Save:
            // A save that fails stops the move: the typing stays on screen, still marked unsaved.
            return SaveMonthShown();
        case RegisterSession::LeaveStep::Ask:
            break;
    }
    const QMessageBox::StandardButton answer = services_.askSave();
    if (answer == QMessageBox::Yes) return SaveMonthShown();
    if (answer == QMessageBox::No) {
        session_.DropTyping();
        return true;
    }
    return false;
}

void MainWindow::PreviousMonth(bool wholeYear) {
    if (!UnsavedChangesCheck(services_.shiftHeld())) return;
    int year = ParseIntDef(ToCp932(ui_.yearMemo->text()), 0);
    int month = ParseIntDef(ToCp932(ui_.monthMemo->text()), 0);
    if (wholeYear) {
        --year;
    } else if (--month < 1) {
        month = 12;
        --year;
    }
    LoadMonthShown(year, month, false);
}

void MainWindow::NextMonth(bool wholeYear) {
    if (!UnsavedChangesCheck(services_.shiftHeld())) return;
    int year = ParseIntDef(ToCp932(ui_.yearMemo->text()), 0);
    int month = ParseIntDef(ToCp932(ui_.monthMemo->text()), 0);
    if (wholeYear) {
        ++year;
    } else if (++month > 12) {
        month = 1;
        ++year;
    }
    LoadMonthShown(year, month, false);
}

YearMonth MainWindow::TodaysRegisterMonth() const {
    // A window without a store counts calendar months.
    return RegisterMonthOf(services_.clock.Now().date, store_ ? store_->record().simeDay : 31);
}

void MainWindow::CurrentMonth() {
    const YearMonth ym = TodaysRegisterMonth();
    if (ym.year == session_.Month().year && ym.month == session_.Month().month) return;
    if (!UnsavedChangesCheck(services_.shiftHeld())) return;
    LoadMonthShown(ym.year, ym.month, false);
}

void MainWindow::ChosenMonth() {
    if (Jump()->exec() != QDialog::Accepted) return;
    if (!UnsavedChangesCheck(services_.shiftHeld())) return;
    const int year = ClampYear(ToCp932(jump_->YearText()));
    const int month = ClampMonth(ToCp932(jump_->MonthText()));
    jump_->SetMonth(year, month);
    ui_.yearMemo->setText(QString::number(year));
    ui_.monthMemo->setText(QString::number(month));
    LoadMonthShown(year, month, false);
}

bool MainWindow::MeetChangedFile() {
    if (!store_ || !session_.Loaded() || session_.PeriodActive() || meetingFile_) return true;
    const std::optional<FileIdentity> identity = session_.ShownFileChange();
    if (!identity) return true;
    QScopedValueRollback<bool> busy(meetingFile_, true);
    ui_.grid->CommitEditor();
    std::optional<RegisterSession::ChangedFile> changed = session_.ReadChangedFile(*identity, NobodyToAsk());
    if (!changed) return true;
    FileChoice choice = changed->step == RegisterSession::ChangedFileStep::TakeFile ? FileChoice::TakeFile
                        : changed->step == RegisterSession::ChangedFileStep::KeepTyping
                            ? FileChoice::KeepMine
                            : AskFileChanged(*changed);
    if (choice == FileChoice::Cancel) return false;
    if (choice == FileChoice::KeepMine) {
        session_.KeepTypingOver(*changed);
    } else {
        session_.TakeChangedFile(std::move(*changed));
    }
    ShowLoadedMonth();
    return true;
}

MainWindow::FileChoice MainWindow::AskFileChanged(const RegisterSession::ChangedFile& changed) {
    const auto rowText = [](const DayRecord& row) {
        QStringList parts;
        const QString in = FromCp932(TrimBlanks(row.clockIn)), out = FromCp932(TrimBlanks(row.clockOut));
        if (!in.isEmpty() || !out.isEmpty()) parts << in + U("～") + out;
        if (!TrimBlanks(row.mark).empty()) parts << FromCp932(TrimBlanks(row.mark));
        if (!TrimBlanks(row.memo).empty()) parts << FromCp932(TrimBlanks(row.memo));
        return parts.isEmpty() ? U("（空白）") : parts.join(U("　"));
    };
    constexpr int kRowsNamed = 6;
    const MonthRecord& shown = session_.Month();
    const MonthRecord& file = changed.file;
    // The rows where a field was changed both here and there; a file of another length differs everywhere.
    std::vector<int> rows;
    for (const TypingConflict& conflict : changed.conflicts) {
        if (rows.empty() || rows.back() != conflict.row) rows.push_back(conflict.row);
    }
    if (rows.empty()) rows = RowsTypedDifferently(shown, file);
    QString text = U("この月のファイルは、表示した後にほかのプログラムが書き換えました。\n違う行:\n");
    for (std::size_t i = 0; i < rows.size() && i < kRowsNamed; ++i) {
        const DayRecord& mine = shown.rows[rows[i] - 1];
        text += U("\n%1(%2)\n　画面: %3\n　ファイル: %4")
                    .arg(FromCp932(TrimBlanks(mine.date)), FromCp932(mine.weekday), rowText(mine),
                         rowText(file.rows[rows[i] - 1]));
    }
    if (rows.size() > kRowsNamed) text += U("\nほか %1 行").arg(rows.size() - kRowsNamed);
    text +=
        U("\n\n「入力を残す」: 入力した行を書き込みます（ほかの行はファイルのとおりになります）。"
          "\n「ファイルを読む」: 入力を捨てて、ファイルの内容を表示します。");
    return services_.askFileChanged(text);
}

void MainWindow::MeetChangedFileOnActivation() {
    if (!isActiveWindow() || closed_ || tray_->RestoreGatePending() || QApplication::activeModalWidget())
        return;
    FollowSettings();
    if (session_.ShownFileDeclined()) return;
    if (!MeetChangedFile()) session_.DeclineShownFile();
}

bool MainWindow::SaveMonthShown() {
    // The period view is no register month: saving it would overwrite the end date's month file.
    if (!store_ || session_.PeriodActive()) return false;
    ui_.grid->CommitEditor();
    std::string error;
    const RegisterSession::SaveOutcome outcome = session_.Save(
        store_->record(), [this] { return MeetChangedFile(); }, &error);
    using Outcome = RegisterSession::SaveOutcome;
    if (outcome == Outcome::Written || outcome == Outcome::WriteFailed) ShowWrittenMonth();
    if (outcome == Outcome::Written) LimitsWritten();
    // Where the typing replaced another program's change to the same field, the change it replaced is
    // named where a session's end can be read afterwards.
    for (const TypingConflict& conflict : session_.LastConflicts()) {
        const QString date = FromCp932(TrimBlanks(session_.Month().rows[conflict.row - 1].date));
        std::fprintf(stderr, "zazeri: %s %s: kept %s typed here over %s written by another program\n",
                     date.toUtf8().constData(), conflict.field,
                     FromCp932(conflict.mine.empty() ? "(empty)" : conflict.mine).toUtf8().constData(),
                     FromCp932(conflict.file.empty() ? "(empty)" : conflict.file).toUtf8().constData());
    }
    // Shown only now that the lock is let go: a message box waits for the user, nobody else for the lock.
    if (outcome == Outcome::NotWritten || outcome == Outcome::WriteFailed) ShowError(error);
    return outcome == Outcome::Written;
}

void MainWindow::ShowWrittenMonth() {
    Recalculated(*session_.LastRecalculation());
    model_->AllChanged();
    ShowPanel();
    ShowBarFigures();
    ShowLeaveIndicator();
}

void MainWindow::Recalculate(bool leaveTimeColumns) {
    if (!store_) return;
    ui_.grid->CommitEditor();
    Recalculated(session_.Recalculate(store_->record()));
    if (leaveTimeColumns && ui_.grid->CursorCol() >= kColClockIn && ui_.grid->CursorCol() <= kColWorkTime)
        ui_.grid->SetCursor(ui_.grid->CursorRow(), kColMemo);
    model_->AllChanged();
    ShowPanel();
    ShowBarFigures();
}

void MainWindow::Recalculated(const MonthRecalculation& recalculation) {
    if (!total_) return;  // filled when it is made
    total_->Fill(PayFieldTexts(recalculation.totals, recalculation.pay, PaySettingsOf(store_->record())));
}

void MainWindow::ShowTotal() {
    if (!AmountGate()) return;
    PayWindow* total = Total();
    Recalculate(true);
    total->show();
    total->raise();
}

void MainWindow::ShowBarFigures() {
    const std::string target = store_ ? store_->record().targetOvertime.first : std::string();
    const MonthRecord& shown = session_.Month();
    const BarFigures f =
        ComputeBarFigures(shown.panel.overtimeSum, shown.panel.target, store_ && store_->record().mokuhyoTime,
                          target, std::span<const DayRecord>(shown.rows.data(), model_->DayCount()));
    const int count = BarSegmentCount(std::max(ui_.barPaintBox->width(), 45));
    SetBarFigures(f.hasPercent ? std::optional<int>(f.percent) : std::nullopt, FromCp932(f.parText),
                  FromCp932(f.dailyOvertimeNeeded), f.hasPercent ? BarFilledSegments(f.percent, count) : 0);
}

void MainWindow::ExportCsv() {
    if (!store_) return;
    FollowSettings();
    Recalculate(true);
    const int yearBox = ParseIntDef(ToCp932(ui_.yearMemo->text()), 0);
    const int monthBox = ParseIntDef(ToCp932(ui_.monthMemo->text()), 0);
    SettingsRecord& record = store_->record();
    const QString proposed =
        FromCp932(MonthCsvFileName(yearBox, monthBox, record.csvNameAdd, record.csvFileName));
    const QString folder = FromCp932(record.saveInitialDir);
    const QString proposedPath = QDir(folder).filePath(proposed);
    const QString path = services_.askCsvPath(proposedPath);
    if (path.isEmpty()) return;
    record.saveInitialDir = ToCp932(QFileInfo(path).absolutePath());
    std::string error;
    if (!store_->Save(&error)) ShowError(error);
    const std::string text = MonthCsvText(session_.Month(), yearBox, monthBox, MonthCsvOptionsOf(record));
    if (!WriteFileAtomic(path.toStdString(), text, &error, NewFileAccess::kByUmask)) ShowError(error);
}

void MainWindow::PrintMonth() {
    if (!store_) return;
    ui_.grid->CommitEditor();
    const int year = ParseIntDef(ToCp932(ui_.yearMemo->text()), 0);
    const int month = ParseIntDef(ToCp932(ui_.monthMemo->text()), 0);
    if (!links_) return;
    links_->PreviewMonthReport(this, {year, month, &session_.Month(), [this] {
                                          Recalculate(false);
                                          return *session_.LastRecalculation();
                                      }});
}

void MainWindow::ReadHolidays() {
    ui_.grid->CommitEditor();
    MonthRecord& shown = session_.Month();
    const MonthContext& context = session_.Context();
    MarkMonthHolidays(std::span<DayRecord>(shown.rows.data(), model_->DayCount()), shown.year, shown.month,
                      context.holidays, context.holidaySettings, false);
    model_->AllChanged();
    ui_.grid->viewport()->update();
}

QString MainWindow::HelpFilePath() const {
    const QString name = QStringLiteral("Zazeri.html");
    for (const QString& folder : helpFolders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

void MainWindow::ShowHelp() {
    const QString path = HelpFilePath();
    const QUrl url = QUrl::fromLocalFile(path);
    const bool opened = !path.isEmpty() && services_.openUrl(url);
    if (opened) return;
    QMessageBox::warning(this, U("ﾍﾙﾌﾟ"),
                         path.isEmpty() ? U("ﾍﾙﾌﾟﾌｧｲﾙ Zazeri.html が見つかりません。")
                                        : U("ﾍﾙﾌﾟﾌｧｲﾙを開けませんでした。\n") + path);
}

void MainWindow::ShowVersion() {
    QMessageBox box(QMessageBox::Information, U("ﾊﾞｰｼﾞｮﾝ情報"),
                    U("残業時間管理 Zazeri\nﾊﾞｰｼﾞｮﾝ ") + QStringLiteral(ZAZERI_VERSION) + U("\n\nQt ") +
                        QString::fromLatin1(qVersion()),
                    QMessageBox::Ok, this);
    box.setObjectName("VersionBox");
    box.exec();
}

void MainWindow::EscAction() {
    if (!store_ || !store_->startupCopies().escKeyMin || !escMinimise) return;
    // Esc in an open modal dialog: a minimised program takes its dialogs along. They are cancelled, and the
    // minimise waits for their loops to return, so that nothing (the hand-off's close) runs under them.
    bool cancelled = false;
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        // A secondary window holds work of its own: it runs its close check, and when it stays (the user
        // cancelled, or its save failed) nothing is minimised.
        if (auto* secondary = qobject_cast<SecondaryWindow*>(dialog)) {
            if (!secondary->CloseChecked(false)) return;
        } else {
            dialog->reject();
        }
        cancelled = true;
        if (QApplication::activeModalWidget() == dialog) break;
    }
    if (!cancelled) {
        escMinimise();
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (escMinimise && !closed_) escMinimise();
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
    if (key == Qt::Key_Tab && (mods & Qt::ControlModifier)) {
        ui_.preButton->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (mods & Qt::ShiftModifier))) {
        if (column == kColClockIn) {
            ui_.grid->CommitEditor();
            if (row <= 1) {
                ui_.exitButton->setFocus(Qt::BacktabFocusReason);
            } else {
                ui_.grid->SetCursor(row - 1, kColMemo);
            }
            return true;
        }
        if (column == kColMemo) {
            ui_.grid->CommitEditor();
            ui_.grid->SetCursor(row, kColClockOut);
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Tab && column == kColMemo && row == model_->DayCount()) {
        ui_.grid->CommitEditor();
        ui_.preButton->setFocus(Qt::TabFocusReason);
        return true;
    }
    return commands_->CommandKey(key, mods);
}

void MainWindow::GridCursorMoved() {
    if (!session_.PeriodActive()) AutoRecalculate();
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
    if (show == ui_.barPanel->isVisibleTo(this) && ui_.barPanel->height() == (show ? kBarHeight : 0)) return;
    ui_.bottomPanel->hide();
    if (show) {
        ui_.barPanel->setFixedHeight(kBarHeight);
        ui_.barPanel->show();
    } else {
        ui_.barPanel->hide();
        ui_.barPanel->setFixedHeight(0);
    }
    ui_.bottomPanel->show();
    // Taken before the limits change: at the minimum height the new limit alone already moves the window.
    const int heightBefore = height();
    ApplySizeLimits();
    if (resize) this->resize(width(), heightBefore + (show ? kBarHeight : -kBarHeight));
}

void MainWindow::ComputeSizeLimits() {
    const QSize grid22 = SizeGridToColumns(ui_.grid, 22, columnUnits_, true);
    const QSize grid32 = SizeGridToColumns(ui_.grid, 32, columnUnits_, true);
    ui_.grid->setMinimumWidth(grid22.width());
    const int top = menuBar()->sizeHint().height() + kTopTopHeight + kTopHeight;
    const int rightNeeded = top + ui_.rightPanel->sizeHint().height() + kMarginSize;
    const int minHeight = std::max(top + grid22.height() + kMarginSize, rightNeeded);
    // The top panel's buttons in this font can need more than the grid and side panel; it must never be cut.
    const int minWidth =
        std::max(kMarginSize + grid22.width() + kSideWidth, ui_.topPanel->minimumSizeHint().width());
    const int blank = QFontMetrics(ui_.grid->font()).horizontalAdvance(QChar(' '));
    minSize_ = QSize(minWidth, minHeight);
    maxSize_ = QSize(minWidth + 50 * blank, top + grid32.height() + kMarginSize);
    limitsReady_ = true;
    ApplySizeLimits();
    resize(minSize_.width(), minSize_.height() + (ui_.barPanel->isVisibleTo(this) ? kBarHeight : 0));
}

QSize MainWindow::MinimumWindowSize() const {
    return minSize_ + QSize(0, ui_.barPanel->isVisibleTo(this) ? kBarHeight : 0);
}

QSize MainWindow::MaximumWindowSize() const {
    QSize max = maxSize_ + QSize(0, ui_.barPanel->isVisibleTo(this) ? kBarHeight : 0);
    const QRect area = WorkArea(this);
    return max.boundedTo(area.size());
}

void MainWindow::ApplySizeLimits() {
    if (!limitsReady_) return;
    setMinimumSize(MinimumWindowSize().boundedTo(MaximumWindowSize()));
    setMaximumSize(MaximumWindowSize());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ui_.lineBevel->setGeometry(0, 0, width(), 2);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closed_) {
        QMainWindow::closeEvent(event);
        return;
    }
    // After the hand-off nobody is left to answer a question, and at shutdown nobody can: save.
    if (tray_->HandOffLaunched()) session_.SaveFromNowOn();
    // The shutdown path has saved already; a failed save stops the closing before the clock-out reloads.
    if (!shutdownClosing_ && (!CloseSecondaryWindows() || !UnsavedChangesCheck(services_.shiftHeld()))) {
        event->ignore();
        return;
    }
    if (store_) {
        QScopedValueRollback<bool> closing(closing_, true);
        if (!tray_->HandOffLaunched()) AutoEntry(ClockMode::Out, store_->record().endAutoIn);
        // The bar and the placements in one write of the settings file.
        std::string error;
        store_->SaveWindowState(BarShown(), PlacementsToStore(), &error);
    }
    closed_ = true;
    tray_->WindowClosed();
    QMainWindow::closeEvent(event);
    emit Closed();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (startupRun_ && !firstShowQueued_) {
        firstShowQueued_ = true;
        // Once the event loop runs, so that its dialogs (the clock time dialog) are not opened mid-show.
        QTimer::singleShot(0, this, &MainWindow::FirstShow);
    }
    tray_->WindowShown();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // After the activation has settled, so that a question opens over a window that is really in front.
        QTimer::singleShot(0, this, &MainWindow::MeetChangedFileOnActivation);
        return;
    }
    if (event->type() == QEvent::WindowStateChange)
        tray_->WindowStateChanged(*static_cast<QWindowStateChangeEvent*>(event));
}

QDate MainWindow::Today() const {
    const CalendarDate today = services_.clock.Now().date;
    return QDate(today.year, today.month, today.day);
}

void MainWindow::SetStartup(const CommandLine& line) {
    commandLine_ = line;
    startupRun_ = true;
    SetCaption();
    BuildUserMenu();
}

void MainWindow::FirstShow() {
    if (firstShown_ || closed_) return;
    firstShown_ = true;
    ApplySettings();  // YukyuPanel
    if (!store_ || !store_->record().mokuhyoBasShow) ShowBar(false, false);
    if (store_) AutoEntry(ClockMode::In, store_->record().startAutoIn);
    CurrentMonth();
    GoToToday();
    if (commandLine_.disp || commandLine_.down || (store_ && store_->record().startAutoMinimize))
        minimizeTimer_.start();
}

void MainWindow::GoToToday() {
    CurrentMonth();
    ui_.grid->setFocus();
    const QDate today = Today();
    const std::string rowDate = PadNumber(today.month(), 2) + "/" + PadNumber(today.day(), 2);
    const int days = model_->DayCount();
    for (int row = 1; row <= days; ++row) {
        if (session_.Month().rows[row - 1].date != rowDate) continue;
        const int rowHeight = std::max(ui_.grid->verticalHeader()->defaultSectionSize(), 1);
        const int visibleRows = std::max(ui_.grid->viewport()->height() / rowHeight, 1);
        const int top = std::max(std::min(std::max(row - kRowsAboveToday, 1), days - visibleRows + 1), 1);
        ui_.grid->SetCursor(row, kColClockIn);
        ui_.grid->verticalScrollBar()->setValue(top - 1);
        return;
    }
}

int MainWindow::ExecTimeAdjust() {
    ClockTimeDialog* dialog = TimeAdjust();
    return execTimeAdjust ? execTimeAdjust(*dialog) : dialog->exec();
}

void MainWindow::AutoEntry(ClockMode kind, int mode) {
    sequence_->AutoEntry(kind, mode);
}

bool MainWindow::StartupGate(const std::string& storedPassword) {
    return PasswordGate(storedPassword, passwordPrompts, nullptr);
}

bool MainWindow::AmountGate() {
    if (!store_) return true;
    return PasswordGate(store_->record().kinPass, passwordPrompts, this);
}

bool MainWindow::ShutdownRequested() {
    // Until the end is refused nobody is asked anything: the session manager does not wait for answers.
    sessionEnding_ = true;
    const bool ended = sequence_->ShutdownRequested();
    sessionEnding_ = ended;
    return ended;
}

void MainWindow::CommitDataRequest(QSessionManager& manager) {
    sessionEnding_ = true;
    sequence_->CommitDataRequest(manager);
    sessionEnding_ = closed_;
}

bool MainWindow::CloseSecondaryWindows() {
    for (SecondaryWindow* window : findChildren<SecondaryWindow*>()) {
        if (window->isVisible() && !window->CloseChecked(NobodyToAsk())) return false;
    }
    return true;
}

bool MainWindow::SaveTypingUnasked() {
    if (!CloseSecondaryWindows()) return false;
    // What was typed into a period view is not kept, and its rows must not be saved as a month.
    if (session_.PeriodActive()) LeavePeriod();
    ui_.grid->CommitEditor();
    return !session_.Month().IsModified() || SaveMonthShown();
}

void MainWindow::ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // Without a display nobody could close a message box, and the session's end would wait for it.
    services_.Tell(icon, caption, text, sessionEnding_);
}

bool MainWindow::eventFilter(QObject* object, QEvent* event) {
    const bool dblClick = event->type() == QEvent::MouseButtonDblClick;
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (dblClick && (object == ui_.topPanel || object == ui_.topRightPanel || object == ui_.rightPanel ||
                     object == ui_.leftPanel || object == centralWidget())) {
        ToggleBar();
        return true;
    }
    if (press && (object == ui_.leftPanel || object == ui_.bottomPanel) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ToggleBar();
        return true;
    }
    return QMainWindow::eventFilter(object, event);
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    ToggleBar();
    event->accept();
}

}  // namespace zazeri
