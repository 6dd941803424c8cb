#pragma once
// The user menu of a multi-user start ("/M"): the default user and the listed users, the one shown
// checked, and the switch to another after the unsaved-changes check.

#include <string>
#include <vector>

class QActionGroup;

namespace zazeri {

class MainWindow;

class UserSwitcher {
  public:
    explicit UserSwitcher(MainWindow& window) : window_(window) {}

    // Once, as soon as both the switches and the store are known; users added later appear at the next
    // start.
    void BuildMenu();
    // 切り替え: switches to the user of item (0 the default user, then the listed users in the menu's order).
    void SwitchUser(int item);

  private:
    void CheckCurrentUserItem();

    MainWindow& window_;
    QActionGroup* group_ = nullptr;
    std::vector<std::string> names_;  // of the menu's items, "" for the default user
};

}  // namespace zazeri
