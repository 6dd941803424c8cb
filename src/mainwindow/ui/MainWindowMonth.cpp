// The main window's month on screen: read, written, met again when another program changed its file, and
// shown in the grid, the side panel, the target bar and the limit box.

#include <QApplication>
#include <QScopedValueRollback>
#include <QSystemTrayIcon>
#include <algorithm>
#include <cstdio>
#include <span>

#include "core/RegisterMonth.h"
#include "core/SettingsStore.h"
#include "core/TextForms.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "mainwindow/BarFigures.h"
#include "mainwindow/LeaveIndicator.h"
#include "mainwindow/ui/BarPaintBox.h"
#include "mainwindow/ui/ChangedFileQuestion.h"
#include "mainwindow/ui/DayGrid.h"
#include "mainwindow/ui/DayGridModel.h"
#include "mainwindow/ui/LimitIndicator.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/PayWindow.h"
#include "mainwindow/ui/PeriodViewCommands.h"
#include "mainwindow/ui/TrayControl.h"
#include "register/LimitTexts.h"
#include "register/PcLog.h"
#include "register/SettingsRules.h"
#include "rules/WorkRules.h"

namespace zazeri {

namespace {

// Negative figures are shown in red, everything else in the window's normal colour for that role.
void PaintRed(QWidget* widget, QPalette::ColorRole role, bool red, const QPalette& normal) {
    SetReadableColour(widget, role, red ? QColor(255, 0, 0) : normal.color(role));
}

void SetTimeBox(QLineEdit* box, const std::string& text, bool red, const QPalette& normal) {
    box->setText(FromCp932(text));
    PaintRed(box, QPalette::Text, red, normal);
}

// The law's count of the month on screen, its week carried over from the month before as its file holds it.
MonthOvertime ShownOvertime(const RegisterSession& session, int dayCount, const SettingsStore* store) {
    const WorkRules rules = store ? WorkRulesOf(store->record()) : WorkRules();
    StatutoryWeek week = session.WeekBefore(rules);
    const MonthRecord& shown = session.Month();
    return MonthOvertimeOf({shown.year, shown.month}, std::span<const DayRecord>(shown.rows.data(), dayCount),
                           rules, week);
}

}  // namespace

bool MainWindow::LoadMonthShown(int year, int month, bool force, std::string* error) {
    if (!store_) return false;
    if (!force && session_.Shows(year, month)) return true;
    ui_.grid->CommitEditor();
    std::string loadError;
    const bool ok = session_.Load(year, month, &loadError);
    settledConflicts_.clear();
    ShowLoadedMonth();
    if (error) {
        *error = loadError;
    } else if (!ok) {
        ShowError(loadError);
    }
    TellFileNotices();
    return ok;
}

bool MainWindow::ShowMonthFromFile(YearMonth month, std::string* error) {
    return LoadMonthShown(month.year, month.month, true, error);
}

void MainWindow::ShowLoadedMonth() {
    // A month read (again) reads the months its limits are judged with again too.
    limits_->Cache().Forget();
    ShowMonthRecord();
    // Typing kept over a file another program wrote is not the file: its level stays the one last known.
    if (!session_.Month().IsModified()) limits_->TakeAsFile();
    ShowBarFigures();
    ShowLeaveIndicator();
    if (pay_ && pay_->isVisible()) Recalculate(false);
}

bool MainWindow::AutoSaveOn() const {
    return store_ && store_->record().autoSave;
}

bool MainWindow::UnsavedChangesCheck(bool shiftHeld) {
    if (session_.PeriodActive()) period_->Leave();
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
    const QMessageBox::StandardButton answer = Desktop().AskSave(this);
    if (answer == QMessageBox::Yes) return SaveMonthShown();
    if (answer == QMessageBox::No) {
        session_.DropTyping();
        return true;
    }
    return false;
}

bool MainWindow::MeetChangedFile() {
    if (!store_ || !session_.Loaded() || session_.PeriodActive() || meetingFile_) return true;
    const std::optional<FileIdentity> identity = session_.ShownFileChange();
    if (!identity) return true;
    QScopedValueRollback<bool> busy(meetingFile_, true);
    ui_.grid->CommitEditor();
    std::optional<RegisterSession::ChangedFile> changed = session_.ReadChangedFile(*identity, NobodyToAsk());
    if (!changed) return true;
    const FileChoice choice =
        changed->step == RegisterSession::ChangedFileStep::TakeFile ? FileChoice::TakeFile
        : changed->step == RegisterSession::ChangedFileStep::KeepTyping
            ? FileChoice::KeepMine
            : Desktop().AskFileChanged(this, ChangedFileQuestion(session_.Month(), *changed));
    if (choice == FileChoice::Cancel) return false;
    // Answered by a person, the question settles its conflicts; answered by a session's end, the save
    // names them where the session's end can be read afterwards.
    if (choice == FileChoice::KeepMine && changed->step == RegisterSession::ChangedFileStep::Ask &&
        !Desktop().SessionEnding())
        settledConflicts_.insert(settledConflicts_.end(), changed->conflicts.begin(),
                                 changed->conflicts.end());
    if (choice == FileChoice::KeepMine) {
        session_.KeepTypingOver(*changed);
    } else {
        session_.TakeChangedFile(std::move(*changed));
    }
    ShowLoadedMonth();
    return true;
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
    const RegisterSession::SaveOutcome outcome = session_.Save(store_->record(), *this, &error);
    using Outcome = RegisterSession::SaveOutcome;
    if (outcome == Outcome::Written || outcome == Outcome::WriteFailed) ShowWrittenMonth();
    if (outcome == Outcome::Written) LimitsWritten();
    // Where the typing replaced another program's change to the same field unasked, the change it
    // replaced is named where a session's end can be read afterwards.
    for (const TypingConflict& conflict : session_.LastConflicts()) {
        if (std::ranges::any_of(settledConflicts_, [&](const TypingConflict& settled) {
                return settled.row == conflict.row && std::string_view(settled.field) == conflict.field &&
                       settled.file == conflict.file;
            }))
            continue;
        const QString date = FromCp932(TrimBlanks(session_.Month().rows[conflict.row - 1].date));
        std::fprintf(stderr, "zazeri: %s %s: kept %s typed here over %s written by another program\n",
                     date.toUtf8().constData(), conflict.field,
                     FromCp932(ConflictValueText(conflict, conflict.mine)).toUtf8().constData(),
                     FromCp932(ConflictValueText(conflict, conflict.file)).toUtf8().constData());
    }
    if (outcome == Outcome::Written) settledConflicts_.clear();
    // Shown only now that the lock is let go: a message box waits for the user, nobody else for the lock.
    if (outcome == Outcome::NotWritten || outcome == Outcome::WriteFailed) ShowError(error);
    TellFileNotices();
    return outcome == Outcome::Written;
}

void MainWindow::MonthWritten(bool ok, const std::string& error) {
    ShowWrittenMonth();
    if (ok) LimitsWritten();
    if (!ok) ShowError(error);
    TellFileNotices();
}

void MainWindow::TellFileNotices() {
    const QString notices = DataFileNoticesText();
    if (!notices.isEmpty()) ShowMessage(QMessageBox::Warning, windowTitle(), notices);
}

void MainWindow::ShowWrittenMonth() {
    Recalculated(*session_.LastRecalculation());
    model_->AllChanged();
    ShowPanel();
    ShowBarFigures();
    ShowLeaveIndicator();
}

void MainWindow::ShowMonthRecord() {
    ui_.SetBoxMonth({session_.Month().year, session_.Month().month});
    const int row = std::max(ui_.grid->CursorRow(), 1);
    const int column = ui_.grid->CursorCol();
    model_->Reset();
    model_->SetRestInterval(session_.PreviousMonth(), store_ ? RestIntervalOf(store_->record()) : 0);
    ui_.grid->SetCursor(std::min(row, model_->DayCount()), column);
    ShowPanel();
    FitGridColumns(ui_.grid, columnUnits_);
    ShowPcRecord();
}

void MainWindow::ShowPcRecord() {
    const bool wanted = store_ && store_->record().pcLog && isVisible() && !session_.PeriodActive();
    if (!wanted) {
        model_->ClearPcRecord();
        return;
    }
    const MonthRecord& shown = session_.Month();
    const RegisterRange range = RegisterMonthRange(shown.year, shown.month, session_.Context().cutOffDay);
    CalendarDate last = range.first;
    for (int i = 1; i < range.dayCount; ++i) last = NextDay(last);
    PcSourceEvents read = ReadPcSources(PcSourcesOfUser(session_.Context().dataFolder), range.first, last);
    for (const std::string& failure : read.failures)
        std::fprintf(stderr, "zazeri: the PC's record: cannot read %s\n", failure.c_str());
    const LocalTime now = Desktop().clock.Now();
    const std::int64_t nowSeconds = StartOfLocalDay(now.date) + now.hour * 3600 + now.minute * 60;
    model_->SetPcRecord(std::move(read), range.first, nowSeconds,
                        PcLogSettingsOf(store_->record()).gapThreshold);
}

void MainWindow::ShowRestIntervalHint() {
    const QString hint =
        FromCp932(RestIntervalMonthHint(model_->RestCheck().shortDays, model_->RestInterval()));
    ui_.yearBox->setToolTip(hint);
    ui_.monthBox->setToolTip(hint);
}

void MainWindow::ShowPanel() {
    const MonthPanel& p = session_.Month().panel;
    const std::array<const std::string*, 7> texts = {
        &p.attendance, &p.holidayWork, &p.overtime, &p.lateNight, &p.overtimeSum, &p.target, &p.workTime};
    for (int i = 0; i < 7; ++i) {
        const bool red = kPanelBoxes[i].redWhenNegative && ParseTimeText(*texts[i]) < 0;
        SetTimeBox(ui_.panelBoxes[i], *texts[i], red, palette());
    }
    ShowLimits();
}

void MainWindow::ShowLimits() {
    limits_->Show(store_, ShownOvertime(session_, model_->DayCount(), store_), !session_.PeriodActive());
}

void MainWindow::LimitsWritten() {
    const std::optional<LimitRow> crossed =
        limits_->Written(store_, ShownOvertime(session_, model_->DayCount(), store_));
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
    Desktop().Notice(this, icon, caption, text);
}

void MainWindow::SetBarFigures(std::optional<int> percent, const QString& parText, const QString& mokuZanText,
                               int filled) {
    ui_.parPanel->setText(parText);
    PaintRed(ui_.parPanel, QPalette::WindowText, percent && *percent < 0, palette());
    ui_.mokuZanPanel->setText(mokuZanText);
    ui_.barPaintBox->SetFigures(percent, filled);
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

void MainWindow::ShowLeaveIndicator() {
    if (!store_ || !store_->record().yukyuMokuZanDisp) return;
    std::string balance;
    std::string error;
    if (!session_.ReadLeaveBalance(store_->record(), &balance, &error)) {
        ui_.yukyuPanel->clear();  // an unreadable account shows no figure rather than a wrong one
        return;
    }
    const LeaveIndicator indicator = LeaveIndicatorOf(balance, store_->record().yukyuMokuZan);
    ui_.yukyuPanel->setText(FromCp932(indicator.text));
    PaintRed(ui_.yukyuPanel, QPalette::WindowText, indicator.red, palette());
}

}  // namespace zazeri
