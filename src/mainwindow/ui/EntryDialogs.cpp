/*
 * Creates each entry dialog the first time it is asked for, parented to the window, and hands back
 * the same dialog on every later call. Every dialog's escapePressed is forwarded as this object's
 * escapePressed.
 */
#include "mainwindow/ui/EntryDialogs.h"

#include "mainwindow/ui/ClockTimeDialog.h"
#include "mainwindow/ui/HandTimeDialog.h"
#include "mainwindow/ui/PresetMemoDialog.h"
#include "mainwindow/ui/PresetTimeDialog.h"
#include "mainwindow/ui/TrayControl.h"

namespace zazeri {

EntryDialogs::EntryDialogs(QWidget* window, TrayControl& tray) : QObject(window), window_(window), tray_(tray) {}

template <typename Dialog>
Dialog& EntryDialogs::MadeOnce(Dialog*& dialog) {
    // A null pointer means the dialog has not been made yet. Connecting only at creation keeps
    // each forward single.
    if (!dialog) {
        dialog = new Dialog(window_);
        connect(dialog, &Dialog::escapePressed, this, &EntryDialogs::escapePressed);
    }
    return *dialog;
}

ClockTimeDialog& EntryDialogs::ClockTime() {
    // The tray offers no way out while the clock time dialog waits for its answer.
    if (!clockTime_) tray_.WatchClockDialog(&MadeOnce(clockTime_));
    return *clockTime_;
}

HandTimeDialog& EntryDialogs::HandValue() {
    return MadeOnce(handValue_);
}

PresetTimeDialog& EntryDialogs::PresetTimes() {
    return MadeOnce(presetTimes_);
}

PresetMemoDialog& EntryDialogs::MemoTemplates() {
    return MadeOnce(memoTemplates_);
}

}  // namespace zazeri
