#pragma once
// The two delete dialogs of the leave window: DeleteOldestDialog drops the N oldest entries,
// DeleteBeforeDialog every entry dated on or before a picked date. Both fold the dropped days into the
// carried balance.

#include <QDialog>

#include "core/CalendarDate.h"

class QDateEdit;
class QLineEdit;

namespace zazeri {

class LeaveLedger;

class DeleteOldestDialog : public QDialog {
    Q_OBJECT

  public:
    DeleteOldestDialog(LeaveLedger* ledger, QWidget* parent = nullptr);
    // 削 除: the count in the field, then the dialog closes.
    void DeleteClick();

  signals:
    // Esc, which does not close the dialog: the leave window passes it on as its own.
    void escapePressed();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    LeaveLedger* ledger_;
    QLineEdit* deleteCountBox_;
};

class DeleteBeforeDialog : public QDialog {
    Q_OBJECT

  public:
    // The picker starts at the last day of the month before today's, two years back.
    DeleteBeforeDialog(LeaveLedger* ledger, CalendarDate today, QWidget* parent = nullptr);
    void DeleteClick();
    QDateEdit* Picker() const { return picker_; }

  signals:
    // As DeleteOldestDialog's.
    void escapePressed();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    LeaveLedger* ledger_;
    QDateEdit* picker_;
};

}  // namespace zazeri
