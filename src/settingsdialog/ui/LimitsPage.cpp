#include "settingsdialog/ui/LimitsPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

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

constexpr const char* kSafeSide =
    "\n残業時間は、設定した定時の勤務時間を超えた時間で数えます。\n"
    "定時の勤務時間が8時間より短い場合は法定の8時間内の時間も含むため、安全側の判定になります。";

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
    return CheckSettingValue(*FindSettingKey(key), typed, &stored, &problem) ? stored : kept;
}

}  // namespace

LimitsPage::LimitsPage(QWidget* parent) : SettingPage(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(7);

    check_ = SettingCheck(
        this, "KyoteiCheckBox", "36協定の上限を確認する",
        (std::string("各月の残業時間を36協定の上限と照らし合わせて表示します。") + kSafeSide).c_str());
    layout->addWidget(check_);

    auto* group = new QGroupBox(U("時間外労働の上限"), this);
    group->setObjectName("KyoteiGroupBox");
    auto* grid = new QGridLayout(group);
    specialGroup_ = new QGroupBox(U("特別条項"), this);
    specialGroup_->setObjectName("KyoteiTokuGroupBox");
    auto* specialGrid = new QGridLayout(specialGroup_);
    special_ =
        SettingCheck(specialGroup_, "KyoteiTokubetsuCheckBox", "特別条項付きの36協定",
                     "特別条項がある場合にﾁｪｯｸします。\nない場合は月と年の上限を超えた月を超過とします。");
    specialGrid->addWidget(special_, 0, 0, 1, 3);

    for (int i = 0; i < kBoxCount; ++i) {
        const LimitBox& b = kLimitBoxes[i];
        QGridLayout* into = b.special ? specialGrid : grid;
        const int row = into->rowCount();
        boxes_[i] = SettingBox(b.special ? static_cast<QWidget*>(specialGroup_) : group,
                               (std::string(b.key) + "Memo").c_str(), b.hint);
        boxes_[i]->setFixedWidth(64);
        into->addWidget(FieldLabel(boxes_[i]->parentWidget(), b.caption, boxes_[i]), row, 0);
        // Both groups have a "年の上限": a screen reader names the group's, as the eye sees it.
        if (b.special) boxes_[i]->setAccessibleName(U("特別条項 ") + U(b.caption));
        into->addWidget(boxes_[i], row, 1);
        into->addWidget(new QLabel(U(b.unit)), row, 2);
        // A value the key does not take goes back to the one before, as the box is left.
        const char* key = b.key;
        QLineEdit* box = boxes_[i];
        connect(box, &QLineEdit::editingFinished, box, [box, key] {
            const std::string kept = ToCp932(box->property("kept").toString());
            const QString text = FromCp932(CheckedOrKept(key, ToCp932(box->text()), kept));
            box->setProperty("kept", text);
            if (text != box->text()) box->setText(text);
        });
    }
    for (QGridLayout* g : {grid, specialGrid}) g->setColumnStretch(3, 1);
    layout->addWidget(group);
    layout->addWidget(specialGroup_);
    auto* note =
        new QLabel(U("判定は表示だけに使い、残業時間などの集計は変わりません。") + U(kSafeSide), this);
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
    for (int i = 0; i < kBoxCount; ++i) {
        const QString text = FromCp932(FindSettingKey(kLimitBoxes[i].key)->get(record));
        boxes_[i]->setText(text);
        boxes_[i]->setProperty("kept", text);
    }
    UpdateEnabled();
}

void LimitsPage::Store(SettingsRecord& record) const {
    FindSettingKey("KyoteiCheck")->set(record, check_->isChecked() ? "1" : "0");
    FindSettingKey("KyoteiTokubetsu")->set(record, special_->isChecked() ? "1" : "0");
    for (int i = 0; i < kBoxCount; ++i) {
        const SettingKey& key = *FindSettingKey(kLimitBoxes[i].key);
        key.set(record, CheckedOrKept(kLimitBoxes[i].key, ToCp932(boxes_[i]->text()), key.get(record)));
    }
}

void LimitsPage::UpdateEnabled() {
    const bool on = check_->isChecked();
    for (int i = 0; i < kBoxCount; ++i)
        boxes_[i]->setEnabled(on && (!kLimitBoxes[i].special || special_->isChecked()));
    special_->setEnabled(on);
}

}  // namespace zazeri
