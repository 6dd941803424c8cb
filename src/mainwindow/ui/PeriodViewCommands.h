#pragma once
// 任意期間一覧 and 任意期間解除: the period dialog, then the chosen days from the month files in the grid,
// recalculated (nothing typed into the view is kept), and the way back to the month shown before. While
// the view is on, the commands that act on a register month are off.

namespace zazeri {

class MainWindow;
class PeriodDialog;

class PeriodViewCommands {
  public:
    explicit PeriodViewCommands(MainWindow& window) : window_(window) {}

    void Enter();
    // The month shown before the view (also the first step of every unsaved-changes check).
    void Leave();
    // The period dialog, made at its first use.
    PeriodDialog* Dialog();

  private:
    void SetCommands(bool active);

    MainWindow& window_;
    PeriodDialog* dialog_ = nullptr;
};

}  // namespace zazeri
