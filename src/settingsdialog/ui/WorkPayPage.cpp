/*
 * Builds the work and pay settings page: four groups of line edits, a break-time table with its
 * own menu, and a note label. The tables kTimeBoxes, kMoneyBoxes and kRateBoxes tie each box's
 * object name to a SettingsRecord field. Fill and Store walk those tables and find every box by
 * name through Box(). RowCommand edits the break table by copying its rows out, running a command
 * on them and writing them back. Whenever any box finishes editing, UpdateLawNote stores the page
 * into a scratch record and shows the warnings for it.
 */
#include "settingsdialog/ui/WorkPayPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "core/TextForms.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "register/SettingRanges.h"
#include "settingsdialog/SettingsDialogRules.h"
#include "settingsdialog/ui/SettingGrid.h"

namespace zazeri {
namespace {

// A time box and the half of the time pair it edits.
struct TimeBox {
    // Object name of the box; Box() and TimeBoxNamed look it up by this exact string.
    const char* name;
    // Which time pair of the record the box reads and writes; single times such as targetOvertime
    // use only the first half.
    TimePairText SettingsRecord::*pair;
    // True for the end half (pair.second), false for the start half.
    bool second;
    const char* hint;
};

// Every name here must match a box one of the Build functions creates, because Fill and Store call
// Box(name) on each entry and use the result without a check.
const TimeBox kTimeBoxes[] = {
    {"StartMemo", &SettingsRecord::standardHours, false, "定時開始時刻を設定します。"},
    {"EndMemo", &SettingsRecord::standardHours, true, "定時終了時刻を設定します。"},
    {"HandonMemo", &SettingsRecord::halfDayHours, false, "半ドンの定時開始時刻を設定します。"},
    {"HandonEndMemo", &SettingsRecord::halfDayHours, true, "半ドンの定時終了時刻を設定します。"},
    {"SinyaMemo", &SettingsRecord::lateNightHours, false, "深夜残業開始時刻を設定します。"},
    {"SinyaEndMemo", &SettingsRecord::lateNightHours, true, "深夜残業終了時刻を設定します。"},
    {"MokuTimeMemo", &SettingsRecord::targetOvertime, false, "目標残業時間を設定します。"},
    {"HyojunAllMemo", &SettingsRecord::fullDayStandardWork, false, "終日勤務日の標準勤務時間を設定します。"},
    {"HyojunAMMemo", &SettingsRecord::morningLeaveStandardWork, false,
     "午前半休日の標準勤務時間を設定します。"},
    {"HyojunPMMemo", &SettingsRecord::afternoonLeaveStandardWork, false,
     "午後半休日の標準勤務時間を設定します。"},
    {"HandonKinmuMemo", &SettingsRecord::halfDayStandardWork, false, "半ドンの標準勤務時間を設定します。"},
    {"DaikyuMemo", &SettingsRecord::compensatoryDeduction, false,
     "代休を取得した時の減算する残業時間を設定します。"},
};

// A money box, its label and the Kin setting it edits (Kin01 is 0).
struct MoneyBox {
    const char* name;
    const char* label;
    // Index into record.kin; index 6 is not in the table because the take-home rate box stores it
    // separately.
    int kin;
    const char* hint;
};

// MokuMemo must stay the eleventh entry: BuildTargetGroup takes it as kMoneyBoxes[10], and its
// null label keeps BuildPayGroup from placing it in the pay group.
const MoneyBox kMoneyBoxes[] = {
    {"KihonMemo", "基本給額", 0, "基本給を設定します。"},
    {"TeateMemo", "手当金額", 1, "手当金額を設定します。"},
    {"ElseMemo", "その他支給額", 2, "その他に支給される金額を設定します。"},
    {"ZanMemo", "平日普通単価", 3, "平日の普通残業単価を設定します。"},
    {"SZanMemo", "平日深夜単価", 4, "平日の深夜残業単価を設定します。"},
    {"KZanMemo", "休日普通単価", 7, "休日の普通残業単価を設定します。"},
    {"KSZanMemo", "休日深夜単価", 8, "休日の深夜残業単価を設定します。"},
    {"HZanMemo", "法定普通単価", 10, "法定休日の普通残業単価を設定します。"},
    {"HSZanMemo", "法定深夜単価", 11, "法定休日の深夜残業単価を設定します。"},
    {"TenbikiMemo", "給与天引き", 9, "財形貯蓄などの天引きされる金額を設定します。"},
    {"MokuMemo", nullptr, 5, "目標手取り金額を設定します。"},
};

// The rates of the hours beyond the month's 60th: a box left empty pays them as the other hours.
struct RateBox {
    const char* name;
    const char* label;
    // Stored as text rather than a number, so an empty box stays empty instead of becoming zero.
    std::string SettingsRecord::*setting;
    const char* hint;
};

// BuildPayGroup places these rows right after the HSZanMemo row.
const RateBox kRateBoxes[] = {
    {"Zan60Memo", "60h超普通単価", &SettingsRecord::kin60Zan,
     "月60時間を超えた普通残業の単価を設定します。空欄なら通常の単価で計算します。"},
    {"SZan60Memo", "60h超深夜単価", &SettingsRecord::kin60SZan,
     "月60時間を超えた深夜残業の単価を設定します。空欄なら通常の単価で計算します。"},
};

// Column 0 holds the row number; columns 1 and 2 hold the start and end texts that Fill, Store and
// RowCommand copy.
constexpr int kBreakColumns = 3;
// The break table's row keys, shown on its menu's items.
constexpr QKeyCombination kInsertRowKey = Qt::CTRL | Qt::Key_Insert;
// PageKey compares pressed keys against these same values, so the menu labels and the real
// handling cannot drift apart.
constexpr QKeyCombination kDeleteRowKey = Qt::CTRL | Qt::Key_Delete;

// Linear search by name; the name must be in kTimeBoxes, because the function has no return for a
// miss.
const TimeBox& TimeBoxNamed(const char* name) {
    for (const TimeBox& box : kTimeBoxes)
        if (qstrcmp(box.name, name) == 0) return box;
    Q_UNREACHABLE();
}

// A box just wide enough for its widest value.
QLineEdit* SizedBox(QWidget* parent, const char* name, const char* hint, const QString& widest) {
    QLineEdit* box = SettingBox(parent, name, hint);
    const QFontMetrics metrics(box->font());
    // Twenty-three boxes and the break table share the page: the boxes are no taller than their text needs.
    box->setFixedHeight(metrics.height() + 6);
    FixFigureWidth(box, widest);
    return box;
}

// A box wide enough for characters of the grid font.
QLineEdit* SizedBox(QWidget* parent, const char* name, const char* hint, int characters) {
    // The width comes from a string of zeros, e.g. 3 characters gives "000" for the cut-off day
    // box.
    return SizedBox(parent, name, hint, QString(characters, '0'));
}

// Shared tight margins and spacing, so the four groups line up the same way.
QGridLayout* GroupLayout(QWidget* group) {
    auto* layout = new QGridLayout(group);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(1);
    return layout;
}

QLineEdit* TimeBoxWidget(QWidget* parent, const char* name) {
    // A target or a standard time may pass 99:59 hours.
    return SizedBox(parent, name, TimeBoxNamed(name).hint, QStringLiteral("999:59"));
}

// The user edits the bare number; the box shows it grouped.
QLineEdit* MoneyBoxWidget(QWidget* parent, const MoneyBox& money) {
    QLineEdit* box = SizedBox(parent, money.name, money.hint, QStringLiteral("99,999,999"));
    RewriteOnEntering(box, MoneyForEditing);
    RewriteOnLeaving(box, MoneyOnLeave);
    return box;
}

}  // namespace

// Row 0 holds the work and pay groups side by side. The target and hours groups and the note each
// span both columns below them, and the empty row 4 takes the leftover height. The groups are
// built before BuildGridMenu, which uses breakGrid_.
WorkPayPage::WorkPayPage(QWidget* parent) : SettingPage(parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    auto* work = new QGroupBox(U("勤務設定"), this);
    auto* pay = new QGroupBox(U("金額設定"), this);
    auto* target = new QGroupBox(U("目標設定"), this);
    auto* hours = new QGroupBox(U("勤務時間設定"), this);
    BuildWorkGroup(work);
    BuildPayGroup(pay);
    BuildTargetGroup(target);
    BuildHoursGroup(hours);
    layout->addWidget(work, 0, 0);
    layout->addWidget(pay, 0, 1);
    layout->addWidget(target, 1, 0, 1, 2);
    layout->addWidget(hours, 2, 0, 1, 2);
    lawNote_ = new QLabel(this);
    lawNote_->setObjectName("LawNoteLabel");
    lawNote_->setWordWrap(true);
    layout->addWidget(lawNote_, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    BuildGridMenu();
    // Runs after every group is built, so each line edit that exists at this point refreshes the
    // note; a box created later would not.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::editingFinished, this, &WorkPayPage::UpdateLawNote);
}

void WorkPayPage::UpdateLawNote() {
    // Every value the warnings read is one this page stores.
    SettingsRecord shown;
    // Fields this page does not store keep their default values in the scratch record.
    Store(shown);
    const std::string warnings = SettingsWarnings(shown);
    // An empty text clears the label when there is nothing to warn about.
    lawNote_->setText(warnings.empty() ? QString() : U("注意: ") + QString::fromStdString(warnings));
}

void WorkPayPage::BuildWorkGroup(QWidget* group) {
    QGridLayout* layout = GroupLayout(group);
    cutOffDayEdit_ = SizedBox(group, "SimeDayMemo", "残業を計算するための締め日を設定します。", 3);
    RewriteOnLeaving(cutOffDayEdit_, CutOffDayOnLeave);
    flexTimeCheckBox_ = SettingCheck(group, "FlexTimeCheckBox", "ﾌﾚｯｸｽﾀｲﾑ", "ﾌﾚｯｸｽﾀｲﾑ制の場合ﾁｪｯｸします。");
    layout->addWidget(FieldLabel(group, "残業締日", cutOffDayEdit_), 0, 0);
    layout->addWidget(cutOffDayEdit_, 0, 1);
    layout->addWidget(flexTimeCheckBox_, 0, 2, 1, 2);

    const struct {
        const char* label;
        const char* from;
        const char* to;
    } pairs[] = {{"定時時間", "StartMemo", "EndMemo"},
                 {"半 ド ン", "HandonMemo", "HandonEndMemo"},
                 {"深夜残業", "SinyaMemo", "SinyaEndMemo"}};
    // Row 0 holds the cut-off day, so the three time pairs take rows 1 to 3, and the break table
    // lands on row 4.
    int row = 1;
    for (const auto& pair : pairs) {
        QLineEdit* from = TimeBoxWidget(group, pair.from);
        QLineEdit* to = TimeBoxWidget(group, pair.to);
        // One label for both ends: a screen reader hears which end it is in.
        from->setAccessibleName(U(pair.label) + U(" 開始"));
        to->setAccessibleName(U(pair.label) + U(" 終了"));
        layout->addWidget(new QLabel(U(pair.label), group), row, 0);
        layout->addWidget(from, row, 1);
        layout->addWidget(new QLabel(U("～"), group), row, 2);
        layout->addWidget(to, row, 3);
        ++row;
    }

    breakGrid_ = new SettingGrid(kBreakCount, kBreakColumns, group);
    breakGrid_->setObjectName("BreakStringGrid");
    breakGrid_->setAccessibleName(U("休憩時間"));
    breakGrid_->setToolTip(U("休憩時間を設定します。"));
    breakGrid_->setHorizontalHeaderLabels({"No", U("開 始"), U("終 了")});
    // Table rows run from 1 to kBreakCount; column 0 shows each row's number.
    for (int r = 1; r <= kBreakCount; ++r) breakGrid_->SetText(r, 0, FromCp932(PadNumber(r, 2)));
    // Seven rows in view, the header among them.
    breakGrid_->setFixedSize(SizeGridToColumns(breakGrid_, 6, {2, 5, 5}, true));
    connect(breakGrid_, &SettingGrid::escapePressed, this, &SettingPage::escapePressed);
    // Tab order through the table: leaving forward goes to the first pay box, and leaving backward
    // goes to the late-night end box just before the table.
    connect(breakGrid_, &SettingGrid::leaveRequested, this,
            [this](bool forward) { Box(forward ? "KihonMemo" : "SinyaEndMemo")->setFocus(); });
    auto* label = FieldLabel(group, "休憩時間", breakGrid_);
    layout->addWidget(label, row, 0, Qt::AlignTop);
    layout->addWidget(breakGrid_, row, 1, 1, 3, Qt::AlignLeft);
    // The stretch below the table keeps the rows above from spreading apart.
    layout->setRowStretch(row + 1, 1);
}

void WorkPayPage::BuildPayGroup(QWidget* group) {
    QGridLayout* layout = GroupLayout(group);
    int row = 0;
    for (const MoneyBox& money : kMoneyBoxes) {
        if (!money.label) continue;  // MokuMemo sits in the target group
        QLineEdit* box = MoneyBoxWidget(group, money);
        layout->addWidget(FieldLabel(group, money.label, box), row, 0);
        layout->addWidget(box, row, 1);
        ++row;
        // Only the HSZanMemo row is followed by the rate rows. The rows run Kihon 0 to HSZan 8,
        // then the 60-hour rates at 9 and 10, Tenbiki at 11, and the take-home rate at 12.
        if (qstrcmp(money.name, "HSZanMemo") != 0) continue;
        // The rates beyond 60 hours follow the other overtime rates.
        for (const RateBox& rate : kRateBoxes) {
            QLineEdit* box = SizedBox(group, rate.name, rate.hint, 10);
            RewriteOnEntering(box, MoneyForEditing);
            RewriteOnLeaving(box, RateOnLeave);
            layout->addWidget(FieldLabel(group, rate.label, box), row, 0);
            layout->addWidget(box, row, 1);
            ++row;
        }
    }
    // Stored in record.kin[6], which is the gap in kMoneyBoxes' indices.
    takeHomeRateEdit_ = SizedBox(group, "KakeMemo", "手取り金額÷支給金額の率(%)を設定します。", 4);
    layout->addWidget(FieldLabel(group, "手取り掛け率", takeHomeRateEdit_), row, 0);
    layout->addWidget(takeHomeRateEdit_, row, 1, Qt::AlignRight);
    layout->addWidget(new QLabel("%", group), row, 2);
    layout->setRowStretch(row + 1, 1);
}

void WorkPayPage::BuildTargetGroup(QWidget* group) {
    QGridLayout* layout = GroupLayout(group);
    mokuTimeCheckBox_ =
        SettingCheck(group, "MokuTimeCheckBox", "目標残業時間", "設定した残業時間を目標時間とします。");
    layout->addWidget(mokuTimeCheckBox_, 0, 0);
    layout->addWidget(NamedAfter(TimeBoxWidget(group, "MokuTimeMemo"), mokuTimeCheckBox_), 0, 1);
    mokuTedoriCheckBox_ = SettingCheck(group, "MokuTedoriCheckBox", "目標手取金額",
                                       "設定した手取金額から目標時間を計算します。");
    // Column 2 is an empty 16-pixel gap between the two target choices, and column 5 takes the
    // spare width.
    layout->setColumnMinimumWidth(2, 16);
    layout->addWidget(mokuTedoriCheckBox_, 0, 3);
    layout->addWidget(NamedAfter(MoneyBoxWidget(group, kMoneyBoxes[10]), mokuTedoriCheckBox_), 0, 4);
    layout->setColumnStretch(5, 1);
    for (QCheckBox* check : {mokuTimeCheckBox_, mokuTedoriCheckBox_})
        connect(check, &QCheckBox::clicked, this, [this, check] { TargetClicked(check); });
}

void WorkPayPage::BuildHoursGroup(QWidget* group) {
    QGridLayout* layout = GroupLayout(group);
    const std::pair<const char*, const char*> standards[] = {{"標準勤務時間 (終日)", "HyojunAllMemo"},
                                                             {"標準勤務時間 (午前半休)", "HyojunAMMemo"},
                                                             {"標準勤務時間 (午後半休)", "HyojunPMMemo"},
                                                             {"標準勤務時間 (半ドン)", "HandonKinmuMemo"}};
    for (int i = 0; i < 4; ++i) {
        // For i = 0 to 2 this gives rows 0 to 2 in column 0; for i = 3 it gives row 0 in column 3.
        // The daikyu and interval boxes then take rows 1 and 2 of column 3.
        const int row = i % 3;
        const int column = i / 3 * 3;
        QLineEdit* box = TimeBoxWidget(group, standards[i].second);
        layout->addWidget(FieldLabel(group, standards[i].first, box), row, column);
        layout->addWidget(box, row, column + 1);
    }
    daikyuCheckBox_ = SettingCheck(group, "DaikyuCheckBox", "代休減算残業時間",
                                   "代休を取得した時に、設定されている時間だけ、残業時間を減算します。");
    QLineEdit* daikyu = TimeBoxWidget(group, "DaikyuMemo");
    RewriteOnLeaving(daikyu, DeductionTimeOnLeave);
    layout->addWidget(daikyuCheckBox_, 1, 3);
    layout->addWidget(NamedAfter(daikyu, daikyuCheckBox_), 1, 4);
    // Not in kTimeBoxes: Fill and Store handle it on their own, through record.intervalTime.
    QLineEdit* interval = SizedBox(group, "IntervalMemo",
                                   "前の日の退社から次の出社までに空ける時間を設定します。"
                                   "0:00 なら確認しません。",
                                   QStringLiteral("999:59"));
    RewriteOnLeaving(interval, RestIntervalValue);
    layout->addWidget(FieldLabel(group, "勤務間ｲﾝﾀｰﾊﾞﾙ", interval), 2, 3);
    layout->addWidget(interval, 2, 4);
    layout->setColumnMinimumWidth(2, 16);
    layout->setColumnStretch(5, 1);
    // toggled fires on setChecked too, but only when the state changes, which is why Fill still
    // calls ApplyDaikyuRule directly.
    connect(daikyuCheckBox_, &QCheckBox::toggled, this, &WorkPayPage::ApplyDaikyuRule);
}

void WorkPayPage::BuildGridMenu() {
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName("StringGridPopupMenu");
    connect(popupMenu_->addAction(U("上へ移動")), &QAction::triggered, this, &WorkPayPage::MoveRowUp);
    connect(popupMenu_->addAction(U("下へ移動")), &QAction::triggered, this, &WorkPayPage::MoveRowDown);
    popupMenu_->addSeparator();
    // The keys are taken by the grid itself (the cell editor would read them as its own): see PageKey.
    QAction* insert = popupMenu_->addAction(U("行挿入"));
    insert->setShortcut(kInsertRowKey);
    // A widget shortcut on the menu's action is only live while the menu has focus; inside the
    // table, PageKey does the work.
    insert->setShortcutContext(Qt::WidgetShortcut);
    QAction* remove = popupMenu_->addAction(U("行削除"));
    remove->setShortcut(kDeleteRowKey);
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(insert, &QAction::triggered, this, &WorkPayPage::InsertRow);
    connect(remove, &QAction::triggered, this, &WorkPayPage::DeleteRow);
    popupMenu_->addSeparator();
    // The editing items act on whatever cell editor the table has open when the menu is used.
    AddEditorItems(popupMenu_, [this] { return breakGrid_->Editor(); });
    connect(breakGrid_, &SettingGrid::contextMenuRequested, popupMenu_,
            [this](const QPoint& globalPos) { popupMenu_->popup(globalPos); });
    // Registers this page so the table hands key presses to PageKey first.
    breakGrid_->SetKeyHandler(this);
}

bool WorkPayPage::PageKey(const QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    // Returning true consumes the key, so the cell editor never sees it.
    if (pressed == kInsertRowKey) return InsertRow(), true;
    if (pressed == kDeleteRowKey) return DeleteRow(), true;
    return false;
}

// Reads the boxes rather than a stored record, so unsaved edits count. Only the first half of each
// standard pair is checked, and the line shows the trimmed text the user typed.
QStringList WorkPayPage::LongStandardWork() const {
    QStringList lines;
    for (const StandardWorkSetting& standard : kStandardWorkSettings) {
        for (const TimeBox& t : kTimeBoxes) {
            if (t.pair != standard.pair || t.second) continue;
            const QString text = Box(t.name)->text().trimmed();
            if (ParseTimeText(ToCp932(text)) > kLongestStandardWork)
                lines << QString::fromUtf8(standard.label) + " " + text;
        }
    }
    return lines;
}

QLineEdit* WorkPayPage::Box(const char* name) const {
    // findChild searches all descendants and returns null if no box has the name.
    return findChild<QLineEdit*>(QLatin1String(name));
}

void WorkPayPage::Fill(const SettingsRecord& record) {
    cutOffDayEdit_->setText(QString::number(record.simeDay));
    flexTimeCheckBox_->setChecked(record.flexTime);
    for (const TimeBox& t : kTimeBoxes) {
        const TimePairText& pair = record.*t.pair;
        // Each table entry fills one half of its pair; entries with second false and a single time
        // fill only the first half.
        Box(t.name)->setText(FromCp932(t.second ? pair.second : pair.first));
    }
    for (const MoneyBox& money : kMoneyBoxes)
        Box(money.name)->setText(FromCp932(MoneyOnLeave(std::to_string(record.kin[money.kin]))));
    for (const RateBox& rate : kRateBoxes)
        Box(rate.name)->setText(FromCp932(RateOnLeave(record.*rate.setting)));
    Box("IntervalMemo")->setText(FromCp932(record.intervalTime));
    takeHomeRateEdit_->setText(QString::number(record.kin[6]));
    for (int row = 1; row <= kBreakCount; ++row) {
        // record.breaks counts from 0, while table rows count from 1.
        breakGrid_->SetText(row, 1, FromCp932(record.breaks[row - 1].first));
        breakGrid_->SetText(row, 2, FromCp932(record.breaks[row - 1].second));
    }
    mokuTimeCheckBox_->setChecked(record.mokuhyoTime);
    // The two target checks always start opposite each other, and only mokuhyoTime is stored.
    mokuTedoriCheckBox_->setChecked(!record.mokuhyoTime);
    daikyuCheckBox_->setChecked(record.daikyuZanCalc);
    // The rules run after every check is set, and the note runs last because it reads every box
    // through Store.
    ApplyDaikyuRule();
    ApplyTargetRule();
    UpdateLawNote();
}

int WorkPayPage::CutOffDay() const {
    // Parses the box text the same way Store does, so the caller sees the value that 登 録 would
    // save.
    return CutOffDayValue(ToCp932(cutOffDayEdit_->text()));
}

void WorkPayPage::Store(SettingsRecord& record) const {
    record.simeDay = CutOffDay();
    record.flexTime = flexTimeCheckBox_->isChecked();
    for (const TimeBox& t : kTimeBoxes) {
        TimePairText& pair = record.*t.pair;
        (t.second ? pair.second : pair.first) = ToCp932(Box(t.name)->text());
    }
    TimePairText& lateNight = record.lateNightHours;
    // Must come after the loop, which has just written the raw late-night end text; the loop would
    // otherwise overwrite the adjusted value.
    lateNight.second = LateNightEndValue(lateNight.second);
    // Commits a cell still being edited, so its text is read; this is why the dialog's Store also
    // changes the table.
    breakGrid_->CommitEditor();
    for (int row = 1; row <= kBreakCount; ++row)
        record.breaks[row - 1] = {ToCp932(breakGrid_->Text(row, 1)), ToCp932(breakGrid_->Text(row, 2))};
    for (const MoneyBox& money : kMoneyBoxes)
        record.kin[money.kin] = MoneyValue(ToCp932(Box(money.name)->text()));
    for (const RateBox& rate : kRateBoxes) record.*rate.setting = RateValue(ToCp932(Box(rate.name)->text()));
    record.intervalTime = RestIntervalValue(ToCp932(Box("IntervalMemo")->text()));
    record.kin[6] = TakeHomeRateValue(ToCp932(takeHomeRateEdit_->text()));
    record.mokuhyoTime = mokuTimeCheckBox_->isChecked();
    record.daikyuZanCalc = daikyuCheckBox_->isChecked();
}

void WorkPayPage::TargetClicked(QCheckBox* clicked) {
    // Clicking a checked box unchecks it and checks the other one, so exactly one target stays
    // checked. Example: the time box is checked and clicked, so it turns off and 目標手取金額 turns on.
    QCheckBox* other = clicked == mokuTimeCheckBox_ ? mokuTedoriCheckBox_ : mokuTimeCheckBox_;
    other->setChecked(!clicked->isChecked());
    ApplyTargetRule();
}

void WorkPayPage::ApplyTargetRule() {
    Box("MokuTimeMemo")->setEnabled(mokuTimeCheckBox_->isChecked());
    Box("MokuMemo")->setEnabled(mokuTedoriCheckBox_->isChecked());
}

void WorkPayPage::ApplyDaikyuRule() {
    Box("DaikyuMemo")->setEnabled(daikyuCheckBox_->isChecked());
}

template <typename Command>
void WorkPayPage::RowCommand(Command command) {
    breakGrid_->CommitEditor();
    const int row = breakGrid_->CurrentRow();
    BreakRows rows;
    for (int r = 1; r <= kBreakCount; ++r)
        rows[r - 1] = {ToCp932(breakGrid_->Text(r, 1)), ToCp932(breakGrid_->Text(r, 2))};
    const int current = command(rows, row);
    for (int r = 1; r <= kBreakCount; ++r) {
        breakGrid_->SetText(r, 1, FromCp932(rows[r - 1].first));
        breakGrid_->SetText(r, 2, FromCp932(rows[r - 1].second));
    }
    // A result outside 1..kBreakCount leaves the cursor where it is; the column is kept at least 1
    // so the number column never gets focus.
    if (current >= 1 && current <= kBreakCount)
        breakGrid_->SetCurrent(current, std::max(breakGrid_->currentColumn(), 1));
}

void WorkPayPage::MoveRowUp() {
    RowCommand(MoveBreakRowUp);
}

void WorkPayPage::MoveRowDown() {
    RowCommand(MoveBreakRowDown);
}

void WorkPayPage::InsertRow() {
    RowCommand(InsertBreakRow);
}

void WorkPayPage::DeleteRow() {
    RowCommand(DeleteBreakRow);
}

}  // namespace zazeri
