#include "mainwindow/ui/LimitIndicator.h"

#include <QLabel>

#include "core/SettingsStore.h"
#include "core/ui/QtText.h"
#include "register/LimitTexts.h"
#include "register/SettingsRules.h"

namespace zazeri {
namespace {

// Fixed grounds with fixed text, so that each reads on any desktop theme (at least 4.5:1): a pale green
// within the limits, amber at a warning level, red over a limit.
struct LevelColours {
    QColor ground;
    QColor text;
};
const LevelColours kLevelColours[] = {
    {QColor(214, 238, 214), QColor(0, 0, 0)},
    {QColor(255, 204, 0), QColor(0, 0, 0)},
    {QColor(204, 0, 0), QColor(255, 255, 255)},
};

}  // namespace

void LimitIndicator::Show(const SettingsStore* store, const MonthOvertime& shown, bool visible) {
    row_.reset();
    if (store && visible) row_ = cache_.Standing(LimitSourceOf(*store), shown);
    box_->setVisible(row_.has_value());
    shownLevel_ = row_ ? row_->level : LimitLevel::kOk;
    if (!row_) return;
    const LimitSettings settings = LimitSettingsOf(store->record());
    box_->setText(FromCp932(LimitStandingText(*row_, settings, true)));
    box_->setToolTip(FromCp932(LimitStandingTip(*row_, settings, cache_.Error())));
    const LevelColours& colours = kLevelColours[static_cast<int>(row_->level)];
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Window, colours.ground);
    palette.setColor(QPalette::WindowText, colours.text);
    box_->setPalette(palette);
}

std::optional<LimitRow> LimitIndicator::Written(const SettingsStore* store, const MonthOvertime& shown) {
    cache_.Forget();
    Show(store, shown, true);
    const LimitLevel before = fileLevel_;
    TakeAsFile();
    if (!row_ || !CrossedLimitLevel(before, row_->level)) return std::nullopt;
    return row_;
}

}  // namespace zazeri
