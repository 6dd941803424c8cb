#pragma once
// TTotal "給与金額": the month's pay estimate and attendance figures, filled by every recalculation.

#include <QDialog>
#include <map>
#include <vector>

#include "summary/PayFigures.h"

class QGroupBox;
class QLineEdit;
class QHBoxLayout;

namespace zazeri {

class TTotal : public QDialog {
    Q_OBJECT

  public:
    explicit TTotal(QWidget* parent = nullptr);

    // Shows the fields as the engine wrote them (built on first use, then only refreshed).
    void Fill(const std::vector<PayField>& fields);
    QLineEdit* Field(const QString& name) const;

  private:
    QHBoxLayout* groups_;
    std::map<QString, QLineEdit*> fields_;
};

}  // namespace zazeri
