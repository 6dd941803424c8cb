#pragma once
// The dialogs of the day entry: the clock time, a hand-entered value, the preset times and the memo
// templates. Each is made at its first use as the window's child; Esc in any of them asks for the main
// window's Esc action.

#include <QObject>

class QWidget;

namespace zazeri {

class ClockTimeDialog;
class HandTimeDialog;
class PresetMemoDialog;
class PresetTimeDialog;
class TrayControl;

class EntryDialogs : public QObject {
    Q_OBJECT

  public:
    EntryDialogs(QWidget* window, TrayControl& tray);

    ClockTimeDialog& ClockTime();
    HandTimeDialog& HandValue();
    PresetTimeDialog& PresetTimes();
    PresetMemoDialog& MemoTemplates();

  signals:
    void escapePressed();

  private:
    template <typename Dialog>
    Dialog& MadeOnce(Dialog*& dialog);

    QWidget* window_;
    TrayControl& tray_;
    ClockTimeDialog* clockTime_ = nullptr;
    HandTimeDialog* handValue_ = nullptr;
    PresetTimeDialog* presetTimes_ = nullptr;
    PresetMemoDialog* memoTemplates_ = nullptr;
};

}  // namespace zazeri
