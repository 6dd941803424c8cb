/*
 * Builds the time-adjust page with groups for start and end time rounding, rounding options,
 * overtime rounding, the table's double-click action, and a login-start switch, then maps these
 * groups to and from SettingsRecord. A radio group stores its checked id, which is the index of
 * its item, and a list stores its current index. Each *Change method enables the controls that
 * depend on one radio group. These methods run once at the end of Fill and again whenever a button
 * of their group becomes checked. The login-start check is outside Fill and Store: the dialog sets
 * and reads it through SetLoginStart and LoginStart.
 */
#include "settingsdialog/ui/TimeAdjustPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "settingsdialog/ui/DrawnParts.h"

namespace zazeri {
namespace {

// Id 0 of an adjust-method group means no rounding, which disables its interval list.
constexpr int kRoundNoneIndex = 0;
// In an auto-entry group, id 0 means no automatic entry and id 1 means fully automatic entry; only
// the full mode enables the overwrite list.
constexpr int kAutoInNone = 0;
constexpr int kAutoInFull = 1;

// The page's groups stack their contents.
QGroupBox* Group(QWidget* parent, const char* name, const char* title, QRect geometry) {
    QGroupBox* group = SettingGroup(parent, name, title, geometry);
    // Every group made here has a QVBoxLayout, which the Build methods and IntervalChoice rely on
    // when they add to group->layout().
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(2);
    return group;
}

// A titled group of radio buttons laid out in columns, added to the owner's layout when it has one; the id
// of each button is its index, which is the stored value. The group box is the button group's parent.
QButtonGroup* RadioGroup(QWidget* owner, const char* name, const char* title, ChoiceList items, int columns,
                         const char* hint) {
    auto* box = new QGroupBox(QString::fromUtf8(title), owner);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QString::fromUtf8(hint));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 0, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    auto* buttons = new QButtonGroup(box);
    buttons->setObjectName(QString::fromLatin1(name));
    // This is the ceiling of items over columns. For example, 5 items in 2 columns give 3 rows,
    // and a single column gives one row per item.
    const int rows = (int(items.size()) + columns - 1) / columns;
    // A screen reader names each button with the question it answers: the page has two groups whose
    // first answer is "しない", in the groups of 出社時刻調整 and 退社時刻調整.
    QString question = box->title();
    // Inside a titled group, the owner's title comes first. The start group's first answer is then
    // named "出社時刻調整 調整方法 しない", which keeps it apart from the end group's.
    if (const auto* around = qobject_cast<const QGroupBox*>(owner))
        question = around->title() + " " + question;
    int id = 0;
    for (const char* item : items) {
        auto* button = new QRadioButton(QString::fromUtf8(item), box);
        button->setAccessibleName(question + " " + QString::fromUtf8(item));
        buttons->addButton(button, id);
        // Buttons fill columns top to bottom. With 3 rows, id 3 goes to row 0 of column 1.
        grid->addWidget(button, id % rows, id / rows);
        ++id;
    }
    // When the owner has no layout, the box stays a plain child at its default place, and the
    // caller positions it, as BuildClickGroup does.
    if (owner->layout()) owner->layout()->addWidget(box);
    return buttons;
}

// The rounding interval list inside its own titled frame "時刻調整".
QComboBox* IntervalChoice(QGroupBox* owner, const char* name, const char* hint) {
    auto* frame = new QGroupBox(QString::fromUtf8("時刻調整"), owner);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 0, 6, 4);
    QComboBox* choice = SettingChoice(frame, name, kRoundingUnitItems, hint);
    // The list has no caption of its own, so its spoken name is built from the surrounding group's
    // title.
    choice->setAccessibleName(owner->title() + QString::fromUtf8("の調整間隔"));
    layout->addWidget(choice);
    // The owner must already have a layout, as Group gives one; a group without a layout would be
    // dereferenced here as null.
    owner->layout()->addWidget(frame);
    return choice;
}

void SetChoice(QButtonGroup* group, int id) {
    // An id from the list checks its button, and the group's exclusivity unchecks the one checked
    // before.
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    // A stored value outside the list selects nothing.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

QButtonGroup* AdjustMethodGroup(QGroupBox* owner, const char* name, const char* hint) {
    return RadioGroup(owner, name, "調整方法", kRoundingModeItems, 2, hint);
}

QButtonGroup* AutoInGroup(QGroupBox* owner, const char* name, const char* title, const char* hint) {
    return RadioGroup(owner, name, title, kAutoEntryItems, 2, hint);
}

}  // namespace

