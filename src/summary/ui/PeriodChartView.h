#pragma once
// PeriodChartView: the period's bar chart above the table of the period summary window. Hovering a month
// tells its figures; a click on a month picks it as a click on its row does, a double-click opens it as a
// double-click on its row does. The month picked in either stands out.

#include <QWidget>

#include "register/PeriodChart.h"
#include "register/ui/PeriodChartPainter.h"

namespace zazeri {

class PeriodChartView : public QWidget {
    Q_OBJECT

  public:
    explicit PeriodChartView(QWidget* parent = nullptr);

    void SetChart(PeriodChart chart);
    const PeriodChart& Chart() const { return chart_; }
    // The month index shown as picked, or -1.
    void SetSelectedMonth(int index);
    int SelectedMonth() const { return selected_; }

    // Where the parts of the chart go in the widget as it is now.
    PeriodChartLayout Layout() const;
    // The month index under a point of the widget, or -1; and the column of month index.
    int MonthAt(const QPoint& point) const;
    QRect MonthRect(int index) const;
    // The tooltip of that point (empty outside the months).
    QString TipAt(const QPoint& point) const;

  signals:
    // A click and a double-click on a month, by its index in the chart.
    void monthClicked(int index);
    void monthDoubleClicked(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QRectF ChartRect() const;

    // The month under a left-button event, or -1.
    int LeftButtonMonth(const QMouseEvent* event) const;

    PeriodChart chart_;
    int selected_ = -1;
};

}  // namespace zazeri
