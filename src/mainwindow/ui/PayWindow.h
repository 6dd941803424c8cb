#pragma once
// PayWindow "給与金額": the month's pay estimate and attendance figures, filled by every recalculation.

#include <QDialog>
#include <map>
#include <vector>

#include "rules/PayFigures.h"

class QGroupBox;
class QLineEdit;
class QHBoxLayout;

namespace zazeri {

class PayWindow : public QDialog {
    Q_OBJECT

  public:
    // Built with every field, so that its fixed size is known before the first recalculation fills it.
    explicit PayWindow(QWidget* parent = nullptr);

    // Shows the fields as the engine wrote them (built on first use, then only refreshed).
    void Fill(const std::vector<PayField>& fields);
    QLineEdit* Field(const QString& name) const;

  signals:
    // Esc, instead of closing the window: the main window's Esc action is wanted.
    void escapePressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QHBoxLayout* groups_;
    std::map<QString, QLineEdit*> fields_;
};

}  // namespace zazeri