TimeAdjustPage::TimeAdjustPage(QWidget* parent) : SettingPage(parent) {
    // The groups are built before the rules table below, because the table reads the radio-group
    // pointers that these calls set.
    BuildStartGroup();
    BuildEndGroup();
    BuildOptionGroup();
    BuildOvertimeGroup();
    BuildClickGroup();
    // Not a setting: the dialog shows and changes whether the desktop's autostart entry is there.
    loginStartCheckBox_ = SettingCheck(this, "LoginStartCheckBox", "ﾃﾞｽｸﾄｯﾌﾟへのﾛｸﾞｲﾝ時に起動する",
                                       "ﾃﾞｽｸﾄｯﾌﾟにﾛｸﾞｲﾝした時、このﾌﾟﾛｸﾞﾗﾑを起動します。\n"
                                       "[起動時の自動入力]と合わせて、出社時刻を記録できます。");
    PlaceAsDrawn(loginStartCheckBox_, {14, 384}, true);

    // Each pair ties a radio group to the method that enables the controls depending on it.
    const std::pair<QButtonGroup*, void (TimeAdjustPage::*)()> rules[] = {
        {startAdjustRadioGroup_, &TimeAdjustPage::StartAdjustChange},
        {startAutoInRadioGroup_, &TimeAdjustPage::StartAutoInChange},
        {endAdjustRadioGroup_, &TimeAdjustPage::EndAdjustChange},
        {endAutoInRadioGroup_, &TimeAdjustPage::EndAutoInChange},
        {zazeriAdjustRadioGroup_, &TimeAdjustPage::ZazeriAdjustChange},
    };
    // All positions are settled here, before any rule is connected.
    ArrangeAsDrawn(this);
    for (const auto& [group, rule] : rules)
        connect(group, &QButtonGroup::idToggled, this, [this, rule](int, bool checked) {
            // Only the newly checked button runs the rule, so one choice change runs the rule
            // once, with the new id already current.
            if (checked) (this->*rule)();
        });
}

void TimeAdjustPage::BuildStartGroup() {
    QGroupBox* group = Group(this, "StartTimeAdjustGroupBox", "出社時刻調整", {8, 8, 195, 209});
    startAdjustRadioGroup_ = AdjustMethodGroup(group, "StartAdjustRadioGroup",
                                               "出社時刻をどのように調整する(丸める)のかを設定します。");
    startTimeComboBox_ =
        IntervalChoice(group, "StartTimeComboBox", "出社時刻を調整する(丸める)ときの調整間隔を設定します。");
    startAutoInRadioGroup_ =
        AutoInGroup(group, "StartAutoInRadioGroup", "起動時の自動入力", "起動時の自動入力機能を選択します。");
    startTeijiInComboBox_ =
        SettingChoice(group, "StartTeijiInComboBox", kStandardStartEntryItems,
                      "[起動時の自動入力]が「しない」以外の時、\n定時の自動入力を行うかを選択します。");
    startTeijiInComboBox_->setAccessibleName(QString::fromUtf8("定時の自動入力"));
    group->layout()->addWidget(startTeijiInComboBox_);
}

void TimeAdjustPage::BuildEndGroup() {
    QGroupBox* group = Group(this, "EndAdjustRadioGroupBox", "退社時刻調整", {216, 8, 195, 209});
    group->setToolTip(QString::fromUtf8("終了時の自動入力機能を選択します。"));
    endAdjustRadioGroup_ = AdjustMethodGroup(group, "EndAdjustRadioGroup",
                                             "退社時刻をどのように調整する(丸める)のかを設定します。");
    endTimeComboBox_ =
        IntervalChoice(group, "EndTimeComboBox", "退社時刻を調整する(丸める)ときの調整間隔を設定します。");
    endAutoInRadioGroup_ =
        AutoInGroup(group, "EndAutoInRadioGroup", "終了時の自動入力", "終了時の自動入力機能を選択します。");
    endOverWriteComboBox_ = SettingChoice(
        group, "EndOverWriteComboBox", kEndOverWriteItems,
        "[終了時の自動入力]が「完全自動」で、すでに退社時刻が\n入力されている時の処理を選択します。");
    endOverWriteComboBox_->setAccessibleName(QString::fromUtf8("入力済みの退社時刻"));
    group->layout()->addWidget(endOverWriteComboBox_);
}

