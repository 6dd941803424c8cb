#pragma once
// BarPaintBox: the target bar, 45 segments standing for 150 % of the overtime target (or, when the
// overtime falls short, for a 50 % shortfall), with tick marks every 10 % and 50 %.

#include <QWidget>
#include <optional>

namespace zazeri {

class BarPaintBox : public QWidget {
    Q_OBJECT

  public:
    explicit BarPaintBox(QWidget* parent = nullptr);

    // No percentage (no target): an empty bar.
    void SetFigures(std::optional<int> percent, int filledSegments);

  signals:
    void DoubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<int> percent_;
    int filled_ = 0;
};

}  // namespace zazeri
