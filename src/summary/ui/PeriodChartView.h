#pragma once
// PeriodChartView: the period's bar chart above the table of the period summary window. Hovering a month
// tells its figures; a click on a month with data picks it (the window then jumps as from its table).

#include <QWidget>
#include <functional>

#include "register/PeriodChart.h"

namespace zazeri {

class PeriodChartView : public QWidget {
    Q_OBJECT

  public:
    explicit PeriodChartView(QWidget* parent = nullptr);

    void SetChart(PeriodChart chart);
    const PeriodChart& Chart() const { return chart_; }

    // The month index under a point of the widget, or -1; and the column of month index.
    int MonthAt(const QPoint& point) const;
    QRect MonthRect(int index) const;
    // The tooltip of that point (empty outside the months).
    QString TipAt(const QPoint& point) const;

    // A click on a month with data, by its index in the chart.
    std::function<void(int index)> monthClicked;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QRectF ChartRect() const;

    PeriodChart chart_;
};

}  // namespace zazeri