void TimeAdjustPage::BuildOptionGroup() {
    QGroupBox* group = Group(this, "AdujustOptionGroupBox", "時刻調整ｵﾌﾟｼｮﾝ", {8, 222, 195, 99});
    noAutoInAdjustCheckBox_ =
        SettingCheck(group, "NoAutoInAdjustCheckBox", "自動入力では時刻調整しない",
                     "出社・退社時刻の自動入力と現在時刻入力では、時刻の調整（丸め）を行いません。");
    calcTimeAdjustCheckBox_ = SettingCheck(group, "CalcTimeAdjustCheckBox", "時刻調整を[再計算]時に行う",
                                           "[再計算]を行う時、出社･退社時刻も調整します。");
    startPassSkipCheckBox_ = SettingCheck(group, "StartPassSkipCheckBox", "ﾊﾟｽﾜｰﾄﾞ入力をｽｷｯﾌﾟする",
                                          "出社時刻自動入力時、ﾊﾟｽﾜｰﾄﾞ入力をｽｷｯﾌﾟします。");
    startAutoMinimizeCheckBox_ = SettingCheck(group, "StartAutoMinimizeCheckBox", "自動入力後、ｱｲｺﾝ化する",
                                              "出社時刻自動入力後、ｱｲｺﾝ化します。");
    for (QCheckBox* check : {noAutoInAdjustCheckBox_, calcTimeAdjustCheckBox_, startPassSkipCheckBox_,
                             startAutoMinimizeCheckBox_})
        group->layout()->addWidget(check);
}

void TimeAdjustPage::BuildOvertimeGroup() {
    QGroupBox* group = Group(this, "ZazeriTimeAdjustGroupBox", "残業時間調整", {216, 222, 195, 155});
    zazeriAdjustRadioGroup_ = AdjustMethodGroup(
        group, "ZazeriAdjustRadioGroup", "残業時間の自動計算をどのように調整する(丸める)のかを設定します。");
    zazeriTimeComboBox_ = IntervalChoice(group, "ZazeriTimeComboBox",
                                         "残業時間の自動計算を調整する(丸める)ときの調整間隔を設定します。");
    minimumOvertimeEdit_ =
        SettingBox(group, "ZanLowLimitMemo",
                   "最低残業時間を設定します。\nこの時間未満だと、残業時間は「0」となります。");
    // The label goes before its box in one row under the interval list. FieldLabel also gets the
    // box, presumably as its buddy.
    auto* row = new QHBoxLayout;
    row->addWidget(FieldLabel(group, "最低残業時間", minimumOvertimeEdit_));
    row->addWidget(minimumOvertimeEdit_);
    // The cast holds because Group always gives its group a QVBoxLayout, and addLayout is not on
    // QLayout.
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
}

void TimeAdjustPage::BuildClickGroup() {
    clickAutoRadioGroup_ = RadioGroup(this, "ClickAutoRadioGroup", "表のﾀﾞﾌﾞﾙｸﾘｯｸ動作", kDoubleClickItems, 1,
                                      "残業時間一覧表のをﾀﾞﾌﾞﾙｸﾘｯｸした時の動作を設定します。");
    // RadioGroup makes the group box the button group's parent, so the parent is the frame that
    // gets placed.
    PlaceAsDrawn(static_cast<QWidget*>(clickAutoRadioGroup_->parent()), {8, 326});
}

