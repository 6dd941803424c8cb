/*
 * Builds the user menu of a multi-user start and switches the current user from it. BuildMenu
 * makes one checkable action per entry of names_ in an exclusive group, each calling SwitchUser
 * with its own index, so names_ and the group's actions share indexes. SwitchUser runs the
 * window's unsaved-changes check, sets the store's current user, reloads the settings and
 * refreshes the window and the month shown. CheckCurrentUserItem checks the item whose name equals
 * the store's current user, so the mark follows the store whether a switch went through or not.
 */
#include "mainwindow/ui/UserSwitcher.h"

#include <QActionGroup>
#include <QMenu>
#include <algorithm>

#include "core/SettingsStore.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/QtText.h"
#include "mainwindow/UserMenu.h"
#include "mainwindow/ui/MainWindow.h"
#include "register/ui/WindowLinks.h"

namespace zazeri {

void UserSwitcher::BuildMenu() {
    SettingsStore* store = window_.Store();
    // A set group_ means the menu exists already, so a second call adds nothing; without a store
    // or the multiUser switch no menu is made at all.
    if (group_ || !store || !window_.StartCommandLine().multiUser) return;
    names_ = UserMenuNames(store->paths());
    // The empty name at index 0 stands for the default user, which is why item 0 starts checked.
    names_.insert(names_.begin(), std::string());
    group_ = new QActionGroup(&window_);
    group_->setExclusive(true);
    QMenu* menu = window_.Layout().userMenu;
    for (int item = 0; item < int(names_.size()); ++item) {
        // The prefix carries the accelerator; an "&" in a name is shown as it is.
        const QString prefix = FromCp932(UserMenuPrefix(item));
        const QString caption = FromCp932(UserMenuCaption(item, names_[item]));
        // The caption starts with the prefix; only the part after it has each "&" doubled, so the
        // prefix's accelerator still works while a name's "&" is shown literally.
        QAction* action = menu->addAction(prefix + caption.mid(prefix.size()).replace('&', "&&"));
        action->setCheckable(true);
        action->setChecked(item == 0);
        group_->addAction(action);
        QObject::connect(action, &QAction::triggered, &window_, [this, item] { SwitchUser(item); });
    }
    menu->menuAction()->setVisible(true);
}

void UserSwitcher::CheckCurrentUserItem() {
    if (!group_) return;
    const auto found = std::find(names_.begin(), names_.end(), window_.Store()->currentUser());
    // A current user missing from names_ leaves the check mark where it is.
    if (found != names_.end()) group_->actions()[int(found - names_.begin())]->setChecked(true);
}

void UserSwitcher::SwitchUser(int item) {
    SettingsStore* store = window_.Store();
    if (!store || item < 0 || item >= int(names_.size())) return;
    const std::string& name = names_[item];
    if (name == store->currentUser()) return;
    // A stopped switch leaves the menu on the user still shown.
    if (!window_.UnsavedChangesCheck(Desktop().ShiftHeld()) || !store->SetCurrentUser(name)) {
        CheckCurrentUserItem();
        return;
    }
    // After a successful switch this moves the mark to the new user's item.
    CheckCurrentUserItem();
    std::string error;
    // A load error is shown, but the window is still refreshed for the new user.
    if (!store->Load(&error)) window_.ShowError(error);
    // The new user's rules, holiday table and caption (its private name).
    window_.SettingsRegistered();
    if (window_.Links()) window_.Links()->RefillSettingsDialog();
    const YearMonth shown = window_.Layout().BoxMonth();
    window_.LoadMonthShown(shown.year, shown.month, true);
}

}  // namespace zazeri
