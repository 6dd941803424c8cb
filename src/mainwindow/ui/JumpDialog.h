#pragma once
// JumpDialog "指定月へ移動": asks for the year and month to show. It keeps the values of its last use.

#include <QString>

#include "core/ui/EntryDialog.h"

class QLineEdit;
class QPushButton;

namespace zazeri {

class JumpDialog : public EntryDialog {
    Q_OBJECT

  public:
    explicit JumpDialog(QWidget* parent = nullptr);

    void SetMonth(int year, int month);
    QString YearText() const;
    QString MonthText() const;

    QLineEdit* YearEdit() const { return yearEdit_; }
    QLineEdit* MonthEdit() const { return monthEdit_; }
    QPushButton* MoveButton() const { return moveButton_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLineEdit* yearEdit_;
    QLineEdit* monthEdit_;
    QPushButton* moveButton_;
};

}  // namespace zazeri
