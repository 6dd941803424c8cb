#pragma once
// ClockTimeDialog "時刻自動入力": proposes the adjusted current time for a clock cell; "+" and "-" move it by
// the rounding step. At a session's end it takes the time it proposed.

#include <QDialog>
#include <string>

#include "core/ui/DesktopServices.h"
#include "register/DayEntry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zazeri {

class ClockTimeDialog : public QDialog, public AnswersAtSessionEnd {
    Q_OBJECT

  public:
    explicit ClockTimeDialog(QWidget* parent = nullptr);

    // Fills the dialog for a day (label as DayLabel gives it, CP932) and a mode before it is shown.
    void Prepare(ClockMode mode, const std::string& dayLabel, const AdjustedTime& time, int step);
    // The confirmed time (CP932), formatted at width 2 with zero shown.
    std::string Time() const;

    QLineEdit* TimeBox() const { return timeBox_; }

    int AnswerAtSessionEnd() override;

  signals:
    // Esc in clock-in mode: the main window's Esc action is wanted.
    void escapePressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    void Step(int sign);

    ClockMode mode_ = ClockMode::In;
    int step_ = 1;
    QString proposal_;
    QGroupBox* adjustGroupBox_;
    QLabel* helpLabel_;
    QLineEdit* nowBox_;
    QLineEdit* timeBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace zazeri
