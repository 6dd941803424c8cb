#pragma once
// PeriodDialog "任意期間一覧": asks for the first and last day of a period of up to 31 days to show in the
// month grid. It keeps the dates of its last use.

#include <QDate>
#include <QMessageBox>

#include "core/ui/EntryDialog.h"

class QDateEdit;
class QPushButton;

namespace zazeri {

class PeriodDialog : public EntryDialog {
    Q_OBJECT

  public:
    explicit PeriodDialog(QWidget* parent = nullptr);

    // Before the first use: the first and the last day of today's calendar month.
    void DateOnce(const QDate& today);
    void SetPeriod(const QDate& start, const QDate& end);
    QDate StartDate() const;
    QDate EndDate() const;

    QDateEdit* StartDateTimePicker() const { return startDateTimePicker_; }
    QDateEdit* EndDateTimePicker() const { return endDateTimePicker_; }
    QPushButton* OkButton() const { return okButton_; }


  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void OkButtonClick();

    QDateEdit* startDateTimePicker_;
    QDateEdit* endDateTimePicker_;
    QPushButton* okButton_ = nullptr;
    bool dated_ = false;
};

}  // namespace zazeri
