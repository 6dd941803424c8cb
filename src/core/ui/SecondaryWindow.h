#pragma once
// What the register's secondary windows (the leave window, the period summary) share: a window of its own
// with title, close and maximise buttons that keeps the rest of the program from input while it is shown;
// its place on screen stored under its form name; Esc doing what Esc does in the main window; and the
// File menu's print, CSV and close items.

#include <QDialog>
#include <functional>


class QMenu;

namespace zazeri {

class SettingsStore;

class SecondaryWindow : public QDialog {
    Q_OBJECT

  public:
    // Closes the window as the program minimises or ends: its own close check runs (with nobodyToAsk, as
    // at a session's end, without any question: what was changed is saved, and a failure is said on the
    // standard error). False when the window stays open: the user cancelled, or the save failed.
    bool CloseChecked(bool nobodyToAsk);

  signals:
    // Esc, which never closes the window: whoever opened it runs the main window's Esc action.
    void escapePressed();

  protected:
    // formName is the window's object name and its Position key; withSize keeps the size as well as the
    // position. The store must outlive the window.
    SecondaryWindow(SettingsStore* store, const char* formName, const QString& title, bool withSize,
                    QWidget* parent);

    // Once the layout is built (its size limits known).
    void RestorePlacement();
    void SavePlacement();
    // 印刷(&P)..., CSVﾌｧｲﾙ出力(&O)..., a line and 閉じる(&C), added to file.
    void AddFileItems(QMenu* file, std::function<void()> print, std::function<void()> exportCsv);

    void keyPressEvent(QKeyEvent* event) override;

    // Whether the close check may ask: not while the program ends without anyone to answer.
    bool NobodyToAsk() const;
    // An error of this window: in a box, or, when nobody can close one, on the standard error and in a
    // notice that waits for nobody.
    void ShowError(const QString& text);

    SettingsStore* store_;

  private:
    const char* formName_;
    bool withSize_;
    bool nobodyToAsk_ = false;
};

}  // namespace zazeri