void TimeAdjustPage::Fill(const SettingsRecord& record) {
    SetChoice(startAdjustRadioGroup_, record.startAdjustSelect);
    startTimeComboBox_->setCurrentIndex(record.startTime2);
    SetChoice(startAutoInRadioGroup_, record.startAutoIn);
    startTeijiInComboBox_->setCurrentIndex(record.startTeijiIn);
    SetChoice(endAdjustRadioGroup_, record.endAdjustSelect);
    endTimeComboBox_->setCurrentIndex(record.endTime2);
    SetChoice(endAutoInRadioGroup_, record.endAutoIn);
    endOverWriteComboBox_->setCurrentIndex(record.endOverWrite);
    SetChoice(zazeriAdjustRadioGroup_, record.zazeriAdjustSelect);
    zazeriTimeComboBox_->setCurrentIndex(record.zazeriTime2);
    // The minimum overtime text is kept in fullDayStandardWork.second, which is read back
    // unchanged by Store.
    minimumOvertimeEdit_->setText(FromCp932(record.fullDayStandardWork.second));
    noAutoInAdjustCheckBox_->setChecked(record.noAutoInAdjust);
    calcTimeAdjustCheckBox_->setChecked(record.calcTimeAdjust);
    startPassSkipCheckBox_->setChecked(record.startPassSkip);
    startAutoMinimizeCheckBox_->setChecked(record.startAutoMinimize);
    SetChoice(clickAutoRadioGroup_, record.clickAutoSelect);

    // The rules run after every value is in place, so enabled states match the values. With
    // auto-entry "none", StartAutoInChange also unchecks the password-skip and minimise boxes just
    // filled from the record.
    StartAdjustChange();
    StartAutoInChange();
    EndAdjustChange();
    EndAutoInChange();
    ZazeriAdjustChange();
}

void TimeAdjustPage::Store(SettingsRecord& record) const {
    // checkedId is -1 when SetChoice found the stored value outside the list, so such a value is
    // not kept.
    record.startAdjustSelect = startAdjustRadioGroup_->checkedId();
    record.startTime2 = startTimeComboBox_->currentIndex();
    record.startAutoIn = startAutoInRadioGroup_->checkedId();
    record.startTeijiIn = startTeijiInComboBox_->currentIndex();
    record.endAdjustSelect = endAdjustRadioGroup_->checkedId();
    record.endTime2 = endTimeComboBox_->currentIndex();
    record.endAutoIn = endAutoInRadioGroup_->checkedId();
    record.endOverWrite = endOverWriteComboBox_->currentIndex();
    record.zazeriAdjustSelect = zazeriAdjustRadioGroup_->checkedId();
    record.zazeriTime2 = zazeriTimeComboBox_->currentIndex();
    record.fullDayStandardWork.second = ToCp932(minimumOvertimeEdit_->text());
    record.noAutoInAdjust = noAutoInAdjustCheckBox_->isChecked();
    record.calcTimeAdjust = calcTimeAdjustCheckBox_->isChecked();
    record.startPassSkip = startPassSkipCheckBox_->isChecked();
    record.startAutoMinimize = startAutoMinimizeCheckBox_->isChecked();
    record.clickAutoSelect = clickAutoRadioGroup_->checkedId();
}

void TimeAdjustPage::SetLoginStart(bool on) {
    loginStartCheckBox_->setChecked(on);
}

bool TimeAdjustPage::LoginStart() const {
    return loginStartCheckBox_->isChecked();
}

void TimeAdjustPage::StartAdjustChange() {
    startTimeComboBox_->setEnabled(startAdjustRadioGroup_->checkedId() != kRoundNoneIndex);
}

void TimeAdjustPage::StartAutoInChange() {
    // The two dependent check boxes are cleared before being disabled, so Store never writes them
    // as on while start auto-entry is off.
    const bool autoIn = startAutoInRadioGroup_->checkedId() != kAutoInNone;
    if (!autoIn) {
        startPassSkipCheckBox_->setChecked(false);
        startAutoMinimizeCheckBox_->setChecked(false);
    }
    startPassSkipCheckBox_->setEnabled(autoIn);
    startAutoMinimizeCheckBox_->setEnabled(autoIn);
    // The standard-start list follows the same rule as the two check boxes, but it keeps its index
    // when disabled.
    startTeijiInComboBox_->setEnabled(autoIn);
}

void TimeAdjustPage::EndAdjustChange() {
    endTimeComboBox_->setEnabled(endAdjustRadioGroup_->checkedId() != kRoundNoneIndex);
}

void TimeAdjustPage::EndAutoInChange() {
    // Any mode other than fully automatic disables the overwrite list, but its index is still
    // stored.
    endOverWriteComboBox_->setEnabled(endAutoInRadioGroup_->checkedId() == kAutoInFull);
}

void TimeAdjustPage::ZazeriAdjustChange() {
    zazeriTimeComboBox_->setEnabled(zazeriAdjustRadioGroup_->checkedId() != kRoundNoneIndex);
}

}  // namespace zazeri
