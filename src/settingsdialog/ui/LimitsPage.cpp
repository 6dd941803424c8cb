/*
 * Builds the settings page for the overtime-agreement limits. It has a master switch, a group of
 * ordinary limits with the week-start choice, a special-clause group with its own switch, and a
 * line that explains refused values. Each of the eight boxes is built from one kLimitBoxes entry,
 * which sets its group, caption, unit and hint. Its key is checked when the box is left and again
 * in Store. Fill is expected to run before editing, since it seeds each box's "kept" property, the
 * text a refused value falls back to. Both switches drive UpdateEnabled.
 */
#include "settingsdialog/ui/LimitsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "register/SettingRanges.h"

namespace zazeri {
namespace {

// A box of the page: its settings key, caption, unit after it and hint (UTF-8), and whether it belongs to the
// special clause.
struct LimitBox {
    const char* key;
    const char* caption;
    const char* unit;
    const char* hint;
    bool special;
};

// Added both to the master switch's hint and to the note at the foot of the page, so the two show
// the same text.
constexpr const char* kLawCount =
    "\n判定する時間外労働は法定外の時間です：1日8時間と週40時間を超えて実際に働いた時間（法定休日の労働は別）"
    "。\n"
    "定時・代休の減算・時刻の調整には左右されません。100時間未満と2～6か月平均80時間以下は法定の上限で、\n"
    "特別条項がなくても判定します。各上限は法定の上限（月45時間・年360時間、特別条項は月100時間未満・\n"
    "平均80時間・年720時間・6回）までしか設定できません。";

// Indexed by the same i as boxes_, so reordering entries here moves boxes on screen and changes
// what Box(index) returns. Entries with special set go into the special-clause group and follow
// its switch. An empty unit marks a box whose value is a time.
const LimitBox kLimitBoxes[LimitsPage::kBoxCount] = {
    {"KyoteiStartMonth", "起算月", "月", "36協定の対象期間(1年間)が始まる月を設定します。", false},
    {"KyoteiWarnPercent", "警告", "%", "各上限のこの割合に達した月を警告として表示します。", false},
    {"KyoteiMonthLimit", "月の上限", "", "1か月の時間外労働の上限を設定します（休日労働を除く）。", false},
    {"KyoteiYearLimit", "年の上限", "", "対象期間の時間外労働の上限を設定します（休日労働を除く）。", false},
    {"KyoteiTokuMonth", "月の上限 (休日労働を含む・未満)", "",
     "時間外労働と休日労働の合計がこの時間に達した月を超過とします。", true},
    {"KyoteiTokuAverage", "2～6か月平均の上限 (休日労働を含む)", "",
     "時間外労働と休日労働の合計の2～6か月平均の上限を設定します。\n平均は対象期間の始まりをまたいで求めます"
     "。",
     true},
    {"KyoteiTokuYear", "年の上限", "", "特別条項の対象期間の時間外労働の上限を設定します。", true},
    {"KyoteiTokuCount", "月の上限を超えられる回数", "回", "月の上限を超えてよい月数を設定します（年間）。",
     true},
};

// The stored text of a box's value, or what the box held before when the value is not one the key takes.
std::string CheckedOrKept(const char* key, std::string_view typed, const std::string& kept) {
    std::string stored;
    std::string problem;
    // problem is filled but not read here. A refused typed value yields kept, which is the
    // record's current value when called from Store.
    return CheckSettingValue(*FindSettingKey(key), typed, &stored, &problem) ? stored : kept;
}

// What the page says of a value a box did not take: the range the key takes, whose top is the law's cap.
QString RefusalText(const LimitBox& b) {
    const IntRange range = *SettingValueRange(b.key);
    // Boxes without a unit hold times, so their range ends are written with LimitTimeText; the
    // others are written as plain integers.
    const bool time = *b.unit == '\0';
    const auto shown = [time](int v) { return time ? LimitTimeText(v) : std::to_string(v); };
    // Only the start month and the warning percent have ranges not capped by the law, so only they
    // lack the closing note.
    const bool lawsCap =
        std::string_view(b.key) != "KyoteiStartMonth" && std::string_view(b.key) != "KyoteiWarnPercent";
    // For 起算月 this reads "起算月 は low … high月 の範囲で設定してください。", with the key's range ends in place of
    // low and high.
    return U(b.caption) + U(" は ") + QString::fromStdString(shown(range.low) + " … " + shown(range.high)) +
           U(b.unit) + U(" の範囲で設定してください") + (lawsCap ? U("（上限は法定の上限です）。") : U("。"));
}

}  // namespace

LimitsPage::LimitsPage(QWidget* parent) : SettingPage(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(7);

    check_ = SettingCheck(
        this, "KyoteiCheckBox", "36協定の上限を確認する",
        (std::string("各月の残業時間を36協定の上限と照らし合わせて表示します。") + kLawCount).c_str());
    layout->addWidget(check_);

    auto* group = new QGroupBox(U("時間外労働の上限"), this);
    group->setObjectName("KyoteiGroupBox");
    auto* grid = new QGridLayout(group);
    specialGroup_ = new QGroupBox(U("特別条項"), this);
    specialGroup_->setObjectName("KyoteiTokuGroupBox");
    auto* specialGrid = new QGridLayout(specialGroup_);
    // The special-clause switch sits in row 0 of its group across three columns, so the special
    // boxes start at the rows below it.
    special_ =
        SettingCheck(specialGroup_, "KyoteiTokubetsuCheckBox", "特別条項付きの36協定",
                     "特別条項がある場合にﾁｪｯｸします。\nない場合は月と年の上限を超えた月を超過とします。");
    specialGrid->addWidget(special_, 0, 0, 1, 3);

    for (int i = 0; i < kBoxCount; ++i) {
        const LimitBox& b = kLimitBoxes[i];
        QGridLayout* into = b.special ? specialGrid : grid;
        // This is the next free row of whichever grid the box joins, so boxes keep their
        // kLimitBoxes order within each group.
        const int row = into->rowCount();
        boxes_[i] = SettingBox(b.special ? static_cast<QWidget*>(specialGroup_) : group,
                               (std::string(b.key) + "Memo").c_str(), b.hint);
        FixFigureWidth(boxes_[i], kWidestTime);
        into->addWidget(FieldLabel(boxes_[i]->parentWidget(), b.caption, boxes_[i]), row, 0);
        // Both groups have a "年の上限": a screen reader names the group's, as the eye sees it.
        if (b.special) boxes_[i]->setAccessibleName(U("特別条項 ") + U(b.caption));
        into->addWidget(boxes_[i], row, 1);
        into->addWidget(new QLabel(U(b.unit)), row, 2);
        // A value the key does not take goes back to the one before, as the box is left, and the page says
        // why (a limit beyond the law's names its cap).
        QLineEdit* box = boxes_[i];
        // b refers to an entry of the static kLimitBoxes, so capturing it by reference is valid
        // after the loop. refusal_ is created after this loop, but it is read only when a box is
        // left, which happens after construction.
        connect(box, &QLineEdit::editingFinished, this, [this, box, &b] {
            std::string stored;
            std::string problem;
            const bool taken =
                CheckSettingValue(*FindSettingKey(b.key), ToCp932(box->text()), &stored, &problem);
            // A taken value is shown in its stored form, the same text Store would write. A
            // refused value brings back the last taken or filled text.
            const QString text = taken ? FromCp932(stored) : box->property("kept").toString();
            refusal_->setText(taken ? QString() : RefusalText(b));
            // kept moves forward with every taken value, so a later refusal restores the most
            // recent good text, not the filled one.
            box->setProperty("kept", text);
            // The box is rewritten only when the text differs, so an entry that already matches
            // keeps its cursor and undo history.
            if (text != box->text()) box->setText(text);
        });
    }
    weekStart_ =
        SettingChoice(group, "KyoteiWeekStartCombo", kWeekStartItems,
                      "週40時間を数える週の始まりの曜日です（就業規則の定め、定めがなければ日曜日）。");
    const int weekRow = grid->rowCount();
    grid->addWidget(FieldLabel(group, "週の起算日", weekStart_), weekRow, 0);
    grid->addWidget(weekStart_, weekRow, 1, 1, 2);
    // Column 3 is empty and takes the spare width, so labels, boxes and units stay packed to the
    // left in both groups.
    for (QGridLayout* g : {grid, specialGrid}) g->setColumnStretch(3, 1);
    layout->addWidget(group);
    layout->addWidget(specialGroup_);
    refusal_ = new QLabel(this);
    refusal_->setObjectName("KyoteiRefusalLabel");
    refusal_->setWordWrap(true);
    layout->addWidget(refusal_);
    auto* note =
        new QLabel(U("判定は表示だけに使い、残業時間などの集計は変わりません。") + U(kLawCount), this);
    note->setObjectName("KyoteiNoteLabel");
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();

    connect(check_, &QCheckBox::toggled, this, &LimitsPage::UpdateEnabled);
    connect(special_, &QCheckBox::toggled, this, &LimitsPage::UpdateEnabled);
}

void LimitsPage::Fill(const SettingsRecord& record) {
    check_->setChecked(record.kyoteiCheck);
    special_->setChecked(record.kyoteiTokubetsu);
    // A stored week start outside kWeekStartRange is clamped to the nearer end instead of leaving
    // the choice unselected.
    weekStart_->setCurrentIndex(
        std::clamp(record.kyoteiWeekStart, kWeekStartRange.low, kWeekStartRange.high));
    // A refusal left from an earlier editing session is cleared along with the new values.
    refusal_->clear();
    for (int i = 0; i < kBoxCount; ++i) {
        // Record values are CP932 text. Each is also saved as kept, so the first refusal after
        // Fill restores the filled value.
        const QString text = FromCp932(FindSettingKey(kLimitBoxes[i].key)->get(record));
        boxes_[i]->setText(text);
        boxes_[i]->setProperty("kept", text);
    }
    // Called explicitly because setChecked emits toggled only on a change, and an unchanged switch
    // would leave the enabled states stale.
    UpdateEnabled();
}

void LimitsPage::Store(SettingsRecord& record) const {
    // The switches are written through their keys as "1" or "0", while the week start is assigned
    // straight into the record.
    FindSettingKey("KyoteiCheck")->set(record, check_->isChecked() ? "1" : "0");
    FindSettingKey("KyoteiTokubetsu")->set(record, special_->isChecked() ? "1" : "0");
    record.kyoteiWeekStart = weekStart_->currentIndex();
    for (int i = 0; i < kBoxCount; ++i) {
        const SettingKey& key = *FindSettingKey(kLimitBoxes[i].key);
        // Even a box that was never left is checked here. A value its key refuses leaves the
        // record's current value in place.
        key.set(record, CheckedOrKept(kLimitBoxes[i].key, ToCp932(boxes_[i]->text()), key.get(record)));
    }
}

void LimitsPage::UpdateEnabled() {
    const bool on = check_->isChecked();
    for (int i = 0; i < kBoxCount; ++i)
        boxes_[i]->setEnabled(on && (!kLimitBoxes[i].special || special_->isChecked()));
    special_->setEnabled(on);
    weekStart_->setEnabled(on);
}

}  // namespace zazeri
