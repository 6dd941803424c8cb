#pragma once
// HandTimeDialog "残業時間入力": a value typed by hand for the overtime, late-night or work-time cell, with
// its hand mark and the legal-holiday mark. Its values are applied however the dialog closes.

#include <QDialog>

#include "core/DayRecord.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zazeri {

class HandTimeDialog : public QDialog {
    Q_OBJECT

  public:
    explicit HandTimeDialog(QWidget* parent = nullptr);

    // Shows the dialog modally for the value column of row and writes the result into row.
    void Edit(DayRecord& row, int column);
    // Fills the dialog for row and column without showing it.
    void Prepare(const DayRecord& row, int column);
    // Writes what the dialog holds into row.
    void Apply(DayRecord& row, int column) const;


    QCheckBox* NoCalcCheckBox() const { return noCalcCheckBox_; }
    QCheckBox* HouteiKyujituCheckBox() const { return houteiKyujituCheckBox_; }
    QLineEdit* ValueBox() const { return valueBox_; }

  signals:
    // Esc: the main window's Esc action is wanted.
    void escapePressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    QLabel* zanTimeLabel_;
    QLineEdit* valueBox_;
    QCheckBox* noCalcCheckBox_;
    QCheckBox* houteiKyujituCheckBox_;
};

}  // namespace zazeri
